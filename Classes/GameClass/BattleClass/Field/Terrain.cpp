/*
 * Moves a body past every obstacle of a battle in one pass, and clamps a foot point to an area.
 * The boxes are tried first, then the traps, then the slopes, and each obstacle gets the corner as
 * the one before it left it, so the order affects the result.
 */
#include "GameClass/BattleClass/Field/Terrain.h"

#include <algorithm>

#include "GameClass/BattleClass/Field/Obstacles.h"
#include "GameClass/BattleClass/Scene/BattleLayer.h"

using namespace engine;

namespace {

/// Projectiles fly through whatever lets anyone through.
bool letsThrough(const Obstacles_t& obstacle, KUnitType kind) {
    return kind == kUnitArrow ? !obstacle.monsterType.empty() : obstacle.isType(kind);
}

}  // namespace

TerrainMove moveOverTerrain(const BattleLayer& battle, const Rect& body, Vec2 corner,
                            std::optional<KUnitType> kind) {
    TerrainMove move{corner};
    for (const auto* group : {&battle.obstacles, &battle.trapObstacles, &battle.slopeObstacles}) {
        for (Obstacles* obstacle : *group) {
            if (kind && letsThrough(obstacle->obstaclesConfig, *kind)) continue;
            move.corner = obstacle->getCollision(body, move.corner);
            // Touches add up, so an obstacle that is not touched cannot clear what an earlier one
            // set.
            move.onLand |= obstacle->onLand;
            move.onHead |= obstacle->onHead;
            move.onLeft |= obstacle->onLeft;
            move.onRight |= obstacle->onRight;
        }
    }
    return move;
}

Vec2 keptInside(const Rect& area, Vec2 foot, Size size) {
    const float half = size.width / 2;
    // The min is applied last and decides for an oversized box: width 60 in an area from 0 to 40
    // gives at least 30, then at most 10.
    return {std::min(std::max(foot.x, area.minX() + half), area.maxX() - half),
            std::min(std::max(foot.y, area.minY()), area.maxY() - size.height)};
}
