/*
 * Shows a goal in a layout loaded by name and reports taps on it. `show` works out the state from
 * the progress, fills in the texts and icons, and leaves buttons and stamp to `showState` and the
 * reward slots to `showRewards`. The row pays nothing itself: `onClaim` goes to its list, and the
 * go button opens a hub panel.
 */
#include "GameClass/Community/Tasks/TaskRow.h"

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/Tools/HubView.h"
#include "GameClass/Widgets/Gestures.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

/// Reward k, from 1, has its icon under the tag k * `kRewardTagStep` + 1 and its count under the next.
constexpr int kRewardTagStep = 1000;
constexpr float kRewardIconHeight = 45;

}  // namespace

bool TaskRow::init(std::string_view layoutName, int key) {
    setTag(key);
    setSize(kSize);
    setAnchor({0, 0.5f});
    button_ = add(loadLayout(format("zub/Panel/%s.zub", layoutName)))->part<Widget>("dailyTaskBtn");
    onButton(button_, [this] { onClaim(); });

    auto* goButton = button_->part<Button>("receiveBtn");
    goButton->part<Label>("buttonText")->setText(localized("Goahead"));
    onButton(goButton, [this] { followLink(); });
    return true;
}

bool TaskRow::show(const Goal& goal, int progress, bool complete) {
    // Progress 7 of 10 is in progress and 10 of 10 is reached; `complete` overrides either.
    state_ = progress >= goal.paramY ? State::Reached : State::InProgress;
    if (complete) state_ = State::Complete;
    href_ = goal.href;

    auto* name = button_->part<Label>("dailyTaskName");
    name->setText(goal.name);
    auto* count = button_->part<Label>("countText");
    count->setText(format("(%d/%d)", progress, goal.paramY));
    // Placed by the name's width, so the name's text has to be set first.
    count->setPosition(name->position() + Vec2{name->width(), 0});
    count->setVisible(!complete);
    button_->part<Label>("missionText")->setText(goal.desc);
    button_->part<Sprite>("iconSprite")->setPicture(goal.icon);
    showState();
    return showRewards(goal);
}

bool TaskRow::showRewards(const Goal& goal) {
    bool allKnown = true;
    // Walks the slots that the layout offers, tagged 1001, 2001 and so on, and stops at the first
    // gap. Spare slots are blanked, and rewards beyond the last slot are neither shown nor
    // checked.
    for (int k = 1; auto* icon = button_->child<Sprite>(k * kRewardTagStep + 1); ++k) {
        const Item_t* item = nullptr;
        if (k <= std::ssize(goal.items)) {
            item = ConfigManager::sharedInstance()->getItemConfigByID(goal.items[k - 1].itemId);
            if (!item) allKnown = false;
        }
        auto* count = button_->child<Label>(icon->tag() + 1);
        icon->setVisible(item);
        if (count) count->setText(item ? format("+%d", goal.items[k - 1].count) : "");
        if (!item) continue;
        icon->setPicture(item->icon);
        // Brings pictures of differing size to one height: one that is 90 high gets a scale of
        // 0.5.
        if (icon->picture()) icon->setScale(kRewardIconHeight / icon->height());
    }
    return allKnown;
}

void TaskRow::showState() {
    button_->setEnabled(state_ == State::Reached);
    button_->part<Sprite>("bgSprite")->setGrey(state_ != State::Reached);
    // A negative `href_` means that the goal has no panel to go to.
    button_->part("receiveBtn")->setVisible(state_ == State::InProgress && href_ >= 0);

    auto* signet = button_->part<Sprite>("signetSprite");
    signet->setVisible(state_ != State::InProgress);
    if (state_ == State::Complete) signet->setPicture("res/Panel/MainPanel/signet_complete.png");
}

void TaskRow::followLink() const {
    // The last two digits are the panel and the two before them its sub-panel: 302 opens panel 2
    // with 3.
    if (HubView* hub = HubView::running()) hub->showPanel(href_ % 100, href_ / 100 % 100);
}

Vec2 TaskRow::rewardOrigin() const {
    return button_->part("iconSprite")->toWindow({0, 0});
}

void TaskRow::leave() {
    // Disabled first, so that a second tap during the half-second fall cannot claim again. The row
    // is removed when the fall ends, so callers must drop their pointers to it.
    button_->setEnabled(false);
    stopActions();
    run(sequence(moveBy(0.5f, {0, -500}), removeSelf()));
}
