#include "components/picaccess/CTbPicCapture.h"

#include <sqlite3.h>

#include "components/picaccess/IFileSave.h"

namespace Wyn {

namespace {
const char kColumns[] = "nID, nType, nLenth, nFinishTime, szDeptID, szDevID, szDevTitle,szChnlID, szChnlTitle, "
                        "szCatchReason, szRemark, szFilePath, szFileName";

// Into a new row: only the columns are written.
void ReadRow(const SqlStatement& st, PicCaptureInfo* row)
{
    row->nID = int32_t(st.Int(0));
    row->nType = int32_t(st.Int(1));
    row->nLenth = st.Int(2);
    row->nFinishTime = st.Int(3);
    st.TextInto(4, row->szDeptID);
    st.TextInto(5, row->szDevID);
    st.TextInto(6, row->szDevTitle);
    st.TextInto(7, row->szChnlID);
    st.TextInto(8, row->szChnlTitle);
    st.TextInto(9, row->szCatchReason);
    st.TextInto(10, row->szRemark);
    st.TextInto(11, row->szFilePath);
    st.TextInto(12, row->szFileName);
}
} // namespace

std::string EscapeLike(const char* text)
{
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == '\\' || *p == '%' || *p == '_')
            out += '\\';
        out += *p;
    }
    return out;
}

bool CTbPicCapture::Init(sqlite3* db, const char* suffix)
{
    if (!SetUp(db, suffix))
        return false;
    const bool ok = CreateIfMissing(
        "SELECT nID, nType, szDeptID, szDevID, szDevTitle, szChnlID, szChnlTitle,nFinishTime, nLenth, "
        "szCatchReason, szRemark,szFilePath, szFileName FROM %s WHERE 1 = 2;",
        "CREATE TABLE %s(nID BIGINT not null primary key, nType INT, szDeptID varchar(256), szDevID varchar(256), "
        "szDevTitle varchar(256), szChnlID varchar(256), szChnlTitle varchar(256),nFinishTime BIGINT, nLenth BIGINT, "
        "szCatchReason varchar(256), szRemark varchar(256), szFilePath varchar(512), szFileName varchar(1024));");
    if (ok)
        CreateIndex("szChnlID, nFinishTime", "chnl_time");
    return ok;
}

int CTbPicCapture::Add(const PicCaptureInfo& row)
{
    WriteTxn txn(m_db);
    SqlStatement st(m_db, Sql("INSERT INTO %s(nID, nType, nLenth, nFinishTime, szDeptID, szDevID, szDevTitle,szChnlID, "
                              "szChnlTitle, szCatchReason, szRemark, szFilePath, szFileName)VALUES(") +
                              NextId() + ", ?, ?, ?, ?, ?, ?,?,?, ?, ?, ?, ?);");
    st.Bind(row.nType).Bind(row.nLenth).Bind(row.nFinishTime).Bind(row.szDeptID).Bind(row.szDevID);
    st.Bind(row.szDevTitle).Bind(row.szChnlID).Bind(row.szChnlTitle).Bind(row.szCatchReason).Bind(row.szRemark);
    st.Bind(row.szFilePath).Bind(row.szFileName);
    return txn.Commit(st.Ok() && st.Run() == SQLITE_OK ? 0 : -2);
}

int CTbPicCapture::Query(const PicQueryCondition& condition, PicCaptureInfoSet* out)
{
    const std::string remark = EscapeLike(condition.szRemark), reason = EscapeLike(condition.szCatchReason);
    SqlStatement st(m_db, Sql("SELECT ") + kColumns +
                              Sql(" FROM %s WHERE szChnlID = ? AND nFinishTime >= ? AND nFinishTime <= ? AND "
                                  "szRemark like '%' || ? || '%' ESCAPE '\\' AND szCatchReason like '%' || ? || "
                                  "'%' ESCAPE '\\';"));
    for (const std::string& channel : condition.channelIds) {
        st.Reset();
        st.Bind(channel.c_str()).Bind(condition.nStartTime).Bind(condition.nEndTime);
        st.Bind(remark.c_str()).Bind(reason.c_str());
        while (st.Step() == SQLITE_ROW) {
            const auto slot = out->try_emplace(int(out->size()));
            if (!slot.second)
                slot.first->second = PicCaptureInfo();
            ReadRow(st, &slot.first->second);
        }
    }
    return 0;
}

int CTbPicCapture::Get(int nID, PicCaptureInfo* out)
{
    SqlStatement st(m_db, Sql("SELECT ") + kColumns + Sql(" FROM %s WHERE nID = ?;"));
    if (!st.Ok())
        return -1;
    st.Bind(int64_t(nID));
    while (st.Step() == SQLITE_ROW) {
        *out = PicCaptureInfo();
        ReadRow(st, out);
    }
    return st.Finish();
}

int CTbPicCapture::Update(const PicCaptureInfo& row)
{
    WriteTxn txn(m_db);
    SqlStatement st(m_db, Sql("UPDATE %s set szCatchReason = ?, szRemark = ?, szFilePath = ?, szFileName = ? WHERE "
                              "nID = ?;"));
    st.Bind(row.szCatchReason).Bind(row.szRemark).Bind(row.szFilePath).Bind(row.szFileName).Bind(int64_t(row.nID));
    return txn.Commit(st.Ok() && st.Run() == SQLITE_OK ? 0 : -2);
}

int CTbPicCapture::Delete(int nID)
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
    if (txn.Commit(del.Ok() && del.Run() == SQLITE_OK ? 0 : -2) != 0)
        return -2;
    return m_pFileSave ? m_pFileSave->DeleteFile(folder.c_str(), name.c_str()) : -1;
}

} // namespace Wyn
