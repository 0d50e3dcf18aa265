/*
 * Keeps movers out of solid shapes and moves platforms along their paths. getCollision judges from
 * the mover's present box which side it came from, and returns the corrected corner with at most
 * one contact flag set. The next call overwrites the flags, so they must be read before another
 * mover is tested. update shifts obstaclesConfig.rect, which collision uses, then the node, and
 * finally a hero standing on top.
 */
#include "GameClass/BattleClass/Field/Obstacles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameManager.h"

using namespace engine;

namespace {

/// A mover this little inside an edge still counts as having come from outside it.
constexpr float kTolerance = 5;

/// Moves a platform along one axis. False when it has met an end of its path and stopped there.
bool advance(float& place, float step, float start, float end, float speed) {
    if (speed == 0) return true;
    // speed is the configured one, which keeps its sign on the way back, so low and high stay put
    // while step reverses. Its sign has to point from start to end.
    const float low = speed > 0 ? start : end;
    const float high = speed > 0 ? end : start;
    place += step;
    if (place >= low && place <= high) return true;
    // On a path from 100 to 200 at 3 a frame, 199 becomes 202 and is put back to 200.
    place = place > high ? high : low;
    return false;
}

Rect stripAround(const Rect& box, float y) {
    return {box.x, y - kTolerance, box.width, 2 * kTolerance};
}

}  // namespace

bool Obstacles::init(const Obstacles_t& record) {
    obstaclesConfig = record;
    // The origin comes from startPos, whatever the record's rect holds, and has to stay equal to
    // the node's position.
    obstaclesConfig.rect = {record.startPos, record.rect.size()};
    setPosition(record.startPos);
    moveSpeed = record.speed;

    if (!record.imagePath.empty()) {
        Sprite* picture = add(Sprite::create(record.imagePath), -1);
        picture->setPosition(record.rect.size().center());
        picture->setScale(record.scale.x, record.scale.y);
    }
    if (GameManager::sharedInstance()->isDebugDraw) addDebugOutline();
    return true;
}

void Obstacles::addDebugOutline() {
    const auto [width, height] = obstaclesConfig.rect.size();
    std::vector<Vec2> corners{{0, 0}, {width, 0}};
    // A rising slope has its upright side on the right and a falling one on the left, so each
    // lacks one upper corner.
    if (obstaclesConfig.type != kObstacleSlopeDown) corners.emplace_back(width, height);
    if (obstaclesConfig.type != kObstacleSlopeUp) corners.emplace_back(0, height);

    // Starting from the last corner closes the outline.
    Vec2 from = corners.back();
    for (Vec2 to : corners) {
        const Vec2 edge = to - from;
        Node* line = add(ColorLayer::create(kRed, {edge.length(), 2}), 10);
        line->setAnchor({0, 0});
        line->setPosition(from);
        line->setRotation(-std::atan2(edge.y, edge.x) * 180 / std::numbers::pi_v<float>);
        from = to;
    }
}

Vec2 Obstacles::getCollision(const Rect& current, Vec2 proposed) {
    onLand = onHead = onLeft = onRight = false;
    const Rect moved{proposed, current.size()};
    if (!obstaclesConfig.rect.intersects(moved)) return proposed;

    switch (obstaclesConfig.type) {
        case kObstacleBox: return againstBox(current, moved);
        case kObstacleSlopeUp:
        case kObstacleSlopeDown: return againstSlope(current, moved);
        default: return proposed;
    }
}

// With the top at 100, a mover whose feet were at 95 or higher lands on it at 100. Failing that,
// one whose head was at most 5 above the underside is stopped below. The rest came from a side,
// chosen by comparing centres; equal centres push left.
Vec2 Obstacles::againstBox(const Rect& current, const Rect& moved) {
    const Rect& shape = obstaclesConfig.rect;
    if (current.minY() >= shape.maxY() - kTolerance) {
        onLand = true;
        return {moved.x, shape.maxY()};
    }
    if (current.maxY() <= shape.minY() + kTolerance) return stopBelow(moved);
    return current.center().x > shape.center().x ? pushRight(moved) : pushLeft(moved);
}

Vec2 Obstacles::againstSlope(const Rect& current, const Rect& moved) {
    const Rect& shape = obstaclesConfig.rect;
    const bool rises = obstaclesConfig.type == kObstacleSlopeUp;
    const bool touches = IsRectInTriangle(moved);
    if (rises && !touches) return moved.origin();

    if (current.maxY() <= shape.minY() + kTolerance) return stopBelow(moved);
    // The upright side blocks only a mover that was wholly outside it with its feet at least 5
    // below the top; from higher up it gets onto the slope.
    if (current.minY() <= shape.maxY() - kTolerance) {
        if (rises && current.minX() >= shape.maxX()) return pushRight(moved);
        if (!rises && current.maxX() <= shape.minX()) return pushLeft(moved);
    }
    if (!touches) return moved.origin();

    // The mover stands on its uphill corner.
    onLand = true;
    // On a slope that rises 50 over a width of 100, a right edge 60 along stands 30 up.
    return {moved.x, surfaceAt(rises ? moved.maxX() : moved.minX())};
}

Vec2 Obstacles::stopBelow(const Rect& moved) {
    onHead = true;
    return {moved.x, obstaclesConfig.rect.minY() - moved.height};
}

Vec2 Obstacles::pushLeft(const Rect& moved) {
    onLeft = true;
    return {obstaclesConfig.rect.minX() - moved.width, moved.y};
}

Vec2 Obstacles::pushRight(const Rect& moved) {
    onRight = true;
    return {obstaclesConfig.rect.maxX(), moved.y};
}

// The rise is clamped to the slope's height, so an uphill corner past the upper end stands level
// with the top. A width of zero counts as no climb, which avoids dividing by it.
float Obstacles::surfaceAt(float x) const {
    const Rect& shape = obstaclesConfig.rect;
    const float climb = shape.width > 0 ? shape.height * (x - shape.x) / shape.width : 0;
    const float rise = std::max(0.0f, std::min(climb, shape.height));
    return obstaclesConfig.type == kObstacleSlopeUp ? shape.minY() + rise : shape.maxY() - rise;
}

bool Obstacles::IsInTriangle(Vec2 point) const {
    const bool isSlope =
        obstaclesConfig.type == kObstacleSlopeUp || obstaclesConfig.type == kObstacleSlopeDown;
    return isSlope && obstaclesConfig.rect.contains(point) && point.y >= 0 && point.y <= surfaceAt(point.x);
}

bool Obstacles::IsRectInTriangle(const Rect& box) const {
    const Rect& shape = obstaclesConfig.rect;
    if (!shape.intersects(box)) return false;

    // Reaching the flat bottom or the upright side covers the triangle's corners as well.
    const float sideX = obstaclesConfig.type == kObstacleSlopeUp ? shape.maxX() : shape.minX();
    if (box.minY() <= shape.minY() || (box.minX() <= sideX && sideX <= box.maxX())) return true;
    // A box that gets this far can enter only through the slanted side, where one of its own
    // corners goes in first.
    return IsInTriangle(box.origin()) || IsInTriangle({box.maxX(), box.minY()}) ||
           IsInTriangle({box.maxX(), box.maxY()}) || IsInTriangle({box.minX(), box.maxY()});
}

void Obstacles::update(float /*dt*/) {
    Obstacles_t& path = obstaclesConfig;
    if (path.speed == Vec2{}) return;

    const BattleLayer& battle = *GameManager::sharedInstance()->currentBattle;
    const Vec2 step = moveSpeed * battle.timeScale;
    const bool movedX = advance(path.rect.x, step.x, path.startPos.x, path.endPos.x, path.speed.x);
    const bool movedY = advance(path.rect.y, step.y, path.startPos.y, path.endPos.y, path.speed.y);
    // One turn even when both axes end together; two would leave the platform stuck in the corner.
    if (!movedX || !movedY) moveSpeed = -moveSpeed;
    setPosition(path.rect.origin());
    // On an axis that has just met its end, the rider gets no step.
    if (battle.hero) carry(*battle.hero, {movedX ? step.x : 0, movedY ? step.y : 0});
}

void Obstacles::carry(PersonBase& rider, Vec2 step) const {
    const Rect& shape = obstaclesConfig.rect;
    const Rect body = rider.getBodyRect();
    // The platform has already moved, so its top and the rider's feet need not match exactly: the
    // strips overlap while the two are less than 10 apart.
    if (stripAround(shape, shape.maxY()).intersects(stripAround(body, body.minY()))) {
        rider.placeAt(rider.position() + step);
    }
}
