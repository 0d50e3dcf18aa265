/*
 * Converts between bytes and Base64 text in a custom alphabet, and reads config tables in plain or
 * scrambled form.
 */
#include "GameClass/Config/Base64.h"

#include <string_view>

#include "GameManager.h"
#include "engine/core/Files.h"

namespace {

// A character's position is its digit value in both directions, so reordering the alphabet makes
// existing scrambled tables unreadable.
constexpr std::string_view kAlphabet = "HalvenstroWdLgh7OB3cfi9jkm+pqu1wxy5zACDE/FGI0JKM2NPQ4RSTU6VXY8Zb";
static_assert(kAlphabet.size() == 64);

constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr unsigned kDigitMask = 0x3f;

}  // namespace

std::string Base64::decode(const std::string& text) {
    std::string bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char character : text) {
        const size_t digit = kAlphabet.find(character);
        if (digit == std::string_view::npos) break;

        // Bits already written out stay in the upper part and are shifted away in time. Four
        // characters bring 24 bits and yield three bytes; leftover bits at the end are dropped.
        pending = pending << kDigitBits | static_cast<unsigned>(digit);
        pendingBits += kDigitBits;
        if (pendingBits >= kByteBits) {
            pendingBits -= kByteBits;
            bytes += static_cast<char>(pending >> pendingBits);
        }
    }
    return bytes;
}

std::string Base64::encode(const unsigned char* bytes, std::size_t length) {
    std::string text;
    unsigned pending = 0;
    int pendingBits = 0;
    for (std::size_t i = 0; i < length; ++i) {
        pending = pending << kByteBits | bytes[i];
        for (pendingBits += kByteBits; pendingBits >= kDigitBits; pendingBits -= kDigitBits) {
            text += kAlphabet[pending >> (pendingBits - kDigitBits) & kDigitMask];
        }
    }
    // Fills the last digit with zero bits. A single byte leaves 2 bits over, which are shifted
    // left by 4, and two padding signs follow.
    if (pendingBits > 0) text += kAlphabet[pending << (kDigitBits - pendingBits) & kDigitMask];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string Base64Help::xmlDecode(const std::string& path) {
    const std::string scrambled = path + ".miwen";
    if (GameManager::sharedInstance()->useMiwenConfig && engine::assetExists(scrambled)) {
        return Base64::decode(engine::readAsset(scrambled).value_or(""));
    }
    return engine::readAsset(path).value_or("");
}
