/// A boss's portrait, name and stack of coloured health bars. It removes itself once a dead boss's bars
/// have drained.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class BitmapLabel;
class LoadingBar;
}  // namespace engine

class BossHead : public engine::Node {
public:
    static BossHead* create(int maxHP, int hpCount, const std::string& name, const std::string& headImage) {
        return engine::create<BossHead>(maxHP, hpCount, name, headImage);
    }
    bool init(int fullHP, int barCount, const std::string& name, const std::string& headImage);

    /// The display catches up over the next frames.
    void setNowHP(int hp) { nowHP = hp; }
    void update(float dt) override;

private:
    void drain();
    void showBars();

    int maxHP = 100;
    int nowHP = 100;
    int hpCount = 1;
    int shownValue = 100;  ///< In hundredths of a bar.
    int drainStep = 1;
    std::array<engine::LoadingBar*, 8> bars_{};
    engine::BitmapLabel* countLabel = nullptr;
};
