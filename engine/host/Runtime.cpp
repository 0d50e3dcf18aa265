#include "engine/host/Runtime.h"

#include <csignal>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/host/JavaBridge.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

HostSetup setup;
std::optional<int> exitCode;
std::vector<std::function<void()>> cleanUps;

}  // namespace

Runtime::Runtime(HostSetup hostSetup) {
    setup = std::move(hostSetup);
    // A limit on file size would end the process at the write that crosses it, without a word. Ignored, that
    // write fails instead, and the game says why.
    std::signal(SIGXFSZ, SIG_IGN);
    exitCode.reset();
    takeFaults();
    director().setFrameSize(setup.frameSize);
}

Runtime::~Runtime() {
    director().clear();
    Object::freeUnheld();
    // A clean-up may wake a service that has already gone, which then registers again.
    while (!cleanUps.empty()) {
        const auto cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
        Object::freeUnheld();
    }
    director() = {};
    input() = {};
    Object::freeUnheld();
    setup = {};
}

std::optional<int> requestedExit() {
    return exitCode;
}

const HostSetup& hostSetup() {
    return setup;
}

JavaBridge* javaBridge() {
    return setup.javaBridge;
}

void atShutdown(std::function<void()> cleanUp) {
    cleanUps.push_back(std::move(cleanUp));
}

void requestExit(int code) {
    if (!exitCode) exitCode = code;
}

}  // namespace engine
