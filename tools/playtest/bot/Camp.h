/// Finds its way about the hub by touches, and follows each lesson that comes up.
#pragma once

#include <functional>
#include <string_view>

#include "GameClass/Community/Hub/MainPanelLayer.h"

class Playtest;
struct Copy_t;

/// A control that is not where it should be throws `std::runtime_error`.
class Camp {
public:
    explicit Camp(Playtest& game) : game_(game) {}

    /// Runs the chores, from their start again after any lesson that cuts in. It stops as soon as a battle
    /// begins, which a lesson may also bring about.
    void doChores(const std::function<void()>& chores);

    // For use inside `doChores`.

    /// Does nothing when that panel is already on screen.
    void open(KPanelId panel);
    /// Taps and then waits for the screen to come to rest.
    void tap(std::string_view name);
    void tap(const engine::Node& node);
    engine::Node& find(std::string_view name) const;
    void wait(int frames);
    void enter(const Copy_t& stage);

private:
    void openStoryStage(const Copy_t& stage);
    void openTrial(const Copy_t& trial);

    Playtest& game_;
};
