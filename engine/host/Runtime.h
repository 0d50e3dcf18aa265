/// One run of the engine, as a host sets it up.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

class JavaBridge;

/// What the game gives the host to call.
class Application {
public:
    virtual ~Application() = default;
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

struct HostSetup {
    std::string assetFolder;
    std::string saveFolder;
    Size frameSize{1136, 640};
    /// Either may be empty.
    std::function<void(std::string_view line)> log;
    std::function<void(const std::string& text, const std::string& title)> messageBox;
    JavaBridge* javaBridge = nullptr;
};

/// The engine works while one of these exists; its end takes down the scenes and everything `atShutdown`.
class Runtime {
public:
    explicit Runtime(HostSetup setup);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
};

/// The present run's setup; all empty when there is none.
const HostSetup& hostSetup();

}  // namespace engine
