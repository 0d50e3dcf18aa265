/// Moves rows between a struct and a table of the save whose first column is the key `id`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameClass/Tools/Storage/DataUtil.h"

template <class Row>
struct Column {
    std::string name;
    std::string type;
    std::function<SqlValue(const Row&)> get;  ///< empty for a column that is never written
    std::function<void(Row&, const SqlRow&, int index)> set;
};

template <class Row>
class Table {
public:
    /// `columns` are those after `id`.
    Table(std::string name, std::vector<Column<Row>> columns)
        : name_(std::move(name)), columns_(std::move(columns)) {
        std::string declared, read, written, marks, assigned;
        for (const Column<Row>& column : columns_) {
            declared += "," + column.name + " " + column.type;
            read += "," + column.name;
            if (!column.get) continue;
            written += "," + column.name;
            marks += ",?";
            assigned += "," + column.name + "=?";
        }
        create_ = "create table " + name_ + "(id integer primary key autoincrement" + declared + ")";
        select_ = "select id" + read + " from " + name_;
        insert_ = "insert into " + name_ + "(id" + written + ") values(nullif(?,0)" + marks + ")";
        update_ = "update " + name_ + " set " + assigned.substr(1) + " where id=?";
    }

    const std::string& name() const { return name_; }
    bool create() const { return DataUtil::createTable(create_, name_); }

    /// Every row by ascending id; empty on failure.
    std::optional<std::vector<Row>> readAll() const { return select(" order by id", {}); }

    /// Empty on failure or when there is no such row.
    std::optional<Row> read(int id) const {
        const auto rows = select(" where id=?", {id});
        if (!rows || rows->empty()) return std::nullopt;
        return rows->front();
    }

    /// Stores `row` under a new id, or under `id` when that is not 0, and on success sets `row.id`.
    bool insert(Row& row, int id = 0) const {
        SqlValues values = valuesOf(row);
        values.emplace(values.begin(), id);
        const std::optional<int> newId = DataUtil::insertData(insert_, values);
        if (newId) row.id = *newId;
        return newId.has_value();
    }

    bool update(const Row& row) const {
        SqlValues values = valuesOf(row);
        values.emplace_back(row.id);
        return DataUtil::updateData(update_, values);
    }

    bool remove(int id) const { return DataUtil::deleteData("delete from " + name_ + " where id=?", {id}); }

private:
    std::optional<std::vector<Row>> select(const char* clause, const SqlValues& values) const {
        std::vector<Row> rows;
        const bool read = DataUtil::query(select_ + clause, values, [&](const SqlRow& cells) {
            Row& row = rows.emplace_back();
            int index = 0;
            row.id = cells.number(index);
            for (const Column<Row>& column : columns_) column.set(row, cells, ++index);
        });
        if (!read) return std::nullopt;
        return rows;
    }

    SqlValues valuesOf(const Row& row) const {
        SqlValues values;
        values.reserve(columns_.size() + 1);
        for (const Column<Row>& column : columns_) {
            if (column.get) values.push_back(column.get(row));
        }
        return values;
    }

    std::string name_;
    std::vector<Column<Row>> columns_;
    std::string create_, select_, insert_, update_;
};
