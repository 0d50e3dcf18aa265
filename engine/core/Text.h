/// Small readers of text that behave the same in every locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The characters of a UTF-8 text, each as its bytes. A malformed byte is a character of its own.
std::vector<std::string_view> characters(std::string_view text);
/// The code point of one of those; U+FFFD for a malformed one.
char32_t codePoint(std::string_view character);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The number that is the whole text, if it is one and is finite.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
/// Comma-separated numbers; empty when any is not a number.
std::vector<float> parseFloats(std::string_view text);

}  // namespace engine
