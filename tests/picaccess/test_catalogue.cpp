// The local catalogue against its own file, the sqlite3 shell and threads.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sqlite3.h>
#include <thread>

#include "TempDir.h"
#include "components/picaccess/CDBHandler.h"

using namespace Wyn;

namespace {

std::string Shell(const std::string& db, const std::string& sql)
{
    const std::string cmd = "sqlite3 -batch -noheader '" + db + "' \"" + sql + "\" 2>&1";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

PicCaptureInfo Pic(const char* channel, int64_t time, const char* remark = "", const char* reason = "")
{
    PicCaptureInfo row;
    row.nType = 1;
    row.nLenth = 1000;
    row.nFinishTime = time;
    CopyField(row.szChnlID, channel);
    CopyField(row.szRemark, remark);
    CopyField(row.szCatchReason, reason);
    CopyField(row.szFilePath, "/tmp/none/");
    CopyField(row.szFileName, "a.jpg");
    return row;
}

LocalRecInfo Rec(const char* channel, int64_t start, int64_t end, const char* sn = "")
{
    LocalRecInfo row;
    CopyField(row.szChnlID, channel);
    row.nStartTime = start;
    row.nEndTime = end;
    CopyField(row.szFileSNid, sn);
    CopyField(row.szFilePath, "/tmp/none/");
    CopyField(row.szFileName, "r.zav");
    return row;
}

PicQueryCondition PicQuery(const char* channel, const char* remark = "", const char* reason = "")
{
    PicQueryCondition q;
    q.nStartTime = 0;
    q.nEndTime = INT64_MAX;
    q.channelIds.push_back(channel);
    CopyField(q.szRemark, remark);
    CopyField(q.szCatchReason, reason);
    return q;
}

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(db.Open(dir.Path("LocalRes/").c_str(), "10.0.0.1", nullptr), 0); }
    TempDir dir;
    CDBHandler db;
};

} // namespace

TEST_F(Catalogue, FreshFileHasThreeTablesWithIndexesAndRowsNumberedFromOne)
{
    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(db.FilePath(), dir.Path("LocalRes/10.0.0.1.db"));
    EXPECT_EQ(Shell(db.FilePath(), "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name;"),
              "Audio\nLocalRec\nPicCapture\n");
    EXPECT_EQ(Shell(db.FilePath(), "SELECT name FROM sqlite_master WHERE type='index' AND name LIKE 'idx%' ORDER BY "
                                   "name;"),
              "idx_LocalRec_chnl_time\nidx_PicCapture_chnl_time\n");
    PicCaptureInfo a = Pic("c1", 100), b = Pic("c1", 200);
    ASSERT_EQ(db.AddPicInfo(&a), 0);
    ASSERT_EQ(db.AddPicInfo(&b), 0);
    LocalRecInfo r = Rec("c1", 1, 2);
    ASSERT_EQ(db.AddRecordInfo(&r), 0);
    AudioRecInfo au;
    ASSERT_EQ(db.AddAudioInfo(&au), 0);
    EXPECT_EQ(Shell(db.FilePath(), "SELECT nID, nFinishTime FROM PicCapture ORDER BY nID;"), "1|100\n2|200\n");
    EXPECT_EQ(Shell(db.FilePath(), "SELECT nID FROM LocalRec; SELECT nID FROM Audio;"), "1\n1\n");
    // The top number is given again after its row went.
    EXPECT_EQ(db.DeletePicInfo(2), -1); // the row goes; its file never existed
    ASSERT_EQ(db.AddPicInfo(&b), 0);
    EXPECT_EQ(Shell(db.FilePath(), "SELECT nID FROM PicCapture ORDER BY nID;"), "1\n2\n");
}

TEST_F(Catalogue, RowsWrittenByTheShellAreReadFieldByField)
{
    Shell(db.FilePath(), "INSERT INTO PicCapture VALUES(7, 0, 'dept', 'dev1', 'Gate', 'ch1', 'Cam 1', 2208988800, "
                         "3221225472, 'daily maintain', 'note', '/pics/', 'x.bmp');");
    PicCaptureInfo row;
    EXPECT_EQ(db.GetPicInfo(7, &row), 0);
    EXPECT_EQ(row.nID, 7);
    EXPECT_EQ(row.nType, 0);
    EXPECT_STREQ(row.szDeptID, "dept");
    EXPECT_STREQ(row.szDevID, "dev1");
    EXPECT_STREQ(row.szDevTitle, "Gate");
    EXPECT_STREQ(row.szChnlID, "ch1");
    EXPECT_STREQ(row.szChnlTitle, "Cam 1");
    EXPECT_EQ(row.nFinishTime, 2208988800LL); // 2040
    EXPECT_EQ(row.nLenth, 3221225472LL);      // 3 GiB
    EXPECT_STREQ(row.szCatchReason, "daily maintain");
    EXPECT_STREQ(row.szRemark, "note");
    EXPECT_STREQ(row.szFilePath, "/pics/");
    EXPECT_STREQ(row.szFileName, "x.bmp");
}

TEST_F(Catalogue, LargeTimesAndLengthsSurviveBothWays)
{
    PicCaptureInfo pic = Pic("c", 2208988800LL);
    pic.nLenth = 3LL << 30;
    ASSERT_EQ(db.AddPicInfo(&pic), 0);
    LocalRecInfo rec = Rec("c", 2208988800LL, 2208992400LL);
    rec.nLenth = 3LL << 30;
    ASSERT_EQ(db.AddRecordInfo(&rec), 0);
    EXPECT_EQ(Shell(db.FilePath(), "SELECT nFinishTime, nLenth FROM PicCapture; SELECT nStartTime, nEndTime, nLenth "
                                   "FROM LocalRec;"),
              "2208988800|3221225472\n2208988800|2208992400|3221225472\n");
    PicCaptureInfoSet pics;
    const PicQueryCondition query = PicQuery("c");
    ASSERT_EQ(db.QueryPicInfo(&query, &pics), 0);
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_EQ(pics[0].nFinishTime, 2208988800LL);
    EXPECT_EQ(pics[0].nLenth, 3LL << 30);
    LocalRecInfo back;
    ASSERT_EQ(db.GetRecordInfo(1, &back), 0);
    EXPECT_EQ(back.nEndTime, 2208992400LL);
    EXPECT_EQ(back.nLenth, 3LL << 30);
}

TEST_F(Catalogue, HostileTextsAreStoredAndFoundUnchanged)
{
    const char* texts[] = {"say \"cheese\"", "nID", "'); DROP TABLE PicCapture; --", "a%b_c\\d", "Kanal \xC3\xBC"};
    for (const char* text : texts) {
        PicCaptureInfo row = Pic(text, 10, text, text);
        CopyField(row.szDevTitle, text);
        CopyField(row.szFileName, text);
        ASSERT_EQ(db.AddPicInfo(&row), 0) << text;
        PicCaptureInfoSet found;
        PicQueryCondition q = PicQuery(text, text, text);
        ASSERT_EQ(db.QueryPicInfo(&q, &found), 0);
        ASSERT_EQ(found.size(), 1u) << text;
        EXPECT_STREQ(found[0].szChnlID, text);
        EXPECT_STREQ(found[0].szDevTitle, text);
        EXPECT_STREQ(found[0].szRemark, text);
        EXPECT_STREQ(found[0].szFileName, text);
        LocalRecInfo rec = Rec(text, 1, 2, text);
        CopyField(rec.szFileName, text);
        CopyField(rec.szFilePath, text);
        ASSERT_EQ(db.AddRecordInfo(&rec), 0);
        LocalRecInfo byFile;
        ASSERT_EQ(db.GetRecordInfoByFile(text, text, &byFile), 0);
        EXPECT_STREQ(byFile.szFileSNid, text);
        EXPECT_EQ(db.GetRecordCountBySNid(text), 1);
    }
    EXPECT_EQ(Shell(db.FilePath(), "SELECT count(*) FROM PicCapture;"), "5\n");
}

TEST_F(Catalogue, FiltersMatchLiterallyAnywhereAndEmptyFiltersMatchAll)
{
    PicCaptureInfo a = Pic("c", 10, "load 50% done", "ararm"), b = Pic("c", 20, "load 500 done", "others"),
                   c = Pic("c", 30, "", "daily maintain"), other = Pic("d", 30);
    for (PicCaptureInfo* r : {&a, &b, &c, &other})
        ASSERT_EQ(db.AddPicInfo(r), 0);
    struct Case {
        const char* remark;
        const char* reason;
        size_t rows;
    } cases[] = {{"", "", 3}, {"50%", "", 1}, {"50", "", 2}, {"", "maint", 1}, {"_", "", 0}, {"done", "ararm", 1}};
    for (const Case& k : cases) {
        PicCaptureInfoSet set;
        PicQueryCondition q = PicQuery("c", k.remark, k.reason);
        ASSERT_EQ(db.QueryPicInfo(&q, &set), 0);
        EXPECT_EQ(set.size(), k.rows) << k.remark << "/" << k.reason;
    }
    // The time range holds both ends.
    PicQueryCondition ranged = PicQuery("c");
    ranged.nStartTime = 20;
    ranged.nEndTime = 30;
    PicCaptureInfoSet set;
    ASSERT_EQ(db.QueryPicInfo(&ranged, &set), 0);
    EXPECT_EQ(set.size(), 2u);
}

TEST_F(Catalogue, EmptyListsLeaveTheSetAndLaterQueriesAppend)
{
    LocalRecInfo a = Rec("c1", 10, 20), b = Rec("c2", 10, 20), outside = Rec("c1", 5, 20);
    for (LocalRecInfo* r : {&a, &b, &outside})
        ASSERT_EQ(db.AddRecordInfo(r), 0);
    RecordInfoSet set;
    ResQueryCondition none;
    none.nEndTime = 100;
    EXPECT_EQ(db.QueryRecordInfo(&none, &set), 0);
    EXPECT_TRUE(set.empty());
    ResQueryCondition q;
    q.nStartTime = 10;
    q.nEndTime = 20;
    q.ids = {"c1"};
    ASSERT_EQ(db.QueryRecordInfo(&q, &set), 0);
    q.ids = {"c2"};
    ASSERT_EQ(db.QueryRecordInfo(&q, &set), 0);
    ASSERT_EQ(set.size(), 2u);
    EXPECT_STREQ(set[0].szChnlID, "c1");
    EXPECT_STREQ(set[1].szChnlID, "c2");
    EXPECT_EQ(db.QueryRecordInfo(nullptr, &set), -1);
}

TEST_F(Catalogue, SerialIdentifierReadsStopAtTheCapacityAndDeletesTakeTheFiles)
{
    for (int i = 0; i < 4; ++i) {
        LocalRecInfo r = Rec("c", 1, 2, "SN1");
        const std::string name = "f" + std::to_string(i) + ".zav";
        CopyField(r.szFilePath, dir.Path().c_str());
        CopyField(r.szFileName, name.c_str());
        std::ofstream(dir.Path(name)) << "x";
        ASSERT_EQ(db.AddRecordInfo(&r), 0);
    }
    LocalRecInfo out[3];
    EXPECT_EQ(db.GetRecordInfoBySNid("SN1", 2, out), 0);
    EXPECT_STREQ(out[1].szFileName, "f1.zav");
    EXPECT_STREQ(out[2].szFileName, "");
    EXPECT_EQ(db.GetRecordInfoBySNid("SN1", 0, out), -1);
    EXPECT_EQ(db.GetRecordCountBySNid("SN1"), 4);
    EXPECT_EQ(db.DeleteRecordInfo(1), 0);
    EXPECT_FALSE(std::ifstream(dir.Path("f0.zav")).good());
    EXPECT_EQ(db.DeleteRecordBySNid("SN1"), 0);
    EXPECT_EQ(db.GetRecordCountBySNid("SN1"), 0);
    EXPECT_FALSE(std::ifstream(dir.Path("f3.zav")).good());
    EXPECT_EQ(db.DeleteRecordInfo(0), -1);
}

TEST(CatalogueFiles, AnOldLocalRecGainsItsSerialColumnAndKeepsItsRows)
{
    TempDir dir;
    const std::string file = dir.Path("old.db");
    Shell(file, "CREATE TABLE LocalRec(nID BIGINT not null primary key,  nProvider INT,szDeptID varchar(256), "
                "szDevID varchar(256), szDevTitle varchar(256),szChnlID varchar(256), szChnlTitle "
                "varchar(256),nStartTime BIGINT, nEndTime BIGINT, nLenth BIGINT,szFilePath varchar(512), szFileName "
                "varchar(1024)); INSERT INTO LocalRec VALUES(1,1,'','d','D','c','C',10,20,5,'/p/','old.zav');");
    CDBHandler db;
    ASSERT_EQ(db.Open(dir.Path().c_str(), "old", nullptr), 0);
    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(Shell(file, "SELECT nID, szFileName, szFileSNid IS NULL FROM LocalRec;"), "1|old.zav|1\n");
    LocalRecInfo r = Rec("c", 10, 20, "SN");
    ASSERT_EQ(db.AddRecordInfo(&r), 0);
    EXPECT_EQ(db.GetRecordCountBySNid("SN"), 1);
    LocalRecInfo old;
    ASSERT_EQ(db.GetRecordInfo(1, &old), 0);
    EXPECT_STREQ(old.szFileName, "old.zav");
    EXPECT_STREQ(old.szFileSNid, "");
}

TEST(CatalogueFiles, TwoServersGiveTwoFilesAndNamesAreCleaned)
{
    TempDir dir;
    CDBHandler one, two, odd;
    ASSERT_EQ(one.Open(dir.Path().c_str(), "10.0.0.1", nullptr), 0);
    ASSERT_EQ(two.Open(dir.Path().c_str(), "10.0.0.2", nullptr), 0);
    PicCaptureInfo row = Pic("c", 1);
    ASSERT_EQ(one.AddPicInfo(&row), 0);
    PicCaptureInfoSet set;
    PicQueryCondition q = PicQuery("c");
    ASSERT_EQ(two.QueryPicInfo(&q, &set), 0);
    EXPECT_TRUE(set.empty());
    ASSERT_EQ(odd.Open(dir.Path().c_str(), "../../etc/x", nullptr), 0);
    EXPECT_EQ(odd.FilePath(), dir.Path("____etc_x.db"));
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"10.0.0.1", "10.0.0.1"}, {"..", "_"},   {".hidden", "hidden"}, {"a/b\\c", "a_b_c"}, {"", "LocalResDB"},
        {nullptr, "LocalResDB"},  {"...", "_."}, {"a..b", "a_b"}};
    for (const Case& c : cases)
        EXPECT_EQ(CleanDbName(c.in), c.out) << (c.in ? c.in : "null");
}

TEST(CatalogueFiles, BadFoldersAndFilesFailCleanly)
{
    TempDir dir;
    std::ofstream(dir.Path("plain")) << "x";
    CDBHandler blocked;
    EXPECT_EQ(blocked.Open(dir.Path("plain/sub/").c_str(), "a", nullptr), -1);
    PicCaptureInfo row = Pic("c", 1);
    EXPECT_EQ(blocked.AddPicInfo(&row), -1);
    // A file that is no catalogue is kept aside and a new one started.
    std::ofstream(dir.Path("junk.db")) << std::string(4096, 'J');
    CDBHandler junk;
    EXPECT_EQ(junk.Open(dir.Path().c_str(), "junk", nullptr), 0);
    EXPECT_TRUE(junk.IsOpen());
    EXPECT_EQ(junk.TakeDamagedCopy(), dir.Path("junk.db.bad"));
    EXPECT_EQ(junk.AddPicInfo(&row), 0);
    PicCaptureInfoSet set;
    PicQueryCondition q = PicQuery("c");
    EXPECT_EQ(junk.QueryPicInfo(&q, &set), 0);
    EXPECT_EQ(set.size(), 1u);
}

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A catalogue whose header was overwritten or whose end was cut: the damaged
// file is kept under a name of its own (never over one kept before), a new
// catalogue is started in its place, and the damage is told once.
TEST(CatalogueFiles, DamagedCataloguesAreKeptAsideAndANewOneStarted)
{
    TempDir dir;
    const std::string file = dir.Path("srv.db");
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        std::string kept;
    } const cases[] = {
        {"header overwritten", [](std::string& b) { b.replace(0, 100, std::string(100, 'X')); }, file + ".bad"},
        {"cut", [](std::string& b) { b.resize(b.size() / 3); }, file + ".bad.2"},
    };
    for (const Case& c : cases) {
        {
            CDBHandler db;
            ASSERT_EQ(db.Open(dir.Path().c_str(), "srv", nullptr), 0);
            for (int i = 0; i < 300; ++i) {
                PicCaptureInfo row = Pic("old", i, std::string(200, 'r').c_str());
                ASSERT_EQ(db.AddPicInfo(&row), 0);
            }
            EXPECT_EQ(db.TakeDamagedCopy(), "") << c.what;
        }
        std::string bytes = Bytes(file);
        c.damage(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

        CDBHandler db;
        ASSERT_EQ(db.Open(dir.Path().c_str(), "srv", nullptr), 0) << c.what;
        EXPECT_TRUE(db.IsOpen()) << c.what;
        EXPECT_EQ(db.TakeDamagedCopy(), c.kept) << c.what;
        EXPECT_EQ(db.TakeDamagedCopy(), "") << c.what;
        EXPECT_EQ(Bytes(c.kept), bytes) << c.what;
        PicCaptureInfo row = Pic("new", 1);
        ASSERT_EQ(db.AddPicInfo(&row), 0) << c.what;
        PicCaptureInfoSet set;
        PicQueryCondition q = PicQuery("old");
        EXPECT_EQ(db.QueryPicInfo(&q, &set), 0);
        EXPECT_TRUE(set.empty()) << c.what;
        EXPECT_EQ(Shell(file, "PRAGMA integrity_check; SELECT szChnlID FROM PicCapture;"), "ok\nnew\n") << c.what;
        std::remove(file.c_str());
    }
    // The first copy was not overwritten by the second damage.
    EXPECT_EQ(Bytes(file + ".bad").substr(0, 100), std::string(100, 'X'));
}

// What stands in the catalogue's place and cannot be opened as one (a
// folder, random bytes) is kept aside as found and a new catalogue started;
// an empty file is a catalogue not yet written to and is taken as it is.
TEST(CatalogueFiles, WhatCannotBeOpenedAsACatalogueIsKeptAsideAndTold)
{
    const struct {
        const char* what;
        bool folder;
        std::string bytes;
        bool damaged;
    } cases[] = {
        {"a folder in its place", true, std::string(), true},
        {"random bytes", false, std::string("\x53\x51\x4c\x00\xff\x13\x7f\x80garbage\x01", 16) + std::string(5000, '\xa5'),
         true},
        {"empty", false, std::string(), false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string file = dir.Path("srv.db");
        if (c.folder) {
            ASSERT_EQ(mkdir(file.c_str(), 0700), 0) << c.what;
            std::ofstream(file + "/inside") << "kept";
        } else {
            std::ofstream(file, std::ios::binary) << c.bytes;
        }
        CDBHandler db;
        ASSERT_EQ(db.Open(dir.Path().c_str(), "srv", nullptr), 0) << c.what;
        EXPECT_TRUE(db.IsOpen()) << c.what;
        EXPECT_EQ(db.TakeDamagedCopy(), c.damaged ? file + ".bad" : std::string()) << c.what;
        if (c.folder) {
            EXPECT_EQ(Bytes(file + ".bad/inside"), "kept") << c.what;
        } else if (c.damaged) {
            EXPECT_EQ(Bytes(file + ".bad"), c.bytes) << c.what;
        }
        PicCaptureInfo row = Pic("new", 1);
        ASSERT_EQ(db.AddPicInfo(&row), 0) << c.what;
        EXPECT_EQ(Shell(file, "PRAGMA integrity_check; SELECT szChnlID FROM PicCapture;"), "ok\nnew\n") << c.what;
    }
}

TEST(CatalogueFiles, FourThreadsOnTwoConnectionsKeepTheFileSound)
{
    TempDir dir;
    CDBHandler pictures, records;
    ASSERT_EQ(pictures.Open(dir.Path().c_str(), "srv", nullptr), 0);
    ASSERT_EQ(records.Open(dir.Path().c_str(), "srv", nullptr), 0);
    std::atomic<bool> stop{false};
    std::atomic<int> failures{0}, rows{0};
    auto writer = [&](int n) {
        while (!stop) {
            int rc;
            if (n % 2 == 0) {
                PicCaptureInfo row = Pic("c", n);
                rc = pictures.AddPicInfo(&row);
            } else {
                LocalRecInfo row = Rec("c", n, n);
                rc = records.AddRecordInfo(&row);
            }
            (rc == 0 ? rows : failures)++;
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back(writer, i);
    std::this_thread::sleep_for(std::chrono::seconds(30));
    stop = true;
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_GT(rows.load(), 100);
    EXPECT_EQ(Shell(pictures.FilePath(), "PRAGMA integrity_check;"), "ok\n");
    EXPECT_EQ(Shell(pictures.FilePath(), "SELECT count(DISTINCT nID) = count(*) FROM PicCapture;"), "1\n");
}

// Rows of one search are made in the memory of the last one's: a row must
// hold nothing of the row that was there before, byte for byte.
TEST_F(Catalogue, RowsOfASearchHoldNothingOfTheSearchBefore)
{
    PicCaptureInfo longRow = Pic("c1", 100, "a remark that is rather long", "daily maintain");
    std::memset(longRow.szFileName, 'x', sizeof longRow.szFileName - 1);
    PicCaptureInfo shortRow = Pic("c2", 200);
    ASSERT_EQ(db.AddPicInfo(&longRow), 0);
    ASSERT_EQ(db.AddPicInfo(&shortRow), 0);
    for (int i = 0; i < 3; ++i) {
        PicCaptureInfoSet both;
        PicQueryCondition q = PicQuery("c1");
        q.channelIds.push_back("c2");
        q.channelIds.push_back("c3");
        ASSERT_EQ(db.QueryPicInfo(&q, &both), 0);
        ASSERT_EQ(both.size(), 2u);
        EXPECT_STREQ(both[0].szRemark, "a remark that is rather long");
    }
    PicCaptureInfoSet one;
    const PicQueryCondition q = PicQuery("c2");
    ASSERT_EQ(db.QueryPicInfo(&q, &one), 0);
    ASSERT_EQ(one.size(), 1u);
    PicCaptureInfo expected = shortRow;
    expected.nID = 2;
    EXPECT_EQ(std::memcmp(&one[0], &expected, sizeof expected), 0);

    // A running number already in the set is written over as a new row.
    PicCaptureInfoSet taken;
    taken[1] = longRow;
    ASSERT_EQ(db.QueryPicInfo(&q, &taken), 0);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(std::memcmp(&taken[1], &expected, sizeof expected), 0);
}
