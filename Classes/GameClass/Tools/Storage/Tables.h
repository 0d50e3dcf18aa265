/// The save's tables: each is one list of columns, from which all its statements follow.
#pragma once

#include "GameClass/Tools/Storage/ItemDB.h"
#include "GameClass/Tools/Storage/Rows.h"
#include "GameClass/Tools/Storage/Table.h"

const Table<UserDB>& userTable();
const Table<RoleDB>& roleTable();
const Table<ItemDB>& itemTable();
const Table<ItemDB>& itemShopTable();
const Table<MissionDB>& missionTable();
const Table<RecordDB>& recordTable();
