/*
 * Wraps one SQLite connection and turns its result codes into DatabaseError exceptions. Open makes
 * the connection and reports failure by its return value, whereas statements and transactions
 * throw. A Statement is prepared, bound, stepped and read in that order, and a Transaction
 * brackets such work in a savepoint that rolls back unless committed.
 */
#include "platform/services/backend/Database.h"

#include <sqlite3.h>

#include "platform/engine/Log.h"

namespace svc::backend {

Database::~Database() {
    if (db_) sqlite3_close_v2(db_);
}

bool Database::Open(const std::string& path) {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    openError_.clear();
    openErrorCode_ = 0;
    // NOMUTEX leaves out SQLite's own locking, so two threads must not use this connection at the
    // same time.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr); rc != SQLITE_OK) {
        openError_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // The low byte is the primary code: extended 266 (a read error) becomes 10, SQLITE_IOERR.
        openErrorCode_ = rc & 0xff;
        eng::Log::Error("Local backend: cannot open its store " + path + ": " + openError_);
        // SQLite usually hands out a handle even when opening fails, and it still has to be
        // closed.
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    try {
        // A file that isn't a database shows itself at the first statement that reads it.
        Exec("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;");
    } catch (const DatabaseError& e) {
        openError_ = e.what();
        openErrorCode_ = e.code();
        eng::Log::Error(std::string("Local backend: its store ") + path + " is unusable: " + e.what());
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    return true;
}

void Database::Exec(const char* sql) {
    char* message = nullptr;
    if (const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message); rc != SQLITE_OK) {
        // The message is copied before it is freed; the exception outlives SQLite's buffer.
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw DatabaseError(text, rc & 0xff);
    }
}

int64_t Database::Changes() const { return sqlite3_changes(db_); }

void Database::Fail(const std::string& what) const {
    throw DatabaseError(what + ": " + (db_ ? sqlite3_errmsg(db_) : "store not open"),
                        db_ ? sqlite3_errcode(db_) & 0xff : 0);
}

Database::Statement::Statement(Database& db, const char* sql) : db_(db) {
    if (!db.db_ || sqlite3_prepare_v2(db.db_, sql, -1, &stmt_, nullptr) != SQLITE_OK)
        db.Fail(std::string("prepare ") + sql);
}

Database::Statement::~Statement() { sqlite3_finalize(stmt_); }

Database::Statement& Database::Statement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) db_.Fail("bind");
    return *this;
}

Database::Statement& Database::Statement::Bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary string may be bound.
    if (sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        db_.Fail("bind");
    return *this;
}

Database::Statement& Database::Statement::Bind(int index, std::optional<int64_t> value) {
    return value ? Bind(index, *value) : BindNull(index);
}

Database::Statement& Database::Statement::BindNull(int index) {
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) db_.Fail("bind");
    return *this;
}

bool Database::Statement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Fail does not return, so no value is needed after it.
    db_.Fail("step");
}

void Database::Statement::Run() {
    while (Step()) {}
}

int64_t Database::Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Database::Statement::Text(int column) const {
    // The text is fetched before its length, because fetching may convert the value. NULL reads as
    // an empty string; IsNull tells the two apart.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

bool Database::Statement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

// The depth makes nested names differ: the outer savepoint is sp1, one inside it sp2.
Database::Transaction::Transaction(Database& db) : db_(db), name_("sp" + std::to_string(++db.savepoints_)) {
    db_.Exec(("SAVEPOINT " + name_).c_str());
}

Database::Transaction::~Transaction() {
    if (!done_) {
        try {
            // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE then removes
            // it.
            db_.Exec(("ROLLBACK TO " + name_ + "; RELEASE " + name_).c_str());
        } catch (const DatabaseError& e) {
            eng::Log::Error(std::string("Local backend: rollback failed: ") + e.what());
        }
    }
    --db_.savepoints_;
}

void Database::Transaction::Commit() {
    db_.Exec(("RELEASE " + name_).c_str());
    // Set only after RELEASE has succeeded, so a failed commit is still rolled back by the
    // destructor.
    done_ = true;
}

}  // namespace svc::backend
