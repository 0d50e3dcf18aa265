/*
 * Pins down the low-level readers that turn configuration text into numbers, reward lists and ID
 * lists, and the Base64 pair that packs files. They work on plain strings, so no game is started.
 * Each test runs a table of inputs, many of them malformed, because the readers return a value for
 * bad text instead of reporting an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <climits>

#include "GameClass/Config/Base64.h"
#include "GameClass/Config/CopyConfig.h"
#include "GameClass/Config/ItemData.h"
#include "GameClass/Config/Numbers.h"

namespace {

TEST(ConfigNumbers, TheTwoReadingsTakeTheLeadingNumberAndSaturate) {
    const struct {
        std::string text;
        int digits;
        int number;
        float real;
    } cases[] = {
        {"", 0, 0, 0},
        {"abc", 0, 0, 0},
        {"12abc", 12, 12, 12},
        {" \t+7 3", 7, 7, 7},
        {"2.9", 2, 2, 2.9f},
        {"-1.5", -1, -1, -1.5f},
        {".5", 0, 0, 0.5f},
        {"1e3", 1, 1000, 1000},
        {"1e", 1, 1, 1},
        {"10,20", 10, 10, 10},
        {"--3", 0, 0, 0},
        {"+-3", 0, 0, 0},
        {"0x10", 0, 0, 0},
        {"nan", 0, 0, 0},
        {"inf", 0, 0, 0},
        {"16777217", 16777217, 16777217, 16777216},
        {"2147483648", INT_MAX, INT_MAX, 2147483648.0f},
        {"-1e999", -1, INT_MIN, -FLT_MAX},
        {"1e-999", 1, 0, 0},
        {std::string(400, '9'), INT_MAX, INT_MAX, FLT_MAX},
        {"0." + std::string(400, '0') + "1", 0, 0, 0},
    };
    for (const auto& [text, digits, number, real] : cases) {
        // Adds the input to any failure message from the three checks below.
        SCOPED_TRACE(text);
        EXPECT_EQ(leadingDigits(text), digits);
        EXPECT_EQ(leadingNumber(text), number);
        EXPECT_EQ(leadingFloat(text), real);
    }
}

TEST(ConfigRewards, EveryClosedGroupIsAppended) {
    using Tuples = std::vector<std::array<int, 4>>;
    const std::pair<std::string, Tuples> cases[] = {
        {"", {}},
        {"()", {}},
        {"(5)", {{5, 0, 0, 0}}},
        {"(1,,3)", {{1, 0, 3, 0}}},
        {"(1,2,)", {{1, 2, 0, 0}}},
        {"( 7 , 3 )", {{7, 3, 0, 0}}},
        {"(3,1.9,-1,10,99)", {{3, 1, -1, 10}}},
        {") (1,500), and (50,2)", {{1, 500, 0, 0}, {50, 2, 0, 0}}},
        {"(1,500)(50,2", {{1, 500, 0, 0}}},
        {"(1," + std::string(1000, '7') + ")(2)", {{1, INT_MAX, 0, 0}, {2, 0, 0, 0}}},
    };
    for (const auto& [text, expected] : cases) {
        // The list starts with one entry, and the comparison begins at index 1, so the function
        // must append and not clear what is there.
        RewardList list(1);
        // Missing numbers become 0 and a fifth one is ignored: (3,1.9,-1,10,99) gives 3, 1, -1,
        // 10. An empty pair of brackets adds nothing, and neither does a group that is never
        // closed.
        splitString(text, list);
        Tuples added;
        for (size_t i = 1; i < list.size(); ++i) {
            added.push_back({list[i].itemId, list[i].count, list[i].quality, list[i].level});
            EXPECT_FALSE(list[i].hasPosition());
        }
        EXPECT_EQ(added, expected) << text;
    }
}

// A separator ends a token only from its second character on. In "1,,2" the second token therefore
// begins with a comma and reads as ",2", which has no leading number and gives 0.
TEST(ConfigIdLists, ATokenAlwaysHoldsItsFirstCharacter) {
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"", {}},         {"1001,1002,1003", {1001, 1002, 1003}}, {"7,", {7}},
        {"1,,2", {1, 0}}, {"x,123456789012345", {0, INT_MAX}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<int> ids;
        splitStrToId(text, ids);
        EXPECT_EQ(ids, expected) << text;
    }
}

std::string encoded(const std::string& bytes) {
    return Base64::encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

TEST(ConfigBase64, EveryByteSurvivesAtEveryLength) {
    std::string bytes;
    for (int value = 0; value < 256; ++value) {
        // 37 is odd, so its multiples run through the 256 byte values without repeating. The
        // growing string covers lengths 1 to 256 and thus each remainder of a division by three.
        bytes += static_cast<char>(value * 37);
        const std::string text = encoded(bytes);
        // Each started group of three bytes takes four characters: 1 byte gives 4, and 4 bytes
        // give 8.
        ASSERT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
        ASSERT_EQ(Base64::decode(text), bytes);
    }
    // Digits 0, 1, 2, 3: tables already shipped depend on the alphabet and the bit order.
    EXPECT_EQ(Base64::decode("Halv"), std::string("\x00\x10\x83", 3));
}

TEST(ConfigBase64, DecodingStopsAtTheFirstForeignCharacter) {
    // Two bytes don't fill a group, so the first text ends in padding. That ends the decoding, and
    // the second text is ignored.
    EXPECT_EQ(Base64::decode(encoded("ab") + encoded("cde")), "ab");
    EXPECT_EQ(Base64::decode(encoded("abc") + "\n" + encoded("def")), "abc");
    // The zero is added as a real character of the string. A lone character after a full group, as
    // in the next check, holds too few bits for a byte and adds nothing.
    EXPECT_EQ(Base64::decode(encoded("abc") + '\0' + encoded("def")), "abc");
    EXPECT_EQ(Base64::decode(encoded("abc") + "Z"), "abc");
}

}  // namespace
