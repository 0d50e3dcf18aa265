/// Which treasure boxes have paid their first-time drop. Every question goes to the save.
#pragma once

#include "GameClass/DBData/Store.h"

class BoxDBData : public Store<BoxDBData> {
public:
    bool getData() override;

    bool isBoxIDSaved(int boxId);
    bool insertData(int boxId);

private:
    bool reread() override { return true; }
};
