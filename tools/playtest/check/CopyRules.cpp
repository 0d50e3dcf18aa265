// The stages, and what the stage map and the prologue assume of them.
#include <algorithm>

#include "engine/core/Text.h"
#include "engine/render/Picture.h"
#include "tools/playtest/check/Subject.h"

namespace check {
namespace {

constexpr int kClosingChapter = 7;
constexpr size_t kNameLetters = 4;
// Width that each stage takes up on its chapter's strip.
constexpr float kStripColumn = 144;

constexpr size_t kPrologueWaves = 3;
// Places along the prologue's map, in x, that must each have an obstacle's edge shortly after
// them.
constexpr float kJumpLessonLines[] = {1695, 3060, 3380};
constexpr float kJumpReach = 300;

/// The stages that carry the free-trial mark, all in chapter 2 of the first difficulty.
constexpr struct {
    int stage;
    int hero;
} kFreeTrials[] = {{2, 2}, {3, 3}};

bool isStory(const Copy_t& copy) {
    return copy.difficultId >= kFirstStoryDifficulty && copy.difficultId <= kLastStoryDifficulty;
}

// Checks what the stage map draws for one stage: its name, counted in characters and not in bytes,
// and its column on the chapter's picture. A name of one to four characters passes, an empty one
// does not.
void checkStoryCell(const Subject& subject, const Copy_t& copy) {
    const size_t letters = engine::characters(copy.name).size();
    subject.require(letters > 0 && letters <= kNameLetters, "the stage map shows four letters, not \"%s\"",
                    copy.name);

    // The zero is fixed text, which suits a chapter number of one digit. That holds here because
    // checkCopy returns early for story chapters from kClosingChapter on.
    const std::string strip = engine::format("BattleUI/copy/copy_chapter_0%d.jpg", copy.chapterId);
    if (!subject.requireFile(strip)) return;
    const float width = engine::loadPicture(strip).size().width;
    // The width means something only if the picture loaded, so a broken strip gives its loading
    // fault and not a second one about columns.
    if (subject.requireLoaded()) {
        // Stages count from the left, so stage 5 needs a strip at least 5 * 144 = 720 wide.
        subject.require(width >= static_cast<float>(copy.ID) * kStripColumn, "%s has no column for it",
                        strip);
    }
}

void checkCopy(const Subject& subject, const Copy_t& copy) {
    // A story stage from the closing chapter on is held to its text alone. The return keeps it
    // from being asked for a mission, a name or a strip.
    if (isStory(copy) && copy.chapterId >= kClosingChapter) {
        subject.require(!copy.desc.empty(), "has no closing text");
        return;
    }
    subject.require(!copy.missionId.empty(), "has no mission");
    for (const int id : copy.missionId)
        subject.require(config().getMissionConfigByID(id), "there is no mission %d", id);
    for (const int id : copy.conditionId) {
        subject.require(config().getCopyConfig()->conditions.contains(id), "there is no condition %d", id);
    }
    subject.require(copy.recomRoleId <= kRoleCount, "there is no hero %d", copy.recomRoleId);
    for (const ItemData_t& shown : copy.items) subject.requireItem(shown.itemId);

    if (isStory(copy)) checkStoryCell(subject, copy);
    // Stages of the special difficulty bring their own picture, and both their daily count and
    // their price in coupons must be above zero.
    if (copy.difficultId == kSpecialDifficulty) {
        subject.requireFile(copy.path);
        subject.require(copy.dailyCount > 0 && copy.couponsPerTimes > 0,
                        "needs dailyCount and couponsPerTimes");
    }
}

void checkDifficulty(const Subject& subject, const Difficult_t& difficulty) {
    subject.requireNumbered(keysOf(difficulty.chapters), "chapter");
    for (const auto& [chapterId, chapter] : difficulty.chapters) {
        const Subject inChapter = subject.part("chapter", chapterId);
        inChapter.requireNumbered(keysOf(chapter.copies), "stage");
        for (const auto& [id, copy] : chapter.copies) checkCopy(inChapter.part("stage", id), copy);
    }
}

/// A wall begins, or the ground ends, within a jump of the line.
bool hasSomethingToJump(const Mission_t& mission, float line) {
    // The line itself is excluded and the far end included: for the line at 1695, an edge counts
    // if it lies above 1695 and no further than 1995.
    const auto isAhead = [line](float x) { return x > line && x <= line + kJumpReach; };
    return std::ranges::any_of(mission.obstacles, [&](const Obstacles_t& block) {
        return isAhead(block.rect.minX()) || isAhead(block.rect.maxX());
    });
}

// Holds the prologue's first mission against the fixed lines above, which would otherwise go stale
// unnoticed when the map is edited.
void checkPrologue(Findings& findings) {
    const Copy_t* copy = config().getCopy(kPrologueDifficulty, 1, 1);
    // The list is tested before its first element is read, since a stage may come without
    // missions.
    const Mission_t* mission =
        copy && !copy->missionId.empty() ? config().getMissionConfigByID(copy->missionId[0]) : nullptr;
    // Silent on purpose: checkCopy reports a stage that has no mission or names an unknown one.
    if (!mission) return;

    const Subject subject = Subject(findings, config().getMissionConfig()).part("mission", mission->ID);
    subject.require(mission->waves.size() >= kPrologueWaves, "the prologue needs three waves");
    for (const float line : kJumpLessonLines) {
        subject.require(hasSomethingToJump(*mission, line), "the prologue has nothing to jump at x %.0f",
                        line);
    }
}

}  // namespace

void checkCopies(Findings& findings) {
    const Subject table(findings, config().getCopyConfig());
    const auto& difficulties = config().getCopyConfig()->difficulties;
    table.requireAll(keysOf(difficulties), kPrologueDifficulty, kSpecialDifficulty, "difficulty");
    for (const auto& [id, difficulty] : difficulties)
        checkDifficulty(table.part("difficulty", id), difficulty);

    // A missing stage and one that recommends another hero give the same fault, and the null test
    // comes first so that a missing one is not read.
    for (const auto& [stage, hero] : kFreeTrials) {
        const Copy_t* copy = config().getCopy(kFirstStoryDifficulty, 2, stage);
        table.require(copy && copy->recomRoleId == hero, "stage 1-2-%d must recommend hero %d", stage, hero);
    }
    checkPrologue(findings);
}

}  // namespace check
