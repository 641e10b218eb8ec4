#include "components/picaccess/CTbAudio.h"

#include <sqlite3.h>

#include "components/picaccess/IFileSave.h"

namespace Wyn {

namespace {
const char kColumns[] = "nID, nProvider, nSrcLenth, nDstLenth, nStartTime, nEndTime, szDeptID, szDevID, "
                        "szDevTitle,szChnlID, szChnlTitle, szFilePath, szSrcFileName, szDstFileName";

void ReadRow(const SqlStatement& st, AudioRecInfo* row)
{
    *row = AudioRecInfo();
    row->nID = int32_t(st.Int(0));
    row->nProvider = int32_t(st.Int(1));
    row->nSrcLenth = st.Int(2);
    row->nDstLenth = st.Int(3);
    row->nStartTime = st.Int(4);
    row->nEndTime = st.Int(5);
    CopyField(row->szDeptID, st.Text(6).c_str());
    CopyField(row->szDevID, st.Text(7).c_str());
    CopyField(row->szDevTitle, st.Text(8).c_str());
    CopyField(row->szChnlID, st.Text(9).c_str());
    CopyField(row->szChnlTitle, st.Text(10).c_str());
    CopyField(row->szFilePath, st.Text(11).c_str());
    CopyField(row->szSrcFileName, st.Text(12).c_str());
    CopyField(row->szDstFileName, st.Text(13).c_str());
}
} // namespace

bool CTbAudio::Init(sqlite3* db, const char* suffix)
{
    if (!SetUp(db, suffix))
        return false;
    return CreateIfMissing(
        "SELECT nID, nProvider, szDeptID, szDevID, szDevTitle, szChnlID, szChnlTitle,nStartTime, "
        "nEndTime,szFilePath,nSrcLenth, szSrcFileName, nDstLenth, szDstFileName FROM %s WHERE 1 = 2",
        "CREATE TABLE %s(nID BIGINT not null primary key,  nProvider INT,szDeptID varchar(256), szDevID "
        "varchar(256), szDevTitle varchar(256),szChnlID varchar(256), szChnlTitle varchar(256),nStartTime BIGINT, "
        "nEndTime BIGINT, szFilePath varchar(256),nSrcLenth BIGINT, szSrcFileName varchar(256), nDstLenth BIGINT, "
        "szDstFileName varchar(256));");
}

int CTbAudio::Add(const AudioRecInfo& row)
{
    WriteTxn txn(m_db);
    SqlStatement st(m_db, Sql("INSERT INTO %s(nID, nProvider, nSrcLenth, nDstLenth, nStartTime, nEndTime,szDeptID, "
                              "szDevID, szDevTitle, szChnlID, szChnlTitle, szFilePath, szSrcFileName, "
                              "szDstFileName)VALUES(") +
                              NextId() + ", ?, ?, ?, ?, ?, ?, ?,?, ?, ?, ?, ?, ?);");
    st.Bind(row.nProvider).Bind(row.nSrcLenth).Bind(row.nDstLenth).Bind(row.nStartTime).Bind(row.nEndTime);
    st.Bind(row.szDeptID).Bind(row.szDevID).Bind(row.szDevTitle).Bind(row.szChnlID).Bind(row.szChnlTitle);
    st.Bind(row.szFilePath).Bind(row.szSrcFileName).Bind(row.szDstFileName);
    return txn.Commit(st.Ok() && st.Run() == SQLITE_OK ? 0 : -2);
}

int CTbAudio::Query(const ResQueryCondition& condition, AudioInfoSet* out)
{
    for (const std::string& dept : condition.ids) {
        SqlStatement st(m_db, Sql("SELECT ") + kColumns +
                                  Sql(" FROM %s WHERE szDeptID = ? AND nStartTime >= ? AND nEndTime <= ? ;"));
        st.Bind(dept.c_str()).Bind(condition.nStartTime).Bind(condition.nEndTime);
        while (st.Step() == SQLITE_ROW) {
            AudioRecInfo row;
            ReadRow(st, &row);
            const int key = int(out->size());
            (*out)[key] = row;
        }
    }
    return 0;
}

int CTbAudio::Get(int nID, AudioRecInfo* out)
{
    SqlStatement st(m_db, Sql("SELECT ") + kColumns + Sql(" FROM %s WHERE nID = ? ;"));
    st.Bind(int64_t(nID));
    while (st.Step() == SQLITE_ROW)
        ReadRow(st, out);
    return st.Ok() ? st.Finish() : 0;
}

int CTbAudio::Delete(int nID)
{
    WriteTxn txn(m_db);
    if (nID < 1)
        return -1;
    std::string folder, src, dst;
    {
        SqlStatement st(m_db, Sql("SELECT szFilePath, szSrcFileName, szDstFileName FROM %s WHERE nID = ?;"));
        if (!st.Ok())
            return -1;
        st.Bind(int64_t(nID));
        while (st.Step() == SQLITE_ROW) {
            folder = st.Text(0);
            src = st.Text(1);
            dst = st.Text(2);
        }
    }
    SqlStatement del(m_db, Sql("DELETE FROM %s WHERE nID = ?;"));
    del.Bind(int64_t(nID));
    if (txn.Commit(del.Ok() && del.Run() == SQLITE_OK ? 0 : -2) != 0)
        return -2;
    if (!m_pFileSave)
        return -1;
    int rc = m_pFileSave->DeleteFile(folder.c_str(), src.c_str());
    const int second = m_pFileSave->DeleteFile(folder.c_str(), dst.c_str());
    if (second != 0)
        rc = second;
    return rc;
}

int CTbAudio::UpdatePath(const AudioRecInfo& row)
{
    WriteTxn txn(m_db);
    SqlStatement st(m_db, Sql("UPDATE %s set szFilePath = ? WHERE nID = ?;"));
    st.Bind(row.szFilePath).Bind(int64_t(row.nID));
    return txn.Commit(st.Ok() && st.Run() == SQLITE_OK ? 0 : -2);
}

} // namespace Wyn
