/// The asset folder, which is only read, and the save folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The full path of a resource; empty when the path is absolute or climbs out of the asset folder.
std::string assetPath(std::string_view resource);
bool assetExists(std::string_view resource);
/// The whole file, or nothing when it cannot be read. Reports nothing.
std::optional<std::string> readAsset(std::string_view resource);
/// Every resource whose name ends in `ending`, sorted.
std::vector<std::string> listAssets(std::string_view ending);
/// The resource `name` in the same folder as `resource`.
std::string siblingAsset(std::string_view resource, std::string_view name);

/// The full path of a file in the save folder.
std::string writablePath(std::string_view fileName);

/// The whole file at a full path.
std::optional<std::string> readFile(const std::string& path);

}  // namespace engine
