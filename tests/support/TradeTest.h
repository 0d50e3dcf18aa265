/// A fixture for the hub's panels that take payment or pay rewards.
#pragma once

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/Storage/DataUtil.h"
#include "tests/support/HubTest.h"

class TradeTest : public HubTest {
protected:
    static ConfigManager* config() { return ConfigManager::sharedInstance(); }
    static UserDBData* user() { return UserDBData::sharedInstance(); }
    static ItemDBData* items() { return ItemDBData::sharedInstance(); }

    static int gold() { return user()->userDB->gold; }
    static int countOf(int baseID) { return items()->getItemByBaseID(baseID)->count; }
    static void reachLevel(int level) { user()->addExp(config()->getExpByLV(level) - user()->userDB->exp); }
    /// Until the next restart, statements such as "update on itemShop" fail.
    static void refuse(const std::string& statements) {
        ASSERT_TRUE(DataUtil::updateData("create temp trigger refusal before " + statements +
                                         " begin select raise(abort, 'refused'); end"));
    }

    /// Taps the node and lets what it starts come to rest.
    void touch(std::string_view name) {
        ASSERT_TRUE(game.tap(name)) << name;
        game.wait(45);
    }
    /// Closes the game and comes back to that panel.
    void reopen(int panelId, int code = 0) {
        game.restart();
        game.launch();
        openPanel(game, panelId, code);
    }
    bool shows(const std::string& text) const { return game.find("=" + text); }
};
