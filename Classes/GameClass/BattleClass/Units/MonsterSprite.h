/// An enemy that waits hidden until it is triggered, appears, and then chases, strikes and wanders.
#pragma once

#include "GameClass/BattleClass/Units/PlacedUnit.h"

class MonsterSprite : public PlacedUnit {
public:
    /// Null when the placement's monster or its body is unknown.
    static MonsterSprite* create(const MonsterBorn_t* born) { return engine::create<MonsterSprite>(*born); }
    bool init(const MonsterBorn_t& born);

    void update(float dt) override;
    void setAI(bool on);
    bool hasAppeared() const { return bornState == Birth::Done; }

    const Attack_t* aiAttack = nullptr;  ///< What it is closing in for.
    int wanderFrames = 0;
    int wanderDir = 1;

private:
    enum class Birth { NotStarted, EffectPlaying, Done };

    void updateBirth();
    void startCountdown();
    bool playBornEffect();
    void effectEvent();

    void updateAI();
    void chooseAttack();
    void closeIn();
    void useAnyAttackInReach();
    void strikeWith(const Attack_t& chosen);
    bool isInReach(const Attack_t& attack) const;
    void turnAway();

    Birth bornState = Birth::NotStarted;
    engine::Rect showRect;
    float showTime = 0;
    int showTimer = -1;  ///< Frames until it appears; -1 while it waits for the hero.
    int showEffectID = 0;
    bool aiEnabled = false;
    bool aiMoved = false;
    int chaseFrames = 0;
};
