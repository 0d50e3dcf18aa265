/// Text on screen: in the bundled font, or from pictures of its characters.
#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

enum class Align { Left, Center, Right };

/// UTF-8 text in the bundled font. The box always fits the text.
class Label : public Node {
public:
    Label();
    ~Label() override;
    static Label* create(std::string text, float fontSize);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    /// The colour of the letters; the node's tint also reaches the outline.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    void setOutline(float width, Color color = kBlack);
    /// How lines stand to each other.
    void setAlign(Align align);
    /// Lines break at this width, which is then the label's; 0 breaks only at "\n".
    void setWrapWidth(float width);
    /// A text wider than this is set smaller; 0 is no limit.
    void setFitWidth(float width);
    /// The distance between lines; 0 is the font's own.
    void setLineHeight(float height);

    std::string caption() const override { return text_; }

protected:
    void draw(DrawList& list, const Transform& toWindow, Color color) const override;

private:
    struct Letter;
    void layOut();

    std::string text_;
    float fontSize_ = 20;
    Color color_;
    float outlineWidth_ = 0;
    Color outlineColor_ = kBlack;
    Align align_ = Align::Center;
    float wrapWidth_ = 0;
    float fitWidth_ = 0;
    float lineHeight_ = 0;
    float shownSize_ = 0;
    std::vector<Letter> letters_;
};

/// One line made of pictures. Characters that the font lacks are left out.
class BitmapLabel : public Node {
public:
    BitmapLabel();
    /// From a strip of equal cells, the first of which shows `first`.
    static BitmapLabel* create(std::string text, std::string_view image, Size cell, char first = '0');

    void setStrip(std::string_view image, Size cell, char first);
    /// From a sheet whose frames are named by their characters.
    void setFont(std::string_view sheet);
    const std::string& text() const { return text_; }
    void setText(std::string text);

    std::string caption() const override { return text_; }

protected:
    void draw(DrawList& list, const Transform& toWindow, Color color) const override;

private:
    void layOut();
    Picture pictureOf(std::string_view character) const;

    std::string text_;
    std::shared_ptr<const Sheet> font_;
    Picture strip_;
    Size cell_;
    char first_ = '0';
    std::vector<Picture> letters_;
};

}  // namespace engine
