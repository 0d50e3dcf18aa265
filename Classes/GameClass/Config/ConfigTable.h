/// What all configuration tables share: one XML file whose root's children are the records.
#pragma once

#include <string>

namespace tinyxml2 {
class XMLElement;
}

class ConfigTable {
public:
    using Element = tinyxml2::XMLElement;

    virtual ~ConfigTable() = default;
    ConfigTable(const ConfigTable&) = delete;
    ConfigTable& operator=(const ConfigTable&) = delete;

    /// Reads the table's file. A missing or malformed file is logged, adds nothing and gives false.
    bool loadFromFile();
    bool loadFromText(const std::string& xml);

    const char* path() const { return path_; }
    /// Why the last load failed; empty after a good one.
    const std::string& error() const { return error_; }

protected:
    explicit ConfigTable(const char* path) : path_(path) {}

private:
    virtual void readRecord(const Element& element) = 0;
    /// Runs after the last record, for tables that keep an index.
    virtual void finish() {}

    const char* path_;
    std::string error_;
};
