/// A new empty folder that goes, with all in it, when this does.
#pragma once

#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    /// Writes a file inside it, making its folders.
    void write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};
