/// What units, drops and shattered pieces share in moving over a map.
#pragma once

#include <optional>

#include "GameClass/BattleClass/Units/Damage.h"
#include "engine/core/Geometry.h"

class BattleLayer;

/// Map units a frame.
inline constexpr float kMaxFallSpeed = 50;

/// Where a move has ended and what was touched on the way.
struct TerrainMove {
    engine::Vec2 corner;
    bool onLand = false;
    bool onHead = false;
    bool onLeft = false;
    bool onRight = false;
};

/// Takes the lower-left corner of `body` towards `corner` past the boxes, the solid traps and the slopes.
/// A unit names its kind, since some obstacles let some kinds through.
TerrainMove moveOverTerrain(const BattleLayer& battle, const engine::Rect& body, engine::Vec2 corner,
                            std::optional<KUnitType> kind = std::nullopt);

/// The foot point nearest to `foot` at which a box of this size lies in the area. A box too large for it
/// ends at the right or top edge.
engine::Vec2 keptInside(const engine::Rect& area, engine::Vec2 foot, engine::Size size);

/// The box of a drop or a piece that stands at `foot`.
inline engine::Rect looseBoxAt(engine::Vec2 foot) {
    return {foot.x - 25, foot.y, 50, 50};
}
