/// Builds node trees from layout files (docs/formats.md).
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// Never null: a missing or malformed file is reported and gives an empty node.
Node* loadLayout(std::string_view path);

}  // namespace engine
