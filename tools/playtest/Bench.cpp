// `playtest bench [MONSTERS]`: what a frame costs in a crowded fight, with drops, shatter and saves, and
// what it costs to open and scroll a bag of a thousand pieces.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <optional>

#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/Community/Hub/MainScene.h"
#include "GameClass/Config/ConfigManager.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Panels.h"
#include "tools/playtest/Pieces.h"
#include "tools/playtest/Playtest.h"

using namespace engine;

namespace {

constexpr int kUsualMonsters = 30;
constexpr int kFewestMonsters = 2;
/// Ten times the usual crowd, which docs/performance.md compares with it. Each monster costs memory and every
/// frame's time, so a number without bound would never finish.
constexpr int kMostMonsters = 300;
constexpr int kWarmUpFrames = 120;
constexpr int kLogicFrames = 1800;
constexpr int kDrawnFrames = 300;
constexpr int kFramesPerTurn = 90;
constexpr int kFieldWidth = 1420;
constexpr int kBagPieces = 1000;
constexpr float kScrollStep = 40;

/// A fight on one screen that never ends: the hero never tires, and every monster that dies is replaced.
class EndlessFight {
public:
    EndlessFight(Playtest& game, int monsters) : game_(game), monsters_(monsters) {}

    bool start() {
        Mission_t& arena = addArena();
        arena.rolePos.x = kFieldWidth / 2.0f;
        Wave_t& wave = addWave(arena, {101, 102}, kFieldWidth / 4.0f);
        wave.waveRect.width = kFieldWidth;
        for (MonsterBorn_t& born : wave.monsters) {
            born.monsterExp = 1;
            born.drop = {"1:6:1000"};
            born.dropID = {"11:300"};
        }
        arena.monsters = wave.monsters;

        Copy_t* copy = ConfigManager::sharedInstance()->getCopy(1, 1, 1);
        copy->missionId = {arena.ID};
        skipIntroductions();
        if (!enterCopy(game_, copy)) return false;
        game_.press("J");
        return true;
    }

    void step() {
        HeroSprite* hero = battle()->hero;
        hero->HP = hero->maxHP;
        hero->canBeHit = false;  // Such a crowd would never let the hero finish a blow.
        for (auto count = std::ssize(battle()->monsters); count < monsters_; ++count) {
            const Vec2 place{100 + engine::random() % (kFieldWidth - 200), battle()->mission->rolePos.y};
            battle()->addMonster(1 + engine::random() % 2, place);
        }
        if (frame_ % kFramesPerTurn == 0) {
            const bool left = frame_ / kFramesPerTurn % 2 == 1;
            game_.release(left ? "D" : "A");
            game_.press(left ? "A" : "D");
        }
        ++frame_;
        game_.wait(1);
    }

private:
    Playtest& game_;
    int monsters_;
    int frame_ = 0;
};

/// The milliseconds that each of `frames` calls took, shortest first.
std::vector<double> timeFrames(int frames, const std::function<void()>& frame) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times;
}

double mean(const std::vector<double>& times) {
    return std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
}

/// In milliseconds, drawing included.
struct BagTimes {
    double open =
        0;  ///< All the work from the first request for the panel to its first picture with the pieces.
    double scrolledFrame = 0;
};

std::optional<BagTimes> timeBag(Playtest& game) {
    if (!openPanel(game, kPanelCopy) || !fillBag(kBagPieces)) return std::nullopt;
    game.draw();

    const Node* first = nullptr;
    const std::vector<double> opening = timeFrames(1, [&] {
        MainScene::_mainScene->showPanel(kPanelRole, 1);
        game.waitUntil([&] { return (first = game.find("bagScrollView/itemBox1")) != nullptr; });
        game.draw();
    });
    if (!first) return std::nullopt;
    game.wait(kWarmUpFrames);

    const Rect start = first->boxInWindow();
    Vec2 finger = start.center();
    game.down(0, finger);
    const std::vector<double> scrolling = timeFrames(kDrawnFrames, [&] {
        finger.y += kScrollStep;
        game.move(0, finger);
        game.wait(1);
        game.draw();
    });
    game.up(0);
    if (first->boxInWindow().y <= start.y) return std::nullopt;
    return BagTimes{opening.front(), mean(scrolling)};
}

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace

bool runBench(Playtest& game, const Arguments& arguments) {
    const std::string refusal =
        format("bench takes from %d to %d monsters, or nothing", kFewestMonsters, kMostMonsters);
    if (arguments.size() > 1) throw BadArguments(refusal);
    const int monsters = arguments.empty()
                             ? kUsualMonsters
                             : countArgument(arguments[0], kFewestMonsters, kMostMonsters, refusal);
    game.launch();
    EndlessFight fight(game, monsters);
    if (!fight.start()) return fail("the battle did not start");
    for (int i = 0; i < kWarmUpFrames; ++i) fight.step();

    DrawList list;
    const std::vector<double> logic = timeFrames(kLogicFrames, [&] {
        fight.step();
        list.reset(windowSize(), 1);
        director().draw(list);
    });
    int drawCalls = game.draw();  // Untimed, because it opens the renderer and uploads the textures.
    const std::vector<double> whole = timeFrames(kDrawnFrames, [&] {
        fight.step();
        drawCalls = std::max(drawCalls, game.draw());
    });
    if (battle()->battleState != kBattleRunning) return fail("the fight ended before the measurement did");

    game.release("J");
    const std::optional<BagTimes> bag = timeBag(game);
    if (!bag) return fail("the full bag did not open and scroll");

    std::printf("bag_open_ms=%.1f bag_frame_ms=%.2f ", bag->open, bag->scrolledFrame);
    std::printf("logic_ms=%.3f logic_p99_ms=%.3f frame_ms=%.2f draw_calls=%d peak_mb=%ld\n", mean(logic),
                logic[logic.size() * 99 / 100], mean(whole), drawCalls, peakMegabytes());
    return true;
}
