// A row of each catalogue table stored with values of any type and size, as
// a damaged or foreign catalogue file holds them, then read by the table.
// The input gives each column after nID (which is 1) in turn: a type byte
// (null, integer, real, text or blob), a length byte and that many bytes.
// Oracle: every text field ends inside its field and, for values in
// well-formed UTF-8, is well-formed UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sqlite3.h>

#include "fuzz/common/Utf8.h"

#include "components/picaccess/CTbAudio.h"
#include "components/picaccess/CTbLocalRecord.h"
#include "components/picaccess/CTbPicCapture.h"

namespace {

struct Input {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool utf8 = true;
};

// Stores one row of values from the input into table; false when it did not go in.
bool StoreRow(sqlite3* db, const std::string& table, Input& in)
{
    sqlite3_exec(db, ("DELETE FROM " + table + ";").c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt* info = nullptr;
    int columns = 0;
    if (sqlite3_prepare_v2(db, ("SELECT * FROM " + table + ";").c_str(), -1, &info, nullptr) != SQLITE_OK)
        return false;
    columns = sqlite3_column_count(info);
    sqlite3_finalize(info);
    std::string sql = "INSERT INTO " + table + " VALUES(1";
    for (int i = 1; i < columns; ++i)
        sql += ",?";
    sql += ");";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        return false;
    for (int i = 1; i < columns; ++i) {
        if (in.at + 2 > in.size)
            break;
        const int type = in.data[in.at] % 5;
        size_t length = in.data[in.at + 1] * 8u;
        in.at += 2;
        if (length > in.size - in.at)
            length = in.size - in.at;
        const char* bytes = reinterpret_cast<const char*>(in.data + in.at);
        in.at += length;
        const std::string value(bytes, length);
        switch (type) {
        case 0: sqlite3_bind_null(st, i); break;
        case 1: {
            int64_t n = 0;
            memcpy(&n, bytes, length < sizeof n ? length : sizeof n);
            sqlite3_bind_int64(st, i, n);
            break;
        }
        case 2: {
            double d = 0;
            memcpy(&d, bytes, length < sizeof d ? length : sizeof d);
            sqlite3_bind_double(st, i, d);
            break;
        }
        case 3:
            if (!fuzzutil::IsUtf8(value) || value.find('\0') != std::string::npos)
                in.utf8 = false;
            sqlite3_bind_text(st, i, bytes, int(length), SQLITE_TRANSIENT);
            break;
        default:
            if (!fuzzutil::IsUtf8(value) || value.find('\0') != std::string::npos)
                in.utf8 = false;
            sqlite3_bind_blob(st, i, bytes, int(length), SQLITE_TRANSIENT);
            break;
        }
    }
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    return ok;
}

template <size_t N>
void CheckField(const char (&field)[N], bool utf8)
{
    const size_t n = strnlen(field, N);
    if (n >= N)
        abort();
    if (utf8 && !fuzzutil::IsUtf8(std::string(field, n)))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    // One catalogue for the run, its tables made once; each input stores its rows anew.
    static sqlite3* db = [] {
        sqlite3* d = nullptr;
        if (sqlite3_open(":memory:", &d) != SQLITE_OK)
            abort();
        return d;
    }();
    static Wyn::CTbPicCapture pictures(nullptr);
    static Wyn::CTbLocalRecord records(nullptr);
    static Wyn::CTbAudio audio(nullptr);
    static const bool made = pictures.Init(db, "F") && records.Init(db, "F") && audio.Init(db, "F");
    if (!made)
        abort();
    Input in{data, size};
    if (StoreRow(db, pictures.Name(), in)) {
        Wyn::PicCaptureInfo row;
        pictures.Get(1, &row);
        for (const char* f : {row.szDeptID, row.szDevID, row.szDevTitle, row.szChnlID, row.szChnlTitle,
                              row.szCatchReason, row.szRemark})
            CheckField(*reinterpret_cast<const char(*)[256]>(f), in.utf8);
        CheckField(row.szFilePath, in.utf8);
        CheckField(row.szFileName, in.utf8);
        Wyn::PicQueryCondition q;
        q.nEndTime = INT64_MAX;
        q.channelIds.push_back(row.szChnlID);
        Wyn::PicCaptureInfoSet set;
        pictures.Query(q, &set);
    }
    if (StoreRow(db, records.Name(), in)) {
        Wyn::LocalRecInfo row;
        records.Get(1, &row);
        for (const char* f : {row.szDeptID, row.szDevID, row.szChnlID, row.szDevTitle, row.szChnlTitle, row.szFileSNid})
            CheckField(*reinterpret_cast<const char(*)[256]>(f), in.utf8);
        CheckField(row.szFilePath, in.utf8);
        CheckField(row.szFileName, in.utf8);
        Wyn::LocalRecInfo byFile;
        records.GetByFile(row.szFilePath, row.szFileName, &byFile);
        records.CountBySNid(row.szFileSNid);
    }
    if (StoreRow(db, audio.Name(), in)) {
        Wyn::AudioRecInfo row;
        audio.Get(1, &row);
        for (const char* f : {row.szSrcFileName, row.szDstFileName, row.szDeptID, row.szDevID, row.szChnlID,
                              row.szDevTitle, row.szChnlTitle})
            CheckField(*reinterpret_cast<const char(*)[256]>(f), in.utf8);
        CheckField(row.szFilePath, in.utf8);
        Wyn::ResQueryCondition q;
        q.nEndTime = INT64_MAX;
        q.ids.push_back(row.szDeptID);
        Wyn::AudioInfoSet set;
        audio.Query(q, &set);
    }
    return 0;
}
