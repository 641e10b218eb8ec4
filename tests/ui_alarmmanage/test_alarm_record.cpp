// The alarm record: its defaults, its copies and its reference count.
#include <gtest/gtest.h>

#include <QList>

#include "ui/AlarmManage/Alarm_Info.h"

namespace {

// A record that tells when it is deleted.
class WatchedAlarm : public Wyn::Alarm_Info {
public:
    explicit WatchedAlarm(bool* gone) : m_gone(gone) {}
    ~WatchedAlarm() override { *m_gone = true; }

private:
    bool* m_gone;
};

TEST(AlarmRecord, ANewRecordIsAnUnprocessedOccurrenceOfLevelOneAtThisTime)
{
    const uint before = QNoDstDateTime::currentDateTime().toTime_t();
    Wyn::Alarm_Info alarm;
    const uint after = QNoDstDateTime::currentDateTime().toTime_t();
    EXPECT_EQ(alarm.nSequence, -1);
    EXPECT_EQ(alarm.nDealState, ALARM_DEALWITH_UNPROCESSED);
    EXPECT_EQ(alarm.nDealState, 4);
    EXPECT_EQ(alarm.nEventKind, 1);
    EXPECT_EQ(alarm.nLevel, 1);
    EXPECT_EQ(alarm.nAlarmType, 0);
    EXPECT_EQ(alarm.nReserved1, 0);
    EXPECT_EQ(alarm.nReserved2, -1);
    EXPECT_FALSE(alarm.bPicLink);
    EXPECT_EQ(alarm.nCarColor + alarm.nPlateColor + alarm.nLane + alarm.nPicPort1 + alarm.nPicPort2, 0);
    EXPECT_GE(alarm.tmAlarmTime.toTime_t(), before);
    EXPECT_LE(alarm.tmAlarmTime.toTime_t(), after);
    EXPECT_TRUE(alarm.strAlarmId.isEmpty() && alarm.strSourceId.isEmpty() && alarm.strDevId.isEmpty());
    EXPECT_TRUE(alarm.vecLinkIds.isEmpty());
    for (const QString& path : alarm.strPicPath)
        EXPECT_TRUE(path.isEmpty());
    EXPECT_EQ(alarm.refcount(), 1);
}

TEST(AlarmRecord, CopiesCarryEveryFieldAndStayApart)
{
    Wyn::Alarm_Info first(QNoDstDateTime::fromTime_t(1700000000));
    first.nSequence = 42;
    first.nDealState = ALARM_DEALWITH_RESOLVED;
    first.nAlarmType = 308;
    first.nEventKind = 2;
    first.strDevId = QStringLiteral("dev1");
    first.strSourceId = QStringLiteral("dev1$1$0$0");
    first.strChannelName = QStringLiteral("Gate");
    first.nLevel = 5;
    first.strDealIdea = QStringLiteral("checked");
    first.vecLinkIds = QStringList{QStringLiteral("dev1$1$0$0"), QStringLiteral("dev2$1$0$3")};
    first.strAlarmId = QStringLiteral("A1");
    first.bPicLink = true;
    first.nPicPort2 = 8080;
    first.strPlateNo = QStringLiteral("AB 123");
    for (int i = 0; i < 6; ++i)
        first.strPicPath[i] = QStringLiteral("/pic/%1.jpg").arg(i);
    first.addref(); // a record shared by two holders: a copy still starts alone

    for (int way = 0; way < 2; ++way) {
        Wyn::Alarm_Info assigned;
        if (way == 1)
            assigned = first;
        Wyn::Alarm_Info copy = way == 0 ? Wyn::Alarm_Info(first) : assigned;
        EXPECT_EQ(copy.refcount(), 1) << way;
        EXPECT_EQ(copy.nSequence, 42);
        EXPECT_EQ(copy.nDealState, ALARM_DEALWITH_RESOLVED);
        EXPECT_EQ(copy.nAlarmType, 308);
        EXPECT_EQ(copy.tmAlarmTime.toTime_t(), 1700000000u);
        EXPECT_EQ(copy.nEventKind, 2);
        EXPECT_EQ(copy.strChannelName, QStringLiteral("Gate"));
        EXPECT_EQ(copy.nLevel, 5);
        EXPECT_EQ(copy.strDealIdea, QStringLiteral("checked"));
        EXPECT_EQ(copy.vecLinkIds, first.vecLinkIds);
        EXPECT_EQ(copy.strAlarmId, QStringLiteral("A1"));
        EXPECT_TRUE(copy.bPicLink);
        EXPECT_EQ(copy.nPicPort2, 8080);
        EXPECT_EQ(copy.strPlateNo, QStringLiteral("AB 123"));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(copy.strPicPath[i], QStringLiteral("/pic/%1.jpg").arg(i)) << i;

        copy.vecLinkIds.append(QStringLiteral("dev3$1$0$0"));
        copy.strPicPath[5] = QStringLiteral("/other.jpg");
        copy.nDealState = ALARM_DEALWITH_IGNORED;
        EXPECT_EQ(first.vecLinkIds.size(), 2);
        EXPECT_EQ(first.strPicPath[5], QStringLiteral("/pic/5.jpg"));
        EXPECT_EQ(first.nDealState, ALARM_DEALWITH_RESOLVED);
    }
    EXPECT_EQ(first.refcount(), 2);
    first.release();
}

TEST(AlarmRecord, TheLastReleaseDeletesTheRecord)
{
    bool gone = false;
    auto* alarm = new WatchedAlarm(&gone);
    EXPECT_EQ(alarm->addref(), 2);
    EXPECT_EQ(alarm->release(), 1);
    EXPECT_FALSE(gone);
    {
        QList<Wyn::AlarmInfoPtr> holders;
        holders.append(Wyn::AdoptAlarm(alarm));
        holders.append(holders.first());
        EXPECT_EQ(alarm->refcount(), 2);
        holders.removeFirst();
        EXPECT_FALSE(gone) << "a record lives while one holder keeps it";
    }
    EXPECT_TRUE(gone);
}

} // namespace
