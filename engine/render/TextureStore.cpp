/*
 * Puts texture pixels on SDL textures when they are first asked for and remembers where they went.
 * Small images are packed on shared pages, while large ones get a page of their own. Each
 * placement carries the store's generation, and `clear` moves on to a new one, so that `place`
 * finds earlier placements stale and fetches the pixels again. Own pages go once `dropDead` finds
 * their texture gone, whereas room on shared pages comes back only with `clear`.
 */
#include "engine/render/TextureStore.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLongestSharedSide = 1024;
// Both limits must hold: 1024 by 400 is exactly 409600 and is shared, 700 by 700 is not.
constexpr int kLargestSharedArea = 640 * 640;

// Counts across stores, so that no texture trusts a placement from an earlier one.
int lastGeneration = 0;

void makeGrey(Bitmap& bitmap) {
    for (Color& pixel : bitmap.pixels) {
        // The weights add up to 256, so the shift by 8 keeps white at 255.
        pixel.r = pixel.g = pixel.b =
            static_cast<std::uint8_t>((54 * pixel.r + 183 * pixel.g + 19 * pixel.b) >> 8);
    }
}

void premultiply(Bitmap& bitmap) {
    for (Color& pixel : bitmap.pixels) {
        if (pixel.a != SDL_ALPHA_OPAQUE) pixel = pixel * Color{pixel.a, pixel.a, pixel.a};
    }
}

/// With its edge pixels repeated once, so that filtering never reads a neighbour on the page.
Bitmap bordered(const Bitmap& bitmap) {
    Bitmap result(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < result.height; ++y) {
        const int row = std::clamp(y - 1, 0, bitmap.height - 1);
        std::copy_n(&bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width], bitmap.width,
                    &result.at(1, y));
        result.at(0, y) = result.at(1, y);
        result.at(result.width - 1, y) = result.at(result.width - 2, y);
    }
    return result;
}

void upload(SDL_Texture* page, SDL_Point corner, const Bitmap& bitmap) {
    const SDL_Rect area{corner.x, corner.y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(page, &area, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Color)));
}

}  // namespace

TextureStore::TextureStore(SDL_Renderer* renderer, bool premultiply)
    : renderer_(renderer), premultiply_(premultiply) {
    clear();
}

const Texture::Placement& TextureStore::place(Texture& texture, bool grey) {
    Texture::Placement& placement = texture.placement(grey);
    if (placement.generation == generation_) return placement;
    placement = {};
    if (auto bitmap = texture.fetchPixels()) {
        if (grey) makeGrey(*bitmap);
        if (premultiply_) premultiply(*bitmap);
        const bool small = std::max(bitmap->width, bitmap->height) <= kLongestSharedSide &&
                           bitmap->width * bitmap->height <= kLargestSharedArea;
        placement = small ? share(*bitmap) : isolate(*bitmap, texture);
        // Turns a scale per pixel into one per unit: at density 2 a unit covers two pixels.
        placement.scale = placement.scale * texture.density();
    }
    // Set even when there were no pixels, so a failed fetch is not repeated until `clear`.
    placement.generation = generation_;
    return placement;
}

void TextureStore::dropDead() {
    std::erase_if(own_, [](const OwnPage& page) { return page.owner.expired(); });
}

void TextureStore::clear() {
    shared_.clear();
    own_.clear();
    // Counts up before use, so it differs from the 0 that a fresh placement holds.
    generation_ = ++lastGeneration;
}

std::optional<SDL_Point> TextureStore::SharedPage::reserve(int width, int height) {
    constexpr int kShelfStep = 16;
    // Rounding lets images of similar height share a shelf: 30 becomes 32, which accepts shelves
    // from 32 to 48 high. The upper limit keeps low images from wasting tall shelves.
    const int wanted = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height >= wanted && candidate.height <= wanted * 3 / 2 &&
               candidate.used + width <= kPageSide;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + wanted > kPageSide) return std::nullopt;
        shelf = shelves.insert(shelf, {top, wanted, 0});
    }
    shelf->used += width;
    return SDL_Point{shelf->used - width, shelf->y};
}

SdlHandle<SDL_Texture> TextureStore::newPage(int width, int height) const {
    SdlHandle<SDL_Texture> page(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_SetTextureScaleMode(page.get(), SDL_ScaleModeLinear);
    return page;
}

Texture::Placement TextureStore::share(const Bitmap& bitmap) {
    const Bitmap padded = bordered(bitmap);
    // Ends at the latest on a fresh page: a padded side is at most 1026, which rounds up to 1040
    // and fits in 2048.
    for (std::size_t index = 0;; ++index) {
        if (index == shared_.size()) shared_.push_back({newPage(kPageSide, kPageSide), {}});
        const auto corner = shared_[index].reserve(padded.width, padded.height);
        if (!corner) continue;
        SDL_Texture* page = shared_[index].texture.get();
        upload(page, *corner, padded);
        // Steps over the border, so the origin is the image's own first pixel.
        return {0, page, Vec2{corner->x + 1, corner->y + 1} / kPageSide, Vec2{1, 1} / kPageSide};
    }
}

Texture::Placement TextureStore::isolate(const Bitmap& bitmap, Texture& owner) {
    // The weak reference lets the texture die while its page is still here; it needs a texture
    // held by a shared pointer.
    own_.push_back({newPage(bitmap.width, bitmap.height), owner.weak_from_this()});
    SDL_Texture* page = own_.back().texture.get();
    upload(page, {0, 0}, bitmap);
    return {0, page, {}, {1.0 / bitmap.width, 1.0 / bitmap.height}};
}

}  // namespace engine
