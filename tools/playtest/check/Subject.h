/// A record under check. It knows where it stands, so a rule only has to say what is wrong.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/Tools/Storage/ItemDB.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"

namespace check {

struct Findings {
    std::vector<std::string> faults;
    /// Files already found wanting: one that a hundred records name is reported for the first.
    std::set<std::string> badFiles;
};

class Subject {
public:
    Subject(Findings& findings, std::string file) : findings_(&findings), place_(std::move(file) + ":") {}
    Subject(Findings& findings, const ConfigTable* table) : Subject(findings, table->path()) {}

    /// A record inside this one: `mission.part("wave", 2)`.
    Subject part(std::string_view kind, int id) const;

    /// Reports the problem unless the condition holds, and returns the condition.
    template <class... Args>
    bool require(bool condition, std::string_view problem, const Args&... arguments) const {
        if (!condition) report(engine::format(problem, arguments...));
        return condition;
    }

    /// Ids must not repeat, since only the first record of an id is ever found.
    void requireDistinct(const std::vector<int>& ids, std::string_view kind) const;
    /// Every number from `first` to `last` must be among the ids.
    void requireAll(const std::vector<int>& ids, int first, int last, std::string_view kind) const;
    /// The ids must be 1, 2, 3 and so on, and at least one: the game stops at a gap.
    void requireNumbered(const std::vector<int>& ids, std::string_view kind) const;

    bool requireFile(const std::string& path) const;
    /// A name as the audio service takes it; an empty one is silence.
    void requireSound(const std::string& name) const;
    /// Reports what the engine found wrong with the files it has just loaded; true when that is nothing.
    bool requireLoaded() const;
    /// Null when the file is missing.
    engine::Node* requireLayout(const std::string& path) const;

    const Item_t* requireItem(int id) const;
    void requireQuality(int quality) const;
    /// Rewards that the bag and the purse can take.
    void requireRewards(const RewardList& rewards) const;
    void requirePanel(int id) const;

private:
    void report(const std::string& problem) const;

    Findings* findings_;
    std::string place_;
};

ConfigManager& config();

template <class Map>
std::vector<int> keysOf(const Map& map) {
    std::vector<int> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

template <class List, class Member>
std::vector<int> idsOf(const List& list, Member id) {
    std::vector<int> ids;
    ids.reserve(list.size());
    for (const auto& record : list) ids.push_back(record.*id);
    return ids;
}

// The rules, by topic.
void checkItems(Findings& findings);
void checkLoot(Findings& findings);
void checkProgress(Findings& findings);
void checkRewards(Findings& findings);
void checkInterface(Findings& findings);
void checkFighters(Findings& findings);
void checkCopies(Findings& findings);
void checkMissions(Findings& findings);
void checkCode(Findings& findings, const std::string& sourceFolder);

}  // namespace check
