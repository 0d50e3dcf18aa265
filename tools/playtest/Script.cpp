// `playtest script`: one instruction a line; a line that starts with # is a comment.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Panels.h"
#include "tools/playtest/Playtest.h"

using namespace engine;

namespace {

/// What follows an instruction's name.
struct Words {
    // Blanks inside it are kept, so a node's text of several words stays whole.
    std::string text;
    /// The same as whole numbers; empty unless it is nothing else.
    std::vector<int> numbers;

    // Does not check the length; `fits` has done so before an instruction runs. In "down 0 300
    // 200" the point starts at 1 and is (300, 200).
    Vec2 point(std::size_t first) const { return {numbers[first], numbers[first + 1]}; }
};

bool goToCopy(Playtest& game, const std::vector<int>& place) {
    skipIntroductions();
    return enterCopy(game, ConfigManager::sharedInstance()->getCopy(place[0], place[1], place[2]));
}

// Negative, so it can never equal a number of words.
constexpr int kText = -1;

// One row of the table below. A name may have several rows, and the first that fits is taken: "tap
// 300 200" is a point, "tap =Sell" a node.
struct Instruction {
    std::string_view name;
    /// How many numbers it takes, or `kText`.
    int numbers;
    /// How many of them, from the first, count something and so cannot be negative. A point's can be.
    int counts;
    // A plain function pointer, so the rows' lambdas can capture nothing. False ends the script.
    bool (*run)(Playtest&, const Words&);
};

// Tells whether the words suit this row. "wait -1" does not fit, because its number is a count.
// "tap 5" misses the row for points, which wants two numbers, and fits the one for text, so 5 is
// then a node's name.
bool fits(const Instruction& instruction, const Words& words) {
    if (instruction.numbers == kText) return !words.text.empty();
    // Words that are not all numbers leave `numbers` empty, which alone would look like no words
    // at all. This refuses "tree now" while "tree" fits.
    const bool numbersOnly = words.text.empty() || !words.numbers.empty();
    // The length is compared first, because `begin() + counts` would run past the end of a shorter
    // list.
    return numbersOnly && instruction.numbers == std::ssize(words.numbers) &&
           std::all_of(words.numbers.begin(), words.numbers.begin() + instruction.counts,
                       [](int number) { return number >= 0; });
}

/// "(1,500)(50,2)": item ids, each with a count.
bool isRewardList(const std::string& text) {
    // Static, so the expression is built once. The whole text has to match: a blank between two
    // pairs is refused.
    static const std::regex kRewards(R"((\(\d+,\d+\))+)");
    return std::regex_match(text, kRewards);
}

bool grant(Playtest& /*game*/, const Words& in) {
    // Tested here so that only well-formed text reaches `splitString`.
    if (!isRewardList(in.text))
        return fail("grant takes an item id and a count in each (), as in (1,500)(50,2)");
    RewardList rewards;
    splitString(in.text, rewards);
    return addCommonItems(rewards, false);
}

// clang-format off
constexpr Instruction kInstructions[] = {
    {"wait", 1, 1, [](Playtest& game, const Words& in) { return game.wait(in.numbers[0]), true; }},
    {"tap", 2, 0, [](Playtest& game, const Words& in) { return game.tap(in.point(0)), true; }},
    {"tap", kText, 0, [](Playtest& game, const Words& in) { return game.tap(in.text); }},
    {"down", 3, 1, [](Playtest& game, const Words& in) { return game.down(in.numbers[0], in.point(1)), true; }},
    {"move", 3, 1, [](Playtest& game, const Words& in) { return game.move(in.numbers[0], in.point(1)), true; }},
    {"up", 1, 1, [](Playtest& game, const Words& in) { return game.up(in.numbers[0]), true; }},
    {"press", kText, 0, [](Playtest& game, const Words& in) { return game.press(in.text), true; }},
    {"release", kText, 0, [](Playtest& game, const Words& in) { return game.release(in.text), true; }},
    {"shot", kText, 0, [](Playtest& game, const Words& in) { return game.shot(in.text); }},
    {"tree", 0, 0, [](Playtest& game, const Words&) { return (std::cout << game.tree()).good(); }},
    {"grant", kText, 0, grant},
    {"exp", 1, 1, [](Playtest&, const Words& in) { return UserDBData::sharedInstance()->addExp(in.numbers[0]), true; }},
    {"copy", 3, 3, [](Playtest& game, const Words& in) { return goToCopy(game, in.numbers); }},
    {"panel", 2, 2, [](Playtest& game, const Words& in) { return openPanel(game, in.numbers[0], in.numbers[1]); }},
};
// clang-format on

Words readWords(std::istream& line) {
    Words words;
    // Drops the blanks after the name. When nothing follows, the read fails and the text stays
    // empty.
    std::getline(line >> std::ws, words.text);
    for (const std::string_view word : split(words.text, ' ')) {
        const auto number = parseInt(word);
        // A single word that is no number discards those read before it, so "300 200 x" counts as
        // text only.
        if (!number) return {words.text, {}};
        words.numbers.push_back(*number);
    }
    return words;
}

// Runs the lines in order and stops at the first that cannot be read or fails; what earlier lines
// did stays done.
bool runLines(Playtest& game, std::istream& lines) {
    std::string text;
    // Blank lines and comments are counted too, so the number in a message is the line's place in
    // the script.
    for (int number = 1; std::getline(lines, text); ++number) {
        std::istringstream line(text);
        std::string name;
        // Reading the name skips leading blanks, so an indented comment is also passed over.
        if (!(line >> name) || name.starts_with('#')) continue;
        const Words words = readWords(line);
        // Takes the first match in table order, so among rows of one name the stricter has to
        // stand before the one for text.
        const Instruction* instruction = std::ranges::find_if(
            kInstructions,
            [&](const Instruction& candidate) { return candidate.name == name && fits(candidate, words); });
        if (instruction == std::end(kInstructions))
            return fail(format("line %d: cannot read \"%s\"", number, text));
        if (!instruction->run(game, words)) return fail(format("line %d: \"%s\" failed", number, text));
    }
    return true;
}

}  // namespace

bool runScript(Playtest& game, const Arguments& arguments) {
    if (arguments.size() != 1) throw BadArguments("script needs a file, or - for standard input");
    std::ifstream file;
    // For "-" the stream stays unopened, which is not a failed state, so it passes the test below;
    // `is_open` then selects standard input.
    if (arguments[0] != "-") file.open(arguments[0]);
    std::error_code ignored;  // A folder opens as a file that holds nothing.
    if (!file || std::filesystem::is_directory(arguments[0], ignored))
        throw BadArguments("cannot read " + arguments[0]);
    // Launches only once the script is known to be readable.
    game.launch();
    // A game that has already asked to end during the launch gets no instructions, and the answer
    // is false.
    return game.exitCode() < 0 && runLines(game, file.is_open() ? file : std::cin);
}
