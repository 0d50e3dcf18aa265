/*
 * Builds the battlefield of a mission and scrolls it. creatMap makes the node tree and the
 * obstacle lists that the rest works on, so it has to run before the camera is set. Units and
 * drops pass their moves through getCollision, which gets the permitted corner from the terrain
 * and writes the contacts back to the mover. The camera calls turn the followed node's position
 * into one shift in map units, held inside waveRect, and each map layer is placed from that shift.
 */
#include <algorithm>

#include "GameClass/BattleClass/Field/DropSprite.h"
#include "GameClass/BattleClass/Field/Obstacles.h"
#include "GameClass/BattleClass/Field/Terrain.h"
#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/TrapSprite.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

constexpr int kMapZ = 2;
/// The black ground reaches this far past the window, so that a shake shows no edge.
constexpr float kShakeMargin = 25;
constexpr float kEyeLevelBelowMiddle = 150;
constexpr float kCameraStep = 15;

// Measured in map units, because mapNode is drawn scaled: at a mapScale of 2, a window 1000 wide
// shows 500 units.
Size viewSize() {
    return {windowSize().width / BattleLayer::mapScale, windowSize().height / BattleLayer::mapScale};
}

/// Keeps the view inside `low`..`high` along one axis. The low end wins when it does not fit.
float heldInside(float shift, float low, float high, float view) {
    // A shift is the negated position of the view's low edge. With low 0, high 2000 and a view of
    // 800, it runs from -1200 to 0.
    return std::min(std::max(shift, view - high), -low);
}

float glide(float from, float to) {
    return std::clamp(to, from - kCameraStep, from + kCameraStep);
}

// Scales the shift so that a layer and the map reach their far ends together. With a map of 2000,
// a view of 800 and a layer of 1400 the factor is 600 / 1200, so a shift of -1200 moves the layer
// by -600. A map exactly as wide as the view cannot scroll and would divide by zero.
float parallax(float shift, float layer, float map, float view) {
    if (map == view) return 0;
    return std::min(0.0f, (layer - view) / (map - view) * shift);
}

}  // namespace

void BattleLayer::creatMap() {
    const Wave_t* firstWave = getWaveByWaveID(1);
    // Without a wave 1 the camera may roam the whole map.
    waveRect = firstWave ? firstWave->waveRect : mission->mapRect;

    mapRoot = add(Node::create());
    const Size ground{windowSize().width + 2 * kShakeMargin, windowSize().height + 2 * kShakeMargin};
    mapRoot->add(ColorLayer::create(kBlack, ground))->setPosition({-kShakeMargin, -kShakeMargin});

    mapNode = mapRoot->add(loadLayout(mission->filePath), kMapZ);
    mapNode->setSize(mission->mapRect.size());
    mapNode->setScale(mapScale);
    beijinNode = mapNode->part("beijin");
    yuanjinNode = mapNode->part("yuanjin");
    zhongjinNode = mapNode->part("zhongjin");
    dibiaoNode = mapNode->part("dibiao");
    landNode = mapNode->part("land");
    qianjinNode = mapNode->part("qianjin");

    for (const Obstacles_t& block : mission->obstacles) {
        (block.type == kObstacleBox ? obstacles : slopeObstacles)
            .push_back(landNode->add(Obstacles::create(&block)));
    }
    for (const MissionDrops_t& placement : mission->drops) placeDrop(placement);
    for (const Trap_t& placement : mission->traps) placeTrap(placement);
}

void BattleLayer::placeDrop(const MissionDrops_t& placement) {
    // The remainder is below 100, so a percent of 100 places the drop every time.
    if (engine::random() % 100 >= placement.percent) return;
    DropSprite* drop = DropSprite::create(placement.ItemID, placement.Level, 0);
    if (!drop) return;
    drop->count = placement.Count;
    drop->dropAt(placement.Pos);
    drop->settle();
}

void BattleLayer::placeTrap(const Trap_t& placement) {
    TrapSprite* trap = landNode->add(TrapSprite::create(&placement));
    if (!trap) return;
    traps.push_back(trap);
    // Only type 1 also blocks the way. Its obstacle goes into a list of its own, apart from the
    // map's obstacles, because it has to disappear together with the trap.
    if (placement.type != 1) return;
    const Rect body = trap->getBodyRect();
    // Being open to one kind opens it to projectiles, which would otherwise stop short of the trap itself.
    const Obstacles_t block{
        .rect = body, .monsterType = {kUnitTrap}, .startPos = body.origin(), .endPos = body.origin()};
    trap->trapObstacle = landNode->add(Obstacles::create(&block));
    trapObstacles.push_back(trap->trapObstacle);
}

// All four contacts are written on every call, so a contact that has ended is reported as false
// too.
Vec2 BattleLayer::getCollision(const Rect& body, Vec2 newFoot, PersonBase* unit) {
    const TerrainMove move = moveOverTerrain(*this, body, newFoot, unit->unitType);
    unit->setOnland(move.onLand);
    unit->setOnHead(move.onHead);
    unit->setOnLeft(move.onLeft);
    unit->setOnRight(move.onRight);
    return move.corner;
}

Vec2 BattleLayer::getCollision(const Rect& body, Vec2 newFoot, DropSprite* drop) {
    const TerrainMove move = moveOverTerrain(*this, body, newFoot);
    drop->setOnland(move.onLand);
    drop->setOnHead(move.onHead);
    return move.corner;
}

void BattleLayer::setCameraNode(Node* node, bool smooth) {
    cameraNode = node;
    setMapAnchor(smooth);
}

void BattleLayer::setMapAnchor(bool smooth) {
    if (!cameraNode) return;
    const Size view = viewSize();
    // Puts the node in the middle of the view and 150 units below its centre line. In a view of
    // 800 by 600, a node at (1000, 200) wants a shift of (-600, -50) and so appears at (400, 150).
    const Vec2 wanted = view.center() - cameraNode->position() - Vec2{0, kEyeLevelBelowMiddle};
    Vec2 shift{heldInside(wanted.x, waveRect.minX(), waveRect.maxX(), view.width),
               heldInside(wanted.y, waveRect.minY(), waveRect.maxY(), view.height)};
    // The limit applies after the bounds, so when a new wave changes waveRect the view slides over
    // by at most kCameraStep per axis and call instead of jumping.
    if (smooth) shift = {glide(landNode->x(), shift.x), glide(landNode->y(), shift.y)};

    for (Node* layer : {landNode, dibiaoNode, qianjinNode}) layer->setPosition(shift);
    beijinNode->setPosition(getOtherNodePostion(shift, mission->beijinSize));
    yuanjinNode->setPosition(getOtherNodePostion(shift, mission->yuanjinSize));
    zhongjinNode->setPosition(getOtherNodePostion(shift, mission->zhongjinSize));
}

// Measured against the whole map and not waveRect, so the backgrounds do not jump when a wave
// opens.
Vec2 BattleLayer::getOtherNodePostion(Vec2 land, Size layer) const {
    const Size view = viewSize();
    return {parallax(land.x, layer.width, mission->mapRect.width, view.width),
            parallax(land.y, layer.height, mission->mapRect.height, view.height)};
}
