/// Plays a stage as a decent player would: combos, skills, potions, a fresh hero when one is hurt, and a
/// dodge when it notices a blow in time. It reads the battle but acts only through the thumbs.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "engine/scene/Node.h"

class HeroSprite;
class PersonBase;
class Playtest;
class Thumbs;

struct Fight {
    enum Result { kWon, kLost, kStuck };

    Result result = kStuck;
    int frames = 0;
    float healthLost = 0;  ///< In full bars, over all heroes.
};

struct Tactics {
    int lead = 1;  ///< The hero who fights while healthy.
    bool switches = true;
};

class Fighter {
public:
    Fighter(Playtest& game, Thumbs& thumbs, Tactics tactics = {});

    /// Plays through the stage's missions until the result or a defeat shows.
    Fight play();

private:
    // Each step that returns true has used up the turn.
    void takeTurn();
    bool followHint();
    bool recover();
    bool changeHero(int roleId);

    // The road (FighterRoad.cpp)
    void travel();
    const engine::Node* nextErrand() const;
    bool hopOverTrap();

    // The fight (FighterCombat.cpp)
    void fight(const PersonBase& foe);
    bool dodge();
    bool notices(const PersonBase& attacker);
    bool castSkill(const PersonBase& foe);
    bool backOff(const PersonBase& foe);
    void attack(const PersonBase& target);

    static HeroSprite& hero();
    static const PersonBase* nearestFoe();

    Playtest& game_;
    Thumbs& thumbs_;
    Tactics tactics_;
    /// Its own, so that the bot's lapses do not disturb the game's dice.
    std::minstd_rand attention_;
    int frame_ = 0;

    /// By the attacker's serial: the frame from which the bot reacts to its present blow.
    std::map<std::uint64_t, int> noticedAt_;
    engine::Weak<const engine::Node> errand_;
    int errandSince_ = 0;
    std::vector<engine::Weak<const engine::Node>> outOfReach_;
};
