/// The owner of all static game data. Every table is loaded on first use, and records keep their
/// addresses for the whole run. Lookups give null for an unknown id.
#pragma once

#include <string>
#include <vector>

#include "GameClass/Config/ArrowConfig.h"
#include "GameClass/Config/BlackMarketConfig.h"
#include "GameClass/Config/CopyConfig.h"
#include "GameClass/Config/DropConfig.h"
#include "GameClass/Config/GambleConfig.h"
#include "GameClass/Config/ItemConfig.h"
#include "GameClass/Config/LevelConfig.h"
#include "GameClass/Config/Lookup.h"
#include "GameClass/Config/MissionConfig.h"
#include "GameClass/Config/MonsterConfig.h"
#include "GameClass/Config/PanelConfig.h"
#include "GameClass/Config/PersonConfig.h"
#include "GameClass/Config/PetTips.h"
#include "GameClass/Config/PointConfig.h"
#include "GameClass/Config/SkillConfig.h"
#include "GameClass/Config/StrengtheningConfig.h"
#include "GameClass/Config/StringConfig.h"
#include "GameClass/Config/TutorialConfig.h"

// Holds the tables as plain members and passes lookups on to them. Pointers it gives out point
// into those tables, so they belong to the manager and callers must not delete them.
class ConfigManager {
public:
    // The first call loads all the tables before it returns, so it costs far more than later ones.
    static ConfigManager* sharedInstance();
    // Destroys the tables with the manager; records and tables fetched earlier must not be used
    // afterwards.
    static void purgeInstance();

    const Person_t* getPersonConfigByID(int id) const { return findByID(persons_.persons, id); }
    // Unlike most record lookups here, this one gives a writable record. A change to it is seen by
    // everyone who looks up the same mission until the manager is purged.
    Mission_t* getMissionConfigByID(int id) { return findByID(missions_.missions, id); }
    const Monster_t* getMonsterConfigByID(int id) const { return findByID(monsters_.monsters, id); }
    const Arrow_t* getArrowConfigByID(int id) const { return findByID(arrows_.arrows, id); }
    const Item_t* getItemConfigByID(int id) const { return findByID(items_.items, id); }
    const Panel_t* getPanelConfigByID(int id) const { return findRecord(panels_.panels, id); }

    // The entry to the nested tables: a difficulty holds chapters, and a chapter holds copies.
    Difficult_t* getDiffiCultConfigByID(int id) { return findRecord(copies_.difficulties, id); }
    Chapter_t* getChapterConfig(int difficulty, int chapter);
    // The number is looked up within its chapter, so all three values are needed to name a copy.
    Copy_t* getCopy(int difficulty, int chapter, int number);

    int getLevelByExp(int exp) const { return levels_.getLevelByExp(exp); }
    int getExpByLV(int level) const { return levels_.getExpByLV(level); }

    // The skill and its level together pick the record; a skill's ID alone is not enough.
    const SkillLevel_t* getSkillConfigByID(int skillId, int level) const {
        return skills_.findLevel(skillId, level);
    }
    // The vector is the caller's own, but the skills in it are still the table's records.
    std::vector<Skill_t*> getSkillConfigByRoleID(int roleId) { return skills_.skillsOf(roleId); }

    /// See also `localized` in Localized.h.
    const char* getString(const char* key) const { return strings_.getString(key); }

    // Whole tables. They are writable so that a test can add or change records.
    PersonConfig* getPersonConfig() { return &persons_; }
    MissionConfig* getMissionConfig() { return &missions_; }
    MonsterConfig* getMonsterConfig() { return &monsters_; }
    ArrowConfig* getArrowConfig() { return &arrows_; }
    ItemConfig* getItemConfig() { return &items_; }
    LevelConfig* getLevelConfig() { return &levels_; }
    PanelConfig* getPanelConfig() { return &panels_; }
    SkillConfig* getSkillConfig() { return &skills_; }
    GambleConfig* getGambleConfig() { return &gamble_; }
    CopyConfig* getCopyConfig() { return &copies_; }
    StringConfig* getStringConfig() { return &strings_; }
    // The workshop's rules read this table through workshopTable, which offers it as const.
    StrengtheningConfig* getStrengtheningConfig() { return &strengthening_; }
    BlackMarketConfig* getBlackMarketConfig() { return &blackMarket_; }
    DropConfig* getDropConfig() { return &drops_; }
    TutorialConfig* getTutorialConfig() { return &tutorials_; }
    PetTips* getPetTipsConfig() { return &petTips_; }

    /// All seventeen, in the order they are loaded.
    std::vector<ConfigTable*> tables();

private:
    // Private, so that sharedInstance is the only way to get a manager and none exists without its
    // tables having been through init.
    ConfigManager() = default;
    bool init();

    // A new table needs a member here and an entry in tables(), because init loads only what that
    // list names. The members stand in the same order as the list.
    PersonConfig persons_;
    MissionConfig missions_;
    MonsterConfig monsters_;
    ArrowConfig arrows_;
    ItemConfig items_;
    LevelConfig levels_;
    PanelConfig panels_;
    SkillConfig skills_;
    GambleConfig gamble_;
    CopyConfig copies_;
    // Has no getter of its own in this class; tables() gives access to it.
    PointConfig points_;
    StringConfig strings_;
    StrengtheningConfig strengthening_;
    BlackMarketConfig blackMarket_;
    DropConfig drops_;
    TutorialConfig tutorials_;
    PetTips petTips_;
};
