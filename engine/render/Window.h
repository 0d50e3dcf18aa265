/// A window, on a display or off screen, that shows the director's scene with letterboxing.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

class Window {
public:
    struct Options {
        std::string title;
        Size size;
        bool fullscreen = false;
        /// Needs no display.
        bool offscreen = false;
    };

    /// Null, with the reason in `error`, when there is nothing to draw on.
    static std::unique_ptr<Window> open(const Options& options, std::string& error);
    ~Window();

    /// Draws the running scene. Returns the number of draw calls.
    int draw();
    /// Shows what has been drawn.
    void present();
    /// Reads back what has been drawn and not yet presented.
    Bitmap capture();
    /// Waits until the drawing has really been done.
    void finish();

    /// In the units of mouse events.
    Size size() const;
    /// A point of a mouse event, in window coordinates.
    Vec2 toDesign(Vec2 point) const;
    /// The drawing device has lost its textures.
    void forgetTextures();
    /// The host's modal box, over this window.
    void showMessage(const std::string& text, const std::string& title);
    /// The same box before any window is open. Without a display it shows nothing and returns at once.
    static void showMessageAlone(const std::string& text, const std::string& title);

private:
    struct Parts;
    explicit Window(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
