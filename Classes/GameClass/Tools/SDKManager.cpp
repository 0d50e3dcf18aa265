/*
 * Calls the Android activity through the Java bridge. A missing bridge or a failed call is logged
 * and otherwise ignored, so callers get no error. Events carry the day and level that `setPlayer`
 * provides.
 */
#include "GameClass/Tools/SDKManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/host/JavaBridge.h"

using namespace engine;

namespace {

constexpr const char* kActivity = "com/tarvek/korvid/and/AppActivity";
constexpr long long kSecondsPerDay = 86400;
constexpr int kSoundOn = 1;

void logMissingMethod(SourcePlace place = {}) {
    logLine(format("%s %d: error to get methodInfo", place.file, place.line));
}

void callVoid(const char* name, const char* signature, const std::vector<std::string>& arguments) {
    if (!javaBridge() || !javaBridge()->callVoid({kActivity, name, signature}, arguments)) logMissingMethod();
}

}  // namespace

SDKManager* SDKManager::getInstance() {
    return &perRun<SDKManager>();
}

void SDKManager::setPlayer(long long firstRunSeconds, std::function<int()> currentLevel) {
    // Only the first player fixes the day; later calls just replace the level source.
    if (!currentLevel_)
        dayNumber = static_cast<int>(now() / kSecondsPerDay - firstRunSeconds / kSecondsPerDay + 1);
    currentLevel_ = std::move(currentLevel);
}

void SDKManager::staticsEvent(int eventId, std::string_view text) {
    // Asked anew for each event, and 0 before a player is set.
    const int level = currentLevel_ ? currentLevel_() : 0;
    _staticsEvents(format("%d", eventId), text.empty() ? format("%d_%d", dayNumber, level)
                                                       : format("%d_%d_%s", dayNumber, level, text));
}

void SDKManager::_staticsEvents(const std::string& idText, const std::string& payload) {
    callVoid("staticsEvents", "(Ljava/lang/String;Ljava/lang/String;)V", {idText, payload});
}

int SDKManager::getSoundMask() {
    const auto mask = javaBridge() ? javaBridge()->callInt({kActivity, "getSoundMask", "()I"}) : std::nullopt;
    if (!mask) logMissingMethod();
    // Sound starts switched on when the host gives no answer.
    return mask.value_or(kSoundOn);
}

void SDKManager::viewMoreGames() {
    callVoid("viewMoreGames", "()V", {});
}
