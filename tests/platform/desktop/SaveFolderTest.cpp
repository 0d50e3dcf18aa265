/*
 * Checks which folder defaultSaveFolder picks from HOME and XDG_DATA_HOME, and what the lock says
 * when neither is set. The fixture reads both variables before a test body changes them and
 * restores them afterwards, so the tests may set them freely.
 */
#include "platform/desktop/SaveFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

using namespace testing;

namespace {

/// Sets the two variables that choose the folder, and puts them back as they were.
class SaveFolderTest : public Test {
protected:
    ~SaveFolderTest() override {
        put("HOME", home_);
        put("XDG_DATA_HOME", data_);
    }

    // No value unsets the variable, while an empty string sets it to nothing; the cases below need
    // both.
    static void put(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    static std::optional<std::string> read(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    std::optional<std::string> home_ = read("HOME");
    std::optional<std::string> data_ = read("XDG_DATA_HOME");
};

TEST_F(SaveFolderTest, TheDataFolderCountsOnlyWhenItIsAbsolute) {
    struct Case {
        std::optional<std::string> home, data;
        std::string folder;
    };
    // A relative "data" is passed over for .local/share under HOME, as if it were unset. With HOME
    // unset or empty as well, the answer is an empty string.
    const std::vector<Case> cases{
        {"/home/ann", "/data", "/data/halvenstro"},
        {"/home/ann", "data", "/home/ann/.local/share/halvenstro"},
        {"/home/ann", "", "/home/ann/.local/share/halvenstro"},
        {"/home/ann", std::nullopt, "/home/ann/.local/share/halvenstro"},
        {std::nullopt, "data", ""},
        {"", std::nullopt, ""},
    };
    for (const Case& entry : cases) {
        put("HOME", entry.home);
        put("XDG_DATA_HOME", entry.data);
        EXPECT_EQ(defaultSaveFolder(), entry.folder) << "HOME=" << entry.home.value_or("(unset)")
                                                     << " XDG_DATA_HOME=" << entry.data.value_or("(unset)");
    }
}

TEST_F(SaveFolderTest, WithoutAHomeThePlayerIsToldWhatToSet) {
    put("HOME", std::nullopt);
    put("XDG_DATA_HOME", std::nullopt);
    const SaveFolderLock lock(defaultSaveFolder());
    // A pair of empty quotes would mean that the message names the empty folder.
    EXPECT_THAT(lock.error(), AllOf(HasSubstr("HOME"), HasSubstr("--save"), Not(HasSubstr("\"\""))));
}

}  // namespace
