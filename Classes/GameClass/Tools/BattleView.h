/// What the floors below the battle may ask of it.
#pragma once

class BattleView {
public:
    virtual ~BattleView() = default;
    /// The battle, when it is the running scene; otherwise null.
    static BattleView* running();

    virtual void changeExpBar(float percent) = 0;
    /// Adds `change` potions to the stack and refreshes the button; 0 only refreshes.
    virtual void changeXuePingNum(int change) = 0;
    virtual void changeLanPingNum(int change) = 0;
};
