/// What the floors below the hub may ask of it.
#pragma once

#include "engine/core/Geometry.h"

struct ItemDB;

class HubView {
public:
    virtual ~HubView() = default;
    /// The hub, when it is the running scene; otherwise null.
    static HubView* running();

    virtual void setGoldCoin(int gold) = 0;
    virtual void setLevel(int level) = 0;
    virtual void setExperience(int percent) = 0;
    /// Coins fly from a window point to the header, which then shows the gold the player has by then.
    virtual void addGoldCoinWithEffect(engine::Vec2 start) = 0;
    /// The item's icon flies from a window point to the hero button.
    virtual void addItemToBagWithEffect(const ItemDB* item, engine::Vec2 start) = 0;
    virtual void showGoldShortage() = 0;
    /// Starts that lesson if it is due.
    virtual void runLesson(int lesson) = 0;
    /// `code` packs up to four two-digit sub-selections.
    virtual void showPanel(int panelId, int code) = 0;
};
