/*
 * Hands one input to the reader that its kind names, then uses the result, because damaged data
 * may do harm only when it is played, drawn or looked up. feedReader finds the reader, starts a
 * Runtime on the scratch folder and calls it. The table and packed readers take the bytes from
 * memory; the others write them to the scratch folder under a fixed name first, so each input
 * replaces the last of its kind.
 */
#include "tests/fuzz/Readers.h"

#include <filesystem>
#include <map>

#include "GameClass/Config/Base64.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/UserDBData.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/host/Options.h"
#include "engine/host/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Layout.h"
#include "tools/playtest/TempFolder.h"

using namespace engine;

namespace {

/// Both the asset and the save folder: links to the built assets, beside which the input is written.
/// Of the tables it has only the one of tasks, so that each run is quick.
struct Scratch : TempFolder {
    Scratch() {
        for (const auto& entry : std::filesystem::directory_iterator(defaultAssetFolder())) {
            const auto name = entry.path().filename();
            // A link to the config folder would send the write below into the built assets
            // themselves, so that folder is made anew here.
            if (name != "config") std::filesystem::create_symlink(entry.path(), path() / name);
        }
        write("config/GambleConfig.xml",
              readFile(defaultAssetFolder() + "/config/GambleConfig.xml").value_or(""));
    }
};

const Scratch& scratch() {
    static const Scratch folder;
    return folder;
}

void draw(const Node& node) {
    DrawList list;
    list.reset({1136, 640}, 1);
    node.drawTree(list, {.origin = {500, 300}}, kWhite);
}

void readTable(const std::string& bytes) {
    ConfigManager* config = ConfigManager::sharedInstance();
    for (ConfigTable* table : config->tables()) table->loadFromText(bytes);
    // Looks up a level and its experience in whatever the load has left of the tables.
    config->getExpByLV(config->getLevelByExp(1000));
    Base64::decode(bytes);
}

void readLayout(const std::string& bytes) {
    scratch().write("input.zub", bytes);
    draw(*loadLayout("input.zub"));
}

void readSheet(const std::string& bytes) {
    scratch().write("input.plist", bytes);
    loadSheet("input.plist");
}

void playAll(Skeleton* skeleton) {
    // Input that yields no skeleton is an allowed outcome, not a failure.
    if (!skeleton) return;
    for (const auto& [name, animation] : skeleton->data().animations) {
        skeleton->play(name, true);
        skeleton->update(0.2f);
        skeleton->slotBox("gongjikuang");
        draw(*skeleton);
    }
}

// Only the skeleton comes from the input; its atlas is a built one. readAtlas does the reverse, so
// each parser meets the bad bytes beside a good partner.
void readSkeleton(const std::string& bytes) {
    scratch().write("input.json", bytes);
    playAll(Skeleton::create("input.json", "monsters/Zhizhu.atlas"));
}

void readAtlas(const std::string& bytes) {
    scratch().write("input.atlas", bytes);
    playAll(Skeleton::create("arrows/Arrow.json", "input.atlas"));
}

void readSettings(const std::string& bytes) {
    scratch().write("settings.xml", bytes);
    settings::getInt("tutorialMask");
}

void readPacked(const std::string& bytes) {
    UserDBData* user = UserDBData::sharedInstance();
    // The same bytes fill all three columns, so one input goes through each of the three loaders.
    user->userDB->signIn = user->userDB->daily = user->userDB->achievement = bytes;
    user->loadSignInRecord();
    user->loadDailyTaskRecord();
    user->loadAchievementRecord();
    user->addDailyTaskRecord(kDailyCopyClear, 1);
    user->addAchievementRecord(kAchieveMonsterKill, 1);
    user->storeSignInRecord();
}

}  // namespace

bool feedReader(const std::string& kind, const std::string& bytes) {
    static const std::map<std::string, void (*)(const std::string&)> kReaders{
        {"table", readTable}, {"layout", readLayout},     {"sheet", readSheet},   {"skeleton", readSkeleton},
        {"atlas", readAtlas}, {"settings", readSettings}, {"packed", readPacked},
    };
    // An unknown kind is turned away before the scratch folder or a Runtime is made for it.
    if (!kReaders.contains(kind)) return false;
    const Runtime runtime({.assetFolder = scratch().path(), .saveFolder = scratch().path()});
    kReaders.at(kind)(bytes);
    return true;
}
