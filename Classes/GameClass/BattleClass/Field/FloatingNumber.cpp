/*
 * Builds the short-lived numbers of a fight from a digit strip and a sign picture. Each public
 * function settles the style, place and drift, and popUp does the rest, including the action that
 * finally removes the node. Damage and rewards are children of the map and drift on their own,
 * while health and mana gains are children of the unit and move with it.
 */
#include "GameClass/BattleClass/Field/FloatingNumber.h"

#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

struct Style {
    const char* digits;
    const char* sign;
    float restScale;
    float peakScale;
};

constexpr Style kDamage{"BattleUI/num/num.png", "num_addSub.png", 1, 2};
constexpr Style kCritical{"BattleUI/num/num.png", "num_addCrit.png", 1, 2};
constexpr Style kExperience{"BattleUI/num/num.png", "num_addExp.png", 1, 2};
constexpr Style kGold{"BattleUI/num/goldNum.png", "num_addGold.png", 1, 2};
constexpr Style kHealth{"BattleUI/num/num1.png", "num_addHP.png", 0.7f, 1.2f};
constexpr Style kMana{"BattleUI/num/num2.png", "num_addMP.png", 0.7f, 1.2f};

constexpr int kOverUnitsZ = 2;
constexpr int kScatter = 100;

Node* popUp(const Style& style, int amount, Vec2 place, Vec2 drift) {
    Node* number = Node::create();
    // The digits begin and the sign ends at the node's origin, so the two meet there however long
    // the number is.
    number->add(BitmapLabel::create(std::to_string(amount), style.digits, kDigitCell))->setAnchor({0, 0.5f});
    number->add(Sprite::create(sheetFrame(style.sign)))->setAnchor({1, 0.5f});
    number->setPosition(place);
    number->setScale(style.restScale);

    // The 0.1 and 0.3 seconds match the 0.4 of the drift; with the wait, a number lasts 0.9
    // seconds.
    const Action swell = sequence(scaleTo(0.1f, style.peakScale), scaleTo(0.3f, style.restScale));
    number->run(sequence(together(moveBy(0.4f, drift), swell), wait(0.5f), removeSelf()));
    return number;
}

Vec2 scatteredAround(Vec2 point) {
    // From -49 to 50.
    const int up = kScatter / 2 - engine::random() % kScatter;
    const int across = kScatter / 2 - engine::random() % kScatter;
    return point + Vec2{across, up};
}

// Starts 51 to 150 above the feet and rises 100 more.
void floatReward(Node& map, const Style& style, Vec2 foot, int amount) {
    map.add(popUp(style, amount, scatteredAround(foot + Vec2{0, 100}), {0, 100}), kOverUnitsZ);
}

}  // namespace

void floatDamage(Node& map, Vec2 head, int amount, bool critical) {
    const Vec2 place = scatteredAround(head);
    // Sideways -49 to 50 and upwards -19 to 80, so damage may also sink a little.
    const Vec2 drift{50 - engine::random() % kScatter, 80 - engine::random() % kScatter};
    map.add(popUp(critical ? kCritical : kDamage, amount, place, drift), kOverUnitsZ);
}

void floatExperience(Node& map, Vec2 foot, int amount) {
    floatReward(map, kExperience, foot, amount);
}

void floatGold(Node& map, Vec2 foot, int amount) {
    floatReward(map, kGold, foot, amount);
}

void floatHealthGain(Node& unit, float height, int amount) {
    unit.add(popUp(kHealth, amount, {0, height}, {0, 50}));
}

void floatManaGain(Node& unit, float height, int amount) {
    // Lower, so that it can be read beside a gain of health.
    unit.add(popUp(kMana, amount, {0, height - 25}, {0, 50}));
}
