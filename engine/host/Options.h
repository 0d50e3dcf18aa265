/// What the command lines of the hosts have in common.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct Option {
    std::string name;
    /// What its value looks like, as in "WxH"; empty when it takes none.
    std::string valueName;
    /// False refuses the value.
    std::function<bool(const std::string& value)> take;
};

Option folderOption(std::string name, std::string& folder);
Option sizeOption(Size& size);
Option flagOption(std::string name, bool& flag);

/// Takes the leading options off the arguments. Returns what is wrong, if anything is.
std::optional<std::string> takeOptions(std::vector<std::string>& arguments,
                                       const std::vector<Option>& options);
/// "[--size WxH] [--fullscreen]"
std::string describeOptions(const std::vector<Option>& options);

/// "assets" beside the program.
std::string defaultAssetFolder();
/// What is wrong with an asset folder, if anything is.
std::optional<std::string> checkAssetFolder(const std::string& folder);

}  // namespace engine
