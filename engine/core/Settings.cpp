/*
 * Holds integers by key in memory and mirrors them to an XML file. The first get or set of a run
 * builds the `Store`, which reads the file; later reads use the map alone, and a set that changes
 * the map rewrites the whole file. Booleans pass through the integer functions as 1 and 0.
 */
#include "engine/core/Settings.h"

#include <unistd.h>

#include <cstdio>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Xml.h"

namespace engine::settings {
namespace {

class Store {
public:
    Store() {
        const auto text = readFile(path_);
        // No file is the normal state of a first run, so it goes unreported.
        if (!text) return;
        tinyxml2::XMLDocument document;
        if (document.Parse(text->c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
            reportBadResource(path_, "malformed; the settings start afresh");
            return;
        }
        for (auto* entry = document.RootElement()->FirstChildElement("Setting"); entry;
             entry = entry->NextSiblingElement("Setting")) {
            // An entry whose value is not a whole number is skipped and the others still load. Of
            // two entries with one key, the later wins.
            if (const auto value = parseInt(attribute(*entry, "value"))) {
                values_[std::string(attribute(*entry, "key"))] = *value;
            }
        }
    }

    int get(const std::string& key, int fallback) const {
        const auto found = values_.find(key);
        return found == values_.end() ? fallback : found->second;
    }

    void set(const std::string& key, int value) {
        const auto [entry, added] = values_.try_emplace(key, value);
        // A new key is written whatever its value; a known key only when its value changes.
        if (!added && entry->second == value) return;
        entry->second = value;
        if (!write()) reportBadResource(path_, "cannot be written");
    }

private:
    void print(std::FILE* file) const {
        tinyxml2::XMLPrinter printer(file);
        printer.OpenElement("Settings");
        for (const auto& [key, value] : values_) {
            printer.OpenElement("Setting");
            printer.PushAttribute("key", key.c_str());
            printer.PushAttribute("value", value);
            printer.CloseElement();
        }
        printer.CloseElement();
    }

    bool write() const {
        // The text goes to a draft that replaces the real file only once it is complete, so a
        // failed write leaves the old settings as they were.
        const std::string draft = path_ + ".new";
        std::FILE* file = std::fopen(draft.c_str(), "wb");
        if (!file) return false;
        print(file);
        // The data must reach the disk before the rename, or a power cut could leave the new name
        // on an incomplete file.
        const bool whole = std::fflush(file) == 0 && !std::ferror(file) && fsync(fileno(file)) == 0;
        // `fclose` stands first so that the file is closed even when the draft is not whole.
        if (std::fclose(file) == 0 && whole && std::rename(draft.c_str(), path_.c_str()) == 0) return true;
        std::remove(draft.c_str());
        return false;
    }

    std::string path_ = writablePath("settings.xml");
    std::map<std::string, int> values_;
};

}  // namespace

bool getBool(const std::string& key, bool fallback) {
    return getInt(key, fallback ? 1 : 0) != 0;
}

int getInt(const std::string& key, int fallback) {
    return perRun<Store>().get(key, fallback);
}

void setBool(const std::string& key, bool value) {
    setInt(key, value ? 1 : 0);
}

void setInt(const std::string& key, int value) {
    perRun<Store>().set(key, value);
}

}  // namespace engine::settings
