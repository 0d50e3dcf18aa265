/*
 * Creates the config manager on first use, loads its tables and resolves the nested lookup from
 * difficulty to chapter to copy.
 */
#include "GameClass/Config/ConfigManager.h"

#include "engine/core/Lifetime.h"

namespace {

ConfigManager* pSharedInstance = nullptr;

}  // namespace

ConfigManager* ConfigManager::sharedInstance() {
    if (!pSharedInstance) {
        // The pointer is set before init runs, so a table that asks for the manager while loading
        // gets this instance instead of starting a second one.
        pSharedInstance = new ConfigManager();
        engine::atShutdown(purgeInstance);
        pSharedInstance->init();
    }
    return pSharedInstance;
}

void ConfigManager::purgeInstance() {
    delete pSharedInstance;
    // Resetting the pointer lets a later call build and load a new manager.
    pSharedInstance = nullptr;
}

bool ConfigManager::init() {
    // A table that cannot be read reports itself and stays empty; the others are still of use.
    for (ConfigTable* table : tables()) table->loadFromFile();
    return true;
}

std::vector<ConfigTable*> ConfigManager::tables() {
    return {&persons_,       &missions_,    &monsters_, &arrows_,    &items_,  &levels_,
            &panels_,        &skills_,      &gamble_,   &copies_,    &points_, &strings_,
            &strengthening_, &blackMarket_, &drops_,    &tutorials_, &petTips_};
}

Chapter_t* ConfigManager::getChapterConfig(int difficulty, int chapter) {
    Difficult_t* found = getDiffiCultConfigByID(difficulty);
    return found ? findRecord(found->chapters, chapter) : nullptr;
}

// Each level is searched only if the one above was found, so an unknown difficulty or chapter also
// gives null.
Copy_t* ConfigManager::getCopy(int difficulty, int chapter, int number) {
    Chapter_t* found = getChapterConfig(difficulty, chapter);
    return found ? findRecord(found->copies, number) : nullptr;
}
