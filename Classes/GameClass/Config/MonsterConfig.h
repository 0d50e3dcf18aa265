/// Name, kind and statistics of every fighting unit; the heroes are 1 to 3.
#pragma once

#include <string>
#include <vector>

#include "GameClass/Config/ConfigTable.h"

struct Monster_t {
    int ID = 0;
    int personID = 0;
    std::string name;
    std::string headImage;  ///< Portrait on the boss health bar.
    int hpCount = 5;        ///< Stacked bars of the boss health bar.
    int monsterType = 0;    ///< Unit kind: 3 heavy, 4 boss, 5 trap, 6 stationary, otherwise ordinary.
    int HP = 0;
    int MP = 0;
    int ATN = 0;
    int DEF = 0;
    int RS = 0;  ///< Critical chance in two-thousandths.
    int HP_Add = 0;
    int MP_Add = 0;
    int ATN_Add = 0;
    int DEF_Add = 0;
    int RS_Add = 0;
    float scale = 1;
    int quality = 0;  ///< Tints its body and the pieces it shatters into; 0 leaves them as drawn.
};

class MonsterConfig : public ConfigTable {
public:
    MonsterConfig() : ConfigTable("config/MonsterConfig.xml") {}

    std::vector<Monster_t> monsters;

private:
    void readRecord(const Element& element) override;
};
