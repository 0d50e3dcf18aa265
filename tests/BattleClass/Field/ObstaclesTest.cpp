/*
 * Checks how obstacles stop a mover and how platforms carry the hero. The first test feeds single
 * moves to getCollision and compares the end point and the side touched. The second sends
 * platforms along their paths in a running battle and expects the hero to keep his place on them.
 */
#include "GameClass/BattleClass/Field/Obstacles.h"

#include "tests/support/ArenaTest.h"

using namespace engine;

using Terrain = ArenaTest;

TEST_F(Terrain, PutsAMoverWhereItCameFrom) {
    const struct {
        KObstacleType type;
        Vec2 from;
        Vec2 to;
        // Positions are the mover's lower left corner: stopped on the left it ends at 100 - 20 =
        // 80, and under the obstacle at 100 - 40 = 60.
        Vec2 ends;
        std::string contact;
    } cases[] = {
        // The obstacle spans 100 to 300 across and 100 to 200 up; the mover is 20 by 40.
        {kObstacleBox, {150, 195}, {155, 180}, {155, 200}, "land"},
        {kObstacleBox, {150, 194}, {155, 180}, {80, 180}, "left"},
        {kObstacleBox, {190, 120}, {195, 120}, {80, 120}, "left"},
        {kObstacleBox, {305, 120}, {295, 110}, {300, 110}, "right"},
        {kObstacleBox, {150, 65}, {150, 80}, {150, 60}, "head"},
        {kObstacleBox, {0, 120}, {79, 120}, {79, 120}, ""},
        {kObstacleSlopeUp, {170, 145}, {180, 140}, {180, 150}, "land"},
        {kObstacleSlopeUp, {280, 200}, {290, 195}, {290, 200}, "land"},
        {kObstacleSlopeUp, {110, 190}, {120, 180}, {120, 180}, ""},
        {kObstacleSlopeUp, {300, 120}, {295, 120}, {300, 120}, "right"},
        {kObstacleSlopeUp, {150, 55}, {150, 70}, {150, 60}, "head"},
        {kObstacleSlopeDown, {190, 155}, {200, 145}, {200, 150}, "land"},
        {kObstacleSlopeDown, {80, 120}, {85, 120}, {80, 120}, "left"},
        {kObstacleSlopeDown, {260, 190}, {250, 180}, {250, 180}, ""},
    };
    // A mover up to 5 below the top still lands: 195 does, 194 is pushed out to the left. A slope
    // is measured under the mover's uphill corner: at 180 on the rising one that is 200, halfway
    // along, so the height is 150.
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Obstacles_t record{.type = c.type, .rect{100, 100, 200, 100}, .startPos{100, 100}};
        Obstacles* obstacle = Obstacles::create(&record);
        // This call sets the contact flags, so it must come before they are read. A new obstacle
        // for each case keeps old flags out.
        EXPECT_EQ(obstacle->getCollision({c.from, {20, 40}}, c.to), c.ends);
        EXPECT_EQ(obstacle->onLand, c.contact == "land");
        EXPECT_EQ(obstacle->onHead, c.contact == "head");
        EXPECT_EQ(obstacle->onLeft, c.contact == "left");
        EXPECT_EQ(obstacle->onRight, c.contact == "right");
    }
}

TEST_F(Terrain, PlatformsGoThereAndBackWithTheHero) {
    const Vec2 home{900, 400};
    const std::vector<Vec2> speeds{{3, 0}, {-3, 0}, {0, 2}, {2, 2}};
    for (Vec2 speed : speeds) {
        // The list's size spaces the platforms: 900, 1600, 2300 and 3000, provided that the
        // mission starts with one obstacle.
        const Vec2 from = home + Vec2{700 * (mission().obstacles.size() - 1), 0};
        // The path is 40 and a half steps long, so a platform that only took whole steps would
        // miss the exact end awaited below.
        mission().obstacles.push_back(
            {.rect{from, {200, 30}}, .startPos = from, .endPos = from + speed * 40.5f, .speed = speed});
    }
    start();

    for (size_t i = 1; i <= speeds.size(); ++i) {
        SCOPED_TRACE(i);
        Obstacles* platform = battle->obstacles[i];
        const Obstacles_t& path = mission().obstacles[i];
        // Ten above the platform's top, which is 30 high, so the hero drops onto it during the
        // wait.
        hero->placeAt(platform->position() + Vec2{100, 40});
        game.wait(20);
        const float seat = hero->x() - platform->x();
        for (Vec2 end : {path.endPos, path.startPos, path.endPos}) {
            ASSERT_TRUE(game.waitUntil([&] { return platform->position() == end; }, 90));
            EXPECT_NEAR(hero->x() - end.x, seat, 2);
            EXPECT_NEAR(hero->y(), end.y + 30, 2);
            // Being carried must not count as walking.
            EXPECT_EQ(hero->actionType, kActionStandy);
        }
    }
}
