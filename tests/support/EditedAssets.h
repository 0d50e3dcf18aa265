/// A temporary asset folder that mirrors the built one through links, in which a test may change files.
#pragma once

#include <string>

#include "tools/playtest/TempFolder.h"

class EditedAssets {
public:
    EditedAssets();

    const std::string& folder() const { return folder_.path(); }

    /// The file as it was built, whatever has been written since.
    static std::string original(const std::string& resource);
    void write(const std::string& resource, const std::string& text);
    void remove(const std::string& resource);

private:
    TempFolder folder_;
};
