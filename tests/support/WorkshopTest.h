/// A fixture for the workshop: a swordsman who wears a plain sword, and prices of round numbers.
#pragma once

#include "GameClass/Community/Workshop/BuildSubLayer.h"
#include "GameClass/Economy/Economy.h"
#include "tests/support/HeroesTest.h"
#include "tools/playtest/Pieces.h"

// The fixture rewrites the shared config tables in memory, so a test can work out each expected
// cost from a short formula instead of from the game's own balance. The table helpers replace
// values only in entries that already exist and add none.
class WorkshopTest : public HeroesTest {
protected:
    static constexpr int kPurse = 10000;
    static constexpr int kSword = 1101;
    static constexpr int kArmour = 1201;
    static constexpr int kTrousers = 1301;
    static constexpr int kPet = 4001;
    // A weapon's runes in the table.
    static constexpr EnhanceSlot kGoldRune{11, 8, 9};
    static constexpr EnhanceSlot kCopperRune{13, 2, 3};
    static constexpr const char* kWorn = "equipScrollView/itemBox1";
    static constexpr const char* kSpare = "bagScrollView/itemBox1";

    // The base fixture comes first, since the steps after it write to the player's record and
    // items. The sword must be given before hero 1 can wear it.
    void SetUp() override {
        HeroesTest::SetUp();
        setGold(kPurse);
        sword = givePiece(kSword, 1, 0);
        wear(1, &RoleDB::weaponID, sword);

        // Level 3 costs 300.
        for (auto& [level, step] : table().strengths) step.cost = 100 * level;
        // With 2 locks the entry becomes {2, 1200, 3}.
        for (auto& [locks, refine] : table().sophistications) refine = {locks, 1000 + 100 * locks, 1 + locks};
        for (auto& [level, transfer] : table().transfers) transfer = {level, 100 * level, 100, level, 100};
        // For quality 2 the last two numbers are 1000 and 2000.
        for (auto& [quality, step] : table().advanced) {
            step = {quality, 2, kItemIdStoneFirst + quality, 500 * quality, 1000 + 500 * quality};
        }
        // The recipe keeps its own id, and the entry for a stone refers to the stone numbered one
        // below it.
        for (auto& [stone, recipe] : table().synthesis) recipe = {recipe.id, stone, stone - 1, 3, 10};
    }

    void open(int code) { ASSERT_TRUE(openPanel(game, kPanelBuild, code)); }

    static StrengtheningConfig& table() { return *ConfigManager::sharedInstance()->getStrengtheningConfig(); }
    static ItemDBData* items() { return ItemDBData::sharedInstance(); }

    static void setGold(int amount) {
        UserDBData::sharedInstance()->userDB->gold = amount;
        ASSERT_TRUE(UserDBData::sharedInstance()->update());
    }
    static void setStones(int stoneId, int count) {
        // The count is a target, not an addition: to hold 5 with 2 in the bag, 3 are added. The
        // difference is negative when fewer are wanted.
        ASSERT_TRUE(items()->addItem(items()->getItemByBaseID(stoneId), count - stonesHeld(stoneId)));
    }
    /// Slots count from 1.
    static void inscribe(ItemDB* item, const std::vector<int>& slots, EnhanceSlot rune = kCopperRune) {
        for (const int slot : slots) item->enhance[slot - 1] = rune;
        // The level is counted from the piece after the runes are set, so runes from an earlier
        // call count too and a slot listed twice counts once.
        item->promoteLV = static_cast<int>(slotsOf(item).size());
        ASSERT_TRUE(items()->update(item));
    }
    /// The slots in which any of the three numbers is set.
    static std::vector<int> slotsOf(const ItemDB* item) {
        std::vector<int> slots;
        for (int slot = 1; slot <= kEnhanceSlotCount; ++slot) {
            if (item->enhance[slot - 1] != EnhanceSlot{}) slots.push_back(slot);
        }
        return slots;
    }

    StoredItem sword;
};
