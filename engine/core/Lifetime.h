/// The end of a run.
#pragma once

#include <functional>
#include <optional>

namespace engine {

/// Runs `cleanUp` when the engine shuts down: after the scenes are gone, the latest registered first.
/// Whatever lives for a whole run registers here, so that one process can run the game many times.
void atShutdown(std::function<void()> cleanUp);

/// Asks the host to end the program after this frame.
void requestExit(int code);
/// The code of the first such request, if there has been one.
std::optional<int> requestedExit();

/// The run's one `T`, made on first use and destroyed at shutdown.
template <class T>
T& perRun() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        atShutdown([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace engine
