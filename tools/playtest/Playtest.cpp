/*
 * Hosts the engine and the game in one process and moves them on frame by frame. Touches and keys
 * go to the engine's input, while `wait` alone steps the director, so a gesture is a series of
 * input calls with waits between them. Nodes are looked up in the running scene at the moment of
 * use. The state behind the class keeps what must outlast a restart, such as options, log and
 * faults, beside the runtime and window, which a restart replaces.
 */
#include "tools/playtest/Playtest.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "GameApp.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/host/JavaBridge.h"
#include "engine/host/Options.h"
#include "engine/host/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "tools/playtest/TempFolder.h"

using namespace engine;

namespace {

constexpr int kTapFinger = 0;
constexpr int kTapFrames = 2;

/// Writes each call to the log and keeps sound on.
class LoggingBridge : public JavaBridge {
public:
    bool callVoid(const JavaMethod& method, const std::vector<std::string>& arguments) override {
        std::string line = method.name == "staticsEvents" ? "event" : method.name;
        for (const std::string& argument : arguments) line += ' ' + argument;
        logLine(line);
        return true;
    }
    std::optional<int> callInt(const JavaMethod&) override { return 1; }
};

bool answersTo(const Node& node, std::string_view name) {
    // A "#" without a number after it parses to nothing, which equals no tag.
    if (name.starts_with('#')) return parseInt(name.substr(1)) == node.tag();
    if (name.starts_with('=')) return node.caption() == name.substr(1);
    return node.name() == name;
}

// Goes through the children from last to first and looks inside each child before testing the
// child itself, so the deepest match in front wins. For "a/b" it first seeks the whole path
// further down; then, if this child is an a, it seeks b anywhere inside it. An a without a b does
// not end the search, which goes on to the next sibling.
Node* findInside(const Node& parent, std::string_view path) {
    // A text may hold a slash of its own, so "=1/5" is kept whole.
    const std::size_t cut = path.starts_with('=') ? std::string_view::npos : path.find('/');
    for (auto child = parent.children().rbegin(); child != parent.children().rend(); ++child) {
        // A hidden node takes everything inside it out of the search as well.
        if (!(*child)->isVisible()) continue;
        if (Node* found = findInside(**child, path)) return found;
        if (!answersTo(**child, path.substr(0, cut))) continue;
        if (cut == std::string_view::npos) return *child;
        if (Node* found = findInside(**child, path.substr(cut + 1))) return found;
    }
    return nullptr;
}

void describe(const Node& node, std::size_t depth, std::string& lines) {
    if (!node.isVisible()) return;
    std::string line = node.name().empty() ? "" : node.name() + ' ';
    if (node.tag() != kNoTag) line += format("#%d ", node.tag());
    if (!node.caption().empty()) line += format("\"%s\" ", node.caption());
    if (!line.empty()) {
        const Rect box = node.boxInWindow();
        // The depth grows only when the node gets a line, so the children of an unlisted node are
        // indented as if they belonged to its nearest listed ancestor.
        lines += std::string(2 * depth++, ' ') + line +
                 format("[%.0f %.0f %.0f %.0f]\n", box.x, box.y, box.width, box.height);
    }
    for (const Node* child : node.children()) describe(*child, depth, lines);
}

}  // namespace

// Members are destroyed in reverse order, so the runtime goes first, while the bridge and the log
// it was given still exist, and the temporary folder goes after both.
struct Playtest::State {
    PlaytestOptions options;
    std::optional<TempFolder> tempFolder;
    std::vector<std::string> log;
    /// The driver's own, and those from before a restart.
    std::vector<std::string> faults;
    LoggingBridge bridge;
    GameApp app;
    std::unique_ptr<Window> window;
    std::optional<Runtime> runtime;

    void start(const DateTime& clock) {
        // Captures the state, not the log's contents, so lines from after a restart join those
        // from before it.
        const auto keep = [this](std::string_view line) {
            log.emplace_back(line);
            if (options.printLog) std::cerr << line << '\n';
        };
        runtime.emplace(HostSetup{options.assetFolder, options.saveFolder, options.size, keep, {}, &bridge});
        setClock(clock);
    }

    // Opens the window on the first call and keeps it, so a run that takes no picture needs no way
    // to draw.
    Window& openWindow() {
        std::string error;
        if (!window) window = Window::open({.size = options.size, .offscreen = true}, error);
        if (!window) throw std::runtime_error("cannot draw off screen: " + error);
        return *window;
    }
};

Playtest::Playtest(PlaytestOptions options) : state_(std::make_unique<State>()) {
    if (options.saveFolder.empty()) options.saveFolder = state_->tempFolder.emplace().path();
    if (options.assetFolder.empty()) options.assetFolder = defaultAssetFolder();
    std::error_code ignored;  // The game itself says so when it cannot open its save.
    std::filesystem::create_directories(options.saveFolder, ignored);
    state_->options = std::move(options);
    // Seeding comes before the start, so that random numbers drawn while starting are repeatable
    // too. `restart` does not seed again.
    seedRandom(state_->options.seed);
    state_->start(state_->options.clock);
}

// Defined here because `State` is complete only in this file, and the `unique_ptr` needs that to
// delete it.
Playtest::~Playtest() = default;

void Playtest::launch() {
    state_->app.launch();
    director().endFrame();
}

// Time and faults are read while the old runtime still lives, and handed on to the new one's first
// `takeFaults`. The game itself does not run again until `launch` is called.
void Playtest::restart() {
    const DateTime clock = localTime();
    state_->faults = takeFaults();
    state_->runtime.reset();
    state_->window.reset();
    state_->start(clock);
}

const PlaytestOptions& Playtest::options() const {
    return state_->options;
}

void Playtest::wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) director().step();
}

// Tests before each step and once more after the last, so a condition that already holds costs no
// frame, and `maxFrames` of 0 still tests once.
bool Playtest::waitUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) return true;
        wait(1);
    }
    return condition();
}

Node* Playtest::find(std::string_view name) const {
    return director().runningScene() ? findInside(*director().runningScene(), name) : nullptr;
}

Node* Playtest::target(std::string_view name) {
    Node* node = find(name);
    if (!node) state_->faults.push_back(format("nothing called %s is shown to touch", name));
    return node;
}

bool Playtest::tap(std::string_view name) {
    // `target` records the fault; `tapIfShown` then finds the node again and touches it.
    return target(name) != nullptr && tapIfShown(name);
}

bool Playtest::tapIfShown(std::string_view name) {
    const Node* node = find(name);
    if (node) tap(*node);
    return node != nullptr;
}

void Playtest::tap(const Node& node) {
    tap(node.boxInWindow().center());
}

void Playtest::tap(Vec2 point) {
    down(kTapFinger, point);
    wait(kTapFrames);
    up(kTapFinger);
    wait(1);
}

void Playtest::drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 10;
    constexpr int kStillFrames = 15;
    down(kTapFinger, from);
    for (int done = 1; done <= kMoves; ++done) {
        wait(1);
        // Each move covers a tenth of the way: from x 100 to 200 the finger passes 110, 120 and so
        // on, and the last move lands exactly on `to`.
        move(kTapFinger, from + (to - from) * static_cast<float>(done) / kMoves);
    }
    // The finger rests at the end, so the release does not follow straight on a movement.
    wait(kStillFrames);
    up(kTapFinger);
    wait(1);
}

void Playtest::down(int finger, Vec2 point) {
    input().touchDown(finger, point);
}

void Playtest::move(int finger, Vec2 point) {
    input().touchMove(finger, point);
}

void Playtest::up(int finger) {
    input().touchUp(finger);
}

void Playtest::press(const std::string& key) {
    input().keyDown(key);
    // A key named by a single character also types it; longer key names type nothing.
    if (key.size() == 1) input().typeText(key);
}

void Playtest::release(const std::string& key) {
    input().keyUp(key);
}

void Playtest::hit(const std::string& key) {
    press(key);
    wait(kTapFrames);
    release(key);
    wait(1);
}

int Playtest::draw() {
    const int calls = state_->openWindow().draw();
    // The window is there by now, since `openWindow` either made it or threw.
    state_->window->finish();
    return calls;
}

Bitmap Playtest::picture() {
    // Draws first, so the picture shows the present frame even when `draw` was not called.
    state_->openWindow().draw();
    return state_->window->capture();
}

bool Playtest::shot(const std::string& pngFile) {
    return savePng(picture(), pngFile);
}

std::string Playtest::tree() const {
    std::string lines;
    if (director().runningScene()) describe(*director().runningScene(), 0, lines);
    return lines;
}

const std::vector<std::string>& Playtest::log() const {
    return state_->log;
}

bool Playtest::logged(std::string_view text) const {
    return std::ranges::any_of(
        log(), [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::vector<std::string> Playtest::takeFaults() {
    std::vector<std::string> texts = std::exchange(state_->faults, {});
    // The namespace is spelled out because the member of the same name hides the engine's
    // function. The driver's own faults come first in the list.
    for (Fault& fault : engine::takeFaults()) texts.push_back(std::move(fault.text));
    return texts;
}

int Playtest::exitCode() const {
    return requestedExit().value_or(-1);
}
