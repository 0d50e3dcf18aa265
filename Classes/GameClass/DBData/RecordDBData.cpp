/*
 * Keeps one counter record per type, both in the table and in memory. Changes go through `update`,
 * which inserts a type it has not met and otherwise overwrites the stored row, touching the held
 * record only after the table has accepted the change.
 */
#include "GameClass/DBData/RecordDBData.h"

#include "GameClass/Config/Lookup.h"
#include "GameClass/Tools/Saturate.h"
#include "GameClass/Tools/Storage/Tables.h"

bool RecordDBData::getData() {
    return recordTable().create() && reread();
}

bool RecordDBData::reread() {
    const auto rows = recordTable().readAll();
    if (!rows) return false;
    recordDBs.clear();
    // `emplace` does not overwrite, so the first row of a type wins over later ones.
    for (const RecordDB& row : *rows) recordDBs.emplace(row.type, row);
    return true;
}

bool RecordDBData::update(const RecordDB* record) {
    RecordDB* stored = findRecord(recordDBs, record->type);
    if (!stored) return insertData(*record);

    RecordDB changed = *record;
    // The caller's record may lack a row id, as the one built in `updataRecordDBByType` does, so
    // the stored id picks the row.
    changed.id = stored->id;
    if (!recordTable().update(changed)) return false;
    *stored = changed;
    return true;
}

bool RecordDBData::insertData(RecordDB record) {
    if (!recordTable().insert(record)) return false;
    recordDBs.emplace(record.type, record);
    return true;
}

const RecordDB* RecordDBData::getRecordDBByType(int type) const {
    return findRecord(recordDBs, type);
}

bool RecordDBData::updataRecordDBByType(int type) {
    const RecordDB* stored = getRecordDBByType(type);
    const RecordDB counted{.type = type, .num = addSaturating(stored ? stored->num : 0, 1)};
    return update(&counted);
}
