/// Numbered notes that are loaded with the other tables; the game does not show them.
#pragma once

#include <string>
#include <vector>

#include "GameClass/Config/ConfigTable.h"

struct Point_t {
    int id = 0;
    std::string str;
};

class PointConfig : public ConfigTable {
public:
    PointConfig() : ConfigTable("config/PointConfig.xml") {}

    std::vector<Point_t> points;

private:
    void readRecord(const Element& element) override;
};
