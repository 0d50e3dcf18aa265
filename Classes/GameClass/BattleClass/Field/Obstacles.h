/// One piece of solid terrain: a box, a slope, or a box that travels back and forth with the hero on it.
#pragma once

#include "GameClass/Config/MissionConfig.h"
#include "engine/scene/Node.h"

class PersonBase;

enum KObstacleType : int { kObstacleBox = 0, kObstacleSlopeUp = 1, kObstacleSlopeDown = 2 };

class Obstacles : public engine::Node {
public:
    /// The record is copied, so it need not outlive the call.
    static Obstacles* create(const Obstacles_t* record) { return engine::create<Obstacles>(*record); }
    bool init(const Obstacles_t& record);

    /// Moves a platform by one frame.
    void update(float dt) override;

    /// Where a box that stands at `current` ends up when it tries to move its lower-left corner to
    /// `proposed`. Sets the four contact flags.
    engine::Vec2 getCollision(const engine::Rect& current, engine::Vec2 proposed);
    bool IsInTriangle(engine::Vec2 point) const;
    bool IsRectInTriangle(const engine::Rect& box) const;

    Obstacles_t obstaclesConfig;  ///< Its `rect` is where the obstacle is now.
    bool onLand = false;
    bool onHead = false;
    bool onLeft = false;   ///< The mover was pushed out to the left.
    bool onRight = false;  ///< The mover was pushed out to the right.

private:
    engine::Vec2 againstBox(const engine::Rect& current, const engine::Rect& moved);
    engine::Vec2 againstSlope(const engine::Rect& current, const engine::Rect& moved);
    engine::Vec2 stopBelow(const engine::Rect& moved);
    engine::Vec2 pushLeft(const engine::Rect& moved);
    engine::Vec2 pushRight(const engine::Rect& moved);
    float surfaceAt(float x) const;
    void carry(PersonBase& rider, engine::Vec2 step) const;
    void addDebugOutline();

    engine::Vec2 moveSpeed;
};
