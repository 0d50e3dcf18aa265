/// The game's calls to its carrier as real JNI calls, for a host that runs inside a Java application.
#pragma once

#include <jni.h>

#include "engine/host/JavaBridge.h"

class JniBridge : public engine::JavaBridge {
public:
    /// The game's thread must be attached to the machine.
    explicit JniBridge(JavaVM& machine) : machine_(machine) {}

    bool callVoid(const engine::JavaMethod& method, const std::vector<std::string>& arguments) override;
    std::optional<int> callInt(const engine::JavaMethod& method) override;

private:
    JavaVM& machine_;
};
