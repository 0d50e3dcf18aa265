// Every map can be crossed, and every monster reached, by someone who only walks and jumps at walls.
#include <cmath>
#include <optional>

#include "tests/support/BattleSceneTest.h"
#include "tools/playtest/bot/Thumbs.h"
#include "tools/playtest/bot/Walking.h"

using namespace engine;

namespace {

class StageGround : public BattleSceneTest {
protected:
    static constexpr int kGiant = 3;  // The tallest, widest and slowest hero.
    static constexpr int kDensestDifficulty = 3;
    static constexpr float kReach = 120;

    /// False when the walker is still on the map after three minutes.
    bool crosses(int missionId) {
        copy->missionId = {missionId};
        copy->recomRoleId = kGiant;
        if (!enterCopy(game, copy)) return false;
        const auto done = [&] { return battle()->battleState == kBattleOver || shows("returnBtn"); };
        for (int frame = 0; frame < 180 * kSecond && !done() && !hero()->isDead(); frame += kTurnFrames) {
            hero()->canBeHit = false;
            walkTowards(game, thumbs_, strikeOrFindMonster().value_or(wayOn()));
        }
        thumbs_.letGo();
        return done();
    }

private:
    /// Kills the first living monster if it is within reach, and says where it stands.
    static std::optional<float> strikeOrFindMonster() {
        for (PersonBase* monster : battle()->monsters) {
            if (monster->isDead()) continue;
            const Vec2 gap = monster->position() - hero()->position();
            if (monster->canBeHit && std::abs(gap.x) < kReach && std::abs(gap.y) < kReach)
                monster->changeHP(-monster->maxHP, false);
            return monster->position().x;
        }
        return std::nullopt;
    }

    Thumbs thumbs_{game, Thumbs::kKeys};
};

TEST_F(StageGround, TheGiantCrossesEveryStoryAndSpecialMap) {
    int crossed = 0;
    for (const Mission_t& mission : ConfigManager::sharedInstance()->getMissionConfig()->missions) {
        if (&mission == arena || mission.ID / 100000 < kDensestDifficulty) continue;
        EXPECT_TRUE(crosses(mission.ID)) << mission.filePath << ": stuck at x " << hero()->position().x;
        ++crossed;
    }
    EXPECT_GT(crossed, 36);
}

}  // namespace
