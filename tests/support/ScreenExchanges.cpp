/*
 * Lists named exchanges, each with a step that brings the game to the point just before it and a
 * step that carries it out, and reads back what the save then holds. Panel steps are put together
 * from `inPanel` and `tap`, battle steps from `inBattle`. Building the list runs nothing; the
 * steps act only when called with a running game. The helpers at the end turn the save into text
 * that can be compared, and check the database and its journal.
 */
#include "tests/support/ScreenExchanges.h"

#include <gtest/gtest.h>

#include "GameClass/BattleClass/Scene/CopyRun.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/Community/Hub/MainPanelLayer.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Tools/Storage/DataUtil.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/Panels.h"
#include "tools/playtest/Pieces.h"
#include "tools/playtest/Playtest.h"

namespace {

using Step = std::function<void(Playtest&)>;

constexpr const char* kWornPiece = "equipScrollView/itemBox1";
constexpr const char* kSparePiece = "bagScrollView/itemBox1";

Step tap(const char* name) {
    // Keeps only the pointer, so `name` must outlive the step, as a literal does.
    return [name](Playtest& game) { EXPECT_TRUE(game.tap(name)) << name << " is not in\n" << game.tree(); };
}

Step inPanel(KPanelId panel, int code, const std::vector<const char*>& names = {}) {
    return [=](Playtest& game) {
        openPanel(game, panel, code);
        for (const char* name : names) {
            tap(name)(game);
            // Lets the screen settle after each tap, the last one too, so that the next node can
            // be found.
            game.wait(kSettleFrames);
        }
    };
}

void pairTwoSwords(Playtest& game) {
    constexpr int kBestSword = 1106;
    givePiece(kBestSword, UserDBData::sharedInstance()->userDB->level, kMaxQuality);  // It heads the bag.
    inPanel(kPanelBuild, 1, {"strengthBtn", "inheritTab", kWornPiece, kSparePiece})(game);
}

// The market is refreshed between two visits to the task panel, so the claim that follows is made
// in a panel opened after the refresh.
void finishDailyTask(Playtest& game) {
    inPanel(kPanelTask, 0, {"dailyTab"})(game);
    inPanel(kPanelChest, 0, {"refreshBtn"})(game);
    inPanel(kPanelTask, 0, {"dailyTab"})(game);
}

void spendTrialEntries(Playtest& game) {
    const Copy_t* trial = ConfigManager::sharedInstance()->getCopy(kSpecialDifficulty, 1, 1);
    // With the counter at the daily limit, today's entries count as used, and the enter button
    // leads to the offer that `BuyTrialEntry` accepts.
    MissionDBData::sharedInstance()->setTodaysCounter(trial, trial->dailyCount);
    inPanel(kPanelSpecial, 0, {"trial1/enterButton"})(game);
}

/// The first stage, with its one monster too far away to come into it.
void inBattle(Playtest& game) {
    constexpr int kSpider = 101;
    constexpr float kFarAway = 6000;
    Mission_t& arena = addArena();
    addWave(arena, {kSpider}, kFarAway);
    Copy_t* copy = ConfigManager::sharedInstance()->getCopy(1, 1, 1);
    // The copy belongs to the shared config, so this change outlasts the call.
    copy->missionId = {arena.ID};
    EXPECT_TRUE(enterCopy(game, copy));
    game.wait(kSettleFrames);
}

void hurtInBattle(Playtest& game) {
    inBattle(game);
    // Half the maximum goes, which leaves the potion something to restore.
    battle()->hero->changeHP(-battle()->hero->maxHP / 2, false);
}

void fallenInBattle(Playtest& game) {
    inBattle(game);
    battle()->hero->changeHP(-battle()->hero->maxHP, false);
    // The result is not checked here; if the button never shows, the tap in `Revive` fails.
    game.waitUntil([&] { return game.find("fuhuoBtn"); });
}

// Stops before the end panel is due, so that what comes with the panel falls into the exchange's
// own step and not into its preparation.
void aboutToWin(Playtest& game) {
    constexpr int kFramesOfCelebration = 270;
    inBattle(game);
    battle()->clearMonster();
    game.waitUntil([] { return battle()->battleState == kBattleOver; });
    game.wait(kFramesOfCelebration);
}

// A failed query fails the test and adds no more rows, so callers may get an empty list.
std::vector<std::string> firstColumn(const std::string& sql) {
    std::vector<std::string> texts;
    EXPECT_TRUE(DataUtil::query(sql, {}, [&](const SqlRow& row) { texts.push_back(row.text(0)); })) << sql;
    return texts;
}

}  // namespace

// `KillMonster` clears the wave from a battle timer with no delay, so the blow falls when the
// battle runs its timers and not inside the test's own call.
std::vector<ScreenExchange> screenExchanges() {
    return {
        {"Wear", inPanel(kPanelRole, 1, {kSparePiece}), tap("bagCard/=Equip")},
        {"Sell", inPanel(kPanelRole, 1, {kSparePiece, "bagCard/=Sell"}), tap("confirmBtn")},
        {"SellMany", inPanel(kPanelRole, 1, {"oneKeySellBtn", "qualityCheckBox2", "oneKeySellBtn"}),
         tap("confirmBtn")},
        {"RaiseSkill", inPanel(kPanelSkill, 1), tap("skillItem1/controlBtn")},
        {"Enchant", inPanel(kPanelBuild, 1), tap("strengthBtn")},
        {"Refine", inPanel(kPanelBuild, 1, {"strengthBtn", "strengthBtn", "rune1"}),
         tap("sophisticationBtn")},
        {"Inherit", pairTwoSwords, tap("strengthBtn")},
        {"Advance", inPanel(kPanelBuild, 1, {"advanceTab"}), tap("strengthBtn")},
        {"BuyStones", inPanel(kPanelBuild, 1, {"advanceTab", "addBtn"}), tap("buyBtn")},
        {"Compound", inPanel(kPanelBuild, 1, {"compoundTab", "stone54"}), tap("strengthBtn")},
        {"SignIn", inPanel(kPanelTask, 0), tap("day1")},
        {"ClaimDailyTask", finishDailyTask, tap("daily4")},
        {"ClaimAchievement", inPanel(kPanelTask, 0, {"achieveTab"}), tap("achievement11")},
        {"BuyInMarket", inPanel(kPanelChest, 0, {"card1/buyButton"}), tap("confirmBtn")},
        {"RefreshMarket", inPanel(kPanelChest, 0), tap("refreshBtn")},
        {"HourlyRestock", inPanel(kPanelChest, 0),
         [](Playtest&) { UserDBData::sharedInstance()->updateShopTime(kRestockSeconds); }, false},
        {"DrawOne", inPanel(kPanelShop, 0), tap("ticket1/buyButton")},
        {"DrawTen", inPanel(kPanelShop, 0), tap("ticket2/buyButton")},
        {"BuyTrialEntry", spendTrialEntries, tap("ensureButton")},
        {"EnterTrial", inPanel(kPanelSpecial, 0, {"trial1/enterButton"}), tap("figthButton")},
        {"DrinkPotion", hurtInBattle, [](Playtest& game) { game.hit("Q"); }},
        {"Revive", fallenInBattle, tap("fuhuoBtn")},
        {"KillMonster", inBattle,
         [](Playtest&) { battle()->timers().after("blow", 0, [] { battle()->clearMonster(); }); }},
        {"BattleReward", aboutToWin,
         [](Playtest& game) { game.waitUntil([&] { return game.find("BattleEndPanel"); }); }},
    };
}

// Returns a copy, as the list lives only as long as the loop. An unknown name fails the test and
// gives an empty exchange.
ScreenExchange screenExchange(const std::string& name) {
    for (ScreenExchange& exchange : screenExchanges()) {
        if (exchange.name == name) return exchange;
    }
    ADD_FAILURE() << "no exchange " << name;
    return {};
}

// Tables come by name and rows by rowid, so equal contents give equal text.
std::string savedRows() {
    std::string rows;
    for (const std::string& table :
         firstColumn("select name from sqlite_master where type='table' order by name")) {
        // Builds one text per row: a table `t` with columns `a` and `b` holding 5 and x gives `t 5
        // 'x'`. `quote` is needed because joining a bare NULL would make the whole row NULL, and
        // it keeps NULL apart from the text 'NULL'.
        std::string select = "select '" + table + "'";
        for (const std::string& column : firstColumn("select name from pragma_table_info('" + table + "')")) {
            // Left out, so saves that differ only in this column compare as equal.
            if (column != "runTime") select += "||' '||quote(\"" + column + "\")";
        }
        for (const std::string& row : firstColumn(engine::format("%s from %s order by rowid", select, table)))
            rows += row + '\n';
    }
    return rows;
}

bool saveIsIntact() {
    // SQLite answers with the single row `ok` when it finds no fault. A failed query gives no row,
    // which does not count as intact either.
    return firstColumn("pragma integrity_check") == std::vector<std::string>{"ok"};
}

// Applies the rule of `isLiveJournal` in PowerCut.cpp to the real file; one that cannot be read is
// not live.
bool journalIsLive(const std::string& folder) {
    const auto journal = engine::readFile(folder + "/halvenstroGame.db-journal");
    return journal && !journal->empty() && journal->front() != 0;
}
