/*
 * Sends statements to one open connection and builds nested transactions from savepoints. A write
 * is refused once a statement of the open transaction has failed or while the stores may be stale;
 * otherwise the savepoints still owed are made first, then it runs. Queries skip those checks.
 * Undoing a scope rolls the save back, drops the effects queued in it and has the readers reload.
 * This state is shared without a lock, so calls must not overlap between threads.
 */
#include "GameClass/Tools/Storage/DataUtil.h"

#include <utility>

#include "GameClass/Tools/Storage/Connection.h"
#include "GameClass/Tools/Storage/PageCipher.h"

namespace {

/// One open `Transaction`. Each is a savepoint, made only when something is written.
struct Scope {
    // Length of `waitingEffects` when the scope opened; effects from this index on belong to it or
    // to scopes inside it.
    std::size_t firstEffect = 0;
    bool begun = false;
};

struct Reader {
    const void* owner;
    std::function<bool()> reread;
};

std::unique_ptr<Connection> pDB;
std::vector<Scope> scopes;
std::vector<std::function<void()>> waitingEffects;
std::vector<Reader> readers;
SaveProblem whyLastFailed = SaveProblem::None;
bool statementFailed = false;  // in the open transaction
bool memoryStale = false;      // the stores may hold changes that were undone

bool run(const std::string& sql, const SqlValues& values = {},
         const std::function<void(const SqlRow&)>& onRow = {}) {
    if (pDB && pDB->run(sql, values, onRow)) return true;
    if (pDB) whyLastFailed = pDB->lastProblem();
    // Set only inside a transaction, by a failed query as well as a failed write; it then stays
    // until the outermost scope ends.
    statementFailed = !scopes.empty();
    return false;
}

void rereadStores() {
    memoryStale = false;
    for (const Reader& reader : readers) {
        if (!reader.reread()) memoryStale = true;
    }
}

bool beginScopes() {
    // Outermost first, so that the savepoints nest as the scopes do. They share one name, and
    // SQLite takes the innermost match, which is the scope being ended.
    for (Scope& scope : scopes) {
        if (!scope.begun && !run("savepoint scope")) return false;
        scope.begun = true;
    }
    return true;
}

bool write(const std::string& sql, const SqlValues& values) {
    if (statementFailed) return false;
    // A write of its own is an exchange of its own, which an earlier failure has no part in.
    if (scopes.empty()) whyLastFailed = SaveProblem::None;
    if (!memoryStale) return beginScopes() && run(sql, values);

    // These values came from stale memory, so they are dropped; the next write finds it mended.
    whyLastFailed = SaveProblem::NotReadBack;
    if (scopes.empty()) {
        rereadStores();
    } else {
        statementFailed = true;
    }
    return false;
}

void undoScope() {
    const Scope scope = scopes.back();
    const bool outermost = scopes.size() == 1;
    // Rolling back to a savepoint leaves it open, so it is released too. If either step fails,
    // `run` sets `statementFailed` and the full rollback below takes over.
    if (scope.begun && !outermost && !statementFailed && run("rollback to scope")) run("release scope");

    // After an error SQLite may have dropped any number of savepoints, so only a full rollback is certain.
    if ((outermost || statementFailed) && pDB && pDB->inTransaction()) run("rollback");

    scopes.pop_back();
    // With 3 effects waiting and `firstEffect` 2, the third is dropped and the enclosing scopes
    // keep theirs.
    waitingEffects.resize(scope.firstEffect);
    if (outermost) statementFailed = false;
    // Whatever the reading finds, the exchange failed for the reason it did.
    const SaveProblem cause = whyLastFailed;
    rereadStores();
    whyLastFailed = cause;
}

}  // namespace

DataUtil::Transaction::Transaction() {
    if (scopes.empty()) whyLastFailed = SaveProblem::None;
    scopes.push_back({.firstEffect = waitingEffects.size()});
}

DataUtil::Transaction::~Transaction() {
    if (!ended_) undoScope();
}

bool DataUtil::Transaction::commit() {
    // Set before anything can fail, so that the destructor does not undo a second scope after a
    // failed commit.
    ended_ = true;
    // A scope that wrote nothing has no savepoint to release. Releasing an inner one merges its
    // writes into the scope around it; releasing the outermost commits them.
    if (statementFailed || (scopes.back().begun && !run("release scope"))) {
        undoScope();
        return false;
    }
    scopes.pop_back();
    if (scopes.empty()) {
        // The list is emptied before the first effect runs, so an effect may open a transaction
        // and queue effects of its own.
        for (const auto& effect : std::exchange(waitingEffects, {})) effect();
    }
    return true;
}

bool DataUtil::initDB(const std::string& path) {
    closeDB();
    whyLastFailed = SaveProblem::None;
    pDB = Connection::open(path, kSaveDbPassPhrase, &whyLastFailed);
    return isOpen();
}

void DataUtil::closeDB() {
    pDB.reset();
    memoryStale = false;
}

bool DataUtil::isOpen() {
    return pDB != nullptr;
}

std::optional<bool> DataUtil::tableIsExist(const std::string& name) {
    const auto count = getDataCount("select name from sqlite_master where type='table' and name=?", {name});
    if (!count) return std::nullopt;
    return *count > 0;
}

bool DataUtil::createTable(const std::string& sql, const std::string& name) {
    const std::optional<bool> exists = tableIsExist(name);
    return exists && (*exists || write(sql, {}));
}

std::optional<int> DataUtil::insertData(const std::string& sql, const SqlValues& values) {
    if (!write(sql, values)) return std::nullopt;
    return pDB->lastInsertId();
}

bool DataUtil::updateData(const std::string& sql, const SqlValues& values) {
    return write(sql, values);
}

bool DataUtil::deleteData(const std::string& sql, const SqlValues& values) {
    return write(sql, values);
}

bool DataUtil::query(const std::string& sql, const SqlValues& values,
                     const std::function<void(const SqlRow&)>& onRow) {
    return run(sql, values, onRow);
}

std::optional<int> DataUtil::getDataCount(const std::string& sql, const SqlValues& values) {
    // Counts rows, not values: a `select count(*)` would give 1.
    int count = 0;
    if (!query(sql, values, [&](const SqlRow&) { ++count; })) return std::nullopt;
    return count;
}

std::optional<int> DataUtil::getUserDBData_Gold() {
    // Stays 0 when the table has no row.
    int gold = 0;
    const auto take = [&](const SqlRow& row) { gold = row.number(0); };
    if (!query("select gold from user order by id limit 1", {}, take)) return std::nullopt;
    return gold;
}

SaveProblem DataUtil::lastProblem() {
    return whyLastFailed;
}

bool DataUtil::inTransaction() {
    return !scopes.empty();
}

bool DataUtil::transactionFailed() {
    return statementFailed;
}

void DataUtil::afterCommit(std::function<void()> effect) {
    if (inTransaction()) {
        waitingEffects.push_back(std::move(effect));
    } else {
        effect();
    }
}

void DataUtil::addReader(const void* owner, std::function<bool()> reread) {
    readers.push_back({owner, std::move(reread)});
}

void DataUtil::removeReader(const void* owner) {
    std::erase_if(readers, [owner](const Reader& reader) { return reader.owner == owner; });
}
