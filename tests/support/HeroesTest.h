/// A hub fixture for screens that change the save: a level-10 player, a disk that can be broken, and
/// restarts.
#pragma once

#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "tests/support/HubTest.h"
#include "tests/support/SaveTest.h"

class HeroesTest : protected WithFaultyDisk, public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        setLevel(10);
    }

    void restart() {
        game.restart();
        HubTest::SetUp();
    }

    /// Taps the node and waits for dialogs and slides to come to rest.
    void tap(std::string_view name) {
        EXPECT_TRUE(game.tap(name)) << name;
        game.wait(50);
    }

    /// Taps the node while no write reaches the disk.
    void tapWithBrokenDisk(std::string_view name) {
        disk.breakAfter(0, FaultyDisk::Fault::Lasting);
        EXPECT_TRUE(game.tap(name)) << name;
        disk.heal();
        EXPECT_TRUE(toasts("Save failed"));
        game.wait(50);
    }

    /// Whether the string table's text for that key appears.
    bool toasts(const std::string& key) {
        return game.waitUntil([&] { return game.find("=" + localized(key)) != nullptr; }, 120);
    }
    bool hasDot(const std::string& name) const { return game.find(name + "/pointSprite") != nullptr; }

    static void setLevel(int level) { UserDBData::sharedInstance()->userDB->level = level; }
    static int gold() { return UserDBData::sharedInstance()->userDB->gold; }
    static RoleDB& hero(int id) { return *RoleDBData::sharedInstance()->getRole(id); }
    static void wear(int roleId, int RoleDB::*slot, const ItemDB* item) {
        hero(roleId).*slot = item->id;
        ASSERT_TRUE(RoleDBData::sharedInstance()->update(&hero(roleId)));
    }
};
