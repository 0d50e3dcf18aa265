/// The movement control: a circle of the screen whose left and right halves are the two directions.
#pragma once

#include "engine/scene/Sprite.h"

class HRocker : public engine::Node {
public:
    /// `center` is in window coordinates; the control itself stays at the origin.
    static HRocker* create(engine::Vec2 center, float radius) {
        return engine::create<HRocker>(center, radius);
    }
    bool init(engine::Vec2 center, float touchRadius);

    /// -1 left, 0 none, +1 right.
    int getDirection() const { return direction_; }

private:
    struct Side {
        engine::Sprite* idle = nullptr;
        engine::Sprite* pressed = nullptr;

        void show(bool held) const;
    };

    Side addSide(int direction, const std::string& picture, std::vector<std::string> keys);
    bool onTouchBegan(const engine::Touch& touch);
    void steerTowards(engine::Vec2 point);

    engine::Vec2 centerPos;
    float radius = 0;
    int direction_ = 0;
    Side left_;
    Side right_;
};
