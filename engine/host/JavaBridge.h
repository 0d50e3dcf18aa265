/// Static methods of the application that carries the game. On a phone that is Java; a desktop answers
/// itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct JavaMethod {
    std::string className;
    std::string name;
    std::string signature;
};

class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    /// False, or nothing, when there is no such method.
    virtual bool callVoid(const JavaMethod& method, const std::vector<std::string>& arguments) = 0;
    virtual std::optional<int> callInt(const JavaMethod& method) = 0;
};

/// The host's bridge; null when it has none.
JavaBridge* javaBridge();

}  // namespace engine
