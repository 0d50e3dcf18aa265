/// The log, assertion lines and the message box. Nothing here throws or stops the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// As a default argument, the caller's place. (Clang 14, which lints and fuzzes us, has no source_location.)
struct SourcePlace {
    SourcePlace(const char* inFile = __builtin_FILE(), const char* inFunction = __builtin_FUNCTION(),
                int onLine = __builtin_LINE())
        : file(inFile), function(inFunction), line(onLine) {}

    const char* file;
    const char* function;
    int line;
};

void logLine(std::string_view text);

/// Logs "Assert failed: " with the message and the place.
void reportFailedAssertion(std::string_view message, SourcePlace place = {});

/// Reports the message when the condition is false, and returns the condition. Inline, so that the compiler
/// and the linter see what it guards.
inline bool expect(bool condition, std::string_view message, SourcePlace place = {}) {
    if (!condition) reportFailedAssertion(message, place);
    return condition;
}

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
