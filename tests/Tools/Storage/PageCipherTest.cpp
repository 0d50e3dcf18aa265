/*
 * Pins the page cipher to fixed outputs, so that a change in its results fails here, and checks
 * that deciphering undoes enciphering and that the key follows from the start of the phrase alone.
 */
#include "GameClass/Tools/Storage/PageCipher.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/Format.h"

namespace {

std::string hex(const void* bytes, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += engine::format("%02x", static_cast<const std::uint8_t*>(bytes)[i]);
    return text;
}

TEST(PageCipher, GivesTheKnownAnswers) {
    std::uint32_t words[2]{};
    EXPECT_EQ(xxtea(words, 2, {}), 0);
    EXPECT_EQ(hex(words, 8), "ab043705808c5d57");
    // Fewer than two words are refused with 1, and the buffer must keep the result of the good
    // call.
    for (const int tooFew : {-1, 0, 1}) EXPECT_EQ(xxtea(words, tooFew, {}), 1);
    EXPECT_EQ(hex(words, 8), "ab043705808c5d57");

    SavePage plain;
    std::iota(plain.begin(), plain.end(), std::uint8_t{0});
    SavePage page = plain;
    encipherPage(page, *DeriveKey("druvek"));
    EXPECT_EQ(hex(page.data(), 16), "ad314205ec9bf900e6a64ce2e1423bf2");
    decipherPage(page, *DeriveKey("druvek"));
    EXPECT_EQ(page, plain);
}

TEST(PageCipher, KeyIsTheFirstSixteenBytesOfThePhrase) {
    // These phrases differ in their 17th byte, which does not count, and the next pair in the
    // 16th, which does.
    EXPECT_EQ(DeriveKey("0123456789abcdefX"), DeriveKey("0123456789abcdefY"));
    EXPECT_NE(DeriveKey("0123456789abcdeX"), DeriveKey("0123456789abcdeY"));
    EXPECT_EQ(DeriveKey(""), std::nullopt);
}

}  // namespace
