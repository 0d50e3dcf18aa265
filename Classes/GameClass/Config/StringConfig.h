/// The interface's texts by key. A key without an entry is its own text.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameClass/Config/ConfigTable.h"

class StringConfig : public ConfigTable {
public:
    StringConfig() : ConfigTable("config/StringConfig.xml") {}

    /// The stored text, or the very pointer passed in.
    const char* getString(const char* key) const;

    std::map<std::string, std::string, std::less<>> texts;
    /// Keys whose entry was dropped because its printf conversions are not the key's.
    std::vector<std::string> rejectedKeys;

private:
    void readRecord(const Element& element) override;
};
