/// A new player's first battle, which teaches walking, jumping, attacking and the first skill in turn.
#pragma once

#include "GameClass/BattleClass/Scene/BattleLayer.h"

class BattlePrologue : public BattleLayer {
public:
    /// Each jump is a pair of steps: the way to its line, then the wait for the jump button.
    enum Step {
        kStart,
        kAwaitJoystick,
        kToFirstJump,
        kAwaitFirstJump,
        kToSecondJump,
        kAwaitSecondJump,
        kToAirJump,
        kAwaitAirJump,
        kToAttackLesson,
        kAttackLesson,
        kSkillLesson,
    };

    static BattlePrologue* create(int missionId) { return engine::create<BattlePrologue>(missionId); }
    void update(float dt) override;

    Step prologueStep = kStart;

protected:
    void LoadEnd() override;
    /// The potion button stays hidden here, so its hint waits for a real battle.
    void updataYindao() override {}
    bool onTDTouchBegan(const engine::Touch& touch) override;
    /// Trying again teaches from the first lesson on.
    KSceneType sceneType() const override { return kScenePrologue; }

private:
    struct JumpLesson;

    void updateJumpLesson(const JumpLesson& lesson);
    void updateFightLessons();
    void showJoystickHint(const char* tip, float fadeSeconds);
    void showButtonHint(engine::Button* button, const char* tip);
    void showHint(engine::Vec2 point, const char* tip);
    void hideHint();
    void passLesson();
};
