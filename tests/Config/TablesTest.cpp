/*
 * Feeds short XML fragments to the configuration tables and checks the records they build. Each
 * test creates its own table, loads it through the fixture and inspects the public containers or
 * lookups. Much of it is about what differs between tables: whether the first or the last of a
 * repeated ID counts, which defaults fill missing attributes, and where fractions or exponents are
 * kept. Element and attribute names are matched with their exact case.
 */
#include <climits>

#include "GameClass/Config/ConfigManager.h"
#include "engine/core/Format.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

namespace {

class ConfigTables : public EngineTest {
protected:
    static void load(ConfigTable& table, const std::string& records) {
        // The records are wrapped because XML needs a single root, whose name doesn't matter here.
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(table.loadFromText("<Any>" + records + "</Any>")) << table.error();
    }
};

TEST_F(ConfigTables, CopiesKeepTheFirstOfAnIdAndConditionsTheLast) {
    CopyConfig table;
    load(table, R"x(
        <Condition ID="1" desc="old"/> <Condition ID="1" desc="new"/> <level ID="9"/>
        <Level note="x" ID="2">
          <A name="Marsh" ID="3">
            <B missionId="11,12" ID="4" canUseCount="2,3.9" items="(1,5)(50,2)" needLv="1e3"/>
            <B ID="4" name="second"/> <B ID="5"/> <B ID="99999999999"/>
          </A>
          <A ID="3" name="second"/>
        </Level>
        <Level ID="2"/>)x");

    EXPECT_EQ(table.conditions.at(1).desc, "new");
    // The lowercase level with ID 9 is skipped. Of the two records with ID 2 the first is kept,
    // otherwise the chapter read next would be missing.
    ASSERT_THAT(table.difficulties, ElementsAre(Key(2)));
    const Chapter_t& chapter = table.difficulties.at(2).chapters.at(3);
    EXPECT_EQ(chapter.name, "Marsh");

    const Copy_t& copy = chapter.copies.at(4);
    EXPECT_EQ(copy.name, "");
    // 2 * 10000 + 3 * 100 + 4, from the IDs of the level, the chapter and the copy.
    EXPECT_EQ(copy.copyUid, 20304);
    EXPECT_THAT(copy.missionId, ElementsAre(11, 12));
    EXPECT_EQ(copy.canUseCount, Vec2(2, 3));
    EXPECT_EQ(copy.items.size(), 2u);
    // Read by its leading digits, so the text "1e3" gives 1 and not 1000.
    EXPECT_EQ(copy.needLv, 1);
    EXPECT_EQ(chapter.copies.at(5).canUseCount, Vec2(9, 9));
    // An ID too large for an int stops at INT_MAX. The combined number must stop there as well,
    // because adding the level and chapter parts would overflow.
    EXPECT_EQ(chapter.copies.at(INT_MAX).copyUid, INT_MAX);
}

TEST_F(ConfigTables, AMissionSortsItsPartsByName) {
    MissionConfig table;
    load(table, R"(
        <M ID="7" mapRect="1,2,3" rolePos="5" specialNum="2.5">
          <Wave ID="1"><X LV="3.7" monsterID="abc" drop="1:5:500," dropID=""/></Wave> <wave ID="2"/>
          <Monsters><X ID="1" percent="40"/></Monsters> <Monsters><X ID="2"/></Monsters>
          <MissionDrops><X ItemID="50" Pos="3,4"/></MissionDrops>
          <Traps monsterID="903" boxID="6" dropIDFirst="14:1000"><X/></Traps>
        </M>)");

    const Mission_t& mission = table.missions.at(0);
    // Numbers missing at the end of a rectangle or position are filled with 0.
    EXPECT_EQ(mission.mapRect, Rect(1, 2, 3, 0));
    EXPECT_EQ(mission.rolePos, Vec2(5, 0));
    EXPECT_EQ(mission.specialNum, 2.5f);
    // The lowercase wave is not counted.
    ASSERT_EQ(mission.waves.size(), 1u);

    const MonsterBorn_t& born = mission.waves[0].monsters.at(0);
    // The level loses its fraction, a monster ID without digits becomes 0, and a missing percent
    // defaults to 100.
    EXPECT_EQ(std::tuple(born.LV, born.monsterID, born.percent), std::tuple(3, 0, 100));
    // A trailing comma adds an empty string. An attribute that is present but empty gives a list
    // with one empty string, while an absent one gives an empty list.
    EXPECT_THAT(born.drop, ElementsAre("1:5:500", ""));
    EXPECT_THAT(born.dropID, ElementsAre(""));
    EXPECT_THAT(born.dropIDFirst, IsEmpty());

    EXPECT_EQ(mission.monsters.at(0).percent, 40);
    // Monsters from separate groups end up in one list, in file order.
    EXPECT_EQ(mission.monsters.at(1).ID, 2);
    EXPECT_EQ(mission.drops.at(0).Level, 1);
    // The trap's values come from the Traps element itself, not from the child inside it.
    EXPECT_EQ(mission.traps.at(0).boxID, 6);
    EXPECT_THAT(mission.traps.at(0).dropIDFirst, ElementsAre("14:1000"));
}

// Two numbers are half the width and height around the born position: 400 - 100 = 300 and 200 - 50
// = 150, with a size of 200 by 100. Attributes are applied in file order, so a showSize that comes
// first is centred on 0,0. With three or four numbers it is taken as the rectangle itself.
TEST_F(ConfigTables, ShowSizeCentresOnThePositionReadSoFar) {
    const std::pair<std::string, Rect> cases[] = {
        {R"(bornPos="400,200" showSize="100,50")", {300, 150, 200, 100}},
        {R"(showSize="100,50" bornPos="400,200")", {-100, -50, 200, 100}},
        {R"(bornPos="400,200" showSize="1,2,3,4")", {1, 2, 3, 4}},
        {R"(bornPos="400,200" showSize="1,2,3")", {1, 2, 3, 0}},
    };
    for (const auto& [attributes, area] : cases) {
        MissionConfig table;
        // The same attributes go to a trap and a monster, which must follow the same rule.
        load(table, engine::format("<M><Traps %s/><Monsters><X %s/></Monsters></M>", attributes, attributes));
        EXPECT_EQ(table.missions.at(0).traps.at(0).showSize, area) << attributes;
        EXPECT_EQ(table.missions.at(0).monsters.at(0).showSize, area) << attributes;
    }
}

// Reading rect sets both ends of the path to its origin. An endPos after it moves the end, but one
// before it is overwritten, and one with a single number is ignored. The order of the attributes
// therefore decides whether the platform moves.
TEST_F(ConfigTables, APlatformsPathStartsAtItsRect) {
    const std::pair<std::string, Vec2> cases[] = {
        {R"(rect="0,100,200,20")", {0, 100}},
        {R"(rect="0,100,200,20" endPos="500,100")", {500, 100}},
        {R"(endPos="500,100" rect="0,100,200,20")", {0, 100}},
        {R"(rect="0,100,200,20" endPos="500")", {0, 100}},
    };
    for (const auto& [attributes, end] : cases) {
        MissionConfig table;
        load(table, R"(<M><Obstacles monsterType="2,7" scale="3" )" + attributes + "/></M>");
        const Obstacles_t& block = table.missions.at(0).obstacles.at(0);
        EXPECT_EQ(block.startPos, Vec2(0, 100)) << attributes;
        EXPECT_EQ(block.endPos, end) << attributes;
        // A scale with a single number is ignored too, so the default of 1 by 1 stays.
        EXPECT_EQ(block.scale, Vec2(1, 1));
        EXPECT_TRUE(block.isType(7));
        EXPECT_FALSE(block.isType(1));
    }
}

TEST_F(ConfigTables, FightersKeepFractionsOnlyWhereTheyMatter) {
    PersonConfig persons;
    load(persons, R"(
        <P ID="1" explosionSpeed="-7.9" runSpeed="6.5">
          <X ID="11" percent="0,60"><Action/><move/><Move frame="4"/><Action shake="1,2,3,4" percent="1.5"/></X>
        </P>
        <P ID="1"/>)");
    // The lookup returns the first of the two persons with ID 1, the one that has attacks.
    const Person_t& person = *findByID(persons.persons, 1);
    // The explosion speed is cut to a whole number towards zero, while the run speed keeps its
    // half.
    EXPECT_EQ(std::tuple(person.explosionSpeed, person.runSpeed), std::tuple(-7, 6.5f));
    EXPECT_EQ(person.bodySize, Size(50, 100));
    const Attack_t& attack = person.attacks.at(0);
    EXPECT_EQ(attack.moves.size(), 1u);
    EXPECT_EQ(attack.actions.at(0).percent, 1);
    // Here the fraction matters: 1.5 must not shrink to 1, which is also the default shown by the
    // first action.
    EXPECT_EQ(attack.actions.at(1).percent, 1.5f);
    EXPECT_EQ(attack.actions.at(1).shake.distance, 3);

    ArrowConfig arrows;
    load(arrows, R"(<A contentSize="30.7,12.2" speedX="12.5"/>)");
    EXPECT_EQ(arrows.arrows.at(0).contentSize, Size(30, 12));
    EXPECT_EQ(arrows.arrows.at(0).speedX, 12.5f);

    MonsterConfig monsters;
    load(monsters, R"(<M HP="1.5e2" hp="9" scale="1.25" name=" A &amp; B"/>)");
    const Monster_t& monster = monsters.monsters.at(0);
    // HP and hp are different attributes, so the second one doesn't replace 150. Blanks around the
    // name are kept, and the entity is decoded.
    EXPECT_EQ(std::tuple(monster.HP, monster.scale, monster.name), std::tuple(150, 1.25f, " A & B"));
}

TEST_F(ConfigTables, ItemAttributesAreBaseAndGrowth) {
    ItemConfig table;
    load(table, R"(<I type="4" ATN="12,1.5" addZL="7"/>)");
    const Item_t& item = table.items.at(0);
    EXPECT_EQ(item.type, kGoodsPet);
    // Base plus growth per level: 12 + 1.5 * 4 = 18. A single number is a base without growth, and
    // a missing attribute is 0 at this level.
    EXPECT_EQ(item.ATN.atLevel(4), 18);
    EXPECT_EQ(item.addZL.atLevel(4), 7);
    EXPECT_EQ(item.MP.atLevel(4), 0);
}

// The last maxLevel in the file is the one that counts, so the 1 on the first record has no
// effect. With a limit of 2, 5000 points stop at level 2. With a limit of 5 the search passes the
// last record at 300 points, finds no higher threshold and returns 0.
TEST_F(ConfigTables, LevelsStopAtTheLastMaxLevelOrRunOffTheEnd) {
    const struct {
        int maxLevel;
        int exp;
        int level;
    } cases[] = {{3, -1, 1},  {3, 0, 1},    {3, 99, 1},   {3, 100, 2}, {3, 299, 2},
                 {3, 300, 3}, {3, 5000, 3}, {2, 5000, 2}, {5, 300, 0}};
    for (const auto& [maxLevel, exp, level] : cases) {
        LevelConfig table;
        load(table, R"(<L maxLevel="1"/><L lv="2" exp="100"/><L lv="3" exp="300" maxLevel=")" +
                        std::to_string(maxLevel) + "\"/>");
        EXPECT_EQ(table.getLevelByExp(exp), level) << exp << " of " << maxLevel;
        EXPECT_EQ(table.getExpByLV(2), 100);
        // A level without a record needs 0 points according to the table, so callers can't tell it
        // from a level that is free.
        EXPECT_EQ(table.getExpByLV(4), 0);
    }
}

TEST_F(ConfigTables, EachRewardTableHasItsOwnRuleForARepeatedKey) {
    GambleConfig table;
    load(table, R"x(
        <Sign day="3" tips_text="first"/> <Sign day="3" tips_text="second"/> <sign day="4"/>
        <Daily id="5" name="first"/> <Daily id="5" name="second" toLv="9" items="(1,100)(52,3)"/>
        <RechargePacks id="1" name="first"/> <RechargePacks id="1" name="second"/>
        <Achievement content="7" id="9"/> <Achievement content="7" id="2" href="304"/>
        <CouponPool type="2" id="1"/> <CouponPool type="1" id="2"/> <CouponPool type="2" id="3"/>
        <Coupon id="2" price="1e3"/> <Coupon id="1"/>)x");

    // A repeated sign day keeps the first record, while dailies and packs keep the last.
    // Achievements and coupon pools collect the records that share a key, in file order.
    ASSERT_THAT(table.signs, ElementsAre(Key(3)));
    EXPECT_EQ(table.signs.at(3).tips_text, "first");
    const Daily_t& daily = table.dailies.at(5);
    EXPECT_EQ(std::tuple(daily.name, daily.toLv, daily.href, daily.items.size()),
              std::tuple("second", 9, 0, 2u));
    EXPECT_EQ(table.packs.at(1).name, "second");
    // A missing href is -1 for an achievement but 0 for a daily.
    EXPECT_EQ(table.achievements.at(7).at(0).href, -1);
    EXPECT_EQ(table.achievements.at(7).at(1).href, 304);
    EXPECT_EQ(table.couponPools.at(2).at(1).id, 3);
    // Coupons stay in file order, not sorted by ID, and the price is read by its leading digits.
    EXPECT_EQ(std::tuple(table.coupons.at(0).id, table.coupons.at(0).price), std::tuple(2, 1));

    BlackMarketConfig market;
    load(market, R"(<G type="2" id="1"/><G id="2"/><G type="2" id="3" price="99.9"/>)");
    // A record without a type is filed under -1 instead of being dropped.
    ASSERT_THAT(market.slots, ElementsAre(Key(-1), Key(2)));
    EXPECT_EQ(market.slots.at(2).at(1).price, 99);

    DropConfig drops;
    load(drops, R"(<D id="4" totalWeight="1e2"><I totalWeight="5"/><I num="3"/></D><D id="4"><I/></D>)");
    // The second record with ID 4 is ignored; merging it would give three items.
    ASSERT_EQ(drops.getDrop(4).size(), 2u);
    // The weight comes from the outer record, where 1e2 reads as 100, and the item's own 5 is not
    // used. A missing num means 1.
    EXPECT_EQ(std::tuple(drops.getDrop(4)[0].totalWeight, drops.getDrop(4)[0].num), std::tuple(100, 1));
    EXPECT_THAT(drops.getDrop(5), IsEmpty());
}

TEST_F(ConfigTables, APanelKeepsItsLastGroupOfTabs) {
    PanelConfig table;
    load(table, R"(
        <P/> <P ID="0"/> <P ID="-2"/>
        <P ID="3"><G><T ID="9"/></G><G><T ID="2" selectIcon="first"/><T ID="1"/><T ID="2"/></G></P>
        <P ID="3"/> <P ID="4"><G><T ID="1"/></G><G/></P>)");
    // Panels need a positive ID, so the missing one, 0 and -2 are skipped. The repeated panel 3
    // must not replace the first, which still has its tabs.
    ASSERT_THAT(table.panels, ElementsAre(Key(3), Key(4)));
    // The last group replaces the earlier ones, so tab 9 is gone. Within a group the first tab of
    // a repeated ID stays. An empty last group, as in panel 4, leaves no tabs.
    ASSERT_THAT(table.panels.at(3).tabs, ElementsAre(Key(1), Key(2)));
    EXPECT_EQ(table.panels.at(3).tabs.at(2).selectIcon, "first");
    EXPECT_THAT(table.panels.at(4).tabs, IsEmpty());
}

TEST_F(ConfigTables, ASkillLevelIsAlsoSoughtInARepeatedSkill) {
    SkillConfig table;
    load(table,
         R"(<S id="2101"><L CD="1.5"/></S><S id="1101"/><S id="2101"><L CD="9"/><L lv="2" Lan="8"/></S>)");
    // Level 1 occurs in both records of the skill, and the first one counts. Level 2 is found only
    // in the second, so the search must not stop at the first record with the right ID.
    EXPECT_EQ(table.findLevel(2101, 1)->CD, 1.5f);
    EXPECT_EQ(table.findLevel(2101, 2)->Lan, 8);
    EXPECT_EQ(table.findLevel(1101, 1), nullptr);
    // The group is the thousands digit: 2101 belongs to 2 and 1101 to 1. Both records of the
    // repeated skill are listed.
    EXPECT_THAT(table.skillsOf(2), ElementsAre(&table.skills[0], &table.skills[2]));
}

TEST_F(ConfigTables, WorkshopPropertiesAreGroupedByIdAfterReplacement) {
    StrengtheningConfig table;
    load(table, R"(
        <STStrProperty id="7" itemType="1" weigthType="2"/> <STStrProperty id="9" itemType="1" weigthType="2"/>
        <STStrProperty id="3" itemType="1" weigthType="2"/> <STStrProperty id="9" itemType="2" weigthType="2"/>
        <STStrength lv="4" cost="1"/> <STStrength lv="4" goldWeight="12.5"/> <ststrength lv="5"/>)");
    // Property 9 is replaced by a record of another item type. The groups must be built from the
    // final records, otherwise 9 would still appear here. They hold pointers to the stored
    // properties, ordered by ID.
    EXPECT_THAT(table.propertyGroups[1][2], ElementsAre(&table.properties[3], &table.properties[7]));
    EXPECT_THAT(table.propertyGroups[2][2], ElementsAre(&table.properties[9]));
    ASSERT_THAT(table.strengths, ElementsAre(Key(4)));
    // The later record replaces the whole entry, so the cost falls back to 0 instead of keeping 1
    // from the earlier one.
    EXPECT_EQ(std::tuple(table.strengths[4].cost, table.strengths[4].goldWeight), std::tuple(0, 12));
}

TEST_F(ConfigTables, LaterLessonsAndTipSeriesReplaceButRandomTipsAddUp) {
    TutorialConfig lessons;
    load(lessons, R"(<T id="4"><S id="9"/></T><T id="4"><S id="1" width="5"/><S id="1" width="6"/></T>)");
    // The second lesson replaces the first with all its steps, so step 9 is gone. Of two steps
    // with the same ID the last is kept.
    ASSERT_THAT(lessons.tutorials.at(4).steps, ElementsAre(Key(1)));
    EXPECT_EQ(lessons.tutorials.at(4).steps.at(1).width, 6);

    PetTips tips;
    load(tips, R"(
        <PetMission missionID="12"><T/><T/></PetMission> <PetMission missionID="12"><T rect="1,2,3,4"/></PetMission>
        <PetRandom delayTime="7,20" showTime="4"><T/></PetRandom> <PetRandom showTime="5"><T/></PetRandom>)");
    EXPECT_EQ(tips.missions.at(12).tips.at(0).rect, Rect(1, 2, 3, 4));
    // The second record adds its tip and overwrites showTime. It has no delayTime, so the 7 stays,
    // which is the first number of "7,20".
    EXPECT_EQ(std::tuple(tips.random.delayTime, tips.random.showTime, tips.random.tips.size()),
              std::tuple(7, 5, 2u));
}

TEST_F(ConfigTables, AStringFallsBackToItsKey) {
    StringConfig table;
    load(table, R"(<S key="Tips" value="first"/><S key="Tips" value="second"/><S key="Blank" value=""/>
                   <S key="Lonely"/><S value="keyless"/>)");
    EXPECT_STREQ(table.getString("Tips"), "first");
    EXPECT_STREQ(table.getString("Blank"), "");
    // This compares addresses: the pointer passed in is returned, so the key must live as long as
    // the result is used.
    for (const char* key : {"tips", "Lonely", ""}) EXPECT_EQ(table.getString(key), key);
}

// A text is used as a format for the key's arguments, so its conversions must agree in type and
// order. Flags such as %02d and a literal %% are allowed. A star would take another argument, and
// a huge width is refused as well.
TEST_F(ConfigTables, AStringMustKeepItsKeysConversions) {
    const struct {
        std::string key;
        std::string value;
        bool kept;
    } cases[] = {
        {"%s for %d", "Buy %s: %02d, 100%%", true},
        {"Sale", "50% off, up to 90%", true},
        {"%s for %d", "%d for %s", false},
        {"%d", "%d %s", false},
        {"%d", "none", false},
        {"%d", "%d%", false},
        {"%d", "%*d", false},
        {"%d", "%2000000000d", false},
        {"Tips", "%n", false},
    };
    for (const auto& [key, value, kept] : cases) {
        StringConfig table;
        // The value is passed as an argument, so its percent signs are not interpreted here.
        load(table, engine::format("<S key='%s' value='%s'/>", key, value));
        EXPECT_EQ(table.getString(key.c_str()), kept ? value : key);
        // A refused text is logged in quotes, and a kept one isn't.
        EXPECT_EQ(game.logged('"' + value + '"'), !kept) << value;
    }
}

}  // namespace
