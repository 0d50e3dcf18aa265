/*
 * Builds, fills and animates the cells of the stage map's list. The table asks for a count, a size
 * and then a cell by index into entries_; tableCellAtIndex takes a node from cellFor, which reuses
 * an old cell of the same kind or makes one, and fills its content child. A cell's name ties the
 * steps together: it picks the pool and tells the touch handlers that a cell is a card.
 */
#include <array>

#include "GameClass/Community/Stages/CopyPanelLayer.h"
#include "GameClass/Community/Stages/StageCard.h"
#include "GameClass/Community/Stages/Unlocking.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/Widgets/Gestures.h"
#include "engine/core/Format.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

constexpr float kCellHeight = 356;
constexpr int kStarCount = 3;
constexpr const char* kCardName = "copyItem";
constexpr const char* kContentName = "content";
constexpr const char* kGlowName = "selectEffectSprite";
/// By `openState`.
constexpr std::array<Color, 3> kNameColors{{{177, 151, 111}, {211, 128, 1}, kWhite}};

Node* createBanner() {
    return loadLayout("zub/Panel/ChapterItem.zub");
}

Node* createCard() {
    Node* card = loadLayout("zub/Panel/CopyItem.zub");
    auto* glow = addSprite(card, "res/Panel/MainPanel/effect_copy_item.png", {3, 3});
    glow->setName(kGlowName);
    glow->run(forever(sequence(fadeTo(0.5f, 100), fadeTo(0.5f, 255))));
    return card;
}

Node* createText() {
    auto* text = Label::create("", 38);
    text->setWrapWidth(760);
    return text;
}

struct CellKind {
    const char* name;
    Node* (*createContent)();
};
/// In the order of `Entry::Kind`.
constexpr std::array<CellKind, 3> kCellKinds{
    {{"chapterItem", createBanner}, {kCardName, createCard}, {"textItem", createText}}};

void setChapterItemData(Node* banner, const Chapter_t& chapter) {
    banner->part<Label>("chapterNoText")->setText(chapterNumberText(chapter.ID));
}

// Sets parts off as well as on, because a reused card still shows the copy it held before.
// openState must be 0 to 2, as it indexes kNameColors.
void setCopyItemData(Node* card, const Copy_t& copy) {
    const bool locked = copy.openState == kLocked;
    fillStageCard(card, copy, kNameColors[copy.openState]);
    card->part(kGlowName)->setVisible(copy.openState == kOpen);
    card->part<Sprite>("copyItemSprite")->setGrey(locked);
    card->part<Sprite>("copyActiveSprite")
        ->setPicture(locked ? "res/Panel/MainPanel/fp_copy_unactive.png"
                            : "res/Panel/MainPanel/fp_copy_active.png");

    const MissionDB* result = MissionDBData::sharedInstance()->getMissionDBByCopyData(&copy);
    // Without a saved result no star shows; with star at 2, the first two show and the third is
    // hidden.
    for (int star = 1; star <= kStarCount; ++star) {
        card->part(format("firePointSprite%02d", star))->setVisible(result && result->star >= star);
    }
}

}  // namespace

float CopyPanelLayer::Entry::width() const {
    return kind == Kind::Banner ? 80 : kind == Kind::Card ? kCardWidth : 850;
}

int CopyPanelLayer::numberOfCellsInTableView(TableView*) {
    return static_cast<int>(entries_.size());
}

Size CopyPanelLayer::tableCellSizeForIndex(TableView*, int index) {
    return {entries_[index].width(), kCellHeight};
}

// Spare cells come in mixed kinds, and a banner's content cannot be filled as a card, so the
// spares are first sorted into pools by name and only a cell of the wanted kind is reused.
Node* CopyPanelLayer::cellFor(const Entry& entry) {
    while (Node* spare = tableView->takeSpareCell()) cellPools_[spare->name()].emplace_back(spare);

    const CellKind& kind = kCellKinds[static_cast<int>(entry.kind)];
    if (auto& pool = cellPools_[kind.name]; !pool.empty()) {
        Node* cell = pool.back();
        pool.pop_back();
        return cell;
    }
    // The content sits in a plain outer node, so the press animation can scale it without touching
    // the cell's own scale.
    Node* cell = Node::create();
    cell->setName(kind.name);
    Node* content = cell->add(kind.createContent());
    content->setName(kContentName);
    content->setPosition({entry.width() / 2, kCellHeight / 2});
    return cell;
}

Node* CopyPanelLayer::tableCellAtIndex(TableView*, int index) {
    const Entry& entry = entries_[index];
    Node* cell = cellFor(entry);
    // A banner is done here, before anything reads entry.copy, which only the other kinds use.
    if (entry.kind == Entry::Kind::Banner) {
        setChapterItemData(cell->part(kContentName), *entry.chapter);
        return cell;
    }
    cell->setTag(entry.copy->copyUid);
    if (entry.kind == Entry::Kind::Card) {
        setCopyItemData(cell->part(kContentName), *entry.copy);
    } else {
        cell->part<Label>(kContentName)->setText(entry.copy->desc);
    }
    return cell;
}

void CopyPanelLayer::tableCellTouched(TableView*, Node* cell, int index) {
    if (cell->name() == kCardName) openCopy(entries_[index].copy, cell->boxInWindow().center());
}

void CopyPanelLayer::tableCellHighlight(TableView*, Node* cell) {
    if (cell->name() != kCardName) return;
    cell->part(kContentName)->run(forever(sequence(scaleTo(0.1f, 0.95f), bounceOut(scaleTo(0.1f, 1.0f)))));
}

void CopyPanelLayer::tableCellUnhighlight(TableView*, Node* cell) {
    Node* content = cell->part(kContentName);
    // The endless action has to stop first, or it would go on changing the scale after the reset.
    content->stopActions();
    content->setScale(1.0f);
}
