/*
 * A box counts as saved once table `box` has a row with its id; a failed table creation or count
 * reads as not saved.
 */
#include "GameClass/DBData/BoxDBData.h"

#include "GameClass/Tools/Storage/DataUtil.h"

bool BoxDBData::getData() {
    return DataUtil::createTable("create table box( id integer primary key autoincrement, boxID integer)",
                                 "box");
}

bool BoxDBData::isBoxIDSaved(int boxId) {
    return getData() && DataUtil::getDataCount("select * from box where boxID=?", {boxId}).value_or(0) > 0;
}

bool BoxDBData::insertData(int boxId) {
    return getData() && DataUtil::insertData("insert into box(boxID) values(?)", {boxId});
}
