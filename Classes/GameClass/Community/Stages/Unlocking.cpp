/*
 * Derives from the cleared copies which story stages may be played, and keeps the copy last
 * entered. updateUnlockStates visits the difficulties in rising order with a single UnlockWalk,
 * because a harder one reads the clearState just written to the easier one, and the walk carries
 * next along.
 */
#include "GameClass/Community/Stages/Unlocking.h"

#include "GameClass/Config/Lookup.h"
#include "engine/core/Lifetime.h"

namespace {

/// One walk over the story, from the easiest difficulty up.
class UnlockWalk {
public:
    explicit UnlockWalk(const std::function<bool(const Copy_t&)>& isCleared) : isCleared_(isCleared) {}

    void walk(Difficult_t& difficulty, const Difficult_t* easier) {
        bool previousCleared = true;
        for (auto& [id, chapter] : difficulty.chapters) {
            if (difficulty.ID == kFirstStoryDifficulty) {
                // Once next is set, later chapters may no longer start, so progress waits at the
                // first uncleared copy.
                const Copy_t* first = walkChapter(chapter, !next && previousCleared, false);
                if (!next) next = first;
            } else {
                const Chapter_t* below = easier ? findRecord(easier->chapters, id) : nullptr;
                const bool reached = below && below->clearState == kCleared;
                walkChapter(chapter, reached && previousCleared, reached);
            }
            previousCleared = chapter.clearState == kCleared;
        }
    }

    const Copy_t* next = nullptr;

private:
    /// Returns the chapter's first copy that is not cleared.
    const Copy_t* walkChapter(Chapter_t& chapter, bool mayStart, bool reachedFromBelow) const {
        const Copy_t* firstUncleared = nullptr;
        bool anyCleared = false;
        bool openPending = true;
        for (auto& [id, copy] : chapter.copies) {
            if (isCleared_(copy)) {
                copy.openState = kCleared;
                anyCleared = true;
                continue;
            }
            // With copy 1 cleared and 2 and 3 not, 2 opens and uses up openPending, so 3 stays
            // locked. With none cleared, only the first copy can open, and only if mayStart holds.
            const bool open = anyCleared ? openPending : mayStart && !firstUncleared;
            copy.openState = open ? kOpen : kLocked;
            if (anyCleared || reachedFromBelow) openPending = false;
            if (!firstUncleared) firstUncleared = &copy;
        }
        // On the first difficulty a chapter counts as reached only after a copy in it is cleared,
        // even if its first one is open.
        const bool reached = anyCleared || (reachedFromBelow && firstUncleared);
        chapter.clearState = !reached ? kLocked : firstUncleared ? kOpen : kCleared;
        return firstUncleared;
    }

    const std::function<bool(const Copy_t&)>& isCleared_;
};

}  // namespace

const Copy_t* updateUnlockStates(std::map<int, Difficult_t>& difficulties,
                                 const std::function<bool(const Copy_t&)>& isCleared) {
    UnlockWalk walk(isCleared);
    const Difficult_t* easier = nullptr;
    for (int id = kFirstStoryDifficulty; id <= kLastStoryDifficulty; ++id) {
        Difficult_t* difficulty = findRecord(difficulties, id);
        if (difficulty) walk.walk(*difficulty, easier);
        easier = difficulty;
    }
    return walk.next;
}

void rememberCopy(const Copy_t& copy) {
    // Registers the cleanup only while nothing is stored, so later calls do not add another.
    if (!g_preCopy_t) engine::atShutdown([] { g_preCopy_t.reset(); });
    g_preCopy_t = copy;
}
