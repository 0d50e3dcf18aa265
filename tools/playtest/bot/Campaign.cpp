// `playtest campaign`: the bot plays from the title on, and prints a line for each battle (docs/balance.md).
#include <algorithm>
#include <chrono>
#include <iostream>
#include <stdexcept>

#include "GameClass/BattleClass/Scene/CopyRun.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/host/Options.h"
#include "engine/scene/Director.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/bot/Camp.h"
#include "tools/playtest/bot/Fighter.h"
#include "tools/playtest/bot/Thumbs.h"
#include "tools/playtest/bot/Upgrades.h"

using namespace engine;

namespace {

constexpr int kMostBattles = 216;
/// A player who has lost one stage this often, with an earlier one replayed after each defeat, gives up.
constexpr int kMostDefeats = 4;
constexpr int kTitleFrames = 5 * 60;
constexpr int kPanelFrames = 90;
constexpr int kLeavingFrames = 45;

struct Plan {
    std::string until;
    bool noUpgrades = false;
    bool trials = false;
    Tactics tactics;
};

// The form that `--until` is compared with: difficulty 1, chapter 2, stage 3 is "1-2-3".
std::string nameOf(const Copy_t& stage) {
    return format("%d-%d-%d", stage.difficultId, stage.chapterId, stage.ID);
}

// Collects the stages between two difficulties, both included, in the order the configuration
// holds them. The pointers lead into the configuration itself, so `fight` can compare stages by
// address.
std::vector<const Copy_t*> stagesOf(int firstDifficulty, int lastDifficulty) {
    std::vector<const Copy_t*> stages;
    for (const auto& [id, difficulty] : ConfigManager::sharedInstance()->getCopyConfig()->difficulties) {
        if (id < firstDifficulty || id > lastDifficulty) continue;
        for (const auto& [number, chapter] : difficulty.chapters) {
            for (const auto& [place, stage] : chapter.copies) {
                // A stage without missions is left out, as it offers nothing to fight.
                if (!stage.missionId.empty()) stages.push_back(&stage);
            }
        }
    }
    return stages;
}

bool hasResult(const Copy_t* stage) {
    return MissionDBData::sharedInstance()->getMissionDBByCopyData(stage) != nullptr;
}

const UserDB& player() {
    return *UserDBData::sharedInstance()->userDB;
}

std::string describeStanding(const Copy_t& stage, int roleId) {
    RoleDBData* roles = RoleDBData::sharedInstance();
    return format("level=%d power=%d recomFighting=%d", player().level,
                  roles->getRoleFighting(roles->getRole(roleId)), stage.recomFighting);
}

std::string describeOutcome(const Fight& fight) {
    // Reads the battle that has just ended, so it has to run before `goHome` leaves it.
    const BattleLayer& ended = *battle();
    const bool won = fight.result == Fight::kWon;
    const int stars = won ? starsEarned(*ended.mission, ended.missionTime, ended.xuePingUseNum) : 0;
    // `seconds` comes from the frames the fight took, `clock` from the battle's own time beside
    // its star limit. A `healthLost` of 0.25 prints as 25%.
    return format("%-4s stars=%d seconds=%.0f clock=%d/%.0f hurt=%.0f%% potions=%d", won ? "won" : "lost",
                  stars, fight.frames * kStepSeconds, ended.missionTime, ended.mission->missionStar.x,
                  100 * fight.healthLost, RoleDBData::sharedInstance()->getRoleBattleAttr()->xuePingUsed);
}

std::string describePlace() {
    // There may be no hero at that moment; the place is then given as 0.
    const float x = battle()->hero ? battle()->hero->x() : 0;
    return format("in mission %d, at x %.0f, before wave %d", battle()->mission->ID, x, battle()->waveID);
}

// Plays the story in order: find the first stage without a result, do the chores in the hub,
// fight, go home, and look again. Progress is read from the stored results and not counted here,
// so a played save goes on from where it stands. Which battle is fought is asked of the game each
// time, because a lesson or the prologue may start one that `nextStage` did not choose.
class Campaign {
public:
    Campaign(Playtest& game, Plan plan) : game_(game), plan_(std::move(plan)) {}

    bool run() {
        story_ = stagesOf(kFirstStoryDifficulty, kLastStoryDifficulty);
        if (!plan_.until.empty()) {
            const auto last =
                std::ranges::find(story_, plan_.until, [](const Copy_t* one) { return nameOf(*one); });
            // Thrown before the launch, so a mistyped stage costs no play.
            if (last == story_.end()) throw BadArguments("there is no stage " + plan_.until);
            // The named stage stays in the list as its last.
            story_.erase(last + 1, story_.end());
        }
        if (plan_.trials) trials_ = stagesOf(kSpecialDifficulty, kSpecialDifficulty);

        const auto start = std::chrono::steady_clock::now();
        leaveTitle();
        // Ends when every listed stage is won, the battles are used up, or one goal has been lost
        // too often.
        while (goal() != story_.end() && battles_ < kMostBattles && defeats_ < kMostDefeats) {
            // A new save is already in the prologue's battle here, so it fights without chores
            // first.
            if (!battle()) camp_.doChores([this] { prepareAndSetOut(); });
            fight();
        }
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        return report(taken.count());
    }

private:
    /// The first stage not yet won.
    std::vector<const Copy_t*>::const_iterator goal() const {
        return std::ranges::find_if_not(story_, hasResult);
    }

    /// A new save goes on to the prologue, a played one to the hub, where the chores follow any lesson.
    void leaveTitle() {
        game_.launch();
        game_.wait(kTitleFrames);
        game_.tap(camp_.find("enterBtn"));
        game_.wait(kLeavingFrames);
    }

    void prepareAndSetOut() {
        // Rewards come first, so that what they bring is at hand for the gear and the spending.
        claimRewards(camp_);
        if (!plan_.noUpgrades) {
            sortOutGear(camp_, plan_.tactics);
            spendGold(camp_, plan_.tactics);
        }
        camp_.enter(nextStage());
    }

    const Copy_t& nextStage() const {
        // Only the front trial is looked at, since the list runs from the easiest on. It goes
        // before the story as soon as the player's level allows it.
        if (!trials_.empty() && trials_.front()->needLv <= player().level) return *trials_.front();
        // After a defeat at the list's eighth stage the seventh is fought next, then the eighth
        // again. The stage before the goal has been won, as the goal is the first that has not. On
        // the very first stage there is nothing earlier, so it is tried again itself.
        return **(replayDue_ && goal() != story_.begin() ? goal() - 1 : goal());
    }

    void fight() {
        if (!battle()) throw std::runtime_error("no battle began:\n" + game_.tree());
        const Copy_t& stage = *currentCopy();
        // Settled before the fight, because a win stores a result and moves `goal` on.
        const bool isGoal = &stage == *goal();
        // Also taken beforehand, to show the level and power with which the battle was entered.
        const std::string standing = describeStanding(stage, plan_.tactics.lead);

        Tactics tactics = plan_.tactics;
        // Under `--hero`, `switches` is false and the chosen hero leads everywhere. Otherwise a
        // stage that recommends a hero above 1 gets that one for this fight only, since `tactics`
        // is a copy.
        if (tactics.switches && stage.recomRoleId > 1) tactics.lead = stage.recomRoleId;
        const Fight fight = Fighter(game_, thumbs_, tactics).play();
        if (fight.result == Fight::kStuck) throw std::runtime_error("stuck " + describePlace());
        const bool won = fight.result == Fight::kWon;
        if (!won && stage.difficultId == kPrologueDifficulty)
            throw std::runtime_error("the prologue was lost");

        const std::string outcome = describeOutcome(fight);
        goHome(won);
        std::cout << format("%s %s %s %s gold=%d\n", nameOf(stage), stage.name, outcome, standing,
                            player().gold);

        ++battles_;
        // A trial is tried once, won or lost. A story stage is not in this list, so nothing goes.
        std::erase(trials_, &stage);
        // Replays and trials leave the count alone: goal lost, replay won, goal lost makes 2.
        // Winning the goal sets it back to 0 for the next one.
        if (isGoal) defeats_ = won ? 0 : defeats_ + 1;
        // A trial in between keeps a replay due. The replay itself clears it even when lost, so
        // the goal comes next.
        if (stage.difficultId != kSpecialDifficulty) replayDue_ = isGoal && !won;
    }

    void goHome(bool won) {
        game_.wait(kPanelFrames);
        if (!won && game_.tapIfShown("closeBtn")) game_.wait(kPanelFrames);  // Declines the revive.
        game_.tap(camp_.find("returnBtn"));
    }

    // `won` counts all listed stages with a result, those from an earlier run of the save
    // included, while `battles` counts this run's fights, trials too. `speed` is played time over
    // real time: 3600 s played in 60 s gives minutes=60 speed=60.
    bool report(double seconds) const {
        const bool finished = goal() == story_.end();
        const std::string stop = finished ? "" : " stopped=" + nameOf(**goal());
        const double played = static_cast<double>(stepCount()) * kStepSeconds;
        const int won = static_cast<int>(std::ranges::count_if(story_, hasResult));
        std::cout << format("won=%d battles=%d%s minutes=%.0f speed=%.0f\n", won, battles_, stop, played / 60,
                            played / seconds);
        return finished || fail("the bot gave up at " + nameOf(**goal()));
    }

    Playtest& game_;
    Plan plan_;
    // Shared by all battles, while each gets a `Fighter` of its own. This and `camp_` are built
    // from `game_`, which therefore has to be declared before them.
    Thumbs thumbs_{game_, Thumbs::kKeys};
    Camp camp_{game_};
    std::vector<const Copy_t*> story_;
    std::vector<const Copy_t*> trials_;  ///< Those still to try, easiest first.
    int battles_ = 0;
    // Defeats at the present goal since the last one was won.
    int defeats_ = 0;
    bool replayDue_ = false;
};

}  // namespace

bool runCampaign(Playtest& game, const Arguments& arguments) {
    Plan plan;
    const auto takeHero = [&plan](const std::string& value) {
        // Text that is no number becomes 0, which the range test below refuses.
        plan.tactics = {.lead = parseInt(value).value_or(0), .switches = false};
        return plan.tactics.lead >= 1 && plan.tactics.lead <= kRoleCount;
    };
    const std::vector<Option> options{
        {"--until", "D-C-N", [&plan](const std::string& value) { return !(plan.until = value).empty(); }},
        flagOption("--no-upgrades", plan.noUpgrades),
        {"--hero", "N", takeHero},
        flagOption("--trials", plan.trials),
    };
    Arguments rest = arguments;
    // Takes the options it knows out of `rest`, so whatever remains is an error. They write into
    // `plan`, which is why the campaign is built only afterwards.
    if (const auto fault = takeOptions(rest, options)) throw BadArguments(*fault);
    if (!rest.empty()) throw BadArguments("campaign takes " + describeOptions(options));
    return Campaign(game, plan).run();
}
