#include "components/picaccess/ITableBase.h"

#include <sqlite3.h>

#include <cstring>

namespace Wyn {

SqlStatement::SqlStatement(sqlite3* db, const std::string& sql)
{
    if (db && sqlite3_prepare_v2(db, sql.c_str(), -1, &m_stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

SqlStatement::~SqlStatement()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

SqlStatement& SqlStatement::Bind(int64_t value)
{
    if (m_stmt)
        sqlite3_bind_int64(m_stmt, m_next++, value);
    return *this;
}

SqlStatement& SqlStatement::Bind(const char* text)
{
    if (m_stmt)
        sqlite3_bind_text(m_stmt, m_next++, text ? text : "", -1, SQLITE_TRANSIENT);
    return *this;
}

void SqlStatement::Reset()
{
    if (m_stmt) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    m_next = 1;
}

int SqlStatement::Step()
{
    return m_stmt ? sqlite3_step(m_stmt) : SQLITE_MISUSE;
}

int SqlStatement::Run()
{
    int rc;
    while ((rc = Step()) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SqlStatement::Finish()
{
    const int rc = m_stmt ? sqlite3_finalize(m_stmt) : SQLITE_MISUSE;
    m_stmt = nullptr;
    return rc;
}

int64_t SqlStatement::Int(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

std::string SqlStatement::Text(int column) const
{
    const unsigned char* text = sqlite3_column_text(m_stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

void SqlStatement::TextInto(int column, char* field, size_t capacity) const
{
    if (capacity == 0)
        return;
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    size_t n = text ? size_t(sqlite3_column_bytes(m_stmt, column)) : 0;
    if (n > capacity - 1) {
        n = capacity - 1;
        // Step back over continuation bytes to the start of the cut character.
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    }
    if (n > 0)
        std::memcpy(field, text, n);
    field[n] = 0;
}

int SqlStatement::ColumnIndex(const char* name) const
{
    const int count = sqlite3_column_count(m_stmt);
    for (int i = 0; i < count; ++i)
        if (sqlite3_stricmp(sqlite3_column_name(m_stmt, i), name) == 0)
            return i;
    return -1;
}

bool ITableBase::SetUp(sqlite3* db, const char* suffix)
{
    if (!db)
        return false;
    std::string name = m_base;
    for (const char* p = suffix ? suffix : ""; *p; ++p) {
        const char c = *p;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
        name += c;
    }
    m_db = db;
    m_name = name;
    return true;
}

namespace {
std::mutex g_writeTurn;
} // namespace

WriteTxn::WriteTxn(sqlite3* db) : m_turn(g_writeTurn), m_db(db)
{
    m_open = db && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

WriteTxn::~WriteTxn()
{
    if (m_open)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

int WriteTxn::Commit(int rc)
{
    if (!m_open)
        return rc;
    m_open = false;
    if (rc != 0 && rc != -1) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return rc;
    }
    return sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? rc : -2;
}

std::string ITableBase::Sql(const char* pattern) const
{
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            out += m_name;
            ++p;
        } else
            out += *p;
    }
    return out;
}

std::string ITableBase::NextId() const
{
    return "(select IFNULL(MAX(nID),0) + 1 from " + m_name + ")";
}

bool ITableBase::Exec(const std::string& sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error);
    sqlite3_free(error);
    return rc == SQLITE_OK;
}

bool ITableBase::CreateIfMissing(const char* probe, const char* create)
{
    if (Exec(Sql(probe)))
        return true;
    if (Exec(Sql("SELECT 1 FROM %s WHERE 1 = 2 ")))
        return true;
    return Exec(Sql(create));
}

void ITableBase::CreateIndex(const char* columns, const char* tag)
{
    Exec("CREATE INDEX IF NOT EXISTS idx_" + m_name + "_" + tag + " ON " + m_name + "(" + columns + ")");
}

} // namespace Wyn
