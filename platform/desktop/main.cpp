// The game in a desktop window.
#include <cctype>
#include <iostream>
#include <random>

#include "GameApp.h"
#include "engine/audio/Audio.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/host/Options.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "platform/desktop/DesktopBridge.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/SaveFolder.h"

using namespace engine;

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr const char* kIncomplete =
    "the game is incomplete: build it again with ./play.sh, or choose the folder with --assets DIR";

/// "a; b" as a box shows it: "A." and "B." on lines of their own.
std::string asSentences(const std::string& reason) {
    std::string text;
    for (std::size_t from = 0;;) {
        // For the last part find gives npos, and substr cuts the length to what is left. With "a;
        // b" the first part runs from 0 to 1 and the next starts at 3.
        const std::size_t end = reason.find("; ", from);
        std::string sentence = reason.substr(from, end - from) + '.';
        // The full stop is added first, so front() exists even for an empty part. The cast is
        // needed because toupper is undefined for negative values.
        sentence.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence.front())));
        text += (text.empty() ? "" : "\n") + sentence;
        if (end == std::string::npos) return text;
        from = end + 2;
    }
}

/// A mistake on the command line, told on the command line.
int refuseUsage(const std::string& reason) {
    std::cerr << "halvenstro: " << reason << '\n';
    return kBadUsage;
}

/// What keeps the game from starting is also shown in a box: a player who started it from a launcher sees
/// no stderr.
int refuse(const std::string& reason, int code) {
    std::cerr << "halvenstro: " << reason << '\n';
    Window::showMessageAlone(asSentences(reason), "Halvenstro");
    return code;
}

int play(HostSetup setup, Window& window) {
    // Locals are destroyed in reverse order: the app first, then the runtime, and last the bridge,
    // to which the setup holds a bare pointer.
    DesktopBridge bridge;
    setup.javaBridge = &bridge;
    setup.log = [](std::string_view line) { std::cerr << line << '\n'; };
    // Holds the window by reference, so the window must outlive the runtime; it does, as main owns
    // it.
    setup.messageBox = [&window](const std::string& text, const std::string& title) {
        window.showMessage(text, title);
    };
    const Runtime runtime(std::move(setup));
    seedRandom(std::random_device()());
    if (!audio::openDevice()) logLine("There is no sound device; the game runs silent.");

    GameApp app;
    // A launch that fails may have asked for an exit code of its own, which then wins over 1.
    if (!app.launch()) return requestedExit().value_or(kFailed);
    return runMainLoop(app, window);
}

}  // namespace

int main(int count, char** words) {
    // The defaults go in first; an option on the command line replaces its own field only.
    HostSetup setup{.assetFolder = defaultAssetFolder(), .saveFolder = defaultSaveFolder()};
    bool fullscreen = false;
    const std::vector options{sizeOption(setup.frameSize), flagOption("--fullscreen", fullscreen),
                              folderOption("--save", setup.saveFolder),
                              folderOption("--assets", setup.assetFolder)};
    std::vector<std::string> arguments(words + 1, words + count);
    auto fault = takeOptions(arguments, options);
    // What takeOptions leaves in the list is no option of the game; the first such word is named.
    if (!fault && !arguments.empty()) fault = "unknown option " + arguments.front();
    if (fault) return refuseUsage(*fault + "; usage: halvenstro " + describeOptions(options));
    // Checked before the lock, which creates the save folder, so an incomplete game leaves no
    // folder behind.
    if (const auto missing = checkAssetFolder(setup.assetFolder)) {
        return refuse(*missing + "; " + kIncomplete, kBadUsage);
    }

    // Lives until main returns. As the window is declared later, it closes before the folder is
    // given up.
    const SaveFolderLock lock(setup.saveFolder);
    if (!lock.error().empty()) return refuse(lock.error(), kFailed);

    std::string error;
    const auto window = Window::open({"Halvenstro", setup.frameSize, fullscreen}, error);
    if (!window)
        return refuse("cannot open a window: " + error + "; build/playtest runs the game without one",
                      kFailed);
    // A full-screen window may differ in size from the one asked for, so the real size must be
    // stored before the setup is moved away.
    if (fullscreen) setup.frameSize = window->size();
    return play(std::move(setup), *window);
}
