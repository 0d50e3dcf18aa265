/*
 * Runs the lessons as a step machine on top of the ordinary battle. Each frame the base class
 * moves the battle first; then the current step may hold the hero at a line, show a hint or darken
 * the window. Jump and joystick lessons end through a touch, while the attack and skill lessons
 * follow the wave number. Both paths share `prologueStep`, and passing a lesson adds one to it, so
 * the order of the enum is the order of the lessons.
 */
#include "GameClass/BattleClass/Modes/BattlePrologue.h"

#include "GameClass/BattleClass/Field/HRocker.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/Config/Localized.h"
#include "engine/ui/Widget.h"

using namespace engine;

/// A line of the map that the hero passes only by jumping with the joystick held right.
struct BattlePrologue::JumpLesson {
    Step approach;
    Step awaitJump;
    float line;
    const char* tip;
    bool needsFooting = false;
    bool stopsWorld = false;
};

namespace {

constexpr Rect kJoystickZone{200, 0, 200, 200};
constexpr Rect kJoystickHole{200, 50, 200, 100};
constexpr float kFirstJumpLine = 1695;
constexpr int kAttackLessonWave = 2;
constexpr int kSkillLessonWave = 3;

}  // namespace

void BattlePrologue::LoadEnd() {
    BattleLayer::LoadEnd();
    // The base class has to build the buttons first. The lessons later bring back the jump, attack
    // and first skill buttons one at a time.
    for (Button* button :
         {jumpBtn, attackBtn, skillBtn1, skillBtn2, skillBtn3, xuepingBtn, lanpingBtn, changeRoleBtn}) {
        button->setVisible(false);
    }
}

void BattlePrologue::update(float dt) {
    static constexpr JumpLesson kJumpLessons[] = {
        {kToFirstJump, kAwaitFirstJump, kFirstJumpLine, "Prologue2"},
        {.approach = kToSecondJump,
         .awaitJump = kAwaitSecondJump,
         .line = 3060,
         .tip = "Prologue3",
         .needsFooting = true},
        {.approach = kToAirJump,
         .awaitJump = kAwaitAirJump,
         .line = 3380,
         .tip = "Prologue6",
         .stopsWorld = true},
    };

    // The return below skips the lessons once the battle is won, so a hint still on screen has to
    // go here.
    if (battleState == kBattleOver) hideHint();
    BattleLayer::update(dt);
    // The base update can leave the battle and clear `hero`, so this check must come before the
    // first use of `hero`.
    if (!isLive() || modalLayer || battleState == kBattleNone || battleState == kBattleOver) return;

    if (prologueStep == kStart && hero->x() < kFirstJumpLine) {
        prologueStep = kAwaitJoystick;
        showJoystickHint("Prologue1", 0.3f);
    }
    for (const JumpLesson& lesson : kJumpLessons) updateJumpLesson(lesson);
    updateFightLessons();
}

// Serves both steps of a jump. A hero who reaches the line is put back on it every frame until the
// jump button is touched: with the line at 1695, one who ran to 1702 returns to 1695.
void BattlePrologue::updateJumpLesson(const JumpLesson& lesson) {
    const bool pushedRight = rocker->getDirection() > 0;
    const bool atLine = prologueStep == lesson.approach && hero->x() >= lesson.line;
    if (!atLine && prologueStep != lesson.awaitJump) return;

    hero->setX(lesson.line);
    hero->oldPos.x = lesson.line;
    if (!atLine) {
        // Letting go of the joystick undoes the wait. The hero stands exactly on the line, so the
        // next frame counts as reaching it again and can ask for the joystick once more.
        if (!pushedRight) prologueStep = lesson.approach;
        return;
    }

    if (lesson.needsFooting && hero->actionType != kActionStandy && hero->actionType != kActionRun) return;
    // The map stays held until the touch on the jump button releases it in onTDTouchBegan.
    if (lesson.stopsWorld) holdMap();
    if (pushedRight) {
        prologueStep = lesson.awaitJump;
        jumpBtn->setVisible(true);
        showHint(jumpBtn->boxInWindow().center(), lesson.tip);
        showGrayLayer(0, jumpBtn->boxInWindow());
        hero->lockMove = true;
    } else if (gestureNode->x() != kJoystickHole.center().x) {
        showJoystickHint(lesson.tip, 0);
    }
}

// `waveID` is the next wave to open, so the attack hint comes at 3, once wave 2 is out, and the
// skill hint at 4.
void BattlePrologue::updateFightLessons() {
    if (prologueStep == kToAttackLesson && waveID > kAttackLessonWave) {
        prologueStep = kAttackLesson;
        showButtonHint(attackBtn, "Prologue4");
    }
    if (prologueStep == kAttackLesson && waveID > kSkillLessonWave) {
        prologueStep = kSkillLesson;
        showButtonHint(skillBtn1, "Prologue5");
    }
}

bool BattlePrologue::onTDTouchBegan(const Touch& touch) {
    if (kJoystickZone.contains(touch.location)) {
        if (prologueStep == kAwaitJoystick) passLesson();
        // The joystick's own touches pass through even while the window is dark, or the lesson
        // that asks for them could not be followed.
        return false;
    }
    const bool awaitsJump =
        prologueStep == kAwaitFirstJump || prologueStep == kAwaitSecondJump || prologueStep == kAwaitAirJump;
    if (awaitsJump && jumpBtn->boxInWindow().contains(touch.location)) {
        if (prologueStep == kAwaitAirJump) releaseMap();
        passLesson();
    }
    // Read only after passLesson has taken the shades away, so that the press which ends a lesson
    // is not judged by the old state.
    return grayShown;
}

void BattlePrologue::passLesson() {
    // For example, kAwaitJoystick (1) becomes kToFirstJump (2).
    prologueStep = static_cast<Step>(prologueStep + 1);
    hideHint();
    hideGrayLayer();
    hero->lockMove = false;
}

void BattlePrologue::showJoystickHint(const char* tip, float fadeSeconds) {
    showHint(kJoystickHole.center(), tip);
    showGrayLayer(fadeSeconds, kJoystickHole);
    hero->lockMove = true;
}

void BattlePrologue::showButtonHint(Button* button, const char* tip) {
    button->setVisible(true);
    showHint(button->boxInWindow().center(), tip);
    gestureNode->part("hand")->setVisible(false);  // It would cover the button during the fight.
}

void BattlePrologue::showHint(Vec2 point, const char* tip) {
    gestureNode->setPosition(point);
    gestureNode->setVisible(true);
    tipStr->setText(localized(tip));
    tipNode->setVisible(true);
}

void BattlePrologue::hideHint() {
    gestureNode->setVisible(false);
    tipNode->setVisible(false);
}
