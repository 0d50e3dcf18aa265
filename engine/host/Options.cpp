/*
 * Parses the leading options of a command line and finds the asset folder. Each `Option` carries a
 * function that stores its value in a variable of the caller, held by reference, so that variable
 * must outlive the option. `takeOptions` matches names, fetches values and lets that function
 * accept or refuse them.
 */
#include "engine/host/Options.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Format.h"
#include "engine/core/Text.h"

namespace engine {

Option folderOption(std::string name, std::string& folder) {
    return {std::move(name), "DIR",
            [&folder](const std::string& value) { return !(folder = value).empty(); }};
}

Option sizeOption(Size& size) {
    return {"--size", "WxH", [&size](const std::string& value) {
                constexpr int kShortestSide = 160;
                constexpr int kLongestSide = 8192;
                const auto sides = split(value, 'x');
                // "1136x640" gives two sides. "800" gives one piece that is both front and back,
                // so the count is checked below. A side that is not a number becomes 0 and fails
                // the minimum. `size` is overwritten even when the value is refused.
                const int width = parseInt(sides.front()).value_or(0);
                const int height = parseInt(sides.back()).value_or(0);
                size = {width, height};
                return sides.size() == 2 && std::min(width, height) >= kShortestSide &&
                       std::max(width, height) <= kLongestSide;
            }};
}

Option flagOption(std::string name, bool& flag) {
    // The assignment is also the result, so a flag is never refused.
    return {std::move(name), "", [&flag](const std::string&) { return flag = true; }};
}

std::optional<std::string> takeOptions(std::vector<std::string>& arguments,
                                       const std::vector<Option>& options) {
    const auto takeFirst = [&arguments] {
        std::string first = std::move(arguments.front());
        arguments.erase(arguments.begin());
        return first;
    };
    // Stops at the first argument without a dash and leaves it and the rest to the caller.
    while (!arguments.empty() && arguments.front().starts_with('-')) {
        const std::string name = takeFirst();
        const auto option = std::ranges::find(options, name, &Option::name);
        if (option == options.end()) return "unknown option " + name;
        // The next argument is the value even if it starts with a dash. With none left the value
        // is empty, and the option itself decides whether that will do.
        const std::string value = option->valueName.empty() || arguments.empty() ? "" : takeFirst();
        if (!option->take(value)) return format("%s needs %s, not \"%s\"", name, option->valueName, value);
    }
    return std::nullopt;
}

std::string describeOptions(const std::vector<Option>& options) {
    std::string text;
    for (const Option& option : options) {
        text += format("%s[%s%s%s]", text.empty() ? "" : " ", option.name,
                       option.valueName.empty() ? "" : " ", option.valueName);
    }
    return text;
}

std::string defaultAssetFolder() {
    // SDL allocates this path and the caller must free it. When SDL has none, the result is
    // "assets" relative to the working directory.
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    return std::string(base ? base.get() : "") + "assets";
}

std::optional<std::string> checkAssetFolder(const std::string& folder) {
    std::error_code error;
    // With the error code a failed lookup does not throw; it counts as no folder.
    if (std::filesystem::is_directory(folder, error)) return std::nullopt;
    return "there is no asset folder " + folder;
}

}  // namespace engine
