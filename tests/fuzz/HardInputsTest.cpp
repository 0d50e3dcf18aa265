/*
 * Replays a fixed list of malformed inputs, each paired with the kind of reader it is meant for,
 * through feedReader in one process.
 */
#include <gtest/gtest.h>

#include "tests/fuzz/Readers.h"

namespace {

// Inputs at the edges of what the readers take. Under the sanitizers any misstep ends the test.
const std::vector<std::pair<std::string, std::string>> kHardInputs{
    {"table",
     R"(<T><R ID="1e99" rect="," items="((((1,99999999999999999999" missionId=",,"><Wave><M showSize="1,2,3"/></Wave></R></T>)"},
    {"layout",
     R"(<Layout scale="3e38"><Text text="a b" fontSize="3e38" fit="1e-40" wrap="1e-40" outline="3e38"/></Layout>)"},
    {"layout",
     R"(<Layout><Digits image="BattleUI/num/num.png" cell="-1,0" first="" text="9"/><Scroll size="-5" inner="3e38"/></Layout>)"},
    {"sheet", R"(<Sheet picture="BattleUI/num/num.png"><Frame name="a" rect="3e38,-3e38,3e38,-1"/></Sheet>)"},
    {"skeleton", std::string(100000, '[')},
    {"atlas", R"({"image":"../x","pictures":[[]]})"},
    {"settings", R"(<Settings><Setting value="99999999999"/></Settings>)"},
    {"packed", "2147483647:<1,2147483647,-2147483648><10,-1,2147483647><"},
};

TEST(Readers, SurviveHardInputs) {
    // feedReader answers true whatever the reader makes of the bytes, so the expectation only
    // catches a kind that it does not know. A bad read shows as a crash or a sanitizer report
    // instead.
    for (const auto& [reader, bytes] : kHardInputs) EXPECT_TRUE(feedReader(reader, bytes));
}

}  // namespace
