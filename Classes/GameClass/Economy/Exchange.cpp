/*
 * Wraps steps in a transaction and keeps refusals, which stay silent, apart from failed saves,
 * which are reported. Inside an enclosing transaction the report is left to the outermost one.
 */
#include "GameClass/Economy/Exchange.h"

#include <memory>

#include "GameClass/Config/Localized.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Tools/LogManager.h"
#include "GameClass/Tools/Storage/DataUtil.h"
#include "engine/scene/Director.h"

namespace {

bool commitOrReport(DataUtil::Transaction& transaction) {
    if (transaction.commit()) return true;
    reportSaveFailure();
    return false;
}

}  // namespace

bool runExchange(const std::function<bool()>& steps) {
    DataUtil::Transaction transaction;
    // A false from `steps` is a refusal only if no statement failed. After a failure the commit is
    // still tried, so that the player is told.
    const bool refused = !steps() && !DataUtil::transactionFailed();
    return !refused && commitOrReport(transaction);
}

void reportSaveFailure() {
    if (DataUtil::inTransaction()) return;
    LogManager::getInstance()->pushLog(localized(saveFailedKey(DataUtil::lastProblem())), kColorWarning);
}

void shareFrameCommit() {
    if (DataUtil::inTransaction()) return;
    const auto frame = std::make_shared<DataUtil::Transaction>();
    // The callback shares ownership, which keeps the transaction open after this function returns.
    engine::director().timers().after("shareFrameCommit", 0, [frame] { commitOrReport(*frame); });
}
