/// A piece of loot: it leaps out, bounces, comes to rest, and is collected by the active hero's touch.
#pragma once

#include <memory>

#include "GameClass/Tools/Storage/ItemDB.h"
#include "engine/scene/Node.h"

class BattleLayer;
class PersonBase;
struct Item_t;

class DropSprite : public engine::Node {
public:
    /// Null for an unknown item. Equipment and pets are rolled now, at this level and quality.
    static DropSprite* create(int itemId, int level, int quality) {
        return engine::create<DropSprite>(itemId, level, quality);
    }
    bool init(int itemId, int level, int quality);

    /// Puts it on the current battle's map and into its list of drops.
    void dropAt(engine::Vec2 place);
    /// Makes it lie still and visible, to be collected at once.
    void settle();

    void update(float dt) override;
    engine::Rect getAttackRect() const;
    bool attackRectIn(const PersonBase& unit) const;
    void useThis();
    void setOnland(bool touching) { onLand = touching; }
    void setOnHead(bool touching) { onHead = touching; }

    const Item_t* itemConfig = nullptr;
    int count = 0;  ///< Gold, or the percentage that a pick-up restores.
    engine::Vec2 moveSpeed;
    float gravity = -1;
    int hideFrames = 0;
    int pickupDelay = 30;
    int lifeFrames = -1;  ///< Frames of flight left; -1 is no limit.
    bool isSettled = false;
    bool isUsed = false;  ///< Collected, expired or lost; the battle removes it.

private:
    void setDropDB(std::unique_ptr<ItemDB> item);
    void fly();
    void bounce();
    engine::Vec2 keptInWave(engine::Vec2 place);
    void usePickup();
    void collectGold();
    void collectItem();

    BattleLayer* battle_ = nullptr;
    std::unique_ptr<ItemDB> dropDB;
    bool onLand = false;
    bool onHead = false;
};
