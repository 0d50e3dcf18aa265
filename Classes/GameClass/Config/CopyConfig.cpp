/*
 * Reads the stages from nested XML: a Level element is a difficulty, its children are chapters and
 * theirs are stages, while Condition elements stand beside the levels. Parents are read before
 * their children, because a stage's `copyUid` is built from the ids above it. Elements with other
 * names are skipped.
 */
#include "GameClass/Config/CopyConfig.h"

#include <algorithm>

#include "GameClass/Config/Fields.h"

using namespace fields;

namespace {

auto idList(std::vector<int> Copy_t::*member) {
    return [member](Copy_t& copy, std::string_view value) { splitStrToId(value, copy.*member); };
}

// Needs `difficultId` and `chapterId` to be set already, which readChapter does: difficulty 2,
// chapter 3 and ID 5 give 20305. The sum is made in double, so large ids do not overflow int on
// the way.
void setCopyId(Copy_t& copy, std::string_view value) {
    copy.ID = leadingDigits(value);
    copy.copyUid = saturated(copy.difficultId * 10000.0 + copy.chapterId * 100.0 + copy.ID);
}

void setPotionLimits(Copy_t& copy, std::string_view value) {
    // Missing numbers come back as 0, so "5" gives {5, 0}; the default of 9 survives only when the
    // attribute is absent.
    const auto limits = integers(value, leadingDigits);
    copy.canUseCount = {limits[0], limits[1]};
}

const Fields<Condition_t> kConditionFields{
    {"ID", digits(&Condition_t::ID)},
    {"desc", text(&Condition_t::desc)},
};

const Fields<Difficult_t> kDifficultFields{
    {"ID", digits(&Difficult_t::ID)},
};

const Fields<Chapter_t> kChapterFields{
    {"ID", digits(&Chapter_t::ID)},
    {"name", text(&Chapter_t::name)},
};

const Fields<Copy_t> kCopyFields{
    {"name", text(&Copy_t::name)},
    {"desc", text(&Copy_t::desc)},
    {"path", text(&Copy_t::path)},
    {"missionId", idList(&Copy_t::missionId)},
    {"conditionId", idList(&Copy_t::conditionId)},
    {"recomRoleId", digits(&Copy_t::recomRoleId)},
    {"recomFighting", digits(&Copy_t::recomFighting)},
    {"dailyCount", digits(&Copy_t::dailyCount)},
    {"couponsPerTimes", digits(&Copy_t::couponsPerTimes)},
    {"needLv", digits(&Copy_t::needLv)},
    {"items", rewards(&Copy_t::items)},
    {"ID", setCopyId},
    {"canUseCount", setPotionLimits},
};

Chapter_t readChapter(const Element& element, int difficultId) {
    Chapter_t chapter = read(element, kChapterFields);
    for (const Element* child : children(element)) {
        Copy_t copy{.difficultId = difficultId, .chapterId = chapter.ID};
        readInto(*child, kCopyFields, copy);
        // When an ID comes twice in a chapter, the first stage stays.
        keepFirst(chapter.copies, &Copy_t::ID, std::move(copy));
    }
    return chapter;
}

Difficult_t readDifficulty(const Element& element) {
    Difficult_t difficulty = read(element, kDifficultFields);
    for (const Element* child : children(element)) {
        keepFirst(difficulty.chapters, &Chapter_t::ID, readChapter(*child, difficulty.ID));
    }
    return difficulty;
}

}  // namespace

void CopyConfig::readRecord(const Element& element) {
    if (isNamed(element, "Condition")) {
        keepLast(conditions, &Condition_t::ID, read(element, kConditionFields));
    } else if (isNamed(element, "Level")) {
        // A second Level with the same ID is dropped whole, its chapters are not merged into the
        // first. A repeated Condition, in contrast, replaces the earlier one.
        keepFirst(difficulties, &Difficult_t::ID, readDifficulty(element));
    }
}

// Empty text appends nothing, and a trailing comma adds no extra number: "3,4," gives 3 and 4.
// "1,,3" is cut into "1" and ",3", so it appends two numbers, not three.
void splitStrToId(std::string_view text, std::vector<int>& ids) {
    for (size_t start = 0; start < text.size();) {
        // A token has at least one character, even when that is a comma.
        const size_t end = std::min(text.find(',', start + 1), text.size());
        ids.push_back(leadingDigits(text.substr(start, end - start)));
        start = end + 1;
    }
}
