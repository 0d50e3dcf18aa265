/*
 * Turns the pass phrase into a key and enciphers or deciphers whole pages in place. Both page
 * calls go through one helper to `xxtea`, where the sign of the word count picks the direction.
 * The result is not checked here, so a page deciphered under another key comes out as noise and no
 * error is returned.
 */
#include "GameClass/Tools/Storage/PageCipher.h"

#include <algorithm>
#include <bit>

const char* const kSaveDbPassPhrase = HALVENSTRO_SAVE_PASS_PHRASE;

namespace {

static_assert(std::endian::native == std::endian::little, "Keys and pages are read as little-endian words");

constexpr std::uint32_t kDelta = 0x9E3779B9;
constexpr char kKeyFiller = 0x5A;
constexpr int kPageWords = kSavePageSize / 4;

std::uint32_t cyclesFor(int n) {
    // Fewer words get more cycles: 2 words take 32, the 256 of a page take 6.
    return 6 + 52 / n;
}

/// What word `p` of `n` changes by, given its two neighbours on the ring.
std::uint32_t mix(const std::uint32_t* words, int n, int p, std::uint32_t sum, const CipherKey& key) {
    const std::uint32_t z = words[p == 0 ? n - 1 : p - 1];
    const std::uint32_t y = words[p == n - 1 ? 0 : p + 1];
    const std::uint32_t keyWord = key[(p & 3) ^ ((sum >> 2) & 3)];
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (keyWord ^ z));
}

void encipher(std::uint32_t* words, int n, const CipherKey& key) {
    for (std::uint32_t cycle = 1; cycle <= cyclesFor(n); ++cycle) {
        for (int p = 0; p < n; ++p) words[p] += mix(words, n, p, cycle * kDelta, key);
    }
}

void decipher(std::uint32_t* words, int n, const CipherKey& key) {
    for (std::uint32_t cycle = cyclesFor(n); cycle > 0; --cycle) {
        // Takes cycles and words in the reverse order, so that each word meets the same neighbours
        // as when it was enciphered.
        for (int p = n - 1; p >= 0; --p) words[p] -= mix(words, n, p, cycle * kDelta, key);
    }
}

void transformPage(SavePage& page, int n, const CipherKey& key) {
    auto words = std::bit_cast<std::array<std::uint32_t, kPageWords>>(page);
    xxtea(words.data(), n, key);
    page = std::bit_cast<SavePage>(words);
}

}  // namespace

std::optional<CipherKey> DeriveKey(std::string_view phrase) {
    if (phrase.empty()) return std::nullopt;
    std::array<char, sizeof(CipherKey)> bytes;
    // The phrase "abc" gives its three bytes and thirteen fillers; bytes past the sixteenth do not
    // change the key.
    bytes.fill(kKeyFiller);
    std::ranges::copy(phrase.substr(0, bytes.size()), bytes.begin());
    return std::bit_cast<CipherKey>(bytes);
}

int xxtea(std::uint32_t* words, int n, const CipherKey& key) {
    // Zero would divide by zero in `cyclesFor`, and a single word would be its own neighbour.
    if (n >= -1 && n <= 1) return 1;
    if (n > 0) {
        encipher(words, n, key);
    } else {
        decipher(words, -n, key);
    }
    return 0;
}

void encipherPage(SavePage& page, const CipherKey& key) {
    transformPage(page, kPageWords, key);
}

void decipherPage(SavePage& page, const CipherKey& key) {
    transformPage(page, -kPageWords, key);
}
