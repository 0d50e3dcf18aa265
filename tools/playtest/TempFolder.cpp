/*
 * Ties a folder on disk to the life of an object.
 */
#include "tools/playtest/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "halvenstro-XXXXXX") {
    // `mkdtemp` replaces the six X in place, so `path_` then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder like " + path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code keeps the destructor from throwing.
    fs::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
    const fs::path file = fs::path(path_) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}
