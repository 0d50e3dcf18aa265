/// The desktop's own answers to the three calls that a phone's Java side would take.
#pragma once

#include "engine/host/JavaBridge.h"

class DesktopBridge : public engine::JavaBridge {
public:
    bool callVoid(const engine::JavaMethod& method, const std::vector<std::string>& arguments) override;
    std::optional<int> callInt(const engine::JavaMethod& method) override;
};
