/*
 * Turns a copy's configuration into what a card shows: its name, one character to a label, and a
 * 144-wide column cut from a picture. It also maps a chapter's number to its localized numeral.
 */
#include "GameClass/Community/Stages/StageCard.h"

#include <array>

#include "GameClass/Config/CopyConfig.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/Widgets/Gestures.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

constexpr std::array kChapterNumbers{"one", "two", "three", "four", "five", "six", "seven"};
constexpr int kFirstLetterTag = 20001;
constexpr float kPictureWidth = 144;

}  // namespace

std::string chapterNumberText(int chapterId) {
    return chapterId >= 1 && chapterId <= std::ssize(kChapterNumbers)
               ? localized(kChapterNumbers[chapterId - 1])
               : "";
}

void fillStageCard(Node* card, const Copy_t& copy, Color nameColor) {
    const auto name = characters(copy.name);
    const auto letters = taggedChildren<Label>(card, kFirstLetterTag);
    // Goes through the labels, not the name: characters beyond the last label are dropped, and
    // with a two-character name the later labels are emptied and hidden.
    for (std::size_t i = 0; i < letters.size(); ++i) {
        letters[i]->setVisible(i < name.size());
        letters[i]->setText(std::string(i < name.size() ? name[i] : ""));
        letters[i]->setColor(nameColor);
        letters[i]->setOutline(3);
    }

    // A special stage is in no chapter's strip: it shows the middle of its own picture.
    const bool inStrip = copy.path.empty();
    const Picture strip =
        loadPicture(inStrip ? format("BattleUI/copy/copy_chapter_0%d.jpg", copy.chapterId) : copy.path);
    // Copy 3 of a chapter starts at 2 * 144 = 288; a special picture 400 wide is cut from 128.
    const float left = inStrip ? (copy.ID - 1) * kPictureWidth : (strip.size().width - kPictureWidth) / 2;
    const Rect column{left, 0, kPictureWidth, strip.size().height};
    card->part<Sprite>("copyItemSprite")->setPicture(strip.cut(column));
}
