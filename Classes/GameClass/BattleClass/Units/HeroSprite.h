/// One of the three playable heroes, with the statistics and skills of its row in the save.
#pragma once

#include "GameClass/BattleClass/Units/PersonBase.h"

struct SkillLevel_t;

class HeroSprite : public PersonBase {
public:
    static HeroSprite* create(int roleId) { return engine::create<HeroSprite>(roleId); }
    bool init(int roleId);

    int roleId() const { return monsterConfig->ID; }
    void update(float dt) override;
    /// Counts the skills' cooldowns down, whether or not the hero is the active one.
    void updateCD(float dt);
    /// Plays the effect, at whose end the hero is refilled with the new level's statistics.
    void levelUP();

    int hpRegen = 0;
    int mpRegen = 0;

private:
    void AttrChange();
    void takeRunValues();
    void takeSkills();
    int skillLevel(int slot) const;
    const SkillLevel_t* skillRecord(int slot) const;
    void heroUpdata();
    void levelUPEnd();
    float skillFactor(int attackId) const override;
    void onDeath(int cause) override;
    void updataHPBar() override;
    void updataHPBarRole();
    void updataMPBarRole() override;
    void showGauge(engine::LoadingBar* bar, const char* textName, int value, int maximum);

    engine::Node* footLight = nullptr;
    engine::Skeleton* levelUpEffect = nullptr;
};
