/// The fighters' bodies: skeleton, size, speeds and attacks. Speeds are per frame, for a unit facing right.
#pragma once

#include <string>
#include <vector>

#include "GameClass/Config/ConfigTable.h"
#include "engine/core/Geometry.h"

/// A phase of the attacker's own movement.
struct Move_t {
    int ID = 0;
    int frame = 0;
    engine::Vec2 speed;
    engine::Vec2 speedAdd;
};

/// A screen shake, written "mode,framesPerStep,distance,repeats".
struct Shake_t {
    float mode = 0;
    float framesPerStep = 0;
    float distance = 0;
    float repeats = 0;
};

/// One strike; the animation's "attack" events step through them.
struct Action_t {
    int ID = 0;
    int frame = 0;  ///< How long the target is pushed back.
    engine::Vec2 beHitSpeed;
    engine::Vec2 beHitSpeedAdd;
    float beHitDelayTime = 0;  ///< Stun in seconds.
    Shake_t shake;             ///< When the strike hits.
    Shake_t startShake;        ///< When the phase starts.
    int beHitType = 0;         ///< 1, 2 stagger, 3 knock-down, 4 knock-up; plus 10 also staggers heavy units.
    int arrowID = 0;           ///< Above 0: fires this projectile instead of striking.
    int effectID = 1;
    float percent = 1;  ///< Damage factor.
    std::string beHitMusic;
    std::string music;
    int canAttackOnLand = 0;
};

struct Attack_t {
    int ID = 0;            ///< 1 to 9 combo, 11 in the air, 12 landing, 101 to 103 skills.
    engine::Vec2 aiPoint;  ///< Distances (near, far) at which the AI uses it.
    engine::Vec2 percent;  ///< The AI's choice window [low, high) out of 100.
    std::string startMusic;
    std::vector<Move_t> moves;
    std::vector<Action_t> actions;
};

struct Person_t {
    int ID = 0;
    std::string filePath;  ///< The skeleton, without extension.
    engine::Size bodySize{50, 100};
    float runSpeed = 0;
    float jumpSpeed = 0;
    float weight = 0;
    int explosionSpeed = 0;
    std::string dieMusic;
    std::vector<Attack_t> attacks;
};

class PersonConfig : public ConfigTable {
public:
    PersonConfig() : ConfigTable("config/PersonConfig.xml") {}

    std::vector<Person_t> persons;

private:
    void readRecord(const Element& element) override;
};
