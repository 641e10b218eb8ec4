// The record strategies and the subscriber against tolva-sim: a centre search
// of one day over two cameras, its tags and locks, and the record days.
#include <gtest/gtest.h>

#include <ctime>

// The simulator fixture names a variable "slots": it comes before any Qt header.
#include "../sdk_module_requests/SimLoginFixture.h"
#include "components/Query/CQueryComponent.h"
#include "sdk/Src/PavoFuncModules.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include "ui/query/QQueryRecordCtrl.h"
#include "ui/query/QQueryRecordDateImp.h"
#include "ui/query/QQueryRecordImp.h"
#include "ui/query/QQuerySubsscriber.h"
#include "ui/query/QueryCond.h"

using namespace cmstest;
using namespace Wyn;

namespace {

const char* kRoofNorth = "1000001$1$0$1";
const char* kMainEntrance = "1000004$1$0$1";

int64_t LocalTime(int year, int month, int day, int hour)
{
    struct tm t = {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_isdst = -1;
    return int64_t(mktime(&t));
}

bool WaitFor(const std::function<bool()>& pred, int ms = 15000)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class RecordSim : public SimLoginFixture {
protected:
    static void SetUpTestSuite() { Pavo::RegisterFuncModules(); }
    void SetUp() override
    {
        SimLoginFixture::SetUp();
        if (HasFatalFailure())
            return;
        LoadOrganisation();
        ASSERT_EQ(0, component.SetPxkPlayBack(entity));
        QObject::connect(&subscriber, &QQuerySubsscriber::SgnQueryInfoNotify, &context,
                         [this](QueryRecFileSetPtr p) { order.push_back("records"), records.push_back(p); });
        QObject::connect(&subscriber, &QQuerySubsscriber::SgnQueryRecordTagNotify, &context,
                         [this](QueryRecTagSetPtr p) { order.push_back("tags"), tags.push_back(p); });
        QObject::connect(&subscriber, &QQuerySubsscriber::SgnQueryRecordLockNotify, &context,
                         [this](QueryRecLockSetPtr p) { order.push_back("locks"), locks.push_back(p); });
        QObject::connect(&subscriber, &QQuerySubsscriber::SgnQueryHasRecordDate, &context,
                         [this](QString id, QString days, int y, int m, int s) {
                             dates.push_back({id, days, y, m, s});
                         });
    }
    void TearDown() override
    {
        component.StopQuery();
        SimLoginFixture::TearDown();
    }
    struct Date {
        QString id, days;
        int year, month, source;
    };
    CQueryComponent component;
    QQuerySubsscriber subscriber;
    QObject context;
    std::vector<std::string> order;
    std::vector<QueryRecFileSetPtr> records;
    std::vector<QueryRecTagSetPtr> tags;
    std::vector<QueryRecLockSetPtr> locks;
    std::vector<Date> dates;
};

TEST_F(RecordSim, CentreSearchOfOneDayThenTagsAndLocks)
{
    QQueryRecordDateImp dates_(nullptr);
    dates_.SetQueryComponent(&component);
    QueryRecordCond month;
    month.channelIds = {kRoofNorth, kMainEntrance};
    month.nRecordSource = 3;
    month.nBeginTime = LocalTime(2025, 3, 1, 0);
    month.nEndTime = LocalTime(2025, 3, 31, 23);
    month.pSubscriber = &subscriber;
    ASSERT_EQ(0, dates_.Query(&month));
    ASSERT_TRUE(WaitFor([&] { return !dates.empty(); }));
    ASSERT_TRUE(WaitFor([&] { return dates.size() == 2; }));
    // The simulator records every day but the 7th, 14th, 21st and from the 28th
    // on; the answer holds one value per day of March.
    for (const Date& d : dates) {
        EXPECT_EQ("1,1,1,1,1,1,0,1,1,1,1,1,1,0,1,1,1,1,1,1,0,1,1,1,1,1,1,0,0,0,0", d.days) << qPrintable(d.id);
        std::vector<int> marked(31, 1);
        for (int day : {7, 14, 21, 28, 29, 30, 31})
            marked[size_t(day - 1)] = 0;
        EXPECT_EQ(marked, Wyn::ParseRecordDays(d.days)) << qPrintable(d.id);
    }
    for (const Date& d : dates) {
        EXPECT_EQ(2025, d.year);
        EXPECT_EQ(3, d.month);
        EXPECT_EQ(3, d.source);
        EXPECT_FALSE(d.days.isEmpty());
    }
    // A centre search of 1 March, widened by a day each side: 28 February has
    // no recordings, 1 and 2 March three files each (08-10, 12-14, 18-20).
    const int day = 1;

    QQueryRecordImp imp(nullptr);
    imp.SetQueryComponent(&component);
    QueryRecordCond cond;
    cond.channelIds = {kRoofNorth, kMainEntrance};
    cond.nRecordSource = 3;
    cond.recordTypes = {0};
    cond.nBeginTime = LocalTime(2025, 3, day, 0) - 86400;
    cond.nEndTime = LocalTime(2025, 3, day, 23) + 86400;
    cond.pSubscriber = &subscriber;
    ASSERT_EQ(0, imp.Query(&cond));
    ASSERT_TRUE(WaitFor([&] { return records.size() == 1 && tags.size() == 1 && locks.size() == 1; }));
    ASSERT_EQ(2u, records[0]->lists.size());
    for (const RecordFileList& list : records[0]->lists) {
        SCOPED_TRACE(list.szChannelId);
        EXPECT_EQ(0, list.nResult);
        ASSERT_FALSE(list.items.empty());
        uint32_t latest = 0;
        for (size_t i = 0; i < list.items.size(); ++i) {
            latest = std::max(latest, list.items[i].nEndTime);
            if (i) {
                EXPECT_LE(list.items[i - 1].nBeginTime, list.items[i].nBeginTime);
            }
        }
        EXPECT_EQ(latest, list.nLatestEnd);
        const std::string dev = std::string(list.szChannelId).substr(0, 7);
        ASSERT_EQ(6u, list.items.size());
        const int hours[] = {8, 12, 18};
        for (size_t i = 0; i < 6; ++i) {
            const int d = 1 + int(i / 3), h = hours[i % 3];
            char name[64];
            snprintf(name, sizeof name, "%s_1_202503%02d%02d.dav", dev.c_str(), d, h);
            EXPECT_STREQ(name, list.items[i].szFileName);
            EXPECT_EQ(LocalTime(2025, 3, d, h), int64_t(list.items[i].nBeginTime));
            EXPECT_EQ(LocalTime(2025, 3, d, h + 2), int64_t(list.items[i].nEndTime));
        }
    }
    EXPECT_STREQ(kRoofNorth, records[0]->lists[0].szChannelId);
    EXPECT_STREQ(kMainEntrance, records[0]->lists[1].szChannelId);
    // Records first, then the tags, then the locks.
    EXPECT_EQ((std::vector<std::string>{"records", "tags", "locks"}), order);
    EXPECT_EQ(2u, tags[0]->lists.size());
    EXPECT_EQ(2u, locks[0]->lists.size());
}

} // namespace
