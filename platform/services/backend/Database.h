#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace svc::backend {

// A failure of the store itself (disk full, corrupt file). Thrown inside the local backend and
// answered as an internal server error at its edge.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& what, int code = 0) : std::runtime_error(what), code_(code) {}
    // SQLite's primary result code (SQLITE_BUSY, SQLITE_CORRUPT, ...); 0 when not known.
    int code() const { return code_; }

private:
    int code_;
};

// One SQLite connection. Statements take their values through bound parameters only.
class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (creating) the file, or an in-memory store for ":memory:". False, logged, on failure.
    bool Open(const std::string& path);
    // Why the last Open failed, and SQLite's primary result code for it.
    const std::string& OpenError() const { return openError_; }
    int OpenErrorCode() const { return openErrorCode_; }
    bool IsOpen() const { return db_ != nullptr; }
    // Runs statements without parameters (schema set-up).
    void Exec(const char* sql);

    class Statement {
    public:
        Statement(Database& db, const char* sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        // Parameters are numbered from 1, in the order of the ?s of the statement.
        Statement& Bind(int index, int64_t value);
        Statement& Bind(int index, int value) { return Bind(index, static_cast<int64_t>(value)); }
        Statement& Bind(int index, const std::string& value);
        Statement& Bind(int index, const char* value) { return Bind(index, std::string(value)); }
        Statement& Bind(int index, std::optional<int64_t> value);
        Statement& BindNull(int index);

        // Steps once: true while a row is there to read.
        bool Step();
        // Runs a statement that returns no rows.
        void Run();

        int64_t Int(int column) const;
        std::string Text(int column) const;
        bool IsNull(int column) const;

    private:
        Database& db_;
        sqlite3_stmt* stmt_ = nullptr;
    };

    // A savepoint: nested ones roll back only their own changes. Rolls back unless committed.
    class Transaction {
    public:
        explicit Transaction(Database& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        Database& db_;
        std::string name_;
        bool done_ = false;
    };

    int64_t Changes() const;

private:
    [[noreturn]] void Fail(const std::string& what) const;
    sqlite3* db_ = nullptr;
    int savepoints_ = 0;
    std::string openError_;
    int openErrorCode_ = 0;
};

}  // namespace svc::backend
