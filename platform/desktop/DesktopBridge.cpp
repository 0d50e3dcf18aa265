/*
 * Answers the game's calls by method name: a statistics event becomes a log line, the page of more
 * games a short notice. A name or argument count it does not know yields false or an empty
 * optional.
 */
#include "platform/desktop/DesktopBridge.h"

#include "GameClass/Tools/AudioResource.h"
#include "GameClass/Tools/LogManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

using namespace engine;

bool DesktopBridge::callVoid(const JavaMethod& method, const std::vector<std::string>& arguments) {
    if (method.name == "staticsEvents" && arguments.size() == 2) {
        logLine(format("event %s %s", arguments[0], arguments[1]));
        return true;
    }
    if (method.name == "viewMoreGames") {
        LogManager::getInstance()->pushLog("There is no more-games page on the desktop", 0);
        return true;
    }
    return false;
}

std::optional<int> DesktopBridge::callInt(const JavaMethod& method) {
    if (method.name != "getSoundMask") return std::nullopt;
    // Groups as (music or effects) ? 1 : 0. A setting never stored counts as on.
    return settings::getBool(bgMusicKey, true) || settings::getBool(effectMusicKey, true) ? 1 : 0;
}
