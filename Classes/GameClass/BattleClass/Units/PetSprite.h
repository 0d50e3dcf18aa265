/// A hero's companion: it floats behind the active hero and now and then says something.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

class BattleLayer;
struct PetMission_t;
struct PetRandom_t;

class PetSprite : public engine::Node {
public:
    /// Null when the bag has no such item or its skeleton is missing.
    static PetSprite* create(int itemDbId) { return engine::create<PetSprite>(itemDbId); }
    bool init(int itemDbId);

    /// The pet shows only while this hero does.
    void setHeroID(int roleId) { heroID = roleId; }
    void update(float dt) override;

private:
    void sway();
    void follow();
    void showMissionTip();
    void showRandomTip();
    void showChestHint();
    void say(const std::string& text, int seconds, int pauseSeconds, int tag);

    BattleLayer* battle_ = nullptr;
    int heroID = 0;
    engine::Node* petSpine = nullptr;
    int jitterFrames = 0;
    engine::Vec2 jitterOffset;

    engine::Node* tipNode = nullptr;
    engine::Label* tipText = nullptr;
    const PetMission_t* missionTips = nullptr;
    size_t missionTipIndex = 0;
    const PetRandom_t* randomTips = nullptr;
    std::vector<size_t> randomTipPool;  ///< The tips not yet told in this round.
};
