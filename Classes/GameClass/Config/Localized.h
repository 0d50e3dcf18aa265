/// The short way to a text of the string table: `localized("Tips")`, `localized("Lv:%d", level)`.
#pragma once

#include <string>

#include "engine/core/Format.h"

std::string localized(const std::string& key);

template <class First, class... Rest>
std::string localized(const std::string& key, const First& first, const Rest&... rest) {
    return engine::format(localized(key), first, rest...);
}
