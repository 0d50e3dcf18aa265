/// A unit that a mission places on its map: its statistics grow with its level, and its death pays.
#pragma once

#include "GameClass/BattleClass/Units/PersonBase.h"
#include "GameClass/Config/MissionConfig.h"

class BossHead;

class PlacedUnit : public PersonBase {
public:
    int exp = 0;
    int boxID = 0;  ///< Not 0: a chest whose first opening is remembered in the save.
    engine::Weak<BossHead> bossHead;

protected:
    enum class Tint { ByQuality, None };

    /// False, and logged, for a monster id that the table lacks.
    bool init(const Placement& placement, Tint tint);
    void onDeath(int cause) override;
    void updataHPBar() override;

    /// The stretch of x, in whole units, from which an attack reaches the active hero.
    struct Band {
        int low;
        int high;
    };
    Band bandOf(const Attack_t& attack) const;
    int wholeX() const { return static_cast<int>(x()); }
    void faceAndAttack(const Attack_t& chosen);

private:
    void AttrChange();
    void monsterDie(int cause);
    void dropListedItems();
    const std::vector<std::string>& dropGroups();
    void dropItems(const std::string& entry);
    void dropItem(int itemId, int itemLevel, int itemQuality, int count);
    void dropMonsters(int cause);
    void payExperience();

    Placement placement_;
};
