#include "GameClass/DBData/Store.h"

#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Tools/Storage/DataUtil.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

StoreBase::~StoreBase() {
    DataUtil::removeReader(this);
}

void StoreBase::start(void (*purge)()) {
    engine::atShutdown(purge);

    // Once one store has given up, the save stays closed and the others say nothing more.
    const bool givenUp = !DataUtil::isOpen() && !dynamic_cast<UserDBData*>(this);
    if (givenUp) return;

    if (init()) {
        DataUtil::addReader(this, [this] { return reread(); });
        return;
    }
    DataUtil::closeDB();
    engine::showMessageBox(
        engine::format("The save cannot be opened. It may be damaged, write-protected or in use "
                       "by another copy of the game, or the disk may be full.\n\n%s",
                       savePath()),
        "Halvenstro");
    engine::requestExit(1);
}

void StoreBase::openSave() {
    UserDBData::sharedInstance();
}

std::string StoreBase::savePath() {
    return engine::writablePath("halvenstroGame.db");
}
