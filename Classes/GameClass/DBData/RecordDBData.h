/// Lifetime counters: highest level, potions drunk, monsters killed.
#pragma once

#include <map>

#include "GameClass/DBData/Store.h"
#include "GameClass/Tools/Storage/Rows.h"

enum kRecordType {
    kRecordMaxLevel = 1,
    kRecordXuePingUse = 9,
    kRecordLanPingUse = 10,
    kRecordMonsterKill = 14,
};

class RecordDBData : public Store<RecordDBData> {
public:
    bool getData() override;

    /// Stores `num` and `state` under the record's type.
    bool update(const RecordDB* record);
    /// Null for a type never reported.
    const RecordDB* getRecordDBByType(int type) const;
    /// Adds one to the counter.
    bool updataRecordDBByType(int type);

private:
    bool reread() override;
    bool insertData(RecordDB record);

    std::map<int, RecordDB> recordDBs;
};
