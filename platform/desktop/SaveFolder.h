/// Where the desktop keeps the save, and the lock that keeps a second game out of it.
#pragma once

#include <string>

/// In the user's data folder (an absolute XDG_DATA_HOME, else HOME's); empty when there is none.
std::string defaultSaveFolder();

/// Makes the folder if need be and holds it until destroyed, or until the process ends in any way.
class SaveFolderLock {
public:
    explicit SaveFolderLock(const std::string& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    /// Why the folder cannot be used; empty when it can.
    const std::string& error() const { return error_; }

private:
    int descriptor_ = -1;
    std::string error_;
};
