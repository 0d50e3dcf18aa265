#include "GameClass/Tools/Storage/Connection.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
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
constexpr const char* kCheckSuffix = "-check";
constexpr mode_t kNewFileMode = 0644;
constexpr std::size_t kCopyChunk = 64 * 1024;

/// A journal whose header has not been zeroed holds pages that SQLite puts back at the first read.
bool journalIsLive(const std::string& path) {
    const std::optional<std::string> journal = engine::readFile(path + kJournalSuffix);
    return journal && !journal->empty() && journal->front() != 0;
}

bool isEmpty(const std::string& path) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(path, missing);
    return missing || size == 0;
}

std::string folderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

/// The error number of the step that failed; 0 when the copy is whole. (The standard library's copy calls
/// any short write an I/O error, which would hide a full disk or a limit on file size.)
int copyFile(const std::string& from, const std::string& to) {
    const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno;
    const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode);
    int failure = out < 0 ? errno : 0;
    std::array<char, kCopyChunk> chunk{};
    for (ssize_t got = 1; failure == 0 && got > 0;) {
        got = read(in, chunk.data(), chunk.size());
        if (got < 0) failure = errno;
        for (ssize_t done = 0; failure == 0 && done < got;) {
            const ssize_t wrote = write(out, chunk.data() + done, static_cast<std::size_t>(got - done));
            if (wrote < 0) failure = errno;
            done += std::max<ssize_t>(wrote, 0);
        }
    }
    if (out >= 0 && close(out) != 0 && failure == 0) failure = errno;
    close(in);
    return failure;
}

/// A copy of the save and its journal beside it, in the folder that the game must be able to write anyway,
/// for as long as it lives. A start that was killed during the check leaves one, which the next removes.
class CheckCopy {
public:
    explicit CheckCopy(const std::string& path) : path_(path + kCheckSuffix) {
        remove(path_);
        int failure = copyFile(path, path_);
        if (failure == 0) failure = copyFile(path + kJournalSuffix, path_ + kJournalSuffix);
        if (failure != 0) {
            engine::logLine(
                engine::format("cannot copy the save to check it at %s: %s", path_, std::strerror(failure)));
            problem_ = problemOfErrno(failure);
        }
    }
    ~CheckCopy() { remove(path_); }
    CheckCopy(const CheckCopy&) = delete;
    CheckCopy& operator=(const CheckCopy&) = delete;

    const std::string& path() const { return path_; }
    /// Why no whole copy could be made; None when it was.
    SaveProblem problem() const { return problem_; }

    static void remove(const std::string& copy) {
        std::error_code ignored;
        std::filesystem::remove(copy, ignored);
        std::filesystem::remove(copy + kJournalSuffix, ignored);
    }

private:
    std::string path_;
    SaveProblem problem_ = SaveProblem::None;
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
    CheckCopy::remove(path + kCheckSuffix);
    // The rollback would write into the save before its pages could be checked, so a copy is rolled back
    // and checked first. Without a save there is nothing to roll back into, and SQLite drops the journal.
    if (journalIsLive(path) && !isEmpty(path)) {
        const CheckCopy copy(path);
        if (copy.problem() != SaveProblem::None) {
            if (whyNot) *whyNot = copy.problem();
            return nullptr;
        }
        if (!openAsIs(copy.path(), passPhrase, whyNot)) return nullptr;
    }
    return openAsIs(path, passPhrase, whyNot);
}

std::unique_ptr<Connection> Connection::openAsIs(const std::string& path, std::string_view passPhrase,
                                                 SaveProblem* whyNot) {
    auto connection = std::make_unique<Connection>();
    connection->folder_ = folderOf(path);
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
        if (whyNot) *whyNot = problemOf(code);
    } else {
        connection->logFailure(kOpenFailed);
        if (whyNot) *whyNot = connection->problemNow();
    }
    return nullptr;
}

bool Connection::run(const std::string& sql, const SqlValues& values,
                     const std::function<void(const SqlRow&)>& onRow) {
    if (cipher_) cipher_->forgetWriteError();
    sqlite3_stmt* statement = prepare(sql);
    const bool done = statement && bindAndStep(statement, values, onRow) == SQLITE_DONE;
    if (!done) {
        lastProblem_ = problemNow();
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

SaveProblem Connection::problemNow() const {
    sqlite3* database = database_.get();
    const int writeError = cipher_ ? cipher_->writeError() : 0;
    return problemOf(sqlite3_extended_errcode(database),
                     writeError != 0 ? writeError : sqlite3_system_errno(database), folder_);
}

void Connection::logFailure(const char* format) const {
    engine::logLine(
        engine::format(format, sqlite3_errcode(database_.get()), sqlite3_errmsg(database_.get())));
}
