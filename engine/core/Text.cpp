/*
 * Cuts UTF-8 text into characters, decodes them, splits text at separators and parses numbers. The
 * results of `characters` and `split` are views into the caller's text, which must outlive them.
 * The number readers share `parseWhole`, and `parseFloats` builds on `split` and `parseFloat`.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Gives 0 for an ASCII byte, 1 for a continuation byte, and the sequence length for a lead byte of
// two to four bytes.
int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

// The text must not be empty. A bad lead byte, a cut-off sequence or a wrong continuation gives 1,
// so `characters` moves on by at least one byte each time.
std::size_t firstCharacterLength(std::string_view text) {
    const auto length = static_cast<std::size_t>(leadingOnes(text.front()));
    if (length < 2 || length > 4 || length > text.size()) return 1;
    const auto continues = [](char byte) { return leadingOnes(byte) == 1; };
    return std::ranges::all_of(text.substr(1, length - 1), continues) ? length : 1;
}

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `from_chars` stops at the first character it cannot use, so "12px" is refused here, as is a
    // trailing space. A number out of range sets the error.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> result;
    while (!text.empty()) {
        result.push_back(text.substr(0, firstCharacterLength(text)));
        text.remove_prefix(result.back().size());
    }
    return result;
}

char32_t codePoint(std::string_view character) {
    const auto first = static_cast<unsigned char>(character.front());
    if (character.size() == 1) return first < 0x80 ? first : U'\uFFFD';
    // The mask drops the length bits of the lead byte. For E2 82 AC it is 0x0F, leaving 2; the
    // next bytes add 0x02 and 0x2C, six bits each, which makes 0x20AC.
    char32_t point = first & (0x7Fu >> character.size());
    for (const char byte : character.substr(1))
        point = point << 6 | (static_cast<unsigned char>(byte) & 0x3Fu);
    return point;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t cut = text.find(separator); cut != std::string_view::npos; cut = text.find(separator)) {
        pieces.push_back(text.substr(0, cut));
        text.remove_prefix(cut + 1);
    }
    // The rest is added even when empty, so the result has at least one piece and callers may use
    // `front` and `back`.
    pieces.push_back(text);
    return pieces;
}

std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    const auto number = parseWhole<float>(text);
    // `from_chars` also accepts "inf" and "nan".
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::vector<float> parseFloats(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view piece : split(text, ',')) {
        const auto number = parseFloat(piece);
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace engine
