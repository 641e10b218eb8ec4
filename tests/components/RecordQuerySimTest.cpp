// Record queries through the record-query component against tolva-sim:
// lists per channel with their codes (found, no record, refused, timed
// out), the busy refusal, record days, tags and the recordings of an alarm.
#include <gtest/gtest.h>

#include <sstream>

#include <ctime>
#include <memory>
#include <mutex>

#include "../sdk_module_requests/SimLoginFixture.h"
#include "components/Query/CQueryComponent.h"
#include "sdk/Src/PavoFuncModules.h"

using namespace cmstest;

namespace {

const char* kCamera = "1000001$1$0$2";

class Subscriber : public Wyn::IQuerySubsscriber {
public:
    int QueryInfoNotify(Wyn::QueryRecFileSet_t* set) override
    {
        std::lock_guard<std::mutex> l(lock);
        sets.push_back(*set);
        cv.notify_all();
        return 0;
    }
    int QueryHasRecordDate(const char* channel, const char* days, int year, int month, int source) override
    {
        std::lock_guard<std::mutex> l(lock);
        dates.push_back({channel, days, year, month, source});
        cv.notify_all();
        return 0;
    }
    int QueryRecordLockNotify(Wyn::QueryRecLockSet_t* set) override
    {
        std::lock_guard<std::mutex> l(lock);
        locks.push_back(*set);
        cv.notify_all();
        return 0;
    }
    int QueryRecordTagNotify(Wyn::QueryRecTagSet_t* set) override
    {
        std::lock_guard<std::mutex> l(lock);
        tags.push_back(*set);
        cv.notify_all();
        return 0;
    }
    template <class Pred>
    bool Wait(Pred pred, int ms = 10000)
    {
        std::unique_lock<std::mutex> l(lock);
        return cv.wait_for(l, std::chrono::milliseconds(ms), pred);
    }
    struct Date {
        std::string channel, days;
        int year, month, source;
    };
    std::mutex lock;
    std::condition_variable cv;
    std::vector<Wyn::QueryRecFileSet_t> sets;
    std::vector<Date> dates;
    std::vector<Wyn::QueryRecTagSet_t> tags;
    std::vector<Wyn::QueryRecLockSet_t> locks;
};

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

class RecordQuerySim : public SimLoginFixture {
protected:
    static void SetUpTestSuite() { Pavo::RegisterFuncModules(); }
    void SetUp() override
    {
        SimLoginFixture::SetUp();
        if (HasFatalFailure())
            return;
        LoadOrganisation();
        ASSERT_EQ(0, query.SetPxkPlayBack(entity));
    }
    void TearDown() override
    {
        query.StopQuery();
        SimLoginFixture::TearDown();
    }
    Wyn::RecordQueryItem Item(const char* channel, int64_t begin, int64_t end)
    {
        Wyn::RecordQueryItem it;
        strncpy(it.szChannelId, channel, sizeof it.szChannelId - 1);
        it.nRecordSource = 3;
        it.nBeginTime = begin;
        it.nEndTime = end;
        it.pSubscriber = &subscriber;
        return it;
    }
    // A day of March 2025 that the camera's record calendar names.
    int RecordDay()
    {
        const int seq =
            query.QueryRecordDate(kCamera, 3, 0, LocalTime(2025, 3, 1, 12), LocalTime(2025, 3, 31, 12), &subscriber);
        EXPECT_GT(seq, 0);
        EXPECT_TRUE(subscriber.Wait([&] { return !subscriber.dates.empty(); }));
        std::lock_guard<std::mutex> l(subscriber.lock);
        if (subscriber.dates.empty())
            return 0;
        EXPECT_EQ(2025, subscriber.dates[0].year);
        EXPECT_EQ(3, subscriber.dates[0].month);
        EXPECT_EQ(3, subscriber.dates[0].source);
        EXPECT_EQ(kCamera, subscriber.dates[0].channel);
        // One value per day from the 1st on: the first non-zero one.
        std::stringstream in(subscriber.dates[0].days);
        std::string value;
        for (int day = 1; std::getline(in, value, ','); ++day)
            if (atoi(value.c_str()) != 0)
                return day;
        return 0;
    }
    // What a second query gets while the first is in flight. The simulator
    // holds its answers meanwhile, so that the first cannot end before the
    // second is asked, however slow the machine; the first is cancelled after.
    template <class Ask>
    int SecondWhileHeld(Ask ask)
    {
        EXPECT_EQ("ok hold on", sim.Command("hold on"));
        EXPECT_EQ(0, ask());
        const int second = ask();
        EXPECT_EQ(0, query.CanncelQueryRequest());
        EXPECT_EQ("ok hold off", sim.Command("hold off"));
        return second;
    }

    Wyn::CQueryComponent query;
    Subscriber subscriber;
};

TEST_F(RecordQuerySim, ListsPerChannelWithTheirCodes)
{
    const int day = RecordDay();
    ASSERT_GT(day, 0);
    const int64_t dayBegin = LocalTime(2025, 3, day, 0), dayEnd = LocalTime(2025, 3, day, 23);
    Wyn::RecordQueryItem items[] = {
        Item(kCamera, dayBegin, dayEnd),                                       // found
        Item(kCamera, LocalTime(2025, 3, day, 3), LocalTime(2025, 3, day, 4)), // night: none
        Item("9999999$1$0$0", dayBegin, dayEnd),                               // refused
        Item(kCamera, dayEnd, dayBegin),                                       // dropped: end before begin
        Item("", dayBegin, dayEnd),                                            // dropped: no channel
    };
    EXPECT_EQ(Wyn::QUERY_REC_BUSY, SecondWhileHeld([&] { return query.QueryRecord(items, 1); }));
    ASSERT_EQ(0, query.QueryRecord(items, 5));
    ASSERT_TRUE(subscriber.Wait([&] { return subscriber.sets.size() == 1; }));
    const Wyn::QueryRecFileSet_t& set = subscriber.sets[0];
    ASSERT_EQ(3, set.nListCount);
    ASSERT_EQ(3u, set.lists.size());
    const struct {
        const char* channel;
        int result;
        bool files;
    } expected[] = {{kCamera, 0, true},
                    {kCamera, Wyn::QUERY_REC_NO_RECORD, false},
                    {"9999999$1$0$0", Wyn::QUERY_REC_FAILED, false}};
    for (size_t i = 0; i < 3; ++i) {
        const Wyn::RecordFileList& l = set.lists[i];
        EXPECT_STREQ(expected[i].channel, l.szChannelId) << i;
        EXPECT_EQ(expected[i].result, l.nResult) << i;
        EXPECT_EQ(expected[i].files, l.nCount > 0) << i;
        EXPECT_EQ(size_t(l.nCount), l.items.size());
        for (const auto& f : l.items) {
            EXPECT_GE(int64_t(f.nBeginTime), dayBegin);
            EXPECT_LE(int64_t(f.nEndTime), dayEnd);
            EXPECT_LE(f.nEndTime, l.nLatestEnd);
        }
    }
    Wyn::RecordFileList copy;
    copy.CopyFrom(set.lists[0]);
    EXPECT_EQ(set.lists[0].nCount, copy.nCount);
    copy.Clear();
    EXPECT_EQ(Wyn::QUERY_REC_FAILED, copy.nResult);
    EXPECT_TRUE(copy.items.empty());
    // The query is over: the next one is taken.
    ASSERT_EQ(0, query.QueryRecord(items, 1));
    ASSERT_TRUE(subscriber.Wait([&] { return subscriber.sets.size() == 2; }));
}

TEST_F(RecordQuerySim, UnansweredListsTimeOutAndCancelForgetsAnswers)
{
    const int64_t begin = LocalTime(2025, 3, 1, 0), end = LocalTime(2025, 3, 2, 0);
    Wyn::RecordQueryItem items[] = {Item(kCamera, begin, end)};
    query.SetQueryTimeout(300);
    ASSERT_EQ("ok hold on", sim.Command("hold on"));
    ASSERT_EQ(0, query.QueryRecord(items, 1));
    ASSERT_TRUE(subscriber.Wait([&] { return subscriber.sets.size() == 1; }));
    ASSERT_EQ(1u, subscriber.sets[0].lists.size());
    EXPECT_EQ(Wyn::QUERY_REC_TIMEOUT, subscriber.sets[0].lists[0].nResult);

    // Cancelled while its answer is kept back: that answer (files of 1 March) reaches the
    // client after the cancel, while the next query waits, and is dropped; the next query
    // gets its own day's files (5 March).
    ASSERT_EQ("ok hold off", sim.Command("hold off"));
    query.SetQueryTimeout(60000);
    ASSERT_EQ("ok hold keep", sim.Command("hold keep"));
    ASSERT_EQ(0, query.QueryRecord(items, 1));
    EXPECT_EQ(0, query.CanncelQueryRequest());
    const int64_t later = LocalTime(2025, 3, 5, 0), laterEnd = LocalTime(2025, 3, 6, 0);
    Wyn::RecordQueryItem next[] = {Item(kCamera, later, laterEnd)};
    ASSERT_EQ(0, query.QueryRecord(next, 1));
    ASSERT_EQ("ok hold off", sim.Command("hold off"));
    ASSERT_TRUE(subscriber.Wait([&] { return subscriber.sets.size() == 2; }));
    const Wyn::RecordFileList& answer = subscriber.sets[1].lists[0];
    EXPECT_EQ(0, answer.nResult);
    ASSERT_GT(answer.items.size(), 0u);
    for (const auto& f : answer.items) {
        EXPECT_GE(int64_t(f.nBeginTime), later);
        EXPECT_LE(int64_t(f.nEndTime), laterEnd);
    }
}

TEST_F(RecordQuerySim, TagsAndAlarmRecordings)
{
    Wyn::RecordTagQuery tags;
    tags.nRecordSource = 3;
    tags.channelIds = {"1000004$1", "9999999$1"};
    tags.nBeginTime = LocalTime(2025, 3, 1, 0);
    tags.nEndTime = LocalTime(2025, 3, 1, 3);
    tags.pSubscriber = &subscriber;
    EXPECT_EQ(-7001, query.QueryRecordTag(nullptr));
    EXPECT_EQ(Wyn::QUERY_TAG_BUSY, SecondWhileHeld([&] { return query.QueryRecordTag(&tags); }));
    ASSERT_EQ(0, query.QueryRecordTag(&tags));
    ASSERT_TRUE(subscriber.Wait([&] { return subscriber.tags.size() == 1; }));
    const Wyn::QueryRecTagSet_t& t = subscriber.tags[0];
    ASSERT_EQ(2u, t.lists.size());
    EXPECT_EQ(0, t.lists[0].nResult);
    ASSERT_EQ(2, t.lists[0].nCount);
    EXPECT_STREQ("Van at the gate", t.lists[0].tags[0].szSubject);
    EXPECT_EQ(Wyn::QUERY_REC_FAILED, t.lists[1].nResult);
    EXPECT_EQ(2, t.nTagCount);

    EXPECT_EQ(-7001, query.QueryAlarmRecord("", &subscriber));
    EXPECT_EQ(-7001, query.QueryAlarmRecord("A1", nullptr));
    ASSERT_EQ(0, query.QueryAlarmRecord("alarm-17", &subscriber));
    ASSERT_TRUE(subscriber.Wait([&] { return subscriber.sets.size() == 1; }));
    ASSERT_EQ(1u, subscriber.sets[0].lists.size());
    EXPECT_EQ(0, subscriber.sets[0].lists[0].nResult);
    EXPECT_EQ(2, subscriber.sets[0].lists[0].nCount);
}

TEST_F(RecordQuerySim, LocksPerChannel)
{
    Wyn::RecordLockQuery q;
    q.nRecordSource = 3;
    q.channelIds = {kCamera, "9999999$1$0$0"};
    q.strBeginTime = "2025-03-01 08:00:00";
    q.strEndTime = "2025-03-01 09:00:00";
    q.pSubscriber = &subscriber;
    EXPECT_EQ(-7001, query.QueryRecordLock(nullptr));
    EXPECT_EQ(Wyn::QUERY_LOCK_BUSY, SecondWhileHeld([&] { return query.QueryRecordLock(&q); }));
    ASSERT_EQ(0, query.QueryRecordLock(&q));
    ASSERT_TRUE(subscriber.Wait([&] { return subscriber.locks.size() == 1; }));
    const Wyn::QueryRecLockSet_t& set = subscriber.locks[0];
    ASSERT_EQ(2u, set.lists.size());
    EXPECT_EQ(1, set.nLockCount);
    EXPECT_EQ(0, set.lists[0].nResult);
    ASSERT_EQ(1, set.lists[0].nCount);
    EXPECT_STREQ(kCamera, set.lists[0].locks[0].szChannelId);
    EXPECT_STREQ("2025-03-01 08:00:00", set.lists[0].locks[0].szBeginTime);
    EXPECT_STREQ("evidence", set.lists[0].locks[0].szReason);
    // Who holds it and from where, and its id, as the platform gives them.
    EXPECT_EQ(1, set.lists[0].locks[0].nUserId);
    EXPECT_STREQ("archive", set.lists[0].locks[0].szUserName);
    EXPECT_STREQ("10.0.0.9", set.lists[0].locks[0].szClientIp);
    EXPECT_STREQ("evidence-1", set.lists[0].locks[0].szLockId);
    EXPECT_EQ(3, set.lists[0].locks[0].nSource);
    EXPECT_EQ(Wyn::QUERY_REC_FAILED, set.lists[1].nResult);
    Wyn::RecordLockList copy;
    copy.CopyFrom(set.lists[0]);
    EXPECT_EQ(1u, copy.locks.size());
}

// Tag and lock queries cancelled while their answers are held: those answers (of 1 March)
// arrive late and are dropped; the next queries get their own answers, of 9 March (the simulator puts its tags and locks
// inside the asked range).
TEST_F(RecordQuerySim, CancelledTagAndLockQueriesForgetTheirLateAnswers)
{
    Wyn::RecordTagQuery tags;
    tags.nRecordSource = 3;
    tags.channelIds = {"1000004$1"};
    tags.nBeginTime = LocalTime(2025, 3, 1, 0);
    tags.nEndTime = LocalTime(2025, 3, 1, 3);
    tags.pSubscriber = &subscriber;
    Wyn::RecordLockQuery locks;
    locks.nRecordSource = 3;
    locks.channelIds = {kCamera};
    locks.strBeginTime = "2025-03-01 08:00:00";
    locks.strEndTime = "2025-03-01 09:00:00";
    locks.pSubscriber = &subscriber;
    Wyn::RecordTagQuery laterTags = tags;
    laterTags.nBeginTime = LocalTime(2025, 3, 9, 0);
    laterTags.nEndTime = LocalTime(2025, 3, 9, 3);
    Wyn::RecordLockQuery laterLocks = locks;
    laterLocks.strBeginTime = "2025-03-09 08:00:00";
    laterLocks.strEndTime = "2025-03-09 09:00:00";

    // The answers of the cancelled queries are kept back and reach the client first,
    // while the next queries wait for theirs.
    ASSERT_EQ("ok hold keep", sim.Command("hold keep"));
    ASSERT_EQ(0, query.QueryRecordTag(&tags));
    ASSERT_EQ(0, query.QueryRecordLock(&locks));
    EXPECT_EQ(0, query.CanncelQueryRequest());
    ASSERT_EQ(0, query.QueryRecordTag(&laterTags));
    ASSERT_EQ(0, query.QueryRecordLock(&laterLocks));
    ASSERT_EQ("ok hold off", sim.Command("hold off"));
    ASSERT_TRUE(subscriber.Wait([&] { return subscriber.tags.size() == 1 && subscriber.locks.size() == 1; }))
        << subscriber.tags.size() << " tag answers, " << subscriber.locks.size() << " lock answers";
    ASSERT_EQ(1u, subscriber.tags[0].lists.size());
    ASSERT_GT(subscriber.tags[0].lists[0].nCount, 0);
    for (const auto& t : subscriber.tags[0].lists[0].tags) {
        EXPECT_GE(t.nTime, laterTags.nBeginTime);
        EXPECT_LE(t.nTime, laterTags.nEndTime);
    }
    ASSERT_EQ(1u, subscriber.locks[0].lists.size());
    ASSERT_GT(subscriber.locks[0].lists[0].nCount, 0);
    for (const auto& l : subscriber.locks[0].lists[0].locks)
        EXPECT_STREQ("2025-03-09 08:00:00", l.szBeginTime);
}
} // namespace
