/// An image that can be drawn. It knows its size at once, but its pixels are fetched only when it is first
/// drawn.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/render/Bitmap.h"

struct SDL_Texture;

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Source = std::function<std::optional<Bitmap>()>;

    /// Where the texture store has put the pixels.
    struct Placement {
        int generation = 0;
        /// Null when there are no pixels to be had.
        SDL_Texture* page = nullptr;
        /// Maps the texture's units to the page's 0..1.
        Vec2 origin;
        Vec2 scale;
    };

    Texture(std::string path, float density, Source source)
        : path_(std::move(path)), density_(density), source_(std::move(source)) {}

    const std::string& path() const { return path_; }
    /// Pixels a unit.
    float density() const { return density_; }
    std::optional<Bitmap> fetchPixels() const { return source_(); }
    Placement& placement(bool grey) { return placements_[grey ? 1 : 0]; }

private:
    std::string path_;
    float density_;
    Source source_;
    std::array<Placement, 2> placements_;
};

}  // namespace engine
