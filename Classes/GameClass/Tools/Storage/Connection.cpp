#include "GameClass/Tools/Storage/Connection.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kOpenFailed = "打开数据库失败，错误码:%d ，错误原因:%s";
constexpr const char* kStatementFailed = "插入记录失败，错误码:%d ，错误原因:%s";

/// docs/save.md gives the reasons. The empty transaction takes the lock and proves the file a usable save.
std::string setUpStatements() {
    return "pragma locking_mode=exclusive; pragma page_size=" + std::to_string(kSavePageSize) +
           "; pragma temp_store=memory; pragma synchronous=full; begin exclusive; commit";
}

/// SQLite quietly opens a write-protected file for reading only, and then every save would fail.
int refuseReadOnly(sqlite3* database) {
    return sqlite3_db_readonly(database, "main") == 1 ? SQLITE_READONLY : SQLITE_OK;
}

/// Loading does not read every page, so damage elsewhere would go unseen until the game wrote into it.
int checkPages(sqlite3* database) {
    bool intact = true;
    const auto verdict = [](void* out, int, char** cells, char**) {
        *static_cast<bool*>(out) &= cells[0] && std::string_view(cells[0]) == "ok";
        return 0;
    };
    const int code = sqlite3_exec(database, "pragma quick_check", verdict, &intact, nullptr);
    if (code != SQLITE_OK) return code;
    return intact ? SQLITE_OK : SQLITE_CORRUPT;
}

constexpr const char* kJournalSuffix = "-journal";

/// A journal whose header has not been zeroed holds pages that SQLite puts back at the first read.
bool journalIsLive(const std::string& path) {
    const std::optional<std::string> journal = engine::readFile(path + kJournalSuffix);
    return journal && !journal->empty() && journal->front() != 0;
}

/// The save and its journal, copied into a temporary folder of their own for as long as it lives.
class SaveCopy {
public:
    explicit SaveCopy(const std::string& path) {
        namespace fs = std::filesystem;
        std::error_code failed;
        std::string folder = (fs::temp_directory_path(failed) / "halvenstro-check-XXXXXX").string();
        if (failed || !mkdtemp(folder.data())) return;
        folder_ = folder;
        const std::string copy = (fs::path(folder) / fs::path(path).filename()).string();
        if (fs::copy_file(path, copy, failed) &&
            fs::copy_file(path + kJournalSuffix, copy + kJournalSuffix, failed))
            path_ = copy;
    }
    ~SaveCopy() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    SaveCopy(const SaveCopy&) = delete;
    SaveCopy& operator=(const SaveCopy&) = delete;

    /// Empty when no copy could be made.
    const std::string& path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
};

int bindValue(sqlite3_stmt* statement, int position, const SqlValue& value) {
    if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, position, *number);
    const std::string& text = std::get<std::string>(value);
    return sqlite3_bind_text(statement, position, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int bindAndStep(sqlite3_stmt* statement, const SqlValues& values,
                const std::function<void(const SqlRow&)>& onRow) {
    int position = 0;
    for (const SqlValue& value : values) {
        if (const int code = bindValue(statement, ++position, value); code != SQLITE_OK) return code;
    }
    int code = sqlite3_step(statement);
    for (; code == SQLITE_ROW; code = sqlite3_step(statement)) {
        if (onRow) onRow(SqlRow(statement));
    }
    return code;
}

}  // namespace

int SqlRow::number(int column) const {
    using Limits = std::numeric_limits<int>;
    const double cell = sqlite3_column_double(statement_, column);
    return static_cast<int>(std::clamp<double>(cell, Limits::min(), Limits::max()));
}

std::string SqlRow::text(int column) const {
    const unsigned char* cell = sqlite3_column_text(statement_, column);
    return cell ? reinterpret_cast<const char*>(cell) : "";
}

std::unique_ptr<Connection> Connection::open(const std::string& path, std::string_view passPhrase,
                                             SaveProblem* whyNot) {
    // The rollback would write into the save before its pages could be checked, so a copy is rolled back
    // and checked first. Without room for a copy the save is checked after its own rollback.
    if (journalIsLive(path)) {
        const SaveCopy copy(path);
        if (!copy.path().empty() && !openAsIs(copy.path(), passPhrase, whyNot)) return nullptr;
    }
    return openAsIs(path, passPhrase, whyNot);
}

std::unique_ptr<Connection> Connection::openAsIs(const std::string& path, std::string_view passPhrase,
                                                 SaveProblem* whyNot) {
    auto connection = std::make_unique<Connection>();
    const std::optional<CipherKey> key = DeriveKey(passPhrase);
    if (key) connection->cipher_.emplace(*key);

    sqlite3* database = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                               key ? CipherVfs::kName : nullptr);
    connection->database_.reset(database);
    if (code == SQLITE_OK) code = refuseReadOnly(database);
    if (code == SQLITE_OK)
        code = sqlite3_exec(database, setUpStatements().c_str(), nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) code = checkPages(database);
    if (code == SQLITE_OK) return connection;

    if (sqlite3_errcode(database) == SQLITE_OK) {
        engine::logLine(engine::format(kOpenFailed, code, sqlite3_errstr(code)));
    } else {
        code = sqlite3_extended_errcode(database);
        connection->logFailure(kOpenFailed);
    }
    if (whyNot) *whyNot = problemOf(code);
    return nullptr;
}

bool Connection::run(const std::string& sql, const SqlValues& values,
                     const std::function<void(const SqlRow&)>& onRow) {
    sqlite3_stmt* statement = prepare(sql);
    const bool done = statement && bindAndStep(statement, values, onRow) == SQLITE_DONE;
    if (!done) {
        lastProblem_ = problemOf(sqlite3_extended_errcode(database_.get()));
        logFailure(kStatementFailed);
    }
    if (statement) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    return done;
}

int Connection::lastInsertId() const {
    return static_cast<int>(sqlite3_last_insert_rowid(database_.get()));
}

bool Connection::inTransaction() const {
    return !sqlite3_get_autocommit(database_.get());
}

sqlite3_stmt* Connection::prepare(const std::string& sql) {
    auto& cached = statements_[sql];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &statement, nullptr);
        cached.reset(statement);
    }
    return cached.get();
}

void Connection::logFailure(const char* format) const {
    engine::logLine(
        engine::format(format, sqlite3_errcode(database_.get()), sqlite3_errmsg(database_.get())));
}
