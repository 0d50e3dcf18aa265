/// Owners for SDL's objects. Only the engine's own sources include this.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

std::optional<Bitmap> bitmapOf(SDL_Surface& surface);

}  // namespace engine
