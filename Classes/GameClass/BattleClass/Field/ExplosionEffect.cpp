/*
 * Throws the pictures of a death layout into the air and simulates them until they come to rest or
 * leave the current wave. createEffect copies the pictures into a burst on the map and records a
 * velocity for each; the shared instance's repeating timer then calls update, which moves the
 * pieces and drops the finished ones. The map holds the sprites and pieces refers to them weakly,
 * so they may vanish with the map between two updates.
 */
#include "GameClass/BattleClass/Field/ExplosionEffect.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "GameClass/BattleClass/Field/Terrain.h"
#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/PersonBase.h"
#include "GameClass/Tools/Feedback.h"
#include "engine/core/Files.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

constexpr const char* kTimerKey = "ExplosionEffect";
constexpr const char* kFallbackLayout = "zub/DeadEffect/Zhizhu.zub";
constexpr float kFrameSeconds = 1.0f / 60;

// In units a second.
constexpr float kGravity = 3000;
constexpr float kMaxFall = 3000;
constexpr float kMaxSideways = 300;
constexpr int kMinUpwards = 200;
constexpr float kMinRebound = 30;

BattleLayer* runningBattle() {
    return dynamic_cast<BattleLayer*>(director().runningScene());
}

std::optional<ExplosionEffect>& instance() {
    return perRun<std::optional<ExplosionEffect>>();
}

/// Takes a burst's holder off the map together with its last piece.
void removePiece(Node& sprite) {
    // Read before the removal, which detaches the sprite from its parent.
    Node* burst = sprite.parent();
    sprite.remove();
    if (burst->children().empty()) burst->remove();
}

}  // namespace

ExplosionEffect::ExplosionEffect() {
    director().timers().every(kTimerKey, 0, [this] { update(); });
}

ExplosionEffect::~ExplosionEffect() {
    // The timer's callback holds this, so it must not outlive the instance.
    director().timers().stop(kTimerKey);
}

ExplosionEffect* ExplosionEffect::sharedInstance() {
    if (!instance()) instance().emplace();
    return &*instance();
}

void ExplosionEffect::purgeInstance() {
    instance().reset();
}

// Uses the last part of the body's path: role/Spider gives zub/DeadEffect/Spider.zub. The fallback
// is cached under the requested path too, so the file check runs once for each path. The cache
// keeps the layout alive for the caller.
Node* ExplosionEffect::getZupNode(const PersonBase& unit) {
    const std::string& body = unit.personConfig->filePath;
    const std::string path = "zub/DeadEffect/" + body.substr(body.rfind('/') + 1) + ".zub";
    Strong<Node>& layout = layoutCache[path];
    if (!layout) layout = loadLayout(assetExists(path) ? path : kFallbackLayout);
    return layout;
}

void ExplosionEffect::createEffect(const PersonBase& unit) {
    BattleLayer* battle = runningBattle();
    if (!battle) return;

    // A holder for each burst keeps the map's list of children short when a crowd dies.
    Node* burst = Node::create();
    burst->setTint(qualityColor(unit.quality));
    // A flipped unit mirrors pictures and offsets alike: at scale 2, a piece at (10, 5) starts
    // (-20, 10) from the unit.
    const Vec2 stretch{unit.isFlippedX() ? -unit.scale : unit.scale, unit.scale};
    const float upwards = std::max(kMinUpwards, unit.personConfig->explosionSpeed);

    for (Node* child : getZupNode(unit)->children()) {
        const auto* model = dynamic_cast<Sprite*>(child);
        if (!model) continue;
        Sprite* sprite = burst->add(Sprite::create(model->picture()));
        sprite->setScale(stretch.x, stretch.y);
        sprite->setPosition(unit.position() + Vec2{model->x() * stretch.x, model->y() * stretch.y});
        pieces.push_back({sprite, {(randomUnit() * 2 - 1) * kMaxSideways, (randomUnit() + 1) * upwards}});
        sprite->run(forever(rotateBy(randomUnit() * 4 + 0.5f, 360)));
    }
    // An empty burst would stay on the map, since removePiece takes a holder away only with its
    // last piece.
    if (!burst->children().empty()) battle->landNode->add(burst);
}

void ExplosionEffect::update() {
    const BattleLayer* battle = pieces.empty() ? nullptr : runningBattle();
    if (!battle) return;

    for (Piece& piece : pieces) {
        Node* sprite = piece.sprite;
        // A paused piece is kept without moving. One whose sprite has gone or left the scene is
        // only forgotten, not removed.
        if (sprite && sprite->isRunning() && (sprite->isPaused() || move(piece, *battle))) continue;
        if (sprite && sprite->isRunning()) removePiece(*sprite);
        piece.sprite = nullptr;
    }
    std::erase_if(pieces, [](const Piece& piece) { return !piece.sprite; });
}

bool ExplosionEffect::move(Piece& piece, const BattleLayer& battle) {
    // A fixed step, scaled by the battle's pace; at a time scale of 1, gravity takes 50 off the
    // upward speed each frame.
    const float seconds = kFrameSeconds * battle.timeScale;
    piece.velocity.y = std::max(piece.velocity.y - kGravity * seconds, -kMaxFall);

    const Rect box = looseBoxAt(piece.sprite->position());
    const Rect wave = battle.getWaveRect();
    if (!wave.contains(box.origin()) || !wave.contains({box.maxX(), box.maxY()})) return false;

    const TerrainMove moved = moveOverTerrain(battle, box, box.origin() + piece.velocity * seconds);
    piece.sprite->setPosition(moved.corner + Vec2{box.width / 2, 0});
    if (!moved.onLand) return true;

    piece.sprite->stopActions();
    // A landing ends the sideways motion and gives back half the speed: 200 down becomes 100 up. A
    // landing slower than 60 finishes the piece.
    piece.velocity = {0, -piece.velocity.y / 2};
    return std::abs(piece.velocity.y) >= kMinRebound;
}
