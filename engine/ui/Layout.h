/// Builds node trees from layout files (docs/formats.md).
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// Never null: a missing or malformed file is reported and gives an empty node.
Node* loadLayout(std::string_view path);
/// The paths that `loadLayout` has been given in this run.
std::vector<std::string> loadedLayouts();

}  // namespace engine
