#pragma once
// One catalogue table on a shared connection. Every value is bound as a
// statement parameter; only the table name is part of the SQL text.
#include <cstdint>
#include <mutex>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Wyn {

class IFileSave;

// A prepared statement, finalised with the object.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, const std::string& sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool Ok() const { return m_stmt != nullptr; }
    SqlStatement& Bind(int64_t value);
    SqlStatement& Bind(const char* text);
    // Back to its start with no values bound, to run again.
    void Reset();
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Steps to the end: 0 (SQLITE_OK) or the error code.
    int Run();
    // The value of sqlite3_finalize (0 when the statement ran to its end).
    int Finish();
    int64_t Int(int column) const;
    std::string Text(int column) const;
    // The column's text into a fixed field, cut on a UTF-8 boundary, terminated.
    void TextInto(int column, char* field, size_t capacity) const;
    template <size_t N>
    void TextInto(int column, char (&field)[N]) const
    {
        TextInto(column, field, N);
    }
    int ColumnIndex(const char* name) const;

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_next = 1;
};

// BEGIN IMMEDIATE for the object's life; COMMIT when Commit is called, else
// ROLLBACK. The connections of this process take turns on a lock of their own
// (the busy time-out alone can starve a writer); other processes are waited
// for with the busy time-out.
class WriteTxn {
public:
    explicit WriteTxn(sqlite3* db);
    ~WriteTxn();
    // rc: the result of the write (0 commits); returns rc, or -2 when the commit failed.
    int Commit(int rc);

private:
    std::lock_guard<std::mutex> m_turn;
    sqlite3* m_db;
    bool m_open = false;
};

class ITableBase {
public:
    ITableBase(const char* baseName, IFileSave* fileSave) : m_base(baseName), m_pFileSave(fileSave) {}
    virtual ~ITableBase() = default;
    // true when the table exists or was created.
    virtual bool Init(sqlite3* db, const char* suffix) = 0;
    const std::string& Name() const { return m_name; }

protected:
    // Stores the connection and forms the name; false for a null connection
    // or a suffix holding anything but letters, digits and "_".
    bool SetUp(sqlite3* db, const char* suffix);
    // probe: a SELECT of every expected column; create: the CREATE statement
    // ("%s" stands for the table name in both).
    bool CreateIfMissing(const char* probe, const char* create);
    bool Exec(const std::string& sql);
    void CreateIndex(const char* columns, const char* tag);
    std::string Sql(const char* pattern) const; // every "%s" becomes the table name
    // The subquery giving one more than the largest nID.
    std::string NextId() const;

    std::string m_base;
    std::string m_name;
    sqlite3* m_db = nullptr;
    IFileSave* m_pFileSave = nullptr;
};

} // namespace Wyn
