/*
 * Holds small free functions that screens call on their nodes: some restyle existing children,
 * others create a node and return it. They keep no state between calls; what they need to know
 * again, such as the chosen tab or a red dot, is read from the node's tag, highlight or child
 * name.
 */
#include "GameClass/Widgets/Gestures.h"

#include <algorithm>

#include "GameClass/Tools/Feedback.h"
#include "engine/scene/Director.h"

using namespace engine;

float designScale() {
    return windowSize().width / kDesignWidth;
}

Sprite* createBackdrop(float parentScale) {
    auto* backdrop = Sprite::create("res/Panel/MainPanel/main_panel_bg.jpg");
    if (backdrop->picture()) {
        const Size window = windowSize();
        // The larger ratio fills both directions: a 1200 by 600 window and a 1000 by 400 picture
        // give 1.2 and 1.5, so 1.5 is used. Dividing by parentScale then cancels the parent's own
        // scaling.
        const float cover = std::max(window.width / backdrop->width(), window.height / backdrop->height());
        backdrop->setScale(cover / parentScale);
    }
    return backdrop;
}

void outlineTexts(Node* parent, std::initializer_list<std::string_view> names, float width) {
    for (const auto name : names) parent->part<Label>(name)->setOutline(width);
}

void outlineChildTexts(Node* parent, float width) {
    for (Node* child : parent->children()) {
        if (auto* text = dynamic_cast<Label*>(child)) text->setOutline(width);
    }
}

void markTab(Button* tab, bool chosen) {
    tab->setEnabled(!chosen);
    tab->setHighlighted(chosen);
    if (auto* text = tab->child<Label>("buttonText")) text->setColor(chosen ? kWhite : kGrey);
}

void markTabs(const std::vector<Button*>& tabs, int tabId) {
    // Tabs are matched by tag and not by their place in the list: tabId 2 chooses tag 10002, and
    // an id without a button leaves them all unchosen.
    for (Button* tab : tabs) markTab(tab, tab->tag() == kTabTagBase + tabId);
}

void markPaleTabs(const std::vector<Button*>& tabs, int tabId) {
    constexpr Color kRestingText{100, 100, 100};
    // This has to come first, because the loop reads the highlight it sets and replaces its grey
    // text colour.
    markTabs(tabs, tabId);
    for (Button* tab : tabs) {
        tab->setScale(tab->isHighlighted() ? 1.0f : 0.9f);
        if (!tab->isHighlighted()) tab->part<Label>("buttonText")->setColor(kRestingText);
    }
}

void setRedDot(Node* owner, bool shown, Vec2 position) {
    constexpr const char* kName = "pointSprite";
    // Looking the dot up by name keeps repeated calls from adding a second one; a dot that is
    // already there keeps its old position.
    Node* dot = owner->child(kName);
    if (dot && !shown) dot->remove();
    if (!dot && shown) addSprite(owner, "res/Panel/MainPanel/icon_deal_tag.png", position)->setName(kName);
}

void onButton(Widget* button, std::function<void()> action) {
    button->onTouch([action = std::move(action)](Widget* sender, TouchPhase phase) {
        setButtonEffect(sender, phase);
        if (phase == TouchPhase::Ended) action();
    });
}

Label* addText(Node* parent, std::string text, Vec2 position, const TextStyle& style) {
    auto* label = parent->add(Label::create(std::move(text), style.size));
    label->setColor(style.color);
    label->setOutline(style.outline);
    label->setAnchor(style.anchor);
    label->setPosition(position);
    return label;
}

Sprite* addSprite(Node* parent, std::string_view path, Vec2 position) {
    auto* sprite = parent->add(Sprite::create(path));
    sprite->setPosition(position);
    return sprite;
}

BitmapLabel* addPowerFigure(Node* parent, int value, Vec2 position) {
    auto* figure = BitmapLabel::create(std::to_string(value), "res/Panel/MainPanel/img_number.png", {29, 40});
    figure->setAnchor({0, 0.5f});
    figure->setPosition(position);
    return parent->add(figure);
}
