#include "components/picaccess/CTbLocalRecord.h"

#include <sqlite3.h>

#include "components/picaccess/IFileSave.h"

namespace Wyn {

namespace {
const char kColumns[] = "nID, nProvider, nLenth, nStartTime, nEndTime, szDeptID, szDevID, szDevTitle,szChnlID, "
                        "szChnlTitle, szFilePath, szFileName, szFileSNid";

// Columns looked up by name, as "SELECT *" gives them.
void ReadRow(const SqlStatement& st, LocalRecInfo* row)
{
    *row = LocalRecInfo();
    auto num = [&](const char* name) {
        const int i = st.ColumnIndex(name);
        return i < 0 ? int64_t(0) : st.Int(i);
    };
    auto text = [&](const char* name) {
        const int i = st.ColumnIndex(name);
        return i < 0 ? std::string() : st.Text(i);
    };
    row->nID = int32_t(num("nID"));
    row->nProvider = int32_t(num("nProvider"));
    row->nLenth = num("nLenth");
    row->nStartTime = num("nStartTime");
    row->nEndTime = num("nEndTime");
    CopyField(row->szDeptID, text("szDeptID").c_str());
    CopyField(row->szDevID, text("szDevID").c_str());
    CopyField(row->szDevTitle, text("szDevTitle").c_str());
    CopyField(row->szChnlID, text("szChnlID").c_str());
    CopyField(row->szChnlTitle, text("szChnlTitle").c_str());
    CopyField(row->szFilePath, text("szFilePath").c_str());
    CopyField(row->szFileName, text("szFileName").c_str());
    CopyField(row->szFileSNid, text("szFileSNid").c_str());
}
} // namespace

bool CTbLocalRecord::Init(sqlite3* db, const char* suffix)
{
    if (!SetUp(db, suffix))
        return false;
    const bool ok = CreateIfMissing(
        "SELECT nID, nProvider, szDeptID, szDevID, szDevTitle, szChnlID, szChnlTitle,nStartTime, nEndTime, "
        "nLenth,szFilePath, szFileName, szFileSNid FROM %s WHERE 1 = 2",
        "CREATE TABLE %s(nID BIGINT not null primary key,  nProvider INT,szDeptID varchar(256), szDevID "
        "varchar(256), szDevTitle varchar(256),szChnlID varchar(256), szChnlTitle varchar(256),nStartTime BIGINT, "
        "nEndTime BIGINT, nLenth BIGINT,szFilePath varchar(512), szFileName varchar(1024), szFileSNid "
        "varchar(256));");
    SqlStatement st(m_db, "SELECT COUNT(1) col FROM sqlite_master WHERE tbl_name = ? AND sql LIKE ?");
    st.Bind(m_name.c_str()).Bind("%, szFileSNid%");
    if (st.Ok() && st.Step() == SQLITE_ROW && st.Int(0) == 0)
        Exec(Sql("ALTER TABLE %s ADD szFileSNid varchar(256)"));
    if (ok)
        CreateIndex("szChnlID, nStartTime", "chnl_time");
    return ok;
}

int CTbLocalRecord::Add(const LocalRecInfo& row)
{
    WriteTxn txn(m_db);
    SqlStatement st(m_db, Sql("INSERT INTO %s(nID, nProvider, nLenth, nStartTime, nEndTime,szDeptID, szDevID, "
                              "szDevTitle, szChnlID, szChnlTitle, szFilePath, szFileName, szFileSNid)VALUES(") +
                              NextId() + ", ?, ?, ?, ?, ?, ?,?, ?, ?, ?, ?, ?);");
    st.Bind(row.nProvider).Bind(row.nLenth).Bind(row.nStartTime).Bind(row.nEndTime).Bind(row.szDeptID);
    st.Bind(row.szDevID).Bind(row.szDevTitle).Bind(row.szChnlID).Bind(row.szChnlTitle).Bind(row.szFilePath);
    st.Bind(row.szFileName).Bind(row.szFileSNid);
    return txn.Commit(st.Ok() && st.Run() == SQLITE_OK ? 0 : -2);
}

int CTbLocalRecord::Query(const ResQueryCondition& condition, RecordInfoSet* out)
{
    for (const std::string& channel : condition.ids) {
        SqlStatement st(m_db, Sql("SELECT ") + kColumns +
                                  Sql(" FROM %s WHERE szChnlId = ? AND nStartTime >= ? AND nEndTime <= ? ;"));
        st.Bind(channel.c_str()).Bind(condition.nStartTime).Bind(condition.nEndTime);
        while (st.Step() == SQLITE_ROW) {
            LocalRecInfo row;
            ReadRow(st, &row);
            const int key = int(out->size());
            (*out)[key] = row;
        }
    }
    return 0;
}

int CTbLocalRecord::Get(int nID, LocalRecInfo* out)
{
    SqlStatement st(m_db, Sql("SELECT ") + kColumns + Sql(" FROM %s WHERE nID = ? ;"));
    st.Bind(int64_t(nID));
    while (st.Step() == SQLITE_ROW)
        ReadRow(st, out);
    return st.Ok() ? st.Finish() : 0;
}

int CTbLocalRecord::GetByFile(const char* folder, const char* name, LocalRecInfo* out)
{
    SqlStatement st(m_db, Sql("SELECT * FROM %s WHERE szFileName = ? AND szFilePath = ? ;"));
    st.Bind(name).Bind(folder);
    while (st.Step() == SQLITE_ROW)
        ReadRow(st, out);
    return st.Ok() ? st.Finish() : 0;
}

int CTbLocalRecord::Delete(int nID)
{
    WriteTxn txn(m_db);
    if (nID < 1)
        return -1;
    std::string folder, name;
    {
        SqlStatement st(m_db, Sql("SELECT szFilePath, szFileName FROM %s WHERE nID = ?;"));
        if (!st.Ok())
            return -1;
        st.Bind(int64_t(nID));
        while (st.Step() == SQLITE_ROW) {
            folder = st.Text(0);
            name = st.Text(1);
        }
    }
    SqlStatement del(m_db, Sql("DELETE FROM %s WHERE nID = ?;"));
    del.Bind(int64_t(nID));
    txn.Commit(del.Ok() && del.Run() == SQLITE_OK ? 0 : -2);
    // The file goes whether the row could be deleted or not; its removal decides the result.
    return m_pFileSave ? m_pFileSave->DeleteFile(folder.c_str(), name.c_str()) : -1;
}

int CTbLocalRecord::UpdatePath(const LocalRecInfo& row)
{
    WriteTxn txn(m_db);
    SqlStatement st(m_db, Sql("UPDATE %s set szFilePath = ? WHERE nID = ?;"));
    st.Bind(row.szFilePath).Bind(int64_t(row.nID));
    return txn.Commit(st.Ok() && st.Run() == SQLITE_OK ? 0 : -2);
}

int CTbLocalRecord::CountBySNid(const char* snId)
{
    SqlStatement st(m_db, Sql("SELECT count(*) FROM %s WHERE szFileSNid = ?;"));
    if (!st.Ok())
        return -1;
    st.Bind(snId);
    return st.Step() == SQLITE_ROW ? int(st.Int(0)) : 0;
}

int CTbLocalRecord::GetBySNid(const char* snId, int capacity, LocalRecInfo* out)
{
    SqlStatement st(m_db, Sql("SELECT * FROM %s WHERE szFileSNid = ? ;"));
    st.Bind(snId);
    for (int n = 0; n < capacity && st.Step() == SQLITE_ROW; ++n)
        ReadRow(st, &out[n]);
    return st.Ok() ? st.Finish() : 0;
}

int CTbLocalRecord::DeleteBySNid(const char* snId)
{
    WriteTxn txn(m_db);
    int rc = 0;
    {
        SqlStatement st(m_db, Sql("SELECT szFilePath, szFileName FROM %s WHERE szFileSNid = ? ;"));
        if (!st.Ok())
            return -1;
        st.Bind(snId);
        while (st.Step() == SQLITE_ROW)
            rc = m_pFileSave ? m_pFileSave->DeleteFile(st.Text(0).c_str(), st.Text(1).c_str()) : -1;
    }
    SqlStatement del(m_db, Sql("DELETE FROM %s WHERE szFileSNid = ? ;"));
    del.Bind(snId);
    return txn.Commit(del.Ok() && del.Run() == SQLITE_OK ? 0 : -2) == 0 ? rc : -2;
}

} // namespace Wyn
