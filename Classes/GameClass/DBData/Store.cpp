/*
 * Takes a store from first use to shutdown: loads it, registers it for reading again after a
 * rollback, and ends the game with a message if the load fails. The user store has to come first,
 * because its load opens the connection that the others use.
 */
#include "GameClass/DBData/Store.h"

#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Tools/Storage/DataUtil.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

// The registered reader captures `this`, so it must not outlive the store.
StoreBase::~StoreBase() {
    DataUtil::removeReader(this);
}

void StoreBase::start(void (*purge)()) {
    engine::atShutdown(purge);

    // Once one store has given up, the save stays closed and the others say nothing more.
    const bool givenUp = !DataUtil::isOpen() && !dynamic_cast<UserDBData*>(this);
    if (givenUp) return;

    if (init()) {
        // Registered only after a successful load, so a rollback never rereads a store that
        // failed.
        DataUtil::addReader(this, [this] { return reread(); });
        return;
    }
    const SaveProblem problem = DataUtil::lastProblem();
    DataUtil::closeDB();
    engine::showMessageBox(engine::format("The save cannot be opened: %s.\n\n%s\n\nIt has been left as it "
                                          "is. %s",
                                          openProblemText(problem), savePath(), openProblemAdvice(problem)),
                           "Halvenstro");
    engine::requestExit(1);
}

void StoreBase::openSave() {
    UserDBData::sharedInstance();
}

std::string StoreBase::savePath() {
    return engine::writablePath("halvenstroGame.db");
}
