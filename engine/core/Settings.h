/// Small values kept between runs, by key. Every change is written at once.
#pragma once

#include <string>

namespace engine::settings {

bool getBool(const std::string& key, bool fallback = false);
int getInt(const std::string& key, int fallback = 0);
void setBool(const std::string& key, bool value);
void setInt(const std::string& key, int value);

}  // namespace engine::settings
