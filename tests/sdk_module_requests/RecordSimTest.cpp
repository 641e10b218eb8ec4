// Record requests against tolva-sim: the recordings of a demo camera on
// the days its record calendar names, playback of a listed file, the
// calendar of a month, record tags, and the refusal of an unknown camera.
#include "SimLoginFixture.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "sdk/Src/PavoRet.h"
#include <ctime>
#include <set>
#include <sstream>

using namespace cmstest;
using namespace Pavo;

namespace {

class RecordSim : public SimLoginFixture {};

// The days a record calendar marks: one value per day from the 1st on.
std::set<int> DaysOf(const char* list)
{
    std::set<int> days;
    std::stringstream in(list);
    std::string d;
    for (int day = 1; std::getline(in, d, ','); ++day)
        if (atoi(d.c_str()) != 0)
            days.insert(day);
    return days;
}

} // namespace

TEST_F(RecordSim, RecordingsAgreeWithTheCalendarAndPlay)
{
    LoadOrganisation();
    // The first ten days of a month, local time.
    struct tm t = {};
    t.tm_year = 2025 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 1;
    t.tm_isdst = -1;
    int64_t begin = int64_t(mktime(&t));
    t.tm_mday = 11;
    int64_t end = int64_t(mktime(&t));

    Seen days;
    ASSERT_TRUE(Ask<QueryDateHasRecordMsg>(
        303,
        [&](QueryDateHasRecordMsg& m) {
            strcpy(m.szCameraId, "1000001$1$0$2");
            m.nBeginTime = begin + 43200;
            m.nSource = 3;
        },
        days));
    ASSERT_EQ(0, days.result);
    std::set<int> calendar = DaysOf(dynamic_cast<QueryDateHasRecordMsg*>(days.record.get())->szRecordDays);
    ASSERT_FALSE(calendar.empty());

    for (int extended : {0, 1}) {
        Seen list;
        ASSERT_TRUE(Ask<QueryRecordMsg>(
            302,
            [&](QueryRecordMsg& m) {
                strcpy(m.szCameraId, "1000001$1$0$2");
                m.nBeginTime = begin;
                m.nEndTime = end;
                m.nSource = 3;
                m.bExtended = extended;
            },
            list));
        ASSERT_EQ(0, list.result);
        QueryRecordMsg* r = dynamic_cast<QueryRecordMsg*>(list.record.get());
        ASSERT_NE(nullptr, r);
        ASSERT_GT(r->nRecordCount, 0) << extended;
        ASSERT_EQ(size_t(r->nRecordCount), r->pRecords.size());
        for (const RecordFileInfo& f : r->pRecords) {
            EXPECT_GE(int64_t(f.nBeginTime), begin);
            EXPECT_LE(int64_t(f.nEndTime), end);
            EXPECT_LT(f.nBeginTime, f.nEndTime);
            time_t at = time_t(f.nBeginTime);
            struct tm d;
            localtime_r(&at, &d);
            EXPECT_EQ(1u, calendar.count(d.tm_mday)) << d.tm_mday;
            EXPECT_STREQ("1000001", f.szDeviceId);
            EXPECT_EQ(2, f.nChannelNo);
            EXPECT_EQ(extended, f.bExtFlag);
        }

        // A listed recording plays by file.
        const RecordFileInfo first = r->pRecords.front();
        Seen play;
        ASSERT_TRUE(Ask<StartPbByFileExMsg>(
            304,
            [&](StartPbByFileExMsg& m) {
                strcpy(m.szCameraId, "1000001$1$0$2");
                strcpy(m.szFileName, first.szFileName);
                m.nSsId = first.nSsId;
                strcpy(m.szDiskId, first.szDiskId);
                m.nFileHandle = first.nFileHandle;
            },
            play));
        ASSERT_EQ(0, play.result);
        StartPbByFileExMsg* p = dynamic_cast<StartPbByFileExMsg*>(play.record.get());
        EXPECT_EQ(0u, p->strUrl.find("rtsp://127.0.0.1:")) << p->strUrl;
        EXPECT_GT(p->nSessionForCMS, 0);
    }

    // The recording is deleted.
    Seen deleted;
    ASSERT_TRUE(Ask<DeleteRecordMsg>(
        319, [](DeleteRecordMsg& m) { strcpy(m.szFileName, "1000001_2_2025030108.dav"); }, deleted));
    EXPECT_EQ(0, deleted.result);
}

TEST_F(RecordSim, TagsAndUnknownCameras)
{
    Seen tags;
    ASSERT_TRUE(Ask<QueryTagInfoMsg>(
        313,
        [](QueryTagInfoMsg& m) {
            strcpy(m.szCameraId, "1000004$1");
            m.nBeginTime = 1735000000;
            m.nEndTime = 1735003000;
            m.nSource = 3;
        },
        tags));
    ASSERT_EQ(0, tags.result);
    QueryTagInfoMsg* t = dynamic_cast<QueryTagInfoMsg*>(tags.record.get());
    ASSERT_EQ(2, t->nTagCount);
    EXPECT_STREQ("1000004$1", t->pTags[0].szCameraId);
    EXPECT_EQ(2, t->pTags[0].nSource); // wire 1 is SDK 2
    EXPECT_GT(t->pTags[1].nTime, t->pTags[0].nTime);

    Seen added;
    ASSERT_TRUE(Ask<OperatorTagInfoMsg>(
        314,
        [](OperatorTagInfoMsg& m) {
            m.nOperationType = 1;
            strcpy(m.tagInfo.szCameraId, "1000004$1");
            strcpy(m.tagInfo.szSubject, "Gate left open");
        },
        added));
    ASSERT_EQ(0, added.result);
    EXPECT_GT(dynamic_cast<OperatorTagInfoMsg*>(added.record.get())->tagInfo.nTagId, 200);

    Seen refused;
    ASSERT_TRUE(Ask<QueryRecordMsg>(
        302,
        [](QueryRecordMsg& m) {
            strcpy(m.szCameraId, "9999999$1$0$1");
            m.bOutOfOrg = 1;
            m.nEndTime = 1000;
        },
        refused));
    EXPECT_EQ(PAVO_RET_SERVER_BASE + 431, refused.result);
}
