/// Which treasure boxes have paid their first-time drop. Every question goes to the save.
#pragma once

#include "GameClass/DBData/Store.h"

class BoxDBData : public Store<BoxDBData> {
public:
    /// Every use makes sure of the table: the first one falls in a battle frame, which may be rolled back.
    bool getData() override;

    bool isBoxIDSaved(int boxId);
    bool insertData(int boxId);

private:
    bool init() override { return true; }
    bool reread() override { return true; }
};
