// The query subscriber: ordered deep copies of record results, date answers
// and alarm answers, delivered across threads as shared copies.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <thread>

#include "ui/query/QQuerySubsscriber.h"

using namespace Wyn;

namespace {

RecordFileItem File(uint32_t begin, uint32_t end, const char* name)
{
    RecordFileItem f;
    f.nBeginTime = begin;
    f.nEndTime = end;
    strncpy(f.szFileName, name, sizeof(f.szFileName) - 1);
    return f;
}

} // namespace

TEST(QuerySubscriber, RecordSetIsCopiedOrderedWithLatestEnd)
{
    QueryRecFileSet_t set;
    set.nBeginTime = 5;
    set.nEndTime = 99;
    RecordFileList three;
    strcpy(three.szChannelId, "1000001$1$0$2");
    three.items = {File(30, 35, "c"), File(10, 40, "a"), File(20, 25, "b"), File(10, 12, "a2")};
    RecordFileList none;
    strcpy(none.szChannelId, "1000002$1$0$1");
    none.nLatestEnd = 77;
    set.lists = {three, none};
    set.nListCount = 2;

    QQuerySubsscriber subscriber;
    QSignalSpy spy(&subscriber, &QQuerySubsscriber::SgnQueryInfoNotify);
    ASSERT_EQ(0, subscriber.QueryInfoNotify(&set));
    ASSERT_EQ(1, spy.count());
    auto copy = spy.at(0).at(0).value<QueryRecFileSetPtr>();
    ASSERT_TRUE(copy);
    // The component frees its set right after the call: the copy owns its own.
    set.lists.clear();
    ASSERT_EQ(2u, copy->lists.size());
    EXPECT_EQ(5, copy->nBeginTime);
    const auto& files = copy->lists[0].items;
    ASSERT_EQ(4u, files.size());
    EXPECT_STREQ("a", files[0].szFileName); // equal begin times keep their order
    EXPECT_STREQ("a2", files[1].szFileName);
    EXPECT_STREQ("b", files[2].szFileName);
    EXPECT_STREQ("c", files[3].szFileName);
    EXPECT_EQ(40u, copy->lists[0].nLatestEnd);
    EXPECT_EQ(0u, copy->lists[1].nLatestEnd);
    EXPECT_STREQ("1000002$1$0$1", copy->lists[1].szChannelId);
}

TEST(QuerySubscriber, NullAnswersAreRefused)
{
    QQuerySubsscriber subscriber;
    EXPECT_EQ(-1, subscriber.QueryInfoNotify(nullptr));
    EXPECT_EQ(-1, subscriber.QueryRecordTagNotify(nullptr));
    EXPECT_EQ(-1, subscriber.QueryRecordLockNotify(nullptr));
    EXPECT_EQ(-1, subscriber.OnQueryAlarm(nullptr));
    EXPECT_EQ(-1, subscriber.QueryHasRecordDate(nullptr, "1", 2025, 3, 3));
    EXPECT_EQ(-1, subscriber.QueryHasRecordDate("a", nullptr, 2025, 3, 3));
}

TEST(QuerySubscriber, DateAnswerCarriesItsMonthAndSource)
{
    QQuerySubsscriber subscriber;
    QSignalSpy spy(&subscriber, &QQuerySubsscriber::SgnQueryHasRecordDate);
    std::string longId(100, 'x');
    ASSERT_EQ(0, subscriber.QueryHasRecordDate(longId.c_str(), "3,17", 2025, 3, 2));
    ASSERT_EQ(1, spy.count());
    EXPECT_EQ(QString(63, 'x'), spy.at(0).at(0).toString());
    EXPECT_EQ("3,17", spy.at(0).at(1).toString());
    EXPECT_EQ(2025, spy.at(0).at(2).toInt());
    EXPECT_EQ(3, spy.at(0).at(3).toInt());
    EXPECT_EQ(2, spy.at(0).at(4).toInt());
}

TEST(QuerySubscriber, TagAndLockSetsAreCopied)
{
    QQuerySubsscriber subscriber;
    QSignalSpy tags(&subscriber, &QQuerySubsscriber::SgnQueryRecordTagNotify);
    QSignalSpy locks(&subscriber, &QQuerySubsscriber::SgnQueryRecordLockNotify);
    QueryRecTagSet_t tagSet;
    tagSet.nSource = 3;
    tagSet.lists.resize(2);
    tagSet.lists[1].tags.resize(4);
    QueryRecLockSet_t lockSet;
    lockSet.strBeginTime = "2025-03-01 00:00:00";
    lockSet.lists.resize(1);
    lockSet.lists[0].locks.resize(2);
    strcpy(lockSet.lists[0].locks[1].szReason, "evidence");
    ASSERT_EQ(0, subscriber.QueryRecordTagNotify(&tagSet));
    ASSERT_EQ(0, subscriber.QueryRecordLockNotify(&lockSet));
    tagSet = QueryRecTagSet_t();
    lockSet = QueryRecLockSet_t();
    auto t = tags.at(0).at(0).value<QueryRecTagSetPtr>();
    auto l = locks.at(0).at(0).value<QueryRecLockSetPtr>();
    EXPECT_EQ(3, t->nSource);
    EXPECT_EQ(4u, t->lists[1].tags.size());
    EXPECT_EQ("2025-03-01 00:00:00", l->strBeginTime);
    EXPECT_STREQ("evidence", l->lists[0].locks[1].szReason);
}

TEST(QuerySubscriber, AlarmAnswersAreCopiedByKindAndNeverPastTheirEntries)
{
    struct Case {
        const char* name;
        int firstKind, secondKind, count, copied;
    };
    const Case cases[] = {
        {"first kind", 3, 0, 3, 3},          {"second kind", 0, 2, 2, 2}, {"count exceeds entries", 0, 2, 9, 2},
        {"count below entries", 3, 0, 1, 1}, {"no entries", 0, 0, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QQuerySubsscriber subscriber;
        QSignalSpy spy(&subscriber, &QQuerySubsscriber::SgnQueryAlarmNotify);
        Pavo::QueryAlarmMsg* msg = new Pavo::QueryAlarmMsg;
        msg->nSequence = 41;
        msg->nFirstNo = 500;
        msg->nCount = 500;
        strcpy(msg->stCondition.szChannelId, "1000001$1$0$2");
        strcpy(msg->szPlanName, "plan");
        msg->nRecordCount = c.count;
        // Exact-size vectors: AddressSanitizer catches any read beyond them.
        msg->pRecords.resize(size_t(c.firstKind) * QUERY_ALARM_ENTRY_SIZE);
        msg->pTypeRecords.resize(size_t(c.secondKind) * QUERY_ALARM_TYPE_ENTRY_SIZE);
        for (size_t i = 0; i < msg->pTypeRecords.size(); ++i)
            msg->pTypeRecords[i] = static_cast<unsigned char>(i * 7);
        for (size_t i = 0; i < msg->pRecords.size(); ++i)
            msg->pRecords[i] = static_cast<unsigned char>(i * 3);
        ASSERT_EQ(0, subscriber.OnQueryAlarm(msg));
        ASSERT_EQ(1, spy.count());
        auto copy = spy.at(0).at(0).value<QueryAlarmMsgPtr>();
        EXPECT_EQ(41, copy->nSequence);
        EXPECT_EQ(500, copy->nFirstNo);
        EXPECT_STREQ("plan", copy->szPlanName);
        EXPECT_STREQ("1000001$1$0$2", copy->stCondition.szChannelId);
        EXPECT_EQ(c.copied, copy->nRecordCount);
        if (c.firstKind) {
            ASSERT_EQ(size_t(c.copied) * QUERY_ALARM_ENTRY_SIZE, copy->pRecords.size());
            EXPECT_TRUE(std::equal(copy->pRecords.begin(), copy->pRecords.end(), msg->pRecords.begin()));
            EXPECT_TRUE(copy->pTypeRecords.empty());
        } else if (c.secondKind) {
            ASSERT_EQ(size_t(c.copied) * QUERY_ALARM_TYPE_ENTRY_SIZE, copy->pTypeRecords.size());
            EXPECT_TRUE(std::equal(copy->pTypeRecords.begin(), copy->pTypeRecords.end(), msg->pTypeRecords.begin()));
        }
        msg->release();
    }
}

TEST(QuerySubscriber, AnswersFromAComponentThreadArriveQueuedAndEveryReceiverSharesTheCopy)
{
    QQuerySubsscriber subscriber;
    QueryRecFileSetPtr first, second;
    QObject receiverA, receiverB;
    QObject::connect(&subscriber, &QQuerySubsscriber::SgnQueryInfoNotify, &receiverA,
                     [&](QueryRecFileSetPtr p) { first = p; });
    QObject::connect(&subscriber, &QQuerySubsscriber::SgnQueryInfoNotify, &receiverB,
                     [&](QueryRecFileSetPtr p) { second = p; });
    QSignalSpy spy(&subscriber, &QQuerySubsscriber::SgnQueryInfoNotify);
    std::thread component([&] {
        QueryRecFileSet_t set;
        set.lists.resize(1);
        set.lists[0].items = {File(2, 3, "x"), File(1, 9, "y")};
        subscriber.QueryInfoNotify(&set);
    });
    component.join();
    QElapsedTimer clock;
    clock.start();
    while (!(first && second) && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(1, spy.count());
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_STREQ("y", first->lists[0].items[0].szFileName);
    EXPECT_EQ(9u, first->lists[0].nLatestEnd);
}
