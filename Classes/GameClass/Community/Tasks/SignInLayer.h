/// The month's calendar. A touch on any cell signs in, once a day; the n-th sign-in of a month pays cell n.
#pragma once

#include <vector>

#include "GameClass/Community/Tasks/TaskSubPanelLayer.h"

struct Sign_t;

/// 0 for a month outside 1 to 12.
int getDaysPerMonth(int year, int month);

class SignInLayer : public TaskSubPanelLayer {
public:
    SignInLayer() : TaskSubPanelLayer("SignInLayer") {}
    static SignInLayer* create() { return engine::create<SignInLayer>(); }
    bool init() override;

private:
    void addDayCell(const Sign_t& sign);
    bool onTouchBegan(const engine::Touch& touch);
    void signIn(const engine::Node& touchedCell);
    void updateSignInItem();

    /// Named "day1" and so on, and tagged with that number.
    std::vector<engine::Node*> dayCells;
};
