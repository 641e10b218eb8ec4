// The record and record-date strategies against a fake record-query component.
#include <gtest/gtest.h>

#include "FakeQueryComponent.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/query/QQueryRecordDateImp.h"
#include "ui/query/QQueryRecordImp.h"
#include "ui/query/QQuerySubsscriber.h"
#include "ui/query/QueryCond.h"

using namespace Wyn;

namespace {

QueryRecordCond Cond(std::vector<std::string> ids, IQuerySubsscriber* subscriber)
{
    QueryRecordCond cond;
    cond.channelIds = std::move(ids);
    cond.nBeginTime = QNoDstDateTime(QDate(2025, 3, 4), QTime(0, 0)).toTime_t();
    cond.nEndTime = QNoDstDateTime(QDate(2025, 3, 4), QTime(23, 59, 59)).toTime_t();
    cond.nRecordSource = 3;
    cond.nRecordType = 4;
    cond.recordTypes = {4, 6};
    cond.pSubscriber = subscriber;
    return cond;
}

} // namespace

TEST(RecordStrategy, ThreeChannelsGiveOneQueryThenTagsAndLocksOfAll)
{
    querytest::FakeQueryComponent component;
    QQuerySubsscriber subscriber;
    QQueryRecordImp imp;
    QueryRecordCond cond = Cond({"a$1$0$1", "b$1$0$2", "c$1$0$3"}, &subscriber);
    EXPECT_EQ(-1, imp.Query(&cond)); // no component yet
    EXPECT_EQ(-1, imp.SetQueryComponent(nullptr));
    ASSERT_EQ(0, imp.SetQueryComponent(&component));
    EXPECT_EQ(-1, imp.Query(nullptr));
    ASSERT_EQ(0, imp.Query(&cond));
    ASSERT_EQ(1u, component.records.size());
    const auto& items = component.records[0];
    ASSERT_EQ(3u, items.size());
    EXPECT_STREQ("b$1$0$2", items[1].szChannelId);
    EXPECT_EQ(3, items[2].nRecordSource);
    EXPECT_EQ(4, items[0].nRecordType);
    EXPECT_EQ(0, items[0].nStreamType);
    EXPECT_EQ((std::vector<int32_t>{4, 6}), items[0].recordTypes);
    EXPECT_EQ(cond.nBeginTime, items[0].nBeginTime);
    EXPECT_EQ(&subscriber, items[0].pSubscriber);
    ASSERT_EQ(1u, component.tags.size());
    EXPECT_EQ(3u, component.tags[0].channelIds.size());
    EXPECT_EQ("", component.tags[0].strKeyWord);
    ASSERT_EQ(1u, component.locks.size());
    EXPECT_EQ(3u, component.locks[0].channelIds.size());
    EXPECT_EQ("2025-03-04 00:00:00", component.locks[0].strBeginTime);
    EXPECT_EQ("2025-03-04 23:59:59", component.locks[0].strEndTime);
    imp.CancelQuery();
    EXPECT_EQ(1, component.cancels);
}

TEST(RecordStrategy, TimeSliceSendsOneChannelPerWindowAndNoLocks)
{
    querytest::FakeQueryComponent component;
    QQueryRecordImp imp;
    imp.SetQueryComponent(&component);
    QueryRecordCond cond = Cond({"a$1$0$1", "b$1$0$2"}, nullptr);
    ASSERT_EQ(0, imp.QueryTimeSlice(&cond, 4));
    ASSERT_EQ(4u, component.records[0].size());
    for (const auto& item : component.records[0])
        EXPECT_STREQ("a$1$0$1", item.szChannelId);
    EXPECT_EQ(1u, component.tags.size());
    EXPECT_EQ(1u, component.tags[0].channelIds.size());
    EXPECT_TRUE(component.locks.empty());
    component.recordResult = QUERY_REC_BUSY;
    EXPECT_EQ(QUERY_REC_BUSY, imp.QueryTimeSlice(&cond, 4));
    EXPECT_EQ(QUERY_REC_BUSY, imp.Query(&cond));
    EXPECT_EQ(1u, component.tags.size()); // nothing follows a refused query
}

TEST(RecordDateStrategy, AsksOncePerChannel)
{
    querytest::FakeQueryComponent component;
    QQueryRecordDateImp imp;
    QueryRecordCond cond = Cond({"a$1$0$1", "b$1$0$2"}, nullptr);
    EXPECT_EQ(0, imp.Query(&cond)); // no component: nothing asked
    EXPECT_EQ(-1, imp.Query(nullptr));
    imp.SetQueryComponent(&component);
    imp.SetQueryComponent(nullptr); // ignored
    ASSERT_EQ(0, imp.Query(&cond));
    ASSERT_EQ(2u, component.dates.size());
    EXPECT_EQ("b$1$0$2", component.dates[1].channel);
    EXPECT_EQ(3, component.dates[1].source);
    EXPECT_EQ(4, component.dates[1].recordType);
}

TEST(QueryCond, Utf8CutKeepsWholeCharacters)
{
    char out[6];
    CopyUtf8Cut("ab\xc3\xa9\xc3\xa9", out, sizeof out); // "abéé", 6 bytes into 5
    EXPECT_STREQ("ab\xc3\xa9", out);
    CopyUtf8Cut("O'Brien", out, sizeof out);
    EXPECT_STREQ("O'Bri", out);
    CopyUtf8Cut("", out, sizeof out);
    EXPECT_STREQ("", out);
}
