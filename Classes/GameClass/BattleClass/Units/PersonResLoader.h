/// Loads the skeletons of a mission, one a frame, keeping those that the last mission left in memory.
///
/// A resource id is a person id: alone for the body, plus 10000 for the effect drawn over it, and plus a
/// further 10000 times the quality for the effect of a hero's top-quality weapon.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/skeleton/Skeleton.h"

/// From this quality on, a weapon has an effect and projectiles of its own.
inline constexpr int kGlowingQuality = 5;

class PersonResLoader {
public:
    struct SkeletonData {
        std::string jsonPath;
        std::string atlasPath;
    };

    static PersonResLoader* sharedInstance();

    // A battle calls these in this order, and the last once a frame until it gives true.
    void setCurrentMission(int missionID);
    void addNeedLoadResByMonsterID(int monsterID);
    void clearOldMission();
    void startLoadRes();
    bool updataLoadRes();

    /// Null when there is no such file. From the first mission on, only a mission's own are served.
    engine::Skeleton* createSkeletonAnimation(int id);
    /// Any other skeleton, such as a projectile's. It is read once for the mission, when first asked for.
    engine::Skeleton* createFromFiles(const std::string& jsonPath, const std::string& atlasPath);
    engine::Skeleton* createFromFiles(const std::string& basePath);
    /// Null when there is no such person or file.
    const SkeletonData* getSkeletonData(int id);

    /// The resource id of the effect that this body wears now.
    static int effectResourceID(int personID);
    /// 0 when the hero holds no weapon.
    static int weaponQualityOf(int roleId);

private:
    using Loaded = std::map<std::string, std::shared_ptr<const engine::SkeletonData>>;

    void addNeedLoadResByPersonID(int personID);
    void addSkeletonAnimationData(const SkeletonData& files);

    std::map<int, SkeletonData> needLoadRes;
    std::map<int, SkeletonData> skeletonDataCache;
    std::optional<Loaded> curLoaded;
    Loaded oldLoaded;
    Loaded extras_;
};
