// Every map can be crossed, and every monster reached, by someone who only walks and jumps at walls.
#include <cmath>
#include <optional>

#include "tests/support/BattleSceneTest.h"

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
        for (int frame = 0; frame < 180 * kSecond && !done() && !hero()->isDead(); ++frame) step();
        steer("");
        return done();
    }

private:
    void step() {
        hero()->HP = hero()->maxHP;
        const Vec2 before = hero()->position();
        const float goal = strikeOrFindMonster().value_or(nextWaveX());
        steer(std::abs(goal - before.x) < 10 ? "" : goal > before.x ? "D" : "A");
        game.wait(1);
        const bool blocked = !held_.empty() && hero()->position().x == before.x;
        if (blocked && hero()->moveSpeed.y <= 0) game.hit("K");
    }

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

    static float nextWaveX() {
        const Wave_t* wave = battle()->getWaveByWaveID(battle()->waveID);
        return wave ? wave->startRect.x : hero()->position().x;
    }

    void steer(const std::string& key) {
        if (key == held_) return;
        if (!held_.empty()) game.release(held_);
        if (!key.empty()) game.press(key);
        held_ = key;
    }

    std::string held_;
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
