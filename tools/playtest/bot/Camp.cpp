#include "tools/playtest/bot/Camp.h"

#include <stdexcept>

#include "GameClass/Community/Hub/MainScene.h"
#include "GameClass/Config/CopyConfig.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/ui/Widget.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/Playtest.h"

using namespace engine;

namespace {

constexpr int kRestFrames = 45;
constexpr int kMenuSlideFrames = 75;
constexpr int kTrialCardsFrames = 150;
constexpr int kMostLessonSteps = 100;
constexpr int kMostDrags = 10;
constexpr int kTutorialTag = 9999999;

struct LessonBegan {};

const Node* lesson() {
    return !battle() && MainScene::_mainScene ? MainScene::_mainScene->child(kTutorialTag) : nullptr;
}

}  // namespace

void Camp::doChores(const std::function<void()>& chores) {
    game_.wait(kMenuSlideFrames);
    for (followLessons(); !battle(); followLessons()) {
        try {
            return chores();
        } catch (const LessonBegan&) {
            continue;
        }
    }
}

void Camp::followLessons() {
    for (int step = 0; lesson(); ++step) {
        if (step == kMostLessonSteps) throw std::runtime_error("a lesson does not end:\n" + game_.tree());
        if (const Node* ring = game_.find("gestureTouch")) game_.tap(*ring);
        game_.wait(kRestFrames);
    }
}

void Camp::wait(int frames) {
    game_.wait(frames);
    if (lesson()) throw LessonBegan{};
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
    for (int drag = 0; drag < kMostDrags && button.boxInWindow().maxX() > row.maxX(); ++drag) {
        game_.drag(row.center(), row.center() - Vec2{row.width / 4, 0});
    }
    tap(button);
}
