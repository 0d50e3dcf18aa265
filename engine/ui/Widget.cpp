/*
 * Touch-driven sprites and the loading bar. `Widget` claims one finger, tracks whether it is
 * inside, and settles on `Ended` or `Cancelled` when it lifts; a subclass reacts in `tapped`,
 * which runs before the handler. Drawing reads the resulting state to choose a picture. A text
 * field's tap makes it the input's typist, after which `type`, `erase` and `loseKeyboard` change
 * the text or report events.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/render/DrawList.h"

namespace engine {

void Widget::onTouch(TouchHandler handler) {
    handler_ = std::move(handler);
    setTouchable(true);
}

void Widget::onClick(std::function<void()> handler) {
    onTouch([handler = std::move(handler)](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Ended) handler();
    });
}

void Widget::setTouchable(bool touchable) {
    if (!touchable) return stopListening();
    listen({
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved =
            [this](const Touch& touch) {
                // Sliding off does not end the touch; sliding back on makes it a possible tap
                // again.
                inside_ = covers(touch.location);
                tell(TouchPhase::Moved);
            },
        .ended =
            [this](const Touch&) {
                // Checked at the lift, so disabling or hiding the widget mid-touch turns the tap
                // into a cancel.
                touchOver(inside_ && enabled_ && isShown() ? TouchPhase::Ended : TouchPhase::Cancelled);
            },
        .cancelled = [this](const Touch&) { touchOver(TouchPhase::Cancelled); },
    });
}

bool Widget::touchBegan(const Touch& touch) {
    if (finger_ || !enabled_ || !isShown() || !covers(touch.location)) return false;
    finger_ = touch.finger;
    inside_ = true;
    tell(TouchPhase::Began);
    return true;
}

void Widget::touchOver(TouchPhase phase) {
    // Cleared first, so `isPressed` is already false when the callbacks run.
    finger_.reset();
    if (phase == TouchPhase::Ended) tapped();
    tell(phase);
}

void Widget::tell(TouchPhase phase) {
    // A copy, since a handler may replace itself.
    if (const TouchHandler handler = handler_) handler(this, phase);
}

Button::Button() {
    setTouchable(true);
}

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    auto* button = make<Button>();
    button->setPicture(normal);
    if (!pressed.empty()) button->setPressedPicture(loadPicture(pressed));
    if (!disabled.empty()) button->setDisabledPicture(loadPicture(disabled));
    return button;
}

Label* Button::title() {
    if (!title_) {
        title_ = add(make<Label>());
        title_->setPosition(size().center());
    }
    return title_;
}

void Button::setSize(Size newSize) {
    // Uses the old size, so it must precede the base call. The title keeps its distance from the
    // middle: widening 100 to 120 moves it by 10.
    if (title_) title_->setPosition(title_->position() + (newSize.center() - size().center()));
    Widget::setSize(newSize);
}

void Button::draw(DrawList& list, const Transform& toWindow, Color color) const {
    constexpr Color kPressedShade{200, 200, 200};
    if (isPressed() || highlighted_) {
        // Darkening stands in for a missing pressed picture, and is skipped for a highlighted
        // button.
        const Color shade = pressed_ || highlighted_ ? kWhite : kPressedShade;
        drawPicture(list, pressed_ ? pressed_ : picture(), toWindow, color * shade, box(), isGrey());
    } else if (!isEnabled()) {
        // Without a disabled picture the normal one is drawn grey.
        drawPicture(list, disabled_ ? disabled_ : picture(), toWindow, color, box(), !disabled_);
    } else {
        Widget::draw(list, toWindow, color);
    }
}

CheckBox::CheckBox() {
    setTouchable(true);
}

void CheckBox::tapped() {
    selected_ = !selected_;
    // Copied first, so the handler may replace itself while running.
    if (const auto changed = changed_) changed(this);
}

void CheckBox::draw(DrawList& list, const Transform& toWindow, Color color) const {
    drawPicture(list, selected_ && selectedPicture_ ? selectedPicture_ : picture(), toWindow, color, box(),
                isGrey());
    if (selected_) list.add(mark_, {size().center() - mark_.size().center(), mark_.size()}, toWindow, color);
}

TextField::TextField() : label_(add(make<Label>())) {
    setTouchable(true);
}

void TextField::setSize(Size size) {
    Widget::setSize(size);
    label_->setPosition(size.center());
}

void TextField::tapped() {
    // The field becomes typist before `Attached` is reported, so the handler sees it in charge.
    input().setTypist(this);
    report(Event::Attached);
}

void TextField::onExit() {
    // Leaves the keyboard alone if another typist has taken it.
    if (input().typist() == this) input().setTypist(nullptr);
}

void TextField::type(std::string_view typed) {
    const std::string longer = text() + std::string(typed);
    // Input that would pass the limit is dropped whole: with a limit of 5, adding "ef" to "abcd"
    // changes nothing and reports nothing.
    if (maxLength_ > 0 && std::ssize(characters(longer)) > maxLength_) return;
    setText(longer);
    report(Event::Changed);
}

void TextField::erase() {
    if (text().empty()) return;
    // Cuts by the byte length of the last character, so one of several bytes goes as a unit.
    setText(text().substr(0, text().size() - characters(text()).back().size()));
    report(Event::Changed);
}

void TextField::loseKeyboard() {
    report(Event::Detached);
}

void TextField::report(Event event) {
    if (const auto handler = handler_) handler(event);
}

void TextField::draw(DrawList& list, const Transform& toWindow, Color color) const {
    Widget::draw(list, toWindow, color);
    if (input().typist() != this) return;
    const float caret = label_->fontSize();
    // A bar 2 wide just right of the text, as tall as the font: at size 20 in a field 40 high, it
    // starts at y 10.
    list.fill({label_->boxInParent().maxX() + 1, (height() - caret) / 2, 2, caret}, toWindow,
              label_->color() * color);
}

void LoadingBar::setPercent(float percent) {
    // Written so that NaN fails the comparison and becomes 0.
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void LoadingBar::draw(DrawList& list, const Transform& toWindow, Color color) const {
    Rect shown = box();
    (from_ == From::Left || from_ == From::Right ? shown.width : shown.height) *= percent_ / 100;
    // Left and bottom already start at the origin; the other two shift to stay on their side. At
    // 25% of a width of 200, `Right` shows 50 from x 150.
    if (from_ == From::Right) shown.x = width() - shown.width;
    if (from_ == From::Top) shown.y = height() - shown.height;
    drawPicture(list, picture(), toWindow, color, shown, isGrey());
}

}  // namespace engine
