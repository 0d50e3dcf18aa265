/*
 * Turns resource names into full paths and reads whole files. Asset lookups go through
 * `assetPath`, whose empty result for a refused name then fails as a missing file would.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Text.h"
#include "engine/host/Runtime.h"

namespace engine {
namespace fs = std::filesystem;

std::string assetPath(std::string_view resource) {
    const auto pieces = split(resource, '/');
    const bool climbs = std::ranges::find(pieces, "..") != pieces.end();
    // A leading slash leaves the first piece empty. Whole pieces are compared with "..", so a name
    // such as "a..b" passes. A zero byte would cut the path short once it is used as a C string.
    if (pieces.front().empty() || climbs || resource.find('\0') != std::string_view::npos) return {};
    return hostSetup().assetFolder + '/' + std::string(resource);
}

bool assetExists(std::string_view resource) {
    std::error_code error;
    return fs::is_regular_file(assetPath(resource), error);
}

std::optional<std::string> readAsset(std::string_view resource) {
    return readFile(assetPath(resource));
}

std::vector<std::string> listAssets(std::string_view ending) {
    const fs::path root = hostSetup().assetFolder;
    std::vector<std::string> resources;
    std::error_code error;
    // With the error code, a root that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
        std::string name = entry.path().lexically_relative(root).generic_string();
        if (entry.is_regular_file() && name.ends_with(ending)) resources.push_back(std::move(name));
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(resources);
    return resources;
}

std::string siblingAsset(std::string_view resource, std::string_view name) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the folder part is empty.
    return std::string(resource.substr(0, resource.rfind('/') + 1)) + std::string(name);
}

std::string writablePath(std::string_view fileName) {
    return hostSetup().saveFolder + '/' + std::string(fileName);
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that has shrunk since its size was taken fails here, while an empty one yields an
    // empty string.
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace engine
