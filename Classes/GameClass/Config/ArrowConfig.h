/// The projectiles that strikes can fire.
#pragma once

#include <string>
#include <vector>

#include "GameClass/Config/ConfigTable.h"
#include "engine/core/Geometry.h"

struct Arrow_t {
    int ID = 0;
    std::string filePath;  ///< The skeleton, without extension.
    engine::Vec2 bornPos;  ///< Offset from a shooter who faces right.
    engine::Size contentSize;
    float speedX = 0;
    float speedAddX = 0;
    float speedY = 0;
    float speedAddY = 0;
    int isPenetrate = 0;
    std::string runMusic;
    std::string attackMusic;
    std::string onLandMusic;
    std::string beHitMusic;
};

class ArrowConfig : public ConfigTable {
public:
    ArrowConfig() : ConfigTable("config/ArrowConfig.xml") {}

    std::vector<Arrow_t> arrows;

private:
    void readRecord(const Element& element) override;
};
