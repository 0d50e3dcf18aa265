/*
 * Finds the skeleton files behind a resource id and brings them into memory for a mission.
 * setCurrentMission sets the last mission's skeletons aside in oldLoaded and gathers the needed
 * ids in needLoadRes. startLoadRes moves those that both missions use into curLoaded,
 * clearOldMission lets go of the rest, and updataLoadRes then reads one missing skeleton per call.
 * Skeletons outside the mission's list are kept in extras_, by atlas path, until the next mission
 * is set.
 */
#include "GameClass/BattleClass/Units/PersonResLoader.h"

#include <set>

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/render/Picture.h"

namespace {

constexpr int kIdsPerVariant = 10000;
constexpr int kFirstWeaponVariant = 5;

constexpr const char* kBattleSheets[] = {
    "effect/effect_brobenScene.plist", "effect/effect_footLight.plist", "effect/effect_gold.plist",
    "effect/effect_jump.plist",        "effect/effect_shouji1.plist",   "effect/effect_shouji2.plist",
    "effect/effect_shouji3.plist",     "effect/effect_shouji4.plist",   "BattleUI/num/numAdd.plist",
};

std::string suffixOf(int id) {
    // Variant 0 is the body, 1 to 4 share "_TX", and from 5 on the number is one less: id 60012
    // has variant 6 and ends in "_TX_5".
    const int variant = id / kIdsPerVariant;
    if (variant == 0) return "";
    return variant < kFirstWeaponVariant ? "_TX" : engine::format("_TX_%d", variant - 1);
}

std::set<int> monsterIdsOf(const Mission_t& mission) {
    // A set, because the same monster is often placed many times and needs loading once.
    std::set<int> ids;
    for (const Wave_t& wave : mission.waves) {
        for (const Placement& placed : wave.monsters) ids.insert(placed.monsterID);
    }
    for (const Placement& placed : mission.monsters) ids.insert(placed.monsterID);
    for (const Placement& placed : mission.traps) ids.insert(placed.monsterID);
    return ids;
}

}  // namespace

PersonResLoader* PersonResLoader::sharedInstance() {
    return &engine::perRun<PersonResLoader>();
}

int PersonResLoader::weaponQualityOf(int roleId) {
    const RoleDB* role = RoleDBData::sharedInstance()->getRole(roleId);
    const ItemDB* weapon = role ? ItemDBData::sharedInstance()->getItemByID(role->weaponID) : nullptr;
    return weapon ? weapon->quality : 0;
}

int PersonResLoader::effectResourceID(int personID) {
    const int quality = weaponQualityOf(personID);
    // Person 12 gives 10012 with a weapon of quality 3 and 60012 with quality 5. A person who is
    // not an owned role counts as quality 0.
    return personID + kIdsPerVariant * (quality >= kGlowingQuality ? quality + 1 : 1);
}

const PersonResLoader::SkeletonData* PersonResLoader::getSkeletonData(int id) {
    // Successful lookups alone are cached, so a missing file is looked for again on each call. The
    // map keeps its elements in place, so pointers handed out earlier stay valid as it grows.
    if (const SkeletonData* known = findRecord(skeletonDataCache, id)) return known;

    const int personID = id % kIdsPerVariant;
    const Person_t* person = ConfigManager::sharedInstance()->getPersonConfigByID(personID);
    if (!person) {
        engine::expect(false, engine::format("getSkeletonData personID=%d personData==NULL", personID));
        return nullptr;
    }
    const std::string base = person->filePath + suffixOf(id);
    if (!engine::assetExists(base + ".json")) return nullptr;
    return &(skeletonDataCache[id] = {base + ".json", base + ".atlas"});
}

void PersonResLoader::setCurrentMission(int missionID) {
    needLoadRes.clear();
    extras_.clear();
    // Must come before emplace, which would throw away the skeletons that the new mission may
    // reuse. Whatever oldLoaded still held is released by the assignment.
    if (curLoaded) oldLoaded = std::move(*curLoaded);
    curLoaded.emplace();
    if (const Mission_t* mission = ConfigManager::sharedInstance()->getMissionConfigByID(missionID)) {
        for (int monsterID : monsterIdsOf(*mission)) addNeedLoadResByMonsterID(monsterID);
    }
}

void PersonResLoader::addNeedLoadResByMonsterID(int monsterID) {
    const Monster_t* monster = ConfigManager::sharedInstance()->getMonsterConfigByID(monsterID);
    if (engine::expect(
            monster, engine::format("addNeedLoadResByMonsterID monsterID=%d monsterData==NULL", monsterID))) {
        addNeedLoadResByPersonID(monster->personID);
    }
}

void PersonResLoader::addNeedLoadResByPersonID(int personID) {
    for (int id : {personID, effectResourceID(personID)}) {
        // A person without an effect file simply adds no second entry.
        if (const SkeletonData* files = getSkeletonData(id)) needLoadRes.emplace(id, *files);
    }
}

void PersonResLoader::clearOldMission() {
    // Takes the shared skeletons out of oldLoaded first; clearing it before that would force them
    // to be read again. Pictures go last, once the old skeletons no longer hold them.
    startLoadRes();
    oldLoaded.clear();
    engine::dropUnusedPictures();
}

void PersonResLoader::startLoadRes() {
    std::erase_if(needLoadRes, [this](const auto& needed) {
        const std::string& path = needed.second.jsonPath;
        if (!curLoaded) return false;
        // Extracting a path that is not there gives an empty node, and inserting that does
        // nothing, so a repeated call is harmless.
        curLoaded->insert(oldLoaded.extract(path));
        return curLoaded->contains(path);
    });
}

bool PersonResLoader::updataLoadRes() {
    // The entry leaves the list whether or not its file can be read, so a broken file cannot stall
    // the loading. With three entries the third call already gives true.
    if (!needLoadRes.empty()) addSkeletonAnimationData(needLoadRes.extract(needLoadRes.begin()).mapped());
    if (!needLoadRes.empty()) return false;
    for (const char* sheet : kBattleSheets) engine::addSheet(sheet);
    return true;
}

void PersonResLoader::addSkeletonAnimationData(const SkeletonData& files) {
    // Two ids may lead to the same file, which is then read once.
    if (!curLoaded || curLoaded->contains(files.jsonPath)) return;
    if (!engine::expect(engine::assetExists(files.atlasPath), "Error reading atlas file.")) return;
    auto data = engine::loadSkeletonData(files.jsonPath, files.atlasPath);
    if (engine::expect(data != nullptr, "Error reading skeleton data file.")) {
        curLoaded->emplace(files.jsonPath, std::move(data));
    }
}

engine::Skeleton* PersonResLoader::createSkeletonAnimation(int id) {
    const SkeletonData* files = getSkeletonData(id);
    if (!files) return nullptr;
    // Before the first mission nothing is preloaded, so the files are read directly.
    if (!curLoaded) return engine::Skeleton::create(files->jsonPath, files->atlasPath);
    const auto* data = findRecord(*curLoaded, files->jsonPath);
    return data ? engine::Skeleton::create(*data) : nullptr;
}

engine::Skeleton* PersonResLoader::createFromFiles(const std::string& jsonPath,
                                                   const std::string& atlasPath) {
    // One skeleton may come in several atlases, but an atlas belongs to one skeleton.
    const auto [entry, isNew] = extras_.try_emplace(atlasPath);
    if (isNew) entry->second = engine::loadSkeletonData(jsonPath, atlasPath);
    return engine::Skeleton::create(entry->second);
}

engine::Skeleton* PersonResLoader::createFromFiles(const std::string& basePath) {
    return createFromFiles(basePath + ".json", basePath + ".atlas");
}
