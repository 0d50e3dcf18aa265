/// Sprites that take touches: images, buttons, check boxes and text fields; and the loading bar.
#pragma once

#include <functional>
#include <optional>

#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace engine {

/// An image that follows one finger at a time. Disabled, hidden or clipped away, it takes no touch.
class Widget : public Sprite {
public:
    using TouchHandler = std::function<void(Widget*, TouchPhase)>;

    /// Hears every phase. A touch that is lifted outside the box, or after disabling, is `Cancelled`.
    void onTouch(TouchHandler handler);
    /// Hears only `Ended`; it takes the place of the touch handler.
    void onClick(std::function<void()> handler);
    /// Whether it claims and swallows touches. A button does from the start; an image does once it has a
    /// handler.
    void setTouchable(bool touchable);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// A finger is down on it.
    bool isPressed() const { return finger_ && inside_; }

protected:
    /// A tap has been completed; called before the handler.
    virtual void tapped() {}

private:
    bool touchBegan(const Touch& touch);
    void touchOver(TouchPhase phase);
    void tell(TouchPhase phase);

    TouchHandler handler_;
    std::optional<int> finger_;
    bool inside_ = false;
    bool enabled_ = true;
};

/// Shows its pressed picture while pressed or highlighted, else its disabled one (or grey) while disabled.
class Button : public Widget {
public:
    Button();
    static Button* create(std::string_view normal, std::string_view pressed = {},
                          std::string_view disabled = {});

    void setPressedPicture(Picture picture) { pressed_ = std::move(picture); }
    void setDisabledPicture(Picture picture) { disabled_ = std::move(picture); }
    /// The look of a chosen tab.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    /// The label in its middle, made on first use.
    Label* title();
    void setSize(Size size) override;

protected:
    void draw(DrawList& list, const Transform& toWindow, Color color) const override;

private:
    Picture pressed_;
    Picture disabled_;
    Strong<Label> title_;
    bool highlighted_ = false;
};

/// A two-state item: each tap switches it.
class CheckBox : public Widget {
public:
    CheckBox();

    /// Drawn over the middle of the box while selected.
    void setMark(Picture mark) { mark_ = std::move(mark); }
    /// Drawn in place of the picture while selected, which makes it a toggle.
    void setSelectedPicture(Picture picture) { selectedPicture_ = std::move(picture); }
    bool isSelected() const { return selected_; }
    /// Does not call the handler.
    void setSelected(bool selected) { selected_ = selected; }
    void onChange(std::function<void(CheckBox*)> handler) { changed_ = std::move(handler); }

protected:
    void tapped() override;
    void draw(DrawList& list, const Transform& toWindow, Color color) const override;

private:
    Picture mark_;
    Picture selectedPicture_;
    std::function<void(CheckBox*)> changed_;
    bool selected_ = false;
};

/// One line that takes the keyboard when tapped; Return, Escape or any touch gives it back.
class TextField : public Widget, private Typist {
public:
    enum class Event { Attached, Changed, Detached };

    TextField();

    const std::string& text() const { return label_->text(); }
    void setText(std::string text) { label_->setText(std::move(text)); }
    Label* label() const { return label_; }
    /// In characters; 0 is no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    void onEvent(std::function<void(Event)> handler) { handler_ = std::move(handler); }
    void setSize(Size size) override;

protected:
    void tapped() override;
    void onExit() override;
    void draw(DrawList& list, const Transform& toWindow, Color color) const override;

private:
    void type(std::string_view typed) override;
    void erase() override;
    void loseKeyboard() override;
    void report(Event event);

    Strong<Label> label_;
    int maxLength_ = 0;
    std::function<void(Event)> handler_;
};

/// Shows a part of its picture, growing from one side.
class LoadingBar : public Sprite {
public:
    enum class From { Left, Right, Bottom, Top };

    float percent() const { return percent_; }
    /// Held to 0..100.
    void setPercent(float percent);
    void setFrom(From from) { from_ = from; }

protected:
    void draw(DrawList& list, const Transform& toWindow, Color color) const override;

private:
    float percent_ = 100;
    From from_ = From::Left;
};

}  // namespace engine
