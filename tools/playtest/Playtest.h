/// The real game without a window, driven by touches and keys. `playtest` and the tests both use it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
struct Bitmap;
}

struct PlaytestOptions {
    /// Empty: a temporary folder, removed at the end.
    std::string saveFolder;
    /// Empty: "assets" beside the program.
    std::string assetFolder;
    std::uint64_t seed = 1;
    engine::Size size{1136, 640};
    engine::DateTime clock{2026, 3, 10, 12, 0, 0};
    /// Whether the log is also printed.
    bool printLog = false;
};

/// Constructing one starts the engine, so stores and tables can be used; `launch` starts the game.
/// There is one at a time.
class Playtest {
public:
    explicit Playtest(PlaytestOptions options = {});
    ~Playtest();

    /// Runs the launch sequence; the logo is then the running scene.
    void launch();
    /// Shuts everything down and starts the engine again on the same save folder, at the same wall time.
    void restart();
    const PlaytestOptions& options() const;

    void wait(int frames);
    /// Steps until the condition holds. False when it still does not after `maxFrames`.
    bool waitUntil(const std::function<bool()>& condition, int maxFrames = 600);

    /// The front-most shown node of that name in the running scene, or null. In "a/b", b is anywhere inside
    /// an a; "#7" is a tag and "=Sell" a text.
    engine::Node* find(std::string_view name) const;
    /// The node that a touch is meant for. Its absence is a fault, so that a test that touches nothing fails.
    engine::Node* target(std::string_view name);
    /// A finger down for two frames, then one frame more. False, and a fault, when there is no such node.
    bool tap(std::string_view name);
    /// For a node that may rightly be missing: false, and no fault, when it is.
    bool tapIfShown(std::string_view name);
    void tap(const engine::Node& node);
    void tap(engine::Vec2 point);
    /// A finger drawn from one point to the other, held still, and lifted.
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// These take no frame.
    void down(int finger, engine::Vec2 point);
    void move(int finger, engine::Vec2 point);
    void up(int finger);
    void press(const std::string& key);
    void release(const std::string& key);
    /// A key down for two frames, then one frame more.
    void hit(const std::string& key);

    /// Draws the frame and waits for it. Returns the number of draw calls.
    int draw();
    engine::Bitmap picture();
    bool shot(const std::string& pngFile);
    /// The shown nodes that have a name, a tag or a text, one a line, with their window rectangles.
    std::string tree() const;

    /// Every line logged so far; analytics events read "event ID PAYLOAD".
    const std::vector<std::string>& log() const;
    bool logged(std::string_view text) const;
    /// Assertion lines, message boxes, bad resources and touches that found no target since the last call.
    std::vector<std::string> takeFaults();
    /// The code with which the game has asked to end; -1 while it has not.
    int exitCode() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
