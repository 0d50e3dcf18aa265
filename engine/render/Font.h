/// The one bundled font: its measures, in fractions of the font size, and pictures of its letters.
#pragma once

#include "engine/render/Picture.h"

namespace engine::font {

float advance(char32_t letter);
float ascent();
float lineHeight();

struct Glyph {
    Picture picture;
    /// In pixels from the pen on the baseline.
    Rect box;
};

/// A white letter of that pixel size, swollen by `outline` pixels all round.
const Glyph& glyph(char32_t letter, int pixelSize, int outline);

}  // namespace engine::font
