// The local recording component with a scripted device directory.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <sys/stat.h>

#include "../picaccess/TempDir.h"
#include "RecordListener.h"
#include "components/picaccess/CDBHandler.h"
#include "components/recordaccess/CRecordAccess.h"
#include "fakes/DeviceInfoFake.h"
#include "sdk/Src/PavoTime.h"

using namespace Wyn;

namespace {

class Directory : public DeviceInfoFake {
public:
    int GetChnlBaseInfo(const char* id, ChannelInfo* out) override
    {
        if (std::string(id) != "dev1$1$0$0")
            return -1;
        out->strName = "Cam: north/1";
        out->strDeviceId = "dev1";
        return 0;
    }
    int GetChnlDeviceInfo(const char* id, DeviceInfo* out) override
    {
        if (std::string(id) != "dev1$1$0$0")
            return -1;
        out->strName = "Gate";
        return 0;
    }
};

std::vector<std::string> Files(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

class RecordAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rec = new CRecordAccess;
        ASSERT_EQ(db.Open(dir.Path("LocalRes/").c_str(), "srv", nullptr), 0);
        rec->SetDBHandler(&db);
        folder = dir.Path("Record/");
    }
    void TearDown() override
    {
        rec->Shutdown();
        rec->release();
    }
    void Feed(int play, const std::string& data)
    {
        rec->GetDataCallback()(play, 0, nullptr, 0, reinterpret_cast<const unsigned char*>(data.data()),
                               int(data.size()), static_cast<IRecordAccessComponent*>(rec));
    }
    RecordInfoSet Rows()
    {
        ResQueryCondition q;
        q.nEndTime = INT64_MAX;
        q.ids = {"dev1$1$0$0"};
        RecordInfoSet set;
        rec->QueryRecordInfo(&q, &set);
        return set;
    }
    TempDir dir;
    CDBHandler db;
    Directory devices;
    CRecordAccess* rec = nullptr;
    std::string folder;
};

} // namespace

TEST_F(RecordAccessTest, ARecordingIsNamedWrittenAndCatalogued)
{
    RecordListener all, five;
    ASSERT_EQ(rec->AddListener(&all, -1), 0);
    ASSERT_EQ(rec->AddListener(&five, 6), 0);
    ASSERT_EQ(rec->AddListener(&five, 5), 0);                                           // the later key holds
    EXPECT_EQ(rec->CreateRecordSession(3, "dev1$1$0$0", folder.c_str(), -1, 2, 1), -1); // no directory yet
    ASSERT_EQ(rec->SetDevInfo(&devices), 0);
    const int id = rec->CreateRecordSession(3, "dev1$1$0$0", folder.c_str(), 5, 2, 1);
    ASSERT_GT(id, 0);
    Feed(3, std::string(10000, 'v'));
    ASSERT_EQ(rec->StartRecordSession(id), 0);
    rec->SetRecordTime(1);
    ASSERT_TRUE(five.Wait([&] { return !five.results.empty(); }));
    ASSERT_TRUE(all.Wait([&] { return !all.results.empty(); }));
    EXPECT_EQ(five.results[0].result, RECORD_INFO_FINISHED);
    EXPECT_EQ(five.results[0].listenerKey, 0);
    ASSERT_EQ(rec->StopRecordSession(id), 0);
    const std::vector<std::string> files = Files(folder);
    ASSERT_EQ(files.size(), 1u);
    const std::string& name = files[0];
    EXPECT_NE(name.find("_Cam_ north_1_dev1$1$0$0.hav"), std::string::npos) << name;
    RecordInfoSet rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].nProvider, 2);
    EXPECT_EQ(rows[0].nLenth, 10000);
    EXPECT_STREQ(rows[0].szFileName, name.c_str());
    EXPECT_STREQ(rows[0].szFilePath, folder.c_str());
    EXPECT_STREQ(rows[0].szChnlTitle, "Cam: north/1");
    EXPECT_STREQ(rows[0].szDevTitle, "Gate");
    EXPECT_STREQ(rows[0].szDevID, "dev1");
    EXPECT_LE(rows[0].nStartTime, rows[0].nEndTime);
    EXPECT_EQ(rec->StopRecordSession(id), -1);
}

// Row times follow the SDK's clock: one hour later in a daylight-saving zone
// while the console does not honour daylight saving; the file name keeps the
// local time.
TEST_F(RecordAccessTest, RowTimesCarryTheDaylightSavingCorrection)
{
    const std::string zone = getenv("TZ") ? getenv("TZ") : "";
    const bool honoured = Pavo::PavoTime::GetDaylightSaving();
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    ASSERT_EQ(rec->SetDevInfo(&devices), 0);
    for (const bool honour : {true, false}) {
        SCOPED_TRACE(honour);
        Pavo::PavoTime::SetDaylightSaving(honour);
        const int64_t shift = honour ? 0 : 3600;
        const int64_t before = time(nullptr);
        const time_t now = time_t(before);
        struct tm local;
        localtime_r(&now, &local);
        char day[16];
        strftime(day, sizeof day, "%Y-%m-%d-", &local);
        const int id = rec->CreateRecordSession(3, "dev1$1$0$0", folder.c_str(), 5, 2, 1);
        ASSERT_GT(id, 0);
        Feed(3, std::string(1000, 'v'));
        ASSERT_EQ(rec->StartRecordSession(id), 0);
        ASSERT_EQ(rec->StopRecordSession(id), 0);
        const int64_t after = time(nullptr);
        RecordInfoSet rows = Rows();
        ASSERT_FALSE(rows.empty());
        const LocalRecInfo& row = rows.rbegin()->second;
        EXPECT_GE(row.nStartTime, before + shift);
        EXPECT_LE(row.nEndTime, after + shift);
        EXPECT_EQ(std::string(row.szFileName).rfind(day, 0), 0u) << row.szFileName;
    }
    Pavo::PavoTime::SetDaylightSaving(honoured);
    if (zone.empty())
        unsetenv("TZ");
    else
        setenv("TZ", zone.c_str(), 1);
    tzset();
}

TEST_F(RecordAccessTest, AnEmptyRecordingLeavesNeitherFileNorRow)
{
    rec->SetDevInfo(&devices);
    const int id = rec->CreateRecordSession(4, "dev1$1$0$0", folder.c_str(), -1, 1, 1);
    ASSERT_GT(id, 0);
    ASSERT_EQ(rec->StartRecordSession(id), 0);
    ASSERT_EQ(rec->StopRecordSession(id), 0);
    EXPECT_TRUE(Files(folder).empty());
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(rec->StartRecordSession(12345), -1);
}

TEST_F(RecordAccessTest, StatusReportsCarryKeyZeroAndStopWhenDisabled)
{
    RecordListener listener;
    rec->AddListener(&listener, -1);
    rec->SetDevInfo(&devices);
    const int id = rec->CreateRecordSession(8, "dev1$1$0$0", folder.c_str(), 9, 1, 1);
    rec->StartRecordSession(id);
    rec->EnableStatusCallback(id);
    ASSERT_TRUE(listener.Wait([&] { return !listener.statuses.empty(); }));
    EXPECT_EQ(listener.statuses[0].listenerKey, 0);
    EXPECT_EQ(listener.statuses[0].playId, 8);
    EXPECT_EQ(rec->EnableStatusCallback(999), 0);
    rec->DisableStatusCallback(id);
    Record_Status_t status;
    EXPECT_EQ(rec->GetRecordSession(id, &status), 0);
    EXPECT_EQ(rec->GetRecordSession(id, nullptr), -1);
    rec->StopRecordSession(id);
}

TEST_F(RecordAccessTest, AfterDetachNothingIsRecorded)
{
    rec->SetDevInfo(&devices);
    ASSERT_EQ(rec->DetachComponent(), 0);
    EXPECT_EQ(rec->CreateRecordSession(1, "dev1$1$0$0", folder.c_str(), -1, 1, 1), -1);
    EXPECT_TRUE(Files(folder).empty());
    LocalRecInfo row;
    EXPECT_EQ(rec->AddRecordInfo(&row), -1);
    EXPECT_EQ(rec->Init("x"), -1);
    EXPECT_EQ(rec->AddListener(nullptr, 1), -1);
    EXPECT_EQ(rec->SetDevInfo(nullptr), -1);
}
