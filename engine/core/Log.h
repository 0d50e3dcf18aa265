/// The log, assertion lines and the message box. Nothing here throws or stops the game.
#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

void logLine(std::string_view text);

/// When the condition is false, logs "Assert failed: " with the message and the place. Returns the condition.
bool expect(bool condition, std::string_view message,
            std::source_location place = std::source_location::current());

/// Logs that a file is missing or malformed; the same report is logged only once.
void reportBadResource(std::string_view path, std::string_view reason);

/// The host's modal box.
void showMessageBox(std::string_view text, std::string_view title);

/// Something that should not happen in a sound game. Tools and tests fail on these.
struct Fault {
    enum class Kind { Assertion, Resource, MessageBox };
    Kind kind;
    std::string text;
};

/// The faults since the last call.
std::vector<Fault> takeFaults();

}  // namespace engine
