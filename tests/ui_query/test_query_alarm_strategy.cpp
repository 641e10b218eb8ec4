// The alarm strategy against a fake alarm-analysis component: source kinds,
// paging over channels, the busy refusal and the answer-time question.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "../ui_common/KitTestEnv.h"
#include "FakeAlarmAnalyse.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/query/QQueryAlarmImp.h"
#include "ui/query/QQuerySubsscriber.h"
#include "ui/query/QueryCond.h"

using namespace Wyn;

namespace {

class Devices : public DeviceInfoFake {
public:
    int GetChnlDeviceInfo(const char* channelId, DeviceInfo* out) override
    {
        out->nType = std::string(channelId).rfind("601", 0) == 0 ? 601 : 1;
        return 0;
    }
};

bool WaitFor(const std::function<bool()>& pred, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

QueryAlarmCond Cond(QQuerySubsscriber* subscriber)
{
    QueryAlarmCond cond;
    cond.channelIds = {"601A$3$0$1", "B$1$0$2"};
    cond.nBeginTime = 1000;
    cond.nEndTime = 2000;
    cond.nDealState = -1;
    cond.nFixed = 1;
    cond.nAlarmType = 7;
    cond.pListener = subscriber;
    return cond;
}

class AlarmStrategy : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0, imp.SetComponents(&devices, &alarm)); }
    QWidget panel;
    QQueryAlarmImp imp{&panel};
    FakeAlarm alarm;
    Devices devices;
    QQuerySubsscriber subscriber;
};

TEST_F(AlarmStrategy, FirstChannelByDeviceKindThenNextChannelsAndPages)
{
    EXPECT_EQ(-1, imp.SetComponents(nullptr, &alarm));
    EXPECT_EQ(-2, imp.Query(nullptr));
    QueryAlarmCond cond = Cond(&subscriber);
    ASSERT_EQ(0, imp.Query(&cond));
    ASSERT_EQ(1u, alarm.sent.size());
    const auto& first = alarm.sent[0];
    EXPECT_STREQ("601A$3$0$1", first.cond.szChannelId);
    EXPECT_EQ(2, first.cond.nDevType); // source kind of a 601 device
    EXPECT_EQ(1, first.cond.nSource);  // the fixed value
    EXPECT_EQ(-1, first.cond.nDealState);
    EXPECT_EQ(7, first.cond.nAlarmType);
    EXPECT_EQ(1000, first.cond.nStartTime);
    EXPECT_EQ(0, first.first);
    EXPECT_EQ(500, first.count);
    EXPECT_EQ("", first.text);
    EXPECT_EQ(std::vector<IAlarmListener*>{&subscriber}, alarm.listeners);
    EXPECT_EQ(41, imp.GetQuerySequence());
    EXPECT_TRUE(imp.IsBusy());
    EXPECT_EQ(-1, imp.QueryNext(0)); // busy
    imp.StopWaiting();
    EXPECT_FALSE(imp.IsLastChannel());
    ASSERT_EQ(0, imp.QueryNext(0));
    ASSERT_EQ(2u, alarm.sent.size());
    EXPECT_STREQ("B$1$0$2", alarm.sent[1].cond.szChannelId);
    EXPECT_EQ(1, alarm.sent[1].cond.nDevType);
    EXPECT_EQ(42, imp.GetQuerySequence());
    imp.StopWaiting();
    EXPECT_TRUE(imp.IsLastChannel());
    EXPECT_EQ(0, imp.QueryNext(0)); // last channel: nothing sent
    EXPECT_EQ(2u, alarm.sent.size());
    ASSERT_EQ(0, imp.QueryNext(500));
    EXPECT_EQ(500, alarm.sent[2].first);
    EXPECT_STREQ("B$1$0$2", alarm.sent[2].cond.szChannelId);
    EXPECT_EQ(-1, imp.QueryNext(-5));
    imp.StopQuery();
    EXPECT_TRUE(alarm.listeners.empty());
    EXPECT_EQ(0, imp.GetQuerySequence());
    // A refused request leaves the strategy idle.
    alarm.nextSequence = -7001;
    ASSERT_EQ(0, imp.Query(&cond));
    EXPECT_FALSE(imp.IsBusy());
}

TEST_F(AlarmStrategy, QueryWhileBusyIsRefusedWithAMessage)
{
    QueryAlarmCond cond = Cond(&subscriber);
    ASSERT_EQ(0, imp.Query(&cond));
    kittest::MessageBoxAnswerer answerer({"ok"});
    EXPECT_EQ(-1, imp.Query(&cond));
    EXPECT_EQ(QStringList{"Querying now, please reTry for a minute!"}, answerer.Texts());
    EXPECT_EQ(1u, alarm.sent.size());
}

TEST_F(AlarmStrategy, TimeoutQuestionWaitsAgainOrGivesUp)
{
    imp.SetAnswerInterval(50);
    QueryAlarmCond cond = Cond(&subscriber);
    {
        kittest::MessageBoxAnswerer answerer({"ok", "cancel"});
        ASSERT_EQ(0, imp.Query(&cond));
        // OK waits again; the question returns, and Cancel gives up.
        ASSERT_TRUE(WaitFor([&] { return answerer.Texts().size() == 2 && !imp.IsBusy(); }));
        EXPECT_EQ(QStringList({"Query alarm timeout,are you sure to continue!",
                               "Query alarm timeout,are you sure to continue!"}),
                  answerer.Texts());
        EXPECT_EQ(0, imp.GetQuerySequence());
    }
}

TEST_F(AlarmStrategy, AnswerDuringTheQuestionEndsTheWaitAndOkKeepsItIdle)
{
    imp.SetAnswerInterval(50);
    QueryAlarmCond cond = Cond(&subscriber);
    bool asked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || asked)
            return;
        asked = true;
        imp.StopWaiting(); // the panel saw the matching answer
        QTest::mouseClick(box->m_btnOk, Qt::LeftButton);
    });
    poll.start(10);
    ASSERT_EQ(0, imp.Query(&cond));
    ASSERT_TRUE(WaitFor([&] { return asked && !QApplication::activeModalWidget(); }));
    EXPECT_FALSE(imp.IsBusy());
    EXPECT_EQ(0, imp.GetQuerySequence());
    // Not busy: the next channel can be asked for.
    EXPECT_EQ(0, imp.QueryNext(0));
    EXPECT_EQ(2u, alarm.sent.size());
}

} // namespace
