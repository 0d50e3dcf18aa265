/*
 * Fetches a text by key from the shared ConfigManager.
 */
#include "GameClass/Config/Localized.h"

#include "GameClass/Config/ConfigManager.h"

std::string localized(const std::string& key) {
    return ConfigManager::sharedInstance()->getString(key.c_str());
}
