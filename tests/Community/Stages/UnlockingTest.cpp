/*
 * Draws a small story of stages as text, lets the unlocking rules run over it and draws the result
 * again. The x letters of a case answer whether a copy is cleared, and the states written into the
 * story must give the same text back, along with a digit per chapter and the stage to play next.
 */
#include "GameClass/Community/Stages/Unlocking.h"

#include <gtest/gtest.h>

namespace {

// A story of three difficulties, two chapters and three copies is written "xxx xo.|o.. ...|... ...", with x
// for cleared, o for open and a dot for locked.
constexpr int kChapters = 2;
constexpr int kCopies = 3;

// The extra 1 counts the space or bar after each chapter. Copy 2 of chapter 1 in difficulty 2
// gives (1 * 2 + 0) * 4 + 1 = 9, the middle letter of the third group.
std::size_t placeOf(const Copy_t& copy) {
    return ((copy.difficultId - 1) * kChapters + copy.chapterId - 1) * (kCopies + 1) + copy.ID - 1;
}

// Copies all start open, so a dot in the result proves that the rules locked that copy.
std::map<int, Difficult_t> smallStory() {
    std::map<int, Difficult_t> story;
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        story[difficulty].ID = difficulty;
        for (int chapter = 1; chapter <= kChapters; ++chapter) {
            for (int id = 1; id <= kCopies; ++id) {
                story[difficulty].chapters[chapter].copies[id] = {
                    .ID = id, .difficultId = difficulty, .chapterId = chapter, .openState = kOpen};
            }
        }
    }
    return story;
}

TEST(UnlockingTest, StagesOpenInOrderAcrossChaptersAndDifficulties) {
    const struct {
        std::string copies;
        std::string chapters;
        int next;  // chapter * 10 + copy
    } cases[]{
        {"o.. ...|... ...|... ...", "000000", 11},
        {"xo. ...|... ...|... ...", "100000", 12},
        {"xxx o..|o.. ...|... ...", "201000", 21},
        {"xxx xxx|xo. ...|... ...", "221100", 0},
        {"xxx xxo|xxx ...|o.. ...", "212010", 23},
        {"xxx xxx|xxx o..|o.. ...", "222110", 0},
        {"xxx xxx|xxx xxx|xxx xxx", "222222", 0},
        // Results with gaps, which play does not make.
        {"xox ...|... ...|... ...", "100000", 12},
        {"o.. .xo|... ...|... ...", "010000", 11},
    };
    for (const auto& one : cases) {
        auto story = smallStory();
        const Copy_t* next =
            updateUnlockStates(story, [&](const Copy_t& copy) { return one.copies[placeOf(copy)] == 'x'; });

        // Starting from the case's own text keeps the separators, as the loop overwrites the
        // letters alone.
        std::string copies = one.copies;
        std::string chapters;
        for (const auto& [id, difficulty] : story) {
            for (const auto& [number, chapter] : difficulty.chapters) {
                chapters += std::to_string(chapter.clearState);
                for (const auto& [key, copy] : chapter.copies) copies[placeOf(copy)] = ".ox"[copy.openState];
            }
        }
        EXPECT_EQ(copies, one.copies);
        EXPECT_EQ(chapters, one.chapters) << one.copies;
        // A null result counts as 0, expected once the first difficulty is fully cleared.
        EXPECT_EQ(next ? next->chapterId * 10 + next->ID : 0, one.next) << one.copies;
    }
}

}  // namespace
