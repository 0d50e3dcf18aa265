/*
 * Mirrors the built asset folder with real directories and one link per file, so that a test can
 * replace or remove single files while the built ones stay as they are.
 */
#include "tests/support/EditedAssets.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/host/Options.h"

namespace fs = std::filesystem;

EditedAssets::EditedAssets() {
    const fs::path built = engine::defaultAssetFolder();
    // The iterator names a directory before its contents, so each link's parent already exists.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
        const fs::path mirror = folder() / entry.path().lexically_relative(built);
        if (entry.is_directory()) {
            fs::create_directory(mirror);
        } else {
            fs::create_symlink(entry.path(), mirror);
        }
    }
}

std::string EditedAssets::original(const std::string& resource) {
    return engine::readFile(fs::path(engine::defaultAssetFolder()) / resource).value();
}

void EditedAssets::write(const std::string& resource, const std::string& text) {
    // Writing through the link would change the built file.
    remove(resource);
    folder_.write(resource, text);
}

void EditedAssets::remove(const std::string& resource) {
    // This deletes the link, not its target, and a name that is already gone is no error.
    fs::remove(fs::path(folder()) / resource);
}
