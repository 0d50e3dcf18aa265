/*
 * Measures letters and turns them into white textures with SDL_ttf, keeping each result so that it
 * is worked out once. One `Face` holds two handles on the same font file: one stays at the
 * measuring size, the other changes size for each new glyph. A glyph is rendered, trimmed to its
 * ink, swollen if it has an outline, and wrapped in a texture along with its place relative to the
 * pen. Without a usable font, advances are 0 and glyphs are empty.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>

#include "engine/core/Files.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/render/SdlHandle.h"
#include "engine/render/Texture.h"

namespace engine::font {
namespace {

constexpr const char* kFontFile = "fonts/main.otf";
// Text is measured once, this large, so that it takes the same room at every window size.
constexpr int kMeasuringSize = 256;
// White under zero alpha, so that only alpha has to be written and filtered edges do not darken.
constexpr Color kClear = kWhite.withAlpha(0);

/// The inked part of a bitmap with a clear margin; `corner` becomes where that starts in the original.
Bitmap trimmed(const Bitmap& bitmap, int margin, SDL_Point& corner) {
    int left = bitmap.width, top = bitmap.height, right = -1, bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y).a == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // No pixel had ink, as with a space; `corner` is left as it was.
    if (right < left) return {};
    corner = {left - margin, top - margin};
    // Ink from column 3 to 7 with a margin of 2 gives 7 - 3 + 1 + 4 = 9 columns, the first being
    // column 1 of the original.
    Bitmap result(right - left + 1 + 2 * margin, bottom - top + 1 + 2 * margin, kClear);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) result.at(x - corner.x, y - corner.y).a = bitmap.at(x, y).a;
    }
    return result;
}

// Keeps the larger alpha, so overlapping discs merge without building up. With radius 2 and
// coverage 0.5, a pixel 2 away gets half alpha, and the corner at (2, 2), about 2.83 away, gets
// none.
void stampDisc(Bitmap& bitmap, int x, int y, int radius, float coverage) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const float inside =
                static_cast<float>(radius) + coverage - std::sqrt(static_cast<float>(dx * dx + dy * dy));
            std::uint8_t& alpha = bitmap.at(x + dx, y + dy).a;
            alpha = std::max(alpha, static_cast<std::uint8_t>(255 * std::clamp(inside, 0.0f, 1.0f)));
        }
    }
}

/// The bitmap needs a clear margin wider than the radius.
Bitmap swollen(const Bitmap& bitmap, int radius) {
    Bitmap result = bitmap;
    const auto solid = [&](int x, int y) { return bitmap.at(x, y).a == 255; };
    for (int y = radius + 1; y < bitmap.height - radius - 1; ++y) {
        for (int x = radius + 1; x < bitmap.width - radius - 1; ++x) {
            // A pixel whose four neighbours are solid lies inside the shape, so the costly disc is
            // stamped only along the rim.
            const bool inner = solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1);
            if (bitmap.at(x, y).a > 0 && !inner) stampDisc(result, x, y, radius, bitmap.at(x, y).a / 255.0f);
        }
    }
    return result;
}

class Face {
public:
    Face() {
        TTF_Init();
        measuring_ = open();
        drawing_ = open();
        if (!measuring_ || !drawing_) {
            reportBadResource(kFontFile, "missing, or not a font");
            return;
        }
        ascent = static_cast<float>(TTF_FontAscent(measuring_)) / kMeasuringSize;
        lineHeight = static_cast<float>(TTF_FontHeight(measuring_)) / kMeasuringSize;
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(measuring_);
        TTF_CloseFont(drawing_);
        TTF_Quit();
    }

    float advance(char32_t letter) {
        const auto [entry, added] = advances_.try_emplace(letter, 0.0f);
        int pixels = 0;
        if (added && measuring_ &&
            TTF_GlyphMetrics32(measuring_, letter, nullptr, nullptr, nullptr, nullptr, &pixels) == 0) {
            entry->second = static_cast<float>(pixels) / kMeasuringSize;
        }
        return entry->second;
    }

    const Glyph& glyph(char32_t letter, int pixelSize, int outline) {
        // The map's nodes do not move, so the returned reference outlasts later additions. An
        // empty glyph is kept as well and not tried again.
        const auto [entry, added] = glyphs_.try_emplace({letter, pixelSize, outline});
        if (added && drawing_) entry->second = rasterise(letter, pixelSize, outline);
        return entry->second;
    }

    float ascent = 1;
    float lineHeight = 1;

private:
    static TTF_Font* open() {
        TTF_Font* font = TTF_OpenFont(assetPath(kFontFile).c_str(), kMeasuringSize);
        // Hinting would fit shapes to the pixel grid, and measures would no longer scale evenly
        // with size.
        if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
        return font;
    }

    Glyph rasterise(char32_t letter, int pixelSize, int outline) {
        TTF_SetFontSize(drawing_, pixelSize);
        const SdlHandle<SDL_Surface> surface(
            TTF_RenderGlyph32_Blended(drawing_, letter, {255, 255, 255, 255}));
        const auto whole = surface ? bitmapOf(*surface) : std::nullopt;
        SDL_Point corner{};
        // The extra pixel keeps a clear edge around the swollen shape and lets `swollen` reach all
        // the ink.
        Bitmap bitmap = whole ? trimmed(*whole, outline + 1, corner) : Bitmap{};
        if (bitmap.pixels.empty()) return {};
        if (outline > 0) bitmap = swollen(bitmap, outline);

        // The surface starts at the pen and the ascent line, unless the letter reaches beyond them.
        int left = 0, top = 0;
        TTF_GlyphMetrics32(drawing_, letter, &left, nullptr, nullptr, &top, nullptr);
        // Taken before the bitmap is moved into the texture's source.
        const Size size{bitmap.width, bitmap.height};
        // Turns rows counted down into y counted up from the baseline: with an ascent of 20, a
        // corner at row 5 and 12 rows, the box starts at 20 - 5 - 12 = 3.
        const Vec2 origin{std::min(left, 0) + corner.x,
                          std::max(top, TTF_FontAscent(drawing_)) - corner.y - bitmap.height};
        auto texture =
            std::make_shared<Texture>(kFontFile, 1.0f, [bitmap = std::move(bitmap)] { return bitmap; });
        return {{std::move(texture), {Vec2{}, size}, {}}, {origin, size}};
    }

    TTF_Font* measuring_ = nullptr;
    TTF_Font* drawing_ = nullptr;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
};

}  // namespace

float advance(char32_t letter) {
    return perRun<Face>().advance(letter);
}

float ascent() {
    return perRun<Face>().ascent;
}

float lineHeight() {
    return perRun<Face>().lineHeight;
}

const Glyph& glyph(char32_t letter, int pixelSize, int outline) {
    return perRun<Face>().glyph(letter, pixelSize, outline);
}

}  // namespace engine::font
