/// An open save file and its prepared statements. `DataUtil` adds transactions and failure handling.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "GameClass/Tools/Storage/CipherVfs.h"
#include "GameClass/Tools/Storage/DataUtil.h"
#include "GameClass/Tools/Storage/SaveProblem.h"

class Connection {
public:
    /// Null, after a log line, when the file cannot be opened, is no save, is write-protected, fails the
    /// check of its pages or is in use. `whyNot` then says which. With a live journal beside it, the check
    /// is made on a copy rolled back beside the save, and nothing is written to the save unless it passes.
    static std::unique_ptr<Connection> open(const std::string& path, std::string_view passPhrase,
                                            SaveProblem* whyNot = nullptr);

    /// Runs one statement to its end; a failure is logged.
    bool run(const std::string& sql, const SqlValues& values = {},
             const std::function<void(const SqlRow&)>& onRow = {});

    int lastInsertId() const;
    /// Why the last statement that failed did.
    SaveProblem lastProblem() const { return lastProblem_; }
    bool inTransaction() const;

private:
    struct Release {
        void operator()(sqlite3* database) const { sqlite3_close(database); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };

    /// `open` without a look at the journal first.
    static std::unique_ptr<Connection> openAsIs(const std::string& path, std::string_view passPhrase,
                                                SaveProblem* whyNot);

    sqlite3_stmt* prepare(const std::string& sql);
    /// Why the connection's last call failed.
    SaveProblem problemNow() const;
    void logFailure(const char* format) const;

    // Each needs the one above it until it is gone.
    std::optional<CipherVfs> cipher_;
    std::unique_ptr<sqlite3, Release> database_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>> statements_;
    SaveProblem lastProblem_ = SaveProblem::None;
    std::string folder_;
};
