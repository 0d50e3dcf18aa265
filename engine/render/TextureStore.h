/// Keeps textures where the renderer can draw from them. Small ones share large pages, so that a whole crowd
/// of figures, bars and letters is one draw call.
#pragma once

#include <vector>

#include "engine/render/SdlHandle.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureStore {
public:
    TextureStore(SDL_Renderer* renderer, bool premultiply);

    /// Uploads the pixels, or their grey copy, on first use.
    const Texture::Placement& place(Texture& texture, bool grey);
    /// Frees the pages of large textures that have gone.
    void dropDead();
    /// Forgets everything; what is still in use comes back when it is next drawn.
    void clear();

private:
    struct Shelf {
        int y, height, used;
    };
    struct SharedPage {
        SdlHandle<SDL_Texture> texture;
        std::vector<Shelf> shelves;

        std::optional<SDL_Point> reserve(int width, int height);
    };
    struct OwnPage {
        SdlHandle<SDL_Texture> texture;
        std::weak_ptr<Texture> owner;
    };

    SdlHandle<SDL_Texture> newPage(int width, int height) const;
    Texture::Placement share(const Bitmap& bitmap);
    Texture::Placement isolate(const Bitmap& bitmap, Texture& owner);

    SDL_Renderer* renderer_;
    bool premultiply_;
    int generation_ = 0;
    std::vector<SharedPage> shared_;
    std::vector<OwnPage> own_;
};

}  // namespace engine
