/// Pixels in memory, and the image files they come from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Rows run from the top; alpha is not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, Color fill = {0, 0, 0, 0})
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// What a PNG or JPEG file says about itself ahead of its pixels.
struct ImageHeader {
    int width = 0;
    int height = 0;
    std::string comment;
};

/// Nothing when the bytes are no PNG or JPEG of a sane size, or are cut off.
std::optional<ImageHeader> readImageHeader(std::string_view bytes);
std::optional<Bitmap> decodeImage(std::string_view bytes);
bool savePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
