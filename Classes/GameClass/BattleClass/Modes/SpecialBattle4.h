/// The chase: the view scrolls by itself, and a hero who falls behind is lost to the gloom.
#pragma once

#include "GameClass/BattleClass/Modes/SpecialBattle.h"

class SpecialBattle4 : public SpecialBattle {
public:
    static SpecialBattle4* create(int missionId) { return engine::create<SpecialBattle4>(missionId); }
    void update(float dt) override;

protected:
    void LoadEnd() override;
    void setMapAnchor(bool smooth) override;
    void onEndBattle() override { battleOut(); }
};
