/*
 * Writes a far advanced game straight into the data stores, without playing it. Introductions and
 * stage results come first; then one exchange adds the experience, goods, spare pieces and worn
 * gear, and the first step that answers false cuts off those after it.
 */
#include "tools/playtest/RichSave.h"

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/Pieces.h"

namespace {

constexpr int kLevel = 45;
constexpr int kSparePieces = 30;
constexpr int kWornQuality = 2;
constexpr int kFirstPet = 4001;
constexpr const char* kGoods =
    "(1,5000000)(8,30)(50,40)(51,40)(52,30)(53,900)(54,60)(55,30)(56,12)(57,6)(58,3)";

bool dress(RoleDB& role) {
    constexpr int kTier = 4;
    const auto give = [](int baseID) {
        const ItemDB* piece = givePiece(baseID, kLevel, kWornQuality);
        return piece ? piece->id : 0;
    };
    // The hero, the kind and the tier make up the id: for hero 2 and a kind of 1 it is 2000 + 100
    // + 4 = 2104.
    const auto giveGear = [&](KGoodsType kind) { return give(role.id * 1000 + kind * 100 + kTier); };
    role.weaponID = giveGear(kGoodsWeapon);
    role.equipID = giveGear(kGoodsEquip);
    role.trousersID = giveGear(kGoodsTrousers);
    // Hero 2 wears pet 4003. The 4001 given below is worn by nobody and stays as a spare.
    role.petID = give(kFirstPet + role.id);
    role.skill1 = role.skill2 = role.skill3 = 1;
    return give(kFirstPet) != 0 && RoleDBData::sharedInstance()->update(&role);
}

void clearStory() {
    MissionDBData* results = MissionDBData::sharedInstance();
    for (const Copy_t* copy : allCopies()) {
        const bool story =
            copy->difficultId >= kFirstStoryDifficulty && copy->difficultId <= kLastStoryDifficulty;
        // A stage that already has a result keeps it, stars included.
        if (!story || results->getMissionDBByCopyData(copy)) continue;
        const MissionDB result{
            .difficultId = copy->difficultId, .chapterId = copy->chapterId, .copyId = copy->ID, .star = 1};
        results->insertData(&result);
    }
}

}  // namespace

bool makeSaveRich() {
    skipIntroductions();
    RewardList goods;
    splitString(kGoods, goods);
    RoleDBData* roles = RoleDBData::sharedInstance();
    clearStory();
    // `fillBag` opens an exchange of its own inside this one.
    return runExchange([&] {
        UserDBData::sharedInstance()->addExp(ConfigManager::sharedInstance()->getExpByLV(kLevel));
        return addCommonItems(goods, false) && fillBag(kSparePieces) && dress(*roles->role1) &&
               dress(*roles->role2) && dress(*roles->role3);
    });
}
