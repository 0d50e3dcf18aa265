/*
 * Builds the column lists of the save's six tables and hands out one shared table object for each.
 * A column pairs a getter, which turns a struct field into a statement value, with a setter, which
 * fills the field from a result cell. Table writes the columns into its statements in list order
 * and reads cells back by that position, with id at 0, so one list serves both directions. The two
 * item tables share a base list, which the bag's version changes and extends. Getting a table
 * touches no database; its create call does.
 */
#include "GameClass/Tools/Storage/Tables.h"

#include <string_view>

namespace {

/// `Field` is an int, or a double of which the whole part is saved.
template <class Row, class Field>
Column<Row> number(std::string name, Field Row::*field) {
    // The lambdas keep the member pointer and not a row, so one column serves whichever row is
    // passed in. The cast drops a fraction: 12.9 is saved as 12 and comes back as 12.0.
    return {std::move(name), "integer", [field](const Row& row) { return static_cast<int>(row.*field); },
            [field](Row& row, const SqlRow& cells, int index) { row.*field = cells.number(index); }};
}

Column<UserDB> text(std::string name, std::string type, std::string UserDB::*field) {
    return {std::move(name), std::move(type), [field](const UserDB& row) { return row.*field; },
            [field](UserDB& row, const SqlRow& cells, int index) { row.*field = cells.text(index); }};
}

// Slot and word are captured by value because the lambdas live on in a static table after this
// call has returned.
Column<ItemDB> enhanceWord(std::string name, int slot, int EnhanceSlot::*word) {
    return {std::move(name), "integer", [=](const ItemDB& item) { return item.enhance[slot].*word; },
            [=](ItemDB& item, const SqlRow& cells, int index) {
                item.enhance[slot].*word = cells.number(index);
            }};
}

// Names that start with "market" matter to itemColumns, which finds them by that prefix; a new
// column with the same start would not be saved in the bag.
std::vector<Column<ItemDB>> shopColumns() {
    return {
        number("baseID", &ItemDB::baseID),
        number("type", &ItemDB::type),
        number("LV", &ItemDB::LV),
        number("HP", &ItemDB::HP),
        number("MP", &ItemDB::MP),
        number("ATN", &ItemDB::ATN),
        number("DEF", &ItemDB::DEF),
        number("addHP", &ItemDB::addHP),
        number("addMP", &ItemDB::addMP),
        number("addATN", &ItemDB::addATN),
        number("addDEF", &ItemDB::addDEF),
        number("addRS", &ItemDB::addRS),
        number("addTL", &ItemDB::addTL),
        number("addLL", &ItemDB::addLL),
        number("addMJ", &ItemDB::addMJ),
        number("addZL", &ItemDB::addZL),
        number("owner", &ItemDB::owner),
        number("promoteLV", &ItemDB::promoteLV),
        number("quality", &ItemDB::quality),
        number("count", &ItemDB::count),
        number("marketId", &ItemDB::marketId),
        number("marketType", &ItemDB::marketType),
    };
}

std::vector<Column<ItemDB>> itemColumns() {
    std::vector<Column<ItemDB>> columns = shopColumns();

    // In the bag the two market words are scratch space of the bag lists.
    for (Column<ItemDB>& column : columns) {
        // Without a getter the column stays in the create and select statements but drops out of
        // insert and update, so updating a bag item leaves these two cells as they are.
        if (column.name.starts_with("market")) column.get = nullptr;
    }

    // One character for each slot keeps the names apart. Slot 0 gives "enhance1" and, for its
    // percent, "enhance11"; a decimal 11 for slot 10 would give "enhance11" again, while B gives
    // "enhanceB". With 12 characters here, kEnhanceSlotCount may not exceed 12.
    constexpr std::string_view kSlotDigits = "123456789ABC";
    const std::pair<const char*, int EnhanceSlot::*> words[] = {
        {"", &EnhanceSlot::id}, {"1", &EnhanceSlot::percent}, {"2", &EnhanceSlot::flat}};
    for (const auto& [suffix, word] : words) {
        for (int slot = 0; slot < kEnhanceSlotCount; ++slot) {
            columns.push_back(enhanceWord(std::string("enhance") + kSlotDigits[slot] + suffix, slot, word));
        }
    }
    return columns;
}

std::vector<Column<UserDB>> userColumns() {
    return {
        number("gold", &UserDB::gold),
        number("exp", &UserDB::exp),
        number("level", &UserDB::level),
        number("bottleHP", &UserDB::bottleHP),
        number("bottleMP", &UserDB::bottleMP),
        number("stone", &UserDB::stone),
        number("checkpoint", &UserDB::checkpoint),
        number("plot", &UserDB::plot),
        number("backVolume", &UserDB::backVolume),
        number("effectsVolume", &UserDB::effectsVolume),
        text("signIn", "text", &UserDB::signIn),
        number("shopTime", &UserDB::shopTime),
        text("daily", "varchar(512)", &UserDB::daily),
        text("achievement", "varchar(512)", &UserDB::achievement),
        number("bagCount", &UserDB::bagCount),
        number("runTime", &UserDB::runTime),
        number("firstRunTime", &UserDB::firstRunTime),
    };
}

std::vector<Column<RoleDB>> roleColumns() {
    return {
        number("weaponID", &RoleDB::weaponID),
        number("equipID", &RoleDB::equipID),
        number("petID", &RoleDB::petID),
        number("leftPoint", &RoleDB::leftPoint),
        number("tili", &RoleDB::tili),
        number("liliang", &RoleDB::liliang),
        number("minjie", &RoleDB::minjie),
        number("zhili", &RoleDB::zhili),
        number("trousersID", &RoleDB::trousersID),
        number("skill1", &RoleDB::skill1),
        number("skill2", &RoleDB::skill2),
        number("skill3", &RoleDB::skill3),
    };
}

std::vector<Column<MissionDB>> missionColumns() {
    return {
        number("difficultId", &MissionDB::difficultId),
        number("chapterId", &MissionDB::chapterId),
        number("copyId", &MissionDB::copyId),
        number("missionID", &MissionDB::missionID),
        number("star", &MissionDB::star),
        number("timestamp", &MissionDB::timestamp),
    };
}

std::vector<Column<RecordDB>> recordColumns() {
    return {number("type", &RecordDB::type), number("num", &RecordDB::num),
            number("state", &RecordDB::state)};
}

}  // namespace

const Table<UserDB>& userTable() {
    // The static is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    static const Table<UserDB> table("user", userColumns());
    return table;
}

const Table<RoleDB>& roleTable() {
    static const Table<RoleDB> table("role", roleColumns());
    return table;
}

const Table<ItemDB>& itemTable() {
    static const Table<ItemDB> table("item", itemColumns());
    return table;
}

const Table<ItemDB>& itemShopTable() {
    // These rows are ItemDB too, but without the enhance columns, so a row read here keeps
    // ItemDB's initial enhance values. Unlike in the bag, the market words are written.
    static const Table<ItemDB> table("itemShop", shopColumns());
    return table;
}

const Table<MissionDB>& missionTable() {
    static const Table<MissionDB> table("mission", missionColumns());
    return table;
}

const Table<RecordDB>& recordTable() {
    static const Table<RecordDB> table("record", recordColumns());
    return table;
}
