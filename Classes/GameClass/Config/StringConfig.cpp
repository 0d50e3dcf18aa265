#include "GameClass/Config/StringConfig.h"

#include <tinyxml2.h>

#include "GameClass/Config/Lookup.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace {

constexpr char kStrayPercent = '?';
// Room for "-08.2", but not for a width of a billion characters.
constexpr size_t kLongestFlags = 5;

bool isLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

/// The letters of a text's printf conversions, in order.
std::string conversionsOf(std::string_view pattern) {
    std::string letters;
    for (size_t at = pattern.find('%'); at != std::string_view::npos; at = pattern.find('%', at + 1)) {
        const size_t flags = at + 1;
        at = pattern.find_first_not_of("-+#.0123456789", flags);
        if (at == std::string_view::npos) return letters + kStrayPercent;
        if (pattern[at] == '%' && at == flags) continue;
        letters += isLetter(pattern[at]) && at - flags <= kLongestFlags ? pattern[at] : kStrayPercent;
    }
    return letters;
}

bool takesSameArguments(std::string_view key, std::string_view value) {
    const std::string wanted = conversionsOf(key);
    std::string given = conversionsOf(value);
    // A plain text is never formatted, so it is free to say "50% off".
    if (wanted.empty()) std::erase(given, kStrayPercent);
    return given == wanted;
}

}  // namespace

void StringConfig::readRecord(const Element& element) {
    const char* key = element.Attribute("key");
    const char* value = element.Attribute("value");
    if (!key || !value || texts.contains(key)) return;

    const bool fits = takesSameArguments(key, value);
    texts.emplace(key, fits ? value : key);
    if (!fits) {
        rejectedKeys.emplace_back(key);
        engine::logLine(
            engine::format("%s: the conversions of \"%s\" are not those of its key", path(), value));
    }
}

const char* StringConfig::getString(const char* key) const {
    const std::string* stored = findRecord(texts, std::string_view(key));
    return stored ? stored->c_str() : key;
}
