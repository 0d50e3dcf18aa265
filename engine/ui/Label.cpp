/*
 * Sets text in two ways: from glyphs of a font, and from pictures in a strip or sheet. In both, a
 * change that affects the layout rebuilds a list of letters and sets the node's box at once, and
 * drawing then walks that list. Colours and outline play no part in the layout and are read when
 * drawing.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr float kLargestFontSize = 200;
// In font sizes. Any wider, and the outline clots the small letters.
constexpr float kWidestOutline = 0.115f;
// Letters are drawn finer than the screen, so that they stay crisp between pixels and when scaled a little.
constexpr float kLeastDensity = 2;
constexpr float kMostDensity = 5;

float widthOf(std::u32string_view line) {
    float width = 0;
    for (const char32_t letter : line) width += font::advance(letter);
    return width;
}

/// Breaks at spaces where it can. `limit` is in font sizes; 0 is none.
std::vector<std::u32string> breakLines(std::string_view text, float limit) {
    std::vector<std::u32string> lines(1);
    for (const std::string_view character : characters(text)) {
        const char32_t letter = codePoint(character);
        std::u32string& line = lines.back();
        // A space may run past the limit, as it shows nothing. An empty line takes any letter, or
        // one wider than the limit would leave a blank line before it.
        if (letter == U'\n') {
            lines.emplace_back();
        } else if (limit <= 0 || letter == U' ' || line.empty() ||
                   widthOf(line) + font::advance(letter) <= limit) {
            line += letter;
        } else {
            // Takes the unfinished word along to the next line: with room for six equal letters,
            // "ab cdef" becomes "ab" and "cdef". Without a space the line stays whole and the
            // letter starts a new one.
            const std::size_t space = line.rfind(U' ');
            std::u32string rest = space == std::u32string::npos ? U"" : line.substr(space + 1);
            line.resize(std::min(space, line.size()));
            lines.push_back(rest + letter);
        }
    }
    return lines;
}

float shareOfSlack(Align align) {
    if (align == Align::Center) return 0.5f;
    return align == Align::Right ? 1 : 0;
}

}  // namespace

struct Label::Letter {
    char32_t letter;
    Vec2 pen;
};

Label::Label() {
    setAnchor({0.5f, 0.5f});
}

Label::~Label() = default;

Label* Label::create(std::string text, float fontSize) {
    auto* label = make<Label>();
    label->setFontSize(fontSize);
    label->setText(std::move(text));
    return label;
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setFontSize(float size) {
    // At least 1, since the layout divides by it.
    fontSize_ = std::clamp(size, 1.0f, kLargestFontSize);
    layOut();
}

void Label::setOutline(float width, Color color) {
    outlineWidth_ = width;
    outlineColor_ = color;
}

void Label::setAlign(Align align) {
    align_ = align;
    layOut();
}

void Label::setWrapWidth(float width) {
    wrapWidth_ = width;
    layOut();
}

void Label::setFitWidth(float width) {
    fitWidth_ = width;
    layOut();
}

void Label::setLineHeight(float height) {
    lineHeight_ = height;
    layOut();
}

void Label::layOut() {
    letters_.clear();
    // The line breaker returns one line even for an empty text, which would give the box a height.
    if (text_.empty()) return setSize({});
    // Lines break at the set font size and the fitting comes after, so it never moves a break.
    const auto lines = breakLines(text_, wrapWidth_ / fontSize_);
    float widest = 0;
    for (const auto& line : lines) widest = std::max(widest, widthOf(line));
    // A widest line of 10 font sizes at size 20 is 200 wide; to fit 150 the size drops to 15.
    shownSize_ = fitWidth_ > 0 && widest * fontSize_ > fitWidth_ ? fitWidth_ / widest : fontSize_;

    const float natural = font::lineHeight() * shownSize_;
    const float pitch = lineHeight_ > 0 ? lineHeight_ : natural;
    setSize({wrapWidth_ > 0 ? wrapWidth_ : widest * shownSize_, pitch * static_cast<float>(lines.size())});
    // Extra line height is split above and below: with a pitch of 30 and a natural height of 24,
    // the first line starts 3 below the top.
    float baseline = height() - (pitch - natural) / 2 - font::ascent() * shownSize_;
    for (const auto& line : lines) {
        float x = (width() - widthOf(line) * shownSize_) * shareOfSlack(align_);
        for (const char32_t letter : line) {
            if (letter != U' ') letters_.push_back({letter, {x, baseline}});
            x += font::advance(letter) * shownSize_;
        }
        baseline -= pitch;
    }
}

void Label::draw(DrawList& list, const Transform& toWindow, Color color) const {
    if (letters_.empty() || !list.sees(toWindow.bounds(box()))) return;
    // Whole steps let small changes of scale share glyphs: 2.4 pixels per unit gives 3, and a
    // letter of size 20 is made at 60 pixels.
    const float density = std::clamp(std::ceil(list.pixelsPerUnit()), kLeastDensity, kMostDensity);
    const int pixelSize = std::max(1, static_cast<int>(std::lround(shownSize_ * density)));
    // Taken from the rounded pixel size, so that rounding does not change how large the text
    // appears.
    const float unit = shownSize_ / static_cast<float>(pixelSize);
    const auto drawLetters = [&](int outline, Color ink) {
        for (const Letter& letter : letters_) {
            const font::Glyph& glyph = font::glyph(letter.letter, pixelSize, outline);
            list.add(glyph.picture, {letter.pen + glyph.box.origin() * unit, glyph.box.size() * unit},
                     toWindow, ink * color);
        }
    };
    const float outline = std::min(outlineWidth_, shownSize_ * kWidestOutline);
    // The outlines go down before any letter, so none covers a neighbour's face.
    if (outline > 0) drawLetters(static_cast<int>(std::lround(outline * density)), outlineColor_);
    drawLetters(0, color_);
}

BitmapLabel::BitmapLabel() {
    setAnchor({0.5f, 0.5f});
}

BitmapLabel* BitmapLabel::create(std::string text, std::string_view image, Size cell, char first) {
    auto* label = make<BitmapLabel>();
    label->setStrip(image, cell, first);
    label->setText(std::move(text));
    return label;
}

void BitmapLabel::setStrip(std::string_view image, Size cell, char first) {
    // A sheet takes precedence over the strip, so it must be dropped for the strip to show.
    font_.reset();
    strip_ = loadPicture(image);
    cell_ = cell;
    first_ = first;
    layOut();
}

void BitmapLabel::setFont(std::string_view sheet) {
    font_ = loadSheet(sheet);
    layOut();
}

Picture BitmapLabel::pictureOf(std::string_view character) const {
    if (font_) {
        const auto found = font_->find(character);
        return found == font_->end() ? Picture{} : found->second;
    }
    // With cells 16 wide from '0', the character '3' starts at 48. One before the first cell comes
    // out negative and, like one past the strip's end, gets no picture.
    const float left = (static_cast<float>(codePoint(character)) - static_cast<float>(first_)) * cell_.width;
    return left >= 0 && left < strip_.size().width ? strip_.cut({Vec2{left, 0}, cell_}) : Picture{};
}

void BitmapLabel::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void BitmapLabel::layOut() {
    letters_.clear();
    Size size;
    for (const std::string_view character : characters(text_)) {
        const Picture picture = pictureOf(character);
        if (!picture) continue;
        size = {size.width + picture.size().width, std::max(size.height, picture.size().height)};
        letters_.push_back(picture);
    }
    setSize(size);
}

void BitmapLabel::draw(DrawList& list, const Transform& toWindow, Color color) const {
    // The pen moves only sideways, so lower pictures stand on the box's bottom edge.
    Vec2 pen;
    for (const Picture& letter : letters_) {
        list.add(letter, {pen, letter.size()}, toWindow, color);
        pen.x += letter.size().width;
    }
}

}  // namespace engine
