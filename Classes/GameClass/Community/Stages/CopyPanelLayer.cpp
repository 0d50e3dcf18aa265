/*
 * Shows one story difficulty as a horizontal list, each chapter being a banner followed by its
 * copies. `setDifficultId` rebuilds the entries and the stretch that each chapter covers, then
 * reloads the table. Those stretches serve both directions: a chapter button or a link turns them
 * into a scroll target, and scrolling looks up which chapter is in the middle. `init` selects no
 * difficulty, so the list gets its first entries from `showPanel`.
 */
#include "GameClass/Community/Stages/CopyPanelLayer.h"

#include <algorithm>
#include <cmath>

#include "GameClass/Community/Hub/MainScene.h"
#include "GameClass/Community/Stages/CopyDetailLayer.h"
#include "GameClass/Community/Stages/Unlocking.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/Widgets/Gestures.h"
#include "GameClass/Widgets/TipsDialogLayer.h"

using namespace engine;

namespace {

constexpr Size kViewSize{922, 430};
/// From this chapter on, a copy is a text to read.
constexpr int kClosingChapter = 7;
constexpr Color kCurrentChapterColor{139, 105, 50};
constexpr Color kOtherChapterColor{89, 89, 89};

bool isStoryDifficulty(int id) {
    return id >= kFirstStoryDifficulty && id <= kLastStoryDifficulty;
}

}  // namespace

bool CopyPanelLayer::init(_PanelData* data) {
    if (!MainPanelLayer::init(data) || !rootNode) return false;

    Node* difficultNode = rootNode->part("difficultNode");
    difficultNode->setZ(1);
    difficultButtons = taggedChildren<Button>(difficultNode);
    for (Button* tab : difficultButtons) {
        onButton(tab, [this, tab] { setDifficultId(tab->tag() - kTabTagBase); });
    }

    chapterButtons = taggedChildren<Button>(rootNode);
    for (Button* button : chapterButtons) {
        button->setZ(1);
        onButton(button, [this, button] {
            // A chapter that the current difficulty lacks has no stretch, and its button then does
            // nothing. Scrolling to the right is a negative offset, hence the sign.
            const Span* span = findRecord(chapterSpans, button->tag() - kTabTagBase);
            if (span) tableView->glideTo({-span->start, 0});
        });
    }

    // The layout's frame clips the list, a little above and below it, so that a card's glow shows.
    Node* frame = rootNode->part("copyScrollView");
    tableView =
        frame->add(make<TableView>(static_cast<TableSource&>(*this), kViewSize, Direction::Horizontal));
    tableView->setName("stageList");
    tableView->setClips(false);
    tableView->setPosition(frame->part("containerNode")->position());
    tableView->onScroll([this] { scrollViewDidScroll(); });
    return true;
}

void CopyPanelLayer::checkCopyFinish() {
    const auto hasResult = [](const Copy_t& copy) {
        return MissionDBData::sharedInstance()->getMissionDBByCopyData(&copy) != nullptr;
    };
    const Copy_t* next =
        updateUnlockStates(ConfigManager::sharedInstance()->getCopyConfig()->difficulties, hasResult);
    // A copy already remembered, such as the last one played, takes precedence over the next
    // unlocked one.
    if (next && !g_preCopy_t) rememberCopy(*next);
}

void CopyPanelLayer::showPanel(_PanelData* data) {
    // The unlock states are worked out once per panel, before anything is located or opened.
    if (!std::exchange(copyStateChecked, true)) checkCopyFinish();

    const auto [difficultId, chapterId, copyId, action] = data->subIds;
    if (action > kCopyActionLocate || copyId > 0 || difficultId > 0) {
        locationCopy(difficultId, chapterId, copyId);
    } else if (currentTabId == 0) {
        locateRememberedCopy();
    }

    if (action == kCopyActionOpen) {
        Copy_t* copy = ConfigManager::sharedInstance()->getCopy(difficultId, chapterId, copyId);
        if (copy) openCopy(copy, {winSize.width, winSize.height});
    } else if (action == kCopyActionEnter) {
        // Enters the story popup if one is open. A special popup has another tag and is not found.
        if (auto* popup = data->scene->child<CopyDetailLayer>(kCopyDetailTag)) popup->enterCopy();
    }
}

void CopyPanelLayer::locateRememberedCopy() {
    // Other difficulties have no tab here, so such a copy is forgotten and the list starts at the
    // first stage.
    if (g_preCopy_t && isStoryDifficulty(g_preCopy_t->difficultId)) {
        return locationCopy(g_preCopy_t->difficultId, g_preCopy_t->chapterId, g_preCopy_t->ID);
    }
    g_preCopy_t.reset();
    locationCopy(kFirstStoryDifficulty, 1, 1);
}

void CopyPanelLayer::locationCopy(int difficultId, int chapterId, int copyId) {
    setDifficultId(difficultId);
    const Span* span = findRecord(chapterSpans, chapterId);
    if (!span || !ConfigManager::sharedInstance()->getCopy(difficultId, chapterId, copyId)) return;

    const float target = span->start + static_cast<float>(copyId - 1) * kCardWidth;
    // Stops where the chapter's end meets the view's right edge: if the chapter ends at 3000, the
    // offset goes no further than 3000 - 922 = 2078.
    tableView->glideTo({-std::min(target, span->end - kViewSize.width), 0});
}

void CopyPanelLayer::setDifficultId(int difficultId) {
    if (!isStoryDifficulty(difficultId)) return;
    currentTabId = difficultId;
    markTabs(difficultButtons, difficultId);

    Difficult_t* difficulty = ConfigManager::sharedInstance()->getDiffiCultConfigByID(difficultId);
    if (!difficulty) return;
    listEntries(*difficulty);
    // Chapter numbers repeat between difficulties. Without this reset, `setChapterId` would see
    // the same number and leave the buttons as they were for the previous difficulty.
    currentChapterId = -1;
    tableView->reload();
    scrollViewDidScroll();
}

// Adds up the entry widths as it goes, so a chapter starts exactly where the one before it ends.
// If a banner of 200 is followed by two copies of 300, the chapter covers 0 to 800. The entries
// point into the configuration and do not own it.
void CopyPanelLayer::listEntries(Difficult_t& difficulty) {
    entries_.clear();
    chapterSpans.clear();
    float x = 0;
    const auto append = [&](const Entry& entry) { x += entries_.emplace_back(entry).width(); };
    for (auto& [id, chapter] : difficulty.chapters) {
        const float start = x;
        append({Entry::Kind::Banner, &chapter, nullptr});
        for (auto& [number, copy] : chapter.copies) {
            append({id < kClosingChapter ? Entry::Kind::Card : Entry::Kind::Text, &chapter, &copy});
        }
        chapterSpans[id] = {start, x};
    }
}

void CopyPanelLayer::scrollViewDidScroll() {
    // The offset is negative once scrolled: at -1000 the middle lies at 461 + 1000 = 1461 in the
    // list.
    const float middle = std::trunc(kViewSize.width / 2 - tableView->offset().x);
    for (const auto& [id, span] : chapterSpans) {
        // A border belongs to the chapter on its left, so two chapters never match at once. When
        // the middle lies outside them all, the current chapter stays.
        if (span.start < middle && middle <= span.end) return setChapterId(id);
    }
}

void CopyPanelLayer::setChapterId(int chapterId) {
    // Scrolling calls this repeatedly, so the buttons are touched only when the chapter changes.
    if (std::exchange(currentChapterId, chapterId) == chapterId) return;
    markTabs(chapterButtons, chapterId);
    for (Button* button : chapterButtons) {
        button->setVisible(chapterSpans.contains(button->tag() - kTabTagBase));
        // Reads the highlight, so it has to come after `markTabs`.
        button->title()->setColor(button->isHighlighted() ? kCurrentChapterColor : kOtherChapterColor);
    }
}

// A locked copy gets only a hint, and no popup is created for it.
void CopyPanelLayer::openCopy(Copy_t* copy, Vec2 popupOrigin) {
    if (copy->openState == kLocked) {
        TipsDialogLayer::ask(localized("Tips"), localized("Please complete the previous difficulty firstly"));
    } else if (auto* popup = CopyDetailLayer::create(copy)) {
        popup->startAction(popupOrigin);
    }
}
