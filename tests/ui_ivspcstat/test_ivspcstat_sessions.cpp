// The statistics page's search: range checks, alignment to the unit, and
// the query sessions channel by channel against a recording SDK module.
#include <gtest/gtest.h>

#include <climits>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../ui_common/KitTestEnv.h"
#include "IvsPcFakes.h"
#include "sdk/Src/PavoRecordsServer.h"
#include "tests/ui_tree/TreeCtrlProbe.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/IvsPcStat/QIvsPcPerCntTlbviewModel.h"
#include "ui/IvsPcStat/QIvsPcStatCtrl.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/query/QCalendarTimeRange.h"

using namespace ivspctest;
using Wyn::QIvsPcStatCtrl;

namespace {

bool WaitFor(const std::function<bool()>& done, int ms = 5000)
{
    return QTest::qWaitFor(done, ms);
}

class Sessions : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, page.Init(&devices, &entity, nullptr));
        page.RangePicker()->SetStartTime(QDateTime(QDate(2024, 5, 1), QTime(0, 0, 0)));
        page.RangePicker()->SetEndTime(QDateTime(QDate(2024, 5, 1), QTime(23, 59, 59)));
        page.findChild<QRadioButton*>(QStringLiteral("rdioHour"))->click();
    }

    // Delivers an answer as the SDK does and lets the page handle it.
    void Deliver(Pavo::PavoCBMessage* m)
    {
        ASSERT_TRUE(fake.callback);
        fake.callback(0, m, fake.user);
        m->release();
        QCoreApplication::processEvents();
    }
    void Started(const char* channel, int session, int total, int result = 0)
    {
        auto* m = new Pavo::QueryPersonCountMsg();
        qstrncpy(m->cameraId, channel, sizeof m->cameraId);
        m->querySession = session;
        m->count = total;
        m->nResult = result;
        m->nSequence = fake.AnswerTo("start", channel);
        Deliver(m);
    }
    void Page(const char* channel, int session, int first, int records, uint32_t slot0 = 1714521600u)
    {
        auto* m = new Pavo::QueryPersonCountByPageMsg();
        qstrncpy(m->cameraId, channel, sizeof m->cameraId);
        m->querySession = session;
        m->beginNumber = first;
        m->count = 100;
        for (int i = 0; i < records; ++i) {
            std::vector<char> e(60, 0);
            const uint32_t start = slot0 + 3600u * (uint32_t(first) + uint32_t(i)), end = start + 3599, in = 2, out = 1;
            for (int b = 0; b < 4; ++b) {
                e[size_t(36 + b)] = char(start >> (8 * b));
                e[size_t(40 + b)] = char(end >> (8 * b));
                e[size_t(44 + b)] = char(in >> (8 * b));
                e[size_t(48 + b)] = char(out >> (8 * b));
            }
            m->entries.push_back(e);
        }
        m->entryCount = records;
        m->nSequence = fake.AnswerTo("page", channel, session);
        Deliver(m);
    }
    void Stopped(const char* channel, int session)
    {
        auto* m = new Pavo::StopQueryPersonCountMsg();
        qstrncpy(m->cameraId, channel, sizeof m->cameraId);
        m->querySession = session;
        m->nSequence = fake.AnswerTo("stop", channel, session);
        Deliver(m);
    }
    bool SearchEnabled() const { return page.findChild<QPushButton*>(QStringLiteral("btnSearch"))->isEnabled(); }
    const Request& Last() const { return fake.requests.back(); }

    IntelligentFake fake;
    EntityFake entity{&fake};
    PeopleCountDevices devices;
    QIvsPcStatCtrl page;
};

} // namespace

TEST_F(Sessions, PagesOfAHundredAreReadOnAndAShortPageStops)
{
    page.SearchChannels({QStringLiteral("pc1$1$0$0")}, {QStringLiteral("门口 1")});
    ASSERT_EQ(1u, fake.requests.size());
    EXPECT_EQ("start", Last().kind);
    EXPECT_EQ(1, Last().c); // Hour
    EXPECT_EQ(86399, Last().b - Last().a);
    EXPECT_FALSE(SearchEnabled());
    Started("pc1$1$0$0", 7, 199);
    EXPECT_EQ("page", Last().kind);
    EXPECT_EQ(7, Last().a);
    EXPECT_EQ(0, Last().b);
    EXPECT_EQ(100, Last().c);
    Page("pc1$1$0$0", 7, 0, 100);
    EXPECT_EQ("page", Last().kind);
    EXPECT_EQ(100, Last().b);
    Page("pc1$1$0$0", 7, 100, 99);
    EXPECT_EQ("stop", Last().kind);
    EXPECT_TRUE(page.Sessions().empty());
    Stopped("pc1$1$0$0", 7);
    EXPECT_TRUE(SearchEnabled());
    EXPECT_EQ(10, page.Model()->PageCount());
    EXPECT_EQ(QStringLiteral("10"), page.findChild<QLabel*>(QStringLiteral("lbTotalPage"))->text());
}

TEST_F(Sessions, ChannelsRunInTurnAndTheirSlotsAddUp)
{
    page.SearchChannels({QStringLiteral("pc1$1$0$0"), QStringLiteral("pc2$1$0$1")}, {});
    Started("pc1$1$0$0", 1, 3);
    Page("pc1$1$0$0", 1, 0, 3);
    ASSERT_EQ("stop", Last().kind);
    Stopped("pc1$1$0$0", 1);
    ASSERT_EQ("start", Last().kind);
    EXPECT_EQ("pc2$1$0$1", Last().channel);
    Started("pc2$1$0$1", 2, 3);
    Page("pc2$1$0$1", 2, 0, 3);
    Stopped("pc2$1$0$1", 2);
    ASSERT_TRUE(SearchEnabled());
    ASSERT_EQ(3, page.Model()->rowCount());
    EXPECT_EQ(4u, page.Model()->data(page.Model()->index(0, 3)).toULongLong());
}

TEST_F(Sessions, ASilentSessionIsStoppedAfterTenTicksAndTheNextChannelRuns)
{
    kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
    page.SearchChannels({QStringLiteral("pc1$1$0$0"), QStringLiteral("pc2$1$0$1")}, {});
    Started("pc1$1$0$0", 5, 10);
    ASSERT_EQ("page", Last().kind);
    for (int tick = 0; tick < 9; ++tick)
        page.OnClockTimerOut();
    EXPECT_EQ("page", Last().kind);
    page.OnClockTimerOut();
    ASSERT_EQ("stop", Last().kind);
    EXPECT_EQ(5, Last().a);
    Stopped("pc1$1$0$0", 5);
    EXPECT_EQ("start", Last().kind);
    EXPECT_EQ("pc2$1$0$1", Last().channel);
    // The late page answer stops the session again; its second stop answer
    // does not count as another channel.
    Page("pc1$1$0$0", 5, 0, 10);
    Stopped("pc1$1$0$0", 5);
    EXPECT_FALSE(SearchEnabled());
    Started("pc2$1$0$1", 6, 0);
    Stopped("pc2$1$0$1", 6);
    EXPECT_TRUE(SearchEnabled());
}

TEST_F(Sessions, AStartNotSentEndsTheChannelAndEnablesTheControls)
{
    fake.refuseStart = true;
    page.SearchChannels({QStringLiteral("pc1$1$0$0")}, {});
    EXPECT_TRUE(SearchEnabled());
    EXPECT_TRUE(page.NotifyDlg()->Notices().contains(QStringLiteral("Query Failed!")) ||
                page.NotifyDlg()->CurrentNotice() == QStringLiteral("Query Failed!"));
}

TEST_F(Sessions, AFailedStartIsStoppedNamedAndTheNextChannelFollowsItsStop)
{
    page.SearchChannels({QStringLiteral("pc1$1$0$2"), QStringLiteral("pc2$1$0$1")}, {});
    Started("pc1$1$0$2", 3, 0, 9);
    ASSERT_EQ("stop", Last().kind);
    EXPECT_TRUE(SearchEnabled());
    Stopped("pc1$1$0$2", 3);
    EXPECT_EQ("start", Last().kind);
    EXPECT_EQ("pc2$1$0$1", Last().channel);
}

// A search may start again once a failed answer has enabled the controls;
// the earlier search's answers then feed neither its model nor its count.
TEST_F(Sessions, AnswersOfAnEarlierSearchBelongToIt)
{
    const char* a = "pc1$1$0$2";
    const char* b = "pc2$1$0$1";
    page.SearchChannels({QString::fromLatin1(a), QString::fromLatin1(b)}, {});
    Started(a, 3, 0, 9); // fails: stopped, controls enabled
    ASSERT_TRUE(SearchEnabled());
    Stopped(a, 3);
    ASSERT_EQ("start", Last().kind);
    Started(b, 8, 150); // the earlier search reads b's session 8
    ASSERT_EQ("page", Last().kind);

    page.SearchChannels({QString::fromLatin1(b)}, {});
    // The earlier search's open session is closed; the new one starts b.
    ASSERT_GE(fake.requests.size(), 2u);
    const Request closed = fake.requests[fake.requests.size() - 2];
    EXPECT_EQ("stop", closed.kind);
    EXPECT_EQ(8, closed.a);
    EXPECT_EQ("start", Last().kind);
    const size_t sent = fake.requests.size();
    Page(b, 8, 0, 100); // the earlier search's page: no records, no next page
    Stopped(b, 8);
    EXPECT_EQ(sent, fake.requests.size());
    EXPECT_FALSE(SearchEnabled());

    Started(b, 9, 2);
    Page(b, 9, 0, 2);
    ASSERT_EQ("stop", Last().kind);
    EXPECT_FALSE(SearchEnabled());
    Stopped(b, 9);
    EXPECT_TRUE(SearchEnabled());
    ASSERT_EQ(2, page.Model()->rowCount());
    EXPECT_EQ(1, page.Model()->PageCount());
    EXPECT_EQ(2u, page.Model()->data(page.Model()->index(0, 3)).toULongLong());
}

// The earlier search's stop answer does not end the new search, and a
// session it opened late is closed unread.
TEST_F(Sessions, AnEarlierStopOrStartDoesNotCountForTheNewSearch)
{
    kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
    const char* a = "pc1$1$0$2";
    const char* b = "pc2$1$0$1";
    page.SearchChannels({QString::fromLatin1(a), QString::fromLatin1(b)}, {});
    Started(a, 3, 0, 9);
    ASSERT_TRUE(SearchEnabled());
    page.SearchChannels({QString::fromLatin1(b)}, {});
    ASSERT_EQ("start", Last().kind);
    ASSERT_EQ(b, Last().channel);
    Stopped(a, 3); // answers the earlier search's stop
    EXPECT_FALSE(SearchEnabled());
    EXPECT_EQ("start", Last().kind);

    // The new search starts a again while the earlier start of b is on its way.
    page.SearchChannels({QString::fromLatin1(a)}, {});
    const size_t sent = fake.requests.size();
    Started(b, 12, 500); // the earlier search's start: closed, not read
    ASSERT_EQ(sent + 1, fake.requests.size());
    EXPECT_EQ("stop", Last().kind);
    EXPECT_EQ(12, Last().a);
    Started(a, 13, 0);
    Stopped(a, 13);
    EXPECT_TRUE(SearchEnabled());
    EXPECT_EQ(0, page.Model()->rowCount());
}

// Answers with extreme values from the server end cleanly.
TEST_F(Sessions, ExtremeAnswersEndCleanly)
{
    kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
    const char* a = "pc1$1$0$0";
    page.SearchChannels({QString::fromLatin1(a)}, {});
    Started(a, INT_MAX, INT_MAX);
    ASSERT_EQ("page", Last().kind);
    EXPECT_EQ(INT_MAX, Last().a);
    // A full page whose next record would pass the largest number stops the session.
    Page(a, INT_MAX, INT_MAX - 50, 100);
    EXPECT_EQ("stop", Last().kind);
    // An answer nobody asked for, with a long Chinese channel id, changes nothing.
    QByteArray chinese;
    while (chinese.size() + 3 <= 255)
        chinese += "中";
    const size_t sent = fake.requests.size();
    Stopped(chinese.constData(), INT_MIN);
    EXPECT_EQ(sent, fake.requests.size());
    EXPECT_FALSE(SearchEnabled());
    Stopped(a, INT_MAX);
    EXPECT_TRUE(SearchEnabled());
}

TEST_F(Sessions, ChannelsWithoutRecordsAreNamedAtTheEnd)
{
    kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
    page.SearchChannels({QStringLiteral("pc1$1$0$2")}, {});
    Started("pc1$1$0$2", 4, 0);
    ASSERT_EQ("stop", Last().kind);
    Stopped("pc1$1$0$2", 4);
    ASSERT_TRUE(WaitFor([&] { return !answers.Texts().isEmpty(); }));
    EXPECT_EQ(QStringLiteral("Channel [ Hall ] no data in this time area!"), answers.Texts().at(0));
}

TEST_F(Sessions, RangeChecksRefuseBeforeAnythingIsSent)
{
    struct Case {
        const char* unit;
        QDateTime begin, end;
        const char* message;
    } cases[] = {
        {"rdioHour", QDateTime(QDate(2024, 5, 1), QTime(0, 0)), QDateTime(QDate(2024, 5, 8), QTime(23, 59, 59)),
         "Please make sure your search time between 7 days!"},
        {"rdioMinute", QDateTime(QDate(2024, 5, 1), QTime(0, 0)), QDateTime(QDate(2024, 5, 2), QTime(0, 0, 59)),
         "Please make sure your search time between 1 days!"},
        {"rdioDay", QDateTime(QDate(2024, 5, 2), QTime(0, 0)), QDateTime(QDate(2024, 5, 1), QTime(0, 0, 59)),
         "Begin time must less than end time!"},
        {"rdioDay", QDateTime(QDate(2038, 5, 2), QTime(0, 0)), QDateTime(QDate(2038, 5, 3), QTime(0, 0, 59)),
         "Year should be between 1970 and 2037!"},
    };
    for (const Case& c : cases) {
        kittest::MessageBoxAnswerer answers({QStringLiteral("ok")});
        page.findChild<QRadioButton*>(QString::fromLatin1(c.unit))->click();
        page.RangePicker()->SetStartTime(c.begin);
        page.RangePicker()->SetEndTime(c.end);
        fake.requests.clear();
        page.SearchChannels({QStringLiteral("pc1$1$0$0")}, {});
        ASSERT_TRUE(WaitFor([&] { return !answers.Texts().isEmpty(); })) << c.message;
        EXPECT_EQ(QString::fromUtf8(c.message), answers.Texts().at(0));
        EXPECT_TRUE(fake.requests.empty()) << c.message;
    }
    // Hour over 1 to 7 May (six days apart) is taken.
    page.findChild<QRadioButton*>(QStringLiteral("rdioHour"))->click();
    page.RangePicker()->SetStartTime(QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    page.RangePicker()->SetEndTime(QDateTime(QDate(2024, 5, 7), QTime(23, 59, 59)));
    fake.requests.clear();
    page.SearchChannels({QStringLiteral("pc1$1$0$0")}, {});
    EXPECT_EQ(1u, fake.requests.size());
}

TEST_F(Sessions, AZeroFactorIsRefusedWithANotice)
{
    page.findChild<QCheckBox*>(QStringLiteral("chkboxDataCompensate"))->setChecked(true);
    auto* factor = page.findChild<QLineEdit*>(QStringLiteral("lnEdCompensat"));
    EXPECT_TRUE(factor->isEnabled());
    factor->setText(QStringLiteral("0"));
    page.SearchChannels({QStringLiteral("pc1$1$0$0")}, {});
    EXPECT_TRUE(fake.requests.empty());
    EXPECT_TRUE(SearchEnabled());
    factor->setText(QStringLiteral("0.5"));
    page.SearchChannels({QStringLiteral("pc1$1$0$0")}, {});
    EXPECT_FLOAT_EQ(0.5f, page.Factor());
    EXPECT_FLOAT_EQ(0.5f, page.Model()->CompensateFactor());
}

TEST(IvsPcAlignment, RangesAreAlignedToTheUnit)
{
    struct Case {
        int unit;
        QDateTime begin, end, alignedBegin, alignedEnd;
        bool accepted;
    } cases[] = {
        {0, QDateTime(QDate(2024, 5, 1), QTime(10, 5, 30)), QDateTime(QDate(2024, 5, 1), QTime(10, 10, 0)),
         QDateTime(QDate(2024, 5, 1), QTime(10, 5, 0)), QDateTime(QDate(2024, 5, 1), QTime(10, 10, 59)), false},
        {1, QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)), QDateTime(QDate(2024, 5, 1), QTime(11, 59, 59)),
         QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)), QDateTime(QDate(2024, 5, 1), QTime(11, 59, 59)), true},
        {3, QDateTime(QDate(2024, 1, 3), QTime(1, 0, 0)), QDateTime(QDate(2024, 2, 3), QTime(1, 0, 0)),
         QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)), false},
        {3, QDateTime(QDate(2023, 2, 1), QTime(0, 0, 0)), QDateTime(QDate(2023, 2, 28), QTime(23, 59, 59)),
         QDateTime(QDate(2023, 2, 1), QTime(0, 0, 0)), QDateTime(QDate(2023, 2, 28), QTime(23, 59, 59)), true},
        {4, QDateTime(QDate(2023, 6, 1), QTime(0, 0, 0)), QDateTime(QDate(2024, 2, 3), QTime(0, 0, 0)),
         QDateTime(QDate(2023, 1, 1), QTime(0, 0, 0)), QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)), false},
        {2, QDateTime(QDate(2023, 6, 1), QTime(3, 4, 5)), QDateTime(QDate(2023, 6, 2), QTime(6, 7, 8)),
         QDateTime(QDate(2023, 6, 1), QTime(3, 4, 5)), QDateTime(QDate(2023, 6, 2), QTime(6, 7, 8)), true},
    };
    for (const Case& c : cases) {
        QDateTime b = c.begin, e = c.end;
        EXPECT_EQ(c.accepted, QIvsPcStatCtrl::AlignRange(c.unit, b, e)) << c.unit;
        EXPECT_EQ(c.alignedBegin, b) << c.unit;
        EXPECT_EQ(c.alignedEnd, e) << c.unit;
    }
}

// The channel tree: option 10, check boxes that spread, no department counts,
// the second organisation tree allowed.
TEST_F(Sessions, TheChannelTreeIsSetUpWithTheModulesOptions)
{
    page.InitDeviceTree();
    ASSERT_NE(nullptr, page.ChannelTree());
    const Wyn::QDeviceTreeCtrl& tree = *page.ChannelTree()->TreeCtrl();
    EXPECT_EQ(10, Wyn::TreeCtrlProbe::TreeOption(tree));
    EXPECT_TRUE(Wyn::TreeCtrlProbe::IsCheckable(tree));
    EXPECT_FALSE(Wyn::TreeCtrlProbe::ShowCount(tree));
    EXPECT_FALSE(Wyn::TreeCtrlProbe::IsCheckAlone(tree));
    EXPECT_TRUE(page.ChannelTree()->IsSecondTreeAllowed());
}
