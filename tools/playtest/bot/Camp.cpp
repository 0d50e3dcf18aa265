/*
 * Walks the hub by finding controls, tapping them and waiting. `Camp::wait` throws `LessonBegan`
 * when a lesson is up, which unwinds the running chore to `doChores`; that follows the lesson and
 * starts the chores over. Chores must therefore bear being cut off after any wait and repeated.
 */
#include "tools/playtest/bot/Camp.h"

#include <stdexcept>

#include "GameClass/Community/Hub/MainScene.h"
#include "GameClass/Config/CopyConfig.h"
#include "engine/core/Format.h"
#include "engine/ui/Widget.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/Lessons.h"
#include "tools/playtest/Playtest.h"

using namespace engine;

namespace {

constexpr int kRestFrames = 45;
constexpr int kMenuSlideFrames = 75;
constexpr int kTrialCardsFrames = 150;
constexpr int kMostDrags = 10;

// Not derived from `std::exception`, so a handler for errors does not catch it.
struct LessonBegan {};

}  // namespace

void Camp::doChores(const std::function<void()>& chores) {
    game_.wait(kMenuSlideFrames);
    while (!battle()) {
        try {
            // Catches a lesson that is already up before the first chore.
            wait(kRestFrames);
            return chores();
        } catch (const LessonBegan&) {
            // A lesson that ends in a battle counts as followed, and the loop then stops.
            if (!followLessons(game_))
                throw std::runtime_error(format("lesson %d does not end", lessonOnShow()));
            game_.wait(kRestFrames);
            game_.tapIfShown("confirmBtn");  // The lesson may have asked for more gold than is left.
        }
    }
}

void Camp::wait(int frames) {
    game_.wait(frames);
    if (lessonOnShow()) throw LessonBegan{};
}

Node& Camp::find(std::string_view name) const {
    Node* node = game_.find(name);
    if (!node) throw std::runtime_error(format("the hub shows no %s:\n%s", std::string(name), game_.tree()));
    return *node;
}

void Camp::tap(std::string_view name) {
    tap(find(name));
}

void Camp::tap(const Node& node) {
    game_.tap(node);
    wait(kRestFrames);
}

void Camp::open(KPanelId panel) {
    if (MainScene::currentPanelId != panel)
        tap(*MainScene::_mainScene->getPanelDataByPanelId(panel)->menuButton);
}

void Camp::enter(const Copy_t& stage) {
    stage.difficultId == kSpecialDifficulty ? openTrial(stage) : openStoryStage(stage);
    // Goes round `Camp::tap`, so no rest and no lesson check follow the touch that starts the
    // battle.
    game_.tap(find("figthButton"));
}

void Camp::openStoryStage(const Copy_t& stage) {
    open(kPanelCopy);
    tap(format("difficulty%d", stage.difficultId));
    tap(format("chapter%d", stage.chapterId));
    tap(format("stageList/#%d", stage.copyUid));
}

void Camp::openTrial(const Copy_t& trial) {
    open(kPanelSpecial);
    wait(kTrialCardsFrames);
    const Rect row = find("scrollView").boxInWindow();
    const Node& button = find(format("trial%d/enterButton", trial.ID));
    // Each drag pulls the row left by a quarter of its width until the button's right edge is
    // inside. The box is read anew each time because the button moves.
    for (int drag = 0; drag < kMostDrags && button.boxInWindow().maxX() > row.maxX(); ++drag) {
        game_.drag(row.center(), row.center() - Vec2{row.width / 4, 0});
    }
    tap(button);
}
