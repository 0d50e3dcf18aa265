/*
 * Draws the director's scene through SDL, merging neighbouring quads into shared draw calls.
 * Window::draw has the scene fill a DrawList in design coordinates; Batcher then walks its quads
 * in order, asks TextureStore where each texture lies, and submits a run of quads with equal state
 * as one piece of geometry. The result stays in the back buffer until present, so capture belongs
 * between the two. One letterbox mapping serves both directions: drawing uses it with the size in
 * pixels, mouse points use its inverse with the size in window units.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Maps window coordinates onto a surface of that size, y down, as large as fits and centred.
Transform letterbox(Size surface) {
    const Size design = windowSize();
    const float scale = std::min(surface.width / design.width, surface.height / design.height);
    // The y axis is negative because design coordinates run up and the surface runs down. A design
    // of 1280x720 on a 1920x1200 surface gets scale 1.5 and origin (960 - 960, 600 + 540) = (0,
    // 1140): the design's bottom edge lies at 1140 and its top at 1140 - 1080 = 60, which leaves
    // equal bars of 60.
    return {{scale, 0}, {0, -scale}, surface.center() + Vec2{-design.width, design.height} * (scale / 2)};
}

/// Premultiplied alpha filters without dark fringes, and makes an additive quad just one of alpha 0.
SDL_BlendMode premultipliedMode() {
    // The result is source + target * (1 - source alpha). With alpha 0 the target is kept whole
    // and the source is added to it, which is how additive quads fit into the same mode.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Gathers quads until the page, the blend or the clip changes.
class Batcher {
public:
    explicit Batcher(SDL_Renderer* renderer)
        : renderer_(renderer),
          premultiplied_(SDL_SetRenderDrawBlendMode(renderer, premultipliedMode()) == 0),
          textures_(renderer, premultiplied_) {}

    TextureStore& textures() { return textures_; }

    int draw(const DrawList& list, const Transform& toPixels) {
        calls_ = 0;
        for (const Quad& quad : list.quads()) {
            const Texture::Placement place =
                quad.texture ? textures_.place(*quad.texture, quad.grey) : Texture::Placement{};
            // A texture without a page has nothing to show, so its quad is skipped. A quad that
            // never had a texture goes on with a null page and is drawn in plain colour.
            if (quad.texture && !place.page) continue;
            const State state{place.page, modeOf(quad.blend), toPixels.bounds(list.clips()[quad.clip])};
            // The pending quads must go out under the old state before it is overwritten. At the
            // first quad of a frame nothing is pending, so a state left from the last frame costs
            // no call.
            if (state != state_) flush();
            state_ = state;
            append(quad, place, toPixels * quad.place);
        }
        // No further change of state follows the last run, so it has to be sent here.
        flush();
        return calls_;
    }

private:
    struct State {
        SDL_Texture* page = nullptr;
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        // In surface pixels, not yet rounded.
        Rect clip;
        bool operator==(const State&) const = default;
    };

    SDL_BlendMode modeOf(Blend blend) const {
        static const SDL_BlendMode kPremultiplied = premultipliedMode();
        // One mode serves both blends here, so normal and additive quads can share a batch.
        // Without it, each change of blend starts a new draw call.
        if (premultiplied_) return kPremultiplied;
        return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    }

    SDL_Color colorOf(const Quad& quad) const {
        Color color = quad.color;
        // The vertex colour must be premultiplied like the texture it multiplies. White at alpha
        // 128 becomes 128, 128, 128, 128. This comes before the next step, which drops the alpha
        // it needs.
        if (premultiplied_) color = color * Color{color.a, color.a, color.a};
        if (premultiplied_ && quad.blend == Blend::Additive) color.a = 0;
        return {color.r, color.g, color.b, color.a};
    }

    void append(const Quad& quad, const Texture::Placement& place, const Transform& toPixels) {
        const int first = static_cast<int>(vertices_.size());
        const SDL_Color color = colorOf(quad);
        for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
            const Vec2 at = toPixels.apply(corner);
            const float u = place.origin.x + (quad.region.x + corner.x * quad.region.width) * place.scale.x;
            // Corners count from the bottom, image rows from the top, so corner y 0 takes the
            // lower edge of the region, its maxY, and corner y 1 the upper.
            const float v =
                place.origin.y + (quad.region.maxY() - corner.y * quad.region.height) * place.scale.y;
            // SDL expects texture coordinates from 0 to 1, and float rounding can carry an edge
            // slightly past either end.
            vertices_.push_back(
                {{at.x, at.y}, color, {std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f)}});
        }
        // Two triangles share the diagonal from corner 0 to corner 2. The offset makes the second
        // quad of a batch 4, 5, 6, 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
    }

    void flush() {
        const auto pixel = [](float place) { return static_cast<int>(std::lround(place)); };
        const Rect& area = state_.clip;
        // Both edges are rounded and the width is their difference, so clips that touch still
        // touch in pixels. From 10.4 to 20.6 gives 10 to 21, width 11; rounding the width 10.2 by
        // itself would lose the last column.
        const SDL_Rect clip{pixel(area.x), pixel(area.y), pixel(area.maxX()) - pixel(area.x),
                            pixel(area.maxY()) - pixel(area.y)};
        if (!vertices_.empty() && !SDL_RectEmpty(&clip)) {
            SDL_RenderSetClipRect(renderer_, &clip);
            SDL_SetRenderDrawBlendMode(renderer_, state_.mode);
            // SDL_RenderGeometry takes the blend from the texture if there is one and from the
            // renderer otherwise, so both are set.
            if (state_.page) SDL_SetTextureBlendMode(state_.page, state_.mode);
            SDL_RenderGeometry(renderer_, state_.page, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size()));
            ++calls_;
        }
        vertices_.clear();
        indices_.clear();
    }

    SDL_Renderer* renderer_;
    // Whether the renderer accepts the premultiplied mode, found by trying to set it. Must stay
    // declared before textures_, which is constructed from it.
    bool premultiplied_;
    TextureStore textures_;
    State state_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int calls_ = 0;
};

/// SDL falls back on drivers that show nothing; a player must not get one of those.
bool isInvisible(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

/// Wayland cannot be reached without one of these, and its library would print a line of its own to say so.
void skipAbsentWayland() {
    const bool reachable =
        SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("WAYLAND_SOCKET");
    // A hint of normal priority gives way to an SDL_VIDEODRIVER in the environment, so a driver
    // chosen there still counts.
    if (!reachable && SDL_GetPlatform() == std::string_view("Linux")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
}

/// SDL needs no window of its own for one, nor even its video started.
void showBox(const std::string& text, const std::string& title, SDL_Window* over) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), over);
}

}  // namespace

// The order of the members matters, as they are destroyed in reverse: the textures in the batcher
// go before their renderer, the renderer before its window, and video is shut down last.
struct Window::Parts {
    struct Video {
        bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        ~Video() {
            if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    } video;
    SdlHandle<SDL_Window> window;
    SdlHandle<SDL_Renderer> renderer;
    std::optional<Batcher> batcher;
    DrawList list;
    int sceneChanges = 0;

    // On a high-density display this is larger than Window::size, which counts in window units.
    Size pixelSize() const {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        return {width, height};
    }
};

std::unique_ptr<Window> Window::open(const Options& options, std::string& error) {
    if (options.offscreen) {
        // Override priority beats a driver named in the environment. Both hints must be set before
        // Parts is made, since its constructor starts video.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Keeps SDL from catching SIGINT and SIGTERM, so that Ctrl+C still ends the process
        // instead of becoming a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        skipAbsentWayland();
    }
    auto parts = std::make_unique<Parts>();
    // Whether video started is tested first because the driver's name is null without it, and a
    // string_view cannot be made from null.
    if (!parts->video.started || (!options.offscreen && isInvisible(SDL_GetCurrentVideoDriver()))) {
        error = "there is no display";
        return nullptr;
    }
    // The window stays hidden until it has a renderer, so a failed start does not flash an empty
    // one.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    parts->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, static_cast<int>(options.size.width),
                                         static_cast<int>(options.size.height), flags));
    if (parts->window) {
        parts->renderer.reset(
            SDL_CreateRenderer(parts->window.get(), -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    }
    // Covers a failed window too, since no renderer is tried without one.
    if (!parts->renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_ShowWindow(parts->window.get());
    parts->batcher.emplace(parts->renderer.get());
    return std::unique_ptr<Window>(new Window(std::move(parts)));
}

Window::Window(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

Window::~Window() = default;

int Window::draw() {
    // Shared pages cannot give up single textures, so each scene starts with empty ones.
    if (std::exchange(parts_->sceneChanges, director().sceneChanges()) != director().sceneChanges())
        forgetTextures();
    parts_->batcher->textures().dropDead();

    const Transform toPixels = letterbox(parts_->pixelSize());
    parts_->list.reset(windowSize(), toPixels.xAxis.x);
    director().draw(parts_->list);

    SDL_Renderer* renderer = parts_->renderer.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    // This black also colours the bars that the letterbox leaves.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    return parts_->batcher->draw(parts_->list, toPixels);
}

void Window::present() {
    SDL_RenderPresent(parts_->renderer.get());
}

Bitmap Window::capture() {
    const Size size = parts_->pixelSize();
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    // RGBA32 means the bytes red, green, blue, alpha in memory on any machine. The alpha read back
    // is a leftover of blending, so it is set to opaque below.
    SDL_RenderReadPixels(parts_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                         bitmap.width * static_cast<int>(sizeof(Color)));
    for (Color& pixel : bitmap.pixels) pixel.a = SDL_ALPHA_OPAQUE;
    return bitmap;
}

void Window::finish() {
    // Reading back a single pixel is enough: its value depends on the queued drawing, so the call
    // cannot return before that is done.
    const SDL_Rect corner{0, 0, 1, 1};
    Color pixel;
    SDL_RenderReadPixels(parts_->renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Size Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(parts_->window.get(), &width, &height);
    return {width, height};
}

Vec2 Window::toDesign(Vec2 point) const {
    // Uses the window's size because mouse events count in its units. With a 960x600 window and a
    // 1280x720 design the scale is 0.75 and the origin (0, 570), so (480, 300) gives (640, 360),
    // the centre. Points on the bars fall outside the design and are not clamped: y 10 gives about
    // 747.
    return letterbox(size()).inverse().apply(point);
}

void Window::forgetTextures() {
    parts_->batcher->textures().clear();
}

void Window::showMessage(const std::string& text, const std::string& title) {
    showBox(text, title, parts_->window.get());
}

void Window::showMessageAlone(const std::string& text, const std::string& title) {
    showBox(text, title, nullptr);
}

}  // namespace engine
