/// The one connection to the save: statements, queries and transactions. Nothing else talks to SQLite.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "GameClass/Tools/Storage/SaveProblem.h"

struct sqlite3_stmt;

/// What stands for the question marks of a statement, in order.
using SqlValue = std::variant<int, std::string>;
using SqlValues = std::vector<SqlValue>;

/// The current row of a query. NULL reads as 0 or as the empty text.
class SqlRow {
public:
    explicit SqlRow(sqlite3_stmt* statement) : statement_(statement) {}

    int number(int column) const;
    std::string text(int column) const;

private:
    sqlite3_stmt* statement_;
};

class DataUtil {
public:
    /// Makes every write of its scope reach the save together or not at all. It may nest, and costs nothing
    /// until something is written. Leaving the scope without `commit` undoes the scope's writes; one failed
    /// statement undoes those of the enclosing scopes too. Either way the stores are read again.
    /// Screens use `runExchange`, which also tells the player.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        bool commit();

    private:
        bool ended_ = false;
    };

    /// Opens or creates the enciphered file and keeps other processes out of it.
    static bool initDB(const std::string& path);
    static void closeDB();
    static bool isOpen();

    /// Empty when the save cannot be read.
    static std::optional<bool> tableIsExist(const std::string& name);
    /// Runs `sql` unless the table exists. True when the table is there afterwards.
    static bool createTable(const std::string& sql, const std::string& name);

    /// The new row's id; empty on failure.
    static std::optional<int> insertData(const std::string& sql, const SqlValues& values = {});
    static bool updateData(const std::string& sql, const SqlValues& values = {});
    static bool deleteData(const std::string& sql, const SqlValues& values = {});

    /// Calls `onRow` for each row. False when the query failed, which is not the same as finding nothing.
    static bool query(const std::string& sql, const SqlValues& values,
                      const std::function<void(const SqlRow&)>& onRow);
    /// How many rows the query yields; empty on failure.
    static std::optional<int> getDataCount(const std::string& sql, const SqlValues& values = {});
    /// The gold that is in the save; empty on failure.
    static std::optional<int> getUserDBData_Gold();

    /// Why the open, or the exchange or lone write under way or last made, failed; None if it did not.
    static SaveProblem lastProblem();

    static bool inTransaction();
    /// Whether a statement of the open transaction has failed, so that it cannot be committed.
    static bool transactionFailed();
    /// Runs `effect` once what has been written so far is in the save for good: at once outside a
    /// transaction, never if the transaction is undone.
    static void afterCommit(std::function<void()> effect);

    /// `reread` brings `owner`'s memory back in line with the save after a transaction was undone.
    /// Until all of them have succeeded nothing may be written.
    static void addReader(const void* owner, std::function<bool()> reread);
    static void removeReader(const void* owner);
};
