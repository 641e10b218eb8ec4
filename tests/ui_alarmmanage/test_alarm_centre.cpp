// The alarm centre: analysed alarms become rows, deal-with decisions become
// confirmation records, answers update the list and show the notice.
#include <gtest/gtest.h>

#include <QScreen>

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QStandardItemModel>
#include <cstring>
#include <thread>

#include "components/Query/IQueryComponent.h"
#include "tests/fakes/ClientInitStub.h"
#include "tests/ui_alarmmanage/AlarmManageFakes.h"
#include "ui/AlarmManage/QAlarmManageAlarmDealWithDlgEx.h"
#include "ui/AlarmManage/QAlarmManageAlarmShowDlg.h"
#include "ui/AlarmManage/QAlarmManageBtnControlDlg.h"
#include "ui/AlarmManage/QAlarmManageCtrl.h"
#include "ui/AlarmManage/QAlarmManageDetailDealWithDlg.h"
#include "ui/AlarmManage/QAlarmManageDetailInfoDlg.h"
#include "ui/AlarmManage/QAlarmManageDetailListDlg.h"
#include "ui/AlarmManage/QAlarmManageDetailPlayDlg.h"
#include "ui/AlarmManage/QAlarmManagePicShowDlg.h"
#include "ui/AlarmManage/QAlarmManageRealVideoDlg.h"
#include "ui/AlarmManage/QAlarmManageSystemEventDlg.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/common/QBmpDialog.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QNotifyDlg.h"
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace alarmtest {
namespace {

using Wyn::QAlarmManageCtrl;

// A record query that keeps the subscriber of the last alarm-record request.
class AlarmRecordQueryFake : public Wyn::IQueryComponent {
public:
    int SetPxkPlayBack(Pavo::IPavoEntity*) override { return 0; }
    void StopQuery() override {}
    int QueryRecord(const Wyn::RecordQueryItem*, int) override { return 0; }
    int QueryRecordDate(const char*, int, int, int64_t, int64_t, Wyn::IQuerySubsscriber*) override { return 0; }
    int QueryRecordTag(const Wyn::RecordTagQuery*) override { return 0; }
    int QueryRecordLock(const Wyn::RecordLockQuery*) override { return 0; }
    int QueryAlarmRecord(const char* alarmId, Wyn::IQuerySubsscriber* s) override
    {
        asked.push_back(alarmId);
        subscriber = s;
        return 0;
    }
    int CanncelQueryRequest() override { return 0; }
    void SetQueryTimeout(int) override {}
    std::vector<std::string> asked;
    Wyn::IQuerySubsscriber* subscriber = nullptr;
};

class AlarmCentre : public ::testing::Test {
protected:
    void SetUp() override
    {
        AttachCentre(centre, &devices, &analyse);
        centre.resize(1000, 600);
        centre.show();
    }
    void TearDown() override { centre.UnInitModule(); }
    // The detail window of an alarm of a camera, opened as a double-click on its row opens it.
    Wyn::QAlarmManageDetailInfoDlg* OpenDetail()
    {
        Wyn::Alarm_Info alarm;
        alarm.strAlarmId = QStringLiteral("A1");
        alarm.strSourceId = QStringLiteral("dev1$1$0$0");
        alarm.nAlarmType = 100;
        centre.OnDbClickedAlarmInfo(&alarm);
        return centre.DetailWindow();
    }
    Wyn::AlarmLinkInfo* Link(const char* source, int type, const char* id, int level = 3)
    {
        auto* info = new Wyn::AlarmLinkInfo;
        info->m_strSourceId = source;
        info->m_nAlarmType = type;
        info->m_nAlarmStatus = 1;
        info->m_nAlarmTime = 1700000000;
        info->m_nAlarmLevel = level;
        info->m_strAlarmId = id;
        return info;
    }
    // Hands the alarm over as the analysis thread does and waits for its row.
    int Notify(Wyn::AlarmLinkInfo* info)
    {
        const int rows = List()->Page(0).rows.size();
        const int result = centre.OnAlarmNotify(info);
        info->release();
        if (result == 0) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return List()->Page(0).rows.size() > rows; }, 5000));
        }
        return result;
    }
    Wyn::QAlarmManageAlarmShowDlg* List() const { return centre.AlarmList(); }
    Pavo::ConfirmAlarmMsg* Answer(const char* id, int64_t bit, const char* idea, int result)
    {
        auto* msg = new Pavo::ConfirmAlarmMsg;
        std::strcpy(msg->stParam.szAlarmId, id);
        std::strcpy(msg->stParam.szMessage, idea);
        msg->stParam.nDealState = bit;
        msg->nResult = result;
        return msg;
    }

    DevicesFake devices;
    AnalyseFake analyse;
    QAlarmManageCtrl centre{nullptr};
};

TEST_F(AlarmCentre, RegistersAsListenerAndResolvesChannels)
{
    ASSERT_EQ(analyse.listeners.size(), 1u);
    EXPECT_EQ(analyse.listeners[0], static_cast<Wyn::IAlarmListener*>(&centre));
    auto* link = Link("dev1$1$0$0", 100, "A1");
    link->m_mapLinkVideo["dev1$1$0$1"];
    link->m_mapLinkVideo["dev1$1$0$0"];
    Wyn::Alarm_Info built;
    ASSERT_TRUE(centre.BuildAlarm(*link, &built));
    EXPECT_EQ(built.strDevId, "dev1");
    ASSERT_EQ(Notify(link), 0);
    // The list keeps the fields it shows and the deal-with path needs.
    const Wyn::Alarm_Info& a = *List()->Page(0).rows.last();
    EXPECT_EQ(a.strDevName, "Lobby");
    EXPECT_EQ(a.strChannelName, "Gate");
    EXPECT_EQ(a.nLevel, 3);
    EXPECT_EQ(a.vecLinkIds, (QStringList{"dev1$1$0$0", "dev1$1$0$1"}));
    EXPECT_EQ(a.tmAlarmTime.toTime_t(), 1700000000u);

    // A device-level alarm takes the device's first video channel.
    ASSERT_EQ(Notify(Link("dev1", 8, "A2")), 0);
    EXPECT_EQ(List()->Page(0).rows.last()->strSourceId, "dev1$1$0$0");
    // A channel without name is listed with an empty name.
    ASSERT_EQ(Notify(Link("dev1$1$0$1", 100, "A3")), 0);
    EXPECT_EQ(List()->Page(0).rows.last()->strChannelName, "");
}

TEST_F(AlarmCentre, AlarmsArrivingTogetherAreListedInOneGoInTheirOrder)
{
    QSignalSpy counts(&centre, &QAlarmManageCtrl::sgnSendAlarmCount);
    for (const char* id : {"B1", "B2", "B3"}) {
        Wyn::AlarmLinkInfo* info = Link("dev1$1$0$0", 100, id);
        ASSERT_EQ(centre.OnAlarmNotify(info), 0);
        info->release();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return List()->Page(0).rows.size() == 3; }, 5000));
    EXPECT_EQ(List()->Page(0).model->item(0, Wyn::QAlarmManageAlarmShowDlg::COLUMN_ID)->text(), "B3");
    EXPECT_EQ(List()->Page(0).model->item(2, Wyn::QAlarmManageAlarmShowDlg::COLUMN_ID)->text(), "B1");
    ASSERT_EQ(counts.size(), 1);
    EXPECT_EQ(counts.first().at(0).toInt(), 3);
    // An alarm still waiting for its turn when the operator logs out is not listed.
    Wyn::AlarmLinkInfo* late = Link("dev1$1$0$0", 100, "B4");
    ASSERT_EQ(centre.OnAlarmNotify(late), 0);
    late->release();
    QCoreApplication::processEvents();
    centre.UnInitModule();
    QTest::qWait(300);
    EXPECT_EQ(List()->Page(0).rows.size(), 3);
}

TEST_F(AlarmCentre, LocalSettingsReachTheList)
{
    Wyn::IAlarmManageCtrl& hubSide = centre;
    hubSide.SetAlarmShowNum(250);
    EXPECT_EQ(List()->RowCap(), 250);
    hubSide.SetAlarmShowNum(0);
    EXPECT_EQ(List()->RowCap(), 250);
    // No detail dialog yet: the value is kept, the answer is -1.
    EXPECT_EQ(hubSide.SetMultiCast(1), -1);
}

TEST_F(AlarmCentre, DropsAlarmsItCannotResolve)
{
    devices.firstChannel = false;
    EXPECT_EQ(Notify(Link("dev1", 8, "A1")), -1);
    EXPECT_EQ(Notify(Link("unknown$1$0$0", 100, "A2")), -1);
    EXPECT_EQ(centre.OnAlarmNotify(nullptr), -1);
    centre.UnInitModule();
    EXPECT_EQ(Notify(Link("dev1$1$0$0", 100, "A3")), -1);
    QTest::qWait(20);
    EXPECT_EQ(List()->Page(0).rows.size(), 0);
    EXPECT_TRUE(analyse.listeners.empty());
}

TEST_F(AlarmCentre, CheckpointDeviceNamesItsChannelFromTheBayRecord)
{
    devices.deviceType = 501;
    ASSERT_EQ(Notify(Link("dev1$1$0$0", 100, "A1")), 0);
    EXPECT_EQ(List()->Page(0).rows.last()->strChannelName, "Bay gate");
}

TEST_F(AlarmCentre, ProcessIconSendsOneConfirmationAndTheAnswerResolvesTheRow)
{
    testkit::ClientInitStub login;
    std::strcpy(login.info.szUserName, "operator1");
    centre.SetLoginComponent(&login);
    ASSERT_EQ(Notify(Link("dev1$1$0$0", 100, "A1")), 0);
    List()->Page(0).model->item(0, 0)->setCheckState(Qt::Checked);
    List()->OnProcessClicked(0);
    auto* dialog = List()->DealWithDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->SetChoice(ALARM_DEALWITH_RESOLVED, QString::fromUtf8("checked \xc3\xa9"));
    QTest::mouseClick(dialog->findChild<QPushButton*>("m_btnOK"), Qt::LeftButton);
    ASSERT_EQ(analyse.confirmed.size(), 1u);
    const Pavo::ConfirmAlarmParam& r = analyse.confirmed[0];
    EXPECT_STREQ(r.szChannelId, "dev1$1$0$0");
    EXPECT_EQ(r.nAlarmTime, 1700000000);
    EXPECT_EQ(r.nDealState, 2);
    EXPECT_EQ(r.nAlarmType, 100);
    EXPECT_STREQ(r.szMessage, "checked \xc3\xa9");
    EXPECT_EQ(r.nStatus, 1);
    EXPECT_STREQ(r.szAlarmId, "A1");
    EXPECT_STREQ(r.szUserName, "operator1") << "the server learns who handled it";
    EXPECT_EQ(std::string(r.szMessage).size(), 10u);
    // The view changes only with the answer.
    EXPECT_EQ(List()->Page(0).model->item(0, 1)->text(), "UnProcessed");

    QSignalSpy counts(&centre, &QAlarmManageCtrl::sgnSendAlarmCount);
    auto* answer = Answer("A1", 2, "checked", 0);
    centre.OnConfirmAlarm(answer);
    answer->release();
    ASSERT_TRUE(counts.wait(5000));
    EXPECT_EQ(counts.last().at(0).toInt(), 0);
    EXPECT_EQ(List()->Page(0).model->item(0, 1)->text(), "Reslove");
    EXPECT_EQ(List()->Page(0).model->item(0, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(List()->Page(0).rows.last()->strDealIdea, "checked");
    EXPECT_EQ(centre.Notice()->CurrentNotice(), "Alarm process successfully!");
    EXPECT_TRUE(centre.Notice()->isVisible());
}

TEST_F(AlarmCentre, FailedAnswerUpdatesWithoutNotice)
{
    ASSERT_EQ(Notify(Link("dev1$1$0$0", 100, "A1")), 0);
    QSignalSpy counts(&centre, &QAlarmManageCtrl::sgnSendAlarmCount);
    auto* answer = Answer("A1", 8, "no", 5);
    centre.OnConfirmAlarm(answer);
    answer->release();
    ASSERT_TRUE(counts.wait(5000));
    EXPECT_EQ(List()->Page(0).model->item(0, 1)->text(), "Ignored");
    EXPECT_TRUE(centre.Notice()->CurrentNotice().isEmpty());
    EXPECT_TRUE(centre.Notice()->Notices().isEmpty());

    // An answer for an alarm not listed, and one with a zero or negative state bit.
    const int before = counts.size();
    for (int64_t bit : {int64_t(0), int64_t(-4)}) {
        auto* other = Answer("nope", bit, "", 0);
        centre.OnConfirmAlarm(other);
        other->release();
    }
    QTest::qWait(20);
    EXPECT_EQ(counts.size(), before);
    EXPECT_EQ(centre.OnConfirmAlarm(nullptr), 0);
}

TEST_F(AlarmCentre, BatchSendsOneRecordPerCheckedAlarm)
{
    for (const char* id : {"A1", "A2", "A3", "A4"})
        ASSERT_EQ(Notify(Link("dev1$1$0$0", 100, id)), 0);
    for (int row = 0; row < 3; ++row)
        List()->Page(0).model->item(row, 0)->setCheckState(Qt::Checked);
    centre.OnDealWithBtnOkClicked(ALARM_SENDER_LIST_BATCH, ALARM_DEALWITH_IGNORED, QStringLiteral("x"));
    ASSERT_EQ(analyse.confirmed.size(), 3u);
    EXPECT_STREQ(analyse.confirmed[0].szAlarmId, "A2");
    EXPECT_STREQ(analyse.confirmed[2].szAlarmId, "A4");
    for (const auto& r : analyse.confirmed)
        EXPECT_EQ(r.nDealState, 8);
}

TEST_F(AlarmCentre, BatchWithNothingCheckedSendsNothing)
{
    ASSERT_EQ(Notify(Link("dev1$1$0$0", 100, "A1")), 0);
    BoxCloser closer;
    centre.OnDealWithBtnOkClicked(ALARM_SENDER_LIST_BATCH, ALARM_DEALWITH_RESOLVED, QString());
    EXPECT_EQ(closer.texts, QStringList{"Please select one alarm"});
    centre.OnDealWithBtnOkClicked(Alarm_DealWith_Sender_e(7), ALARM_DEALWITH_RESOLVED, QString());
    EXPECT_EQ(closer.texts.size(), 2);
    EXPECT_TRUE(analyse.confirmed.empty());
}

// The request to select an alarm is translated in the context "QAlarmManageCtrl".
TEST_F(AlarmCentre, SelectAlarmRequestTranslatesInItsOwnContext)
{
    class ContextMarker : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            return QByteArray(source) == "Please select one alarm" ? QLatin1String(context) : QString();
        }
    } marker;
    QCoreApplication::installTranslator(&marker);
    BoxCloser closer;
    centre.OnDealWithBtnOkClicked(ALARM_SENDER_QUERY_BATCH, ALARM_DEALWITH_RESOLVED, QString());
    QCoreApplication::removeTranslator(&marker);
    EXPECT_EQ(closer.texts, QStringList{"QAlarmManageCtrl"});
}

TEST_F(AlarmCentre, ButtonBarSwitchesPagesAndPauses)
{
    auto* bar = centre.ButtonBar();
    EXPECT_EQ(centre.findChild<QWidget*>(QStringLiteral("m_pAlarmManageBtnControlDlg")), bar);
    auto* tabs = bar->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(Wyn::QAlarmManageBtnControlDlg(nullptr).size(), QSize(681, 42));
    EXPECT_EQ(bar->tabWidget->widget(1)->objectName(), "m_btnQueryList_2");
    EXPECT_EQ(bar->m_chbPauseRefresh->size(), QSize(107, 21));
    EXPECT_EQ(bar->m_labelPauseNum->size(), QSize(50, 21));
    // The pause box and its count belong to the alarm list alone.
    for (int tab : {1, 2}) {
        tabs->setCurrentIndex(tab);
        EXPECT_FALSE(bar->m_chbPauseRefresh->isVisibleTo(bar)) << tab;
        EXPECT_FALSE(bar->m_labelPauseNum->isVisibleTo(bar)) << tab;
    }
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(bar->m_chbPauseRefresh->isVisibleTo(bar));
    EXPECT_TRUE(bar->m_labelPauseNum->isVisibleTo(bar));
    tabs->setCurrentIndex(2);
    EXPECT_EQ(centre.Pages()->currentWidget()->objectName(), "pgAMSystemEvent");
    // The state page's tab is gone.
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_TRUE(centre.Pages()->widget(3)->findChildren<QWidget*>().size() > 0);
    EXPECT_FALSE(centre.Pages()
                     ->widget(3)
                     ->findChild<QWidget*>("m_pAlarmManageStateDlg")
                     ->isVisibleTo(centre.Pages()->widget(3)));
    tabs->setCurrentIndex(0);
    EXPECT_EQ(centre.Pages()->currentWidget()->objectName(), "pgAmListShow");

    bar->m_chbPauseRefresh->click();
    for (int i = 0; i < 101; ++i) {
        auto* link = Link("dev1$1$0$0", 100, QByteArray::number(i).constData());
        ASSERT_EQ(centre.OnAlarmNotify(link), 0);
        link->release();
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return List()->PauseBufferSize() == 100 && List()->PauseBuffer().last()->strAlarmId == "100"; }, 5000));
    EXPECT_EQ(bar->PauseCountText(), "99+");
    bar->m_chbPauseRefresh->click();
    EXPECT_EQ(bar->PauseCountText(), "0") << "resuming starts the count again";
    EXPECT_EQ(List()->Page(0).rows.size(), 100);
    EXPECT_EQ(List()->Page(0).rows.last()->strAlarmId, "100");
}

TEST_F(AlarmCentre, SystemEventsReachTheirPage)
{
    QSignalSpy counts(&centre, &QAlarmManageCtrl::sgnSendSystemAlarmCount);
    QSignalSpy sounds(&centre, &QAlarmManageCtrl::sgnSendSystemAlarmSoundOpen);
    auto* info = Link("srv1", 1205, "");
    info->m_strMessage = "srv1,2,4";
    EXPECT_EQ(centre.OnSystemAlarmNotify(info), 0);
    info->release();
    ASSERT_TRUE(counts.wait(5000));
    EXPECT_EQ(sounds.size(), 1);
    auto* model = centre.SystemEvents()->Model();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->item(0, 3)->text(), "srv1");
    EXPECT_EQ(model->item(0, 4)->text(), "sever(srv1)status fromruntooffline");
    EXPECT_FALSE(centre.SystemEvents()->SoundFile().isEmpty());
    centre.CloseSound();
    EXPECT_TRUE(centre.SystemEvents()->SoundFile().isEmpty());
    EXPECT_EQ(centre.OnSystemAlarmNotify(nullptr), 0);
}

} // namespace
} // namespace alarmtest

namespace alarmtest {
namespace {

// A double-click on an alarm opens the detail window with the alarm's linked
// cameras and, for an intelligent-video alarm, asks for its picture; only
// the answer to that request reaches the picture pane, and the handling
// page's OK confirms the alarm shown.
TEST_F(AlarmCentre, DoubleClickOpensTheDetailWindow)
{
    analyse.links = {"dev1$1$0$0"};
    analyse.picSequence = 41;
    Wyn::Alarm_Info alarm;
    alarm.strAlarmId = QStringLiteral("IVS-1");
    alarm.strSourceId = QStringLiteral("dev1$1$0$0");
    alarm.strDevName = QStringLiteral("Lobby");
    alarm.strChannelName = QStringLiteral("Gate");
    alarm.nAlarmType = 305;
    alarm.tmAlarmTime = QNoDstDateTime::fromTime_t(1700000000);
    alarm.strAlarmPicPath = QStringLiteral("ivs/305.jpg");
    alarm.strDescription = QStringLiteral("line crossed");
    emit List()->sgnDbClickedAlarmInfo(&alarm);
    Wyn::QAlarmManageDetailInfoDlg* detail = centre.DetailWindow();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(detail->ListPage()->RealModel()->rowCount(), 1);
    EXPECT_EQ(detail->ShownAlarm().strAlarmId, QStringLiteral("IVS-1"));
    // The window keeps the alarm's own fields, not its picture fields.
    EXPECT_EQ(detail->ShownAlarm().strDevName, QStringLiteral("Lobby"));
    EXPECT_EQ(detail->ShownAlarm().tmAlarmTime, alarm.tmAlarmTime);
    EXPECT_EQ(detail->ShownAlarm().nAlarmType, 305);
    EXPECT_TRUE(detail->ShownAlarm().strAlarmPicPath.isEmpty());
    EXPECT_TRUE(detail->ShownAlarm().strDescription.isEmpty());
    ASSERT_EQ(analyse.pictures.size(), 1u);
    EXPECT_EQ(analyse.pictures[0].first, "/ivs/305.jpg");
    const QString local = QString::fromLocal8Bit(analyse.pictures[0].second.c_str());
    EXPECT_TRUE(local.endsWith(QStringLiteral("/IVSPicture/Lobby_Gate_") + Wyn::QCommon::CovertAlarmNameByType(305) +
                               QStringLiteral("_") + alarm.tmAlarmTime.toString(QStringLiteral("yyyyMMddhhmmss")) +
                               QStringLiteral(".jpg")))
        << local.toStdString();

    Wyn::QAlarmManagePicShowDlg* picture = detail->PlayPage()->PicturePane();
    Pavo::QueryIvsbAlarmPicMsg stale;
    stale.nSequence = 40;
    stale.nResult = 3;
    centre.OnQueryIvsbPicData(&stale);
    QCoreApplication::processEvents();
    EXPECT_TRUE(picture->Notice()->CurrentNotice().isEmpty() && picture->Notice()->Notices().isEmpty());
    Pavo::QueryIvsbAlarmPicMsg failed;
    failed.nSequence = 41;
    failed.nResult = 3;
    centre.OnQueryIvsbPicData(&failed);
    QCoreApplication::processEvents();
    EXPECT_FALSE(picture->Notice()->CurrentNotice().isEmpty() && picture->Notice()->Notices().isEmpty());

    detail->DealWithPage()->Radio(ALARM_DEALWITH_IGNORED)->click();
    detail->DealWithPage()->IdeaEdit()->setPlainText(QStringLiteral("false alarm"));
    detail->DealWithPage()->OkButton()->click();
    ASSERT_EQ(analyse.confirmed.size(), 1u);
    EXPECT_STREQ(analyse.confirmed[0].szAlarmId, "IVS-1");
    EXPECT_EQ(analyse.confirmed[0].nDealState, 8);
    EXPECT_STREQ(analyse.confirmed[0].szMessage, "false alarm");
    auto* answer = Answer("IVS-1", 8, "false alarm", 0);
    centre.OnConfirmAlarm(answer);
    answer->release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return detail->DealWithPage()->State() == ALARM_DEALWITH_IGNORED; }, 5000));
    // Answers for another alarm, or failed ones, leave the handling panel as it is.
    for (auto* other : {Answer("OTHER", 2, "x", 0), Answer("IVS-1", 2, "x", 5)}) {
        centre.OnConfirmAlarm(other);
        other->release();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(detail->DealWithPage()->State(), ALARM_DEALWITH_IGNORED);

    alarm.nAlarmType = 100;
    alarm.strAlarmId = QStringLiteral("A2");
    centre.OnDbClickedAlarmInfo(&alarm);
    EXPECT_EQ(centre.DetailWindow(), detail) << "made once";
    EXPECT_EQ(analyse.pictures.size(), 1u) << "no picture for an ordinary alarm";
    alarm.nAlarmType = 305;
    alarm.strAlarmPicPath = QStringLiteral("../../etc/passwd");
    centre.OnDbClickedAlarmInfo(&alarm);
    EXPECT_EQ(analyse.pictures.size(), 1u) << "a path that climbs is refused";
}

// The detail window keeps its fixed size and the centre's place for it (100, 200 inside it) as far as the
// screen allows: it never runs past the screen's bottom or right edge, nor above its top.
TEST_F(AlarmCentre, DetailWindowStaysOnTheScreen)
{
    Wyn::QAlarmManageDetailInfoDlg* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    const QRect room = detail->screen()->availableGeometry();
    const QRect at = detail->frameGeometry();
    const QPoint wanted = centre.mapToGlobal(QPoint(100, 200));
    EXPECT_EQ(at.size(), QSize(800, 700));
    EXPECT_EQ(at.top(), qMax(room.top(), qMin(wanted.y(), room.bottom() + 1 - at.height())));
    EXPECT_EQ(at.left(), qMax(room.left(), qMin(wanted.x(), room.right() + 1 - at.width())));
}

// The multicast setting kept by the centre reaches the detail window's live
// video window when it is made, and every later change reaches it too.
TEST_F(AlarmCentre, MultiCastReachesTheDetailWindowsLiveVideo)
{
    Wyn::IAlarmManageCtrl& hubSide = centre;
    EXPECT_EQ(hubSide.SetMultiCast(1), -1);
    Wyn::QAlarmManageDetailInfoDlg* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    Wyn::QRealMonitorWnd* live = detail->PlayPage()->RealVideoPane()->PlayerWnd();
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->InstantPlaybackEnabled());
    EXPECT_EQ(hubSide.SetMultiCast(0), 0);
    EXPECT_FALSE(live->InstantPlaybackEnabled());

    // The window itself: a frameless skinned dialog of fixed size.
    EXPECT_NE(qobject_cast<QBmpDialog*>(detail), nullptr);
    EXPECT_TRUE(detail->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(detail->windowFlags() & Qt::Dialog, Qt::Dialog);
    EXPECT_EQ(detail->size(), QSize(800, 700));
    EXPECT_EQ(detail->minimumSize(), QSize(800, 700));
    EXPECT_EQ(detail->maximumSize(), QSize(800, 700));
    EXPECT_EQ(detail->windowTitle(), QStringLiteral("QAlarmManageDetailInfoDlg"));
    EXPECT_EQ(detail->findChild<QPushButton*>(QStringLiteral("m_btnClose"))->size(), QSize(50, 23));
    EXPECT_EQ(detail->findChild<QLabel*>(QStringLiteral("m_labelTitle"))->height(), 20);
    EXPECT_EQ(detail->findChild<QLabel*>(QStringLiteral("m_labelTitle"))->text(), QStringLiteral("Alarm detail"));
    EXPECT_NE(detail->findChild<QLayout*>(QStringLiteral("horizontalLayout_3")), nullptr);

    // Losing the central server hides the window; the next double-click shows it again.
    ASSERT_TRUE(detail->isVisible());
    EXPECT_EQ(centre.OnCmsDisconnected(), 0);
    EXPECT_FALSE(detail->isVisible());
    EXPECT_EQ(centre.OnLoginComplete(), 0);
    EXPECT_FALSE(detail->isVisible());
    EXPECT_EQ(OpenDetail(), detail);
    EXPECT_TRUE(detail->isVisible());
}

// The centre registers once however often it is given the components, and
// a centre that goes without UnInitModule takes itself off the analysis
// component, which would deliver to it otherwise.
TEST_F(AlarmCentre, TheCentreIsRegisteredOnceAndLeavesWithItsWindow)
{
    AnalyseFake own;
    {
        QAlarmManageCtrl other(nullptr);
        AttachCentre(other, &devices, &own);
        AttachCentre(other, &devices, &own);
        EXPECT_EQ(1u, own.listeners.size());
    }
    EXPECT_TRUE(own.listeners.empty());
}

// A double-click before the centre has its components makes the detail
// window but shows nothing in it; the next double-click reuses it. A handling
// sent from that window without an alarm is still one record (the platform
// refuses its empty source), not a request to select one.
TEST(AlarmCentreAlone, DoubleClickBeforeSetComponentsOnlyMakesTheDetailWindow)
{
    DevicesFake devices;
    AnalyseFake analyse;
    QAlarmManageCtrl centre(nullptr);
    centre.resize(1000, 600);
    centre.show();
    Wyn::Alarm_Info alarm;
    alarm.strAlarmId = QStringLiteral("A1");
    alarm.strSourceId = QStringLiteral("dev1$1$0$0");
    alarm.nAlarmType = 320;
    centre.OnDbClickedAlarmInfo(&alarm);
    Wyn::QAlarmManageDetailInfoDlg* detail = centre.DetailWindow();
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->isVisible());
    EXPECT_TRUE(detail->ShownAlarm().strAlarmId.isEmpty());
    centre.OnDbClickedAlarmInfo(&alarm);
    EXPECT_EQ(centre.DetailWindow(), detail);
    EXPECT_FALSE(detail->isVisible());

    AttachCentre(centre, &devices, &analyse);
    EXPECT_TRUE(analyse.pictures.empty()) << "nothing asked before the components";
    BoxCloser closer;
    emit detail->sgnAlarmDealWith(ALARM_SENDER_DETAIL, ALARM_DEALWITH_RESOLVED, QStringLiteral("x"));
    QTest::qWait(50);
    EXPECT_TRUE(closer.texts.isEmpty()) << closer.texts.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(analyse.confirmed.size(), 1u);
    EXPECT_STREQ(analyse.confirmed[0].szChannelId, "");
    EXPECT_EQ(analyse.confirmed[0].nDealState, 2);

    // With its components the next double-click shows the alarm and asks for its picture.
    centre.OnDbClickedAlarmInfo(&alarm);
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(detail->ShownAlarm().strAlarmId, QStringLiteral("A1"));
    EXPECT_EQ(analyse.pictures.size(), 1u);
    centre.UnInitModule();
}

// A confirmation result changes the detail window's handling panel only when
// it is a success for the alarm the window shows.
TEST_F(AlarmCentre, DetailPanelTakesOnlyASuccessfulResultForItsAlarm)
{
    Wyn::QAlarmManageDetailInfoDlg* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    Wyn::QAlarmManageDetailDealWithDlg* panel = detail->DealWithPage();
    const int before = panel->State();
    const QString idea = panel->IdeaEdit()->toPlainText();
    Wyn::Alarm_Info confirmed;
    confirmed.nDealState = ALARM_DEALWITH_SUGGESTED;
    confirmed.strDealIdea = QStringLiteral("send a patrol");
    const struct {
        const char* id;
        int result;
    } ignored[] = {{"A2", 0}, {"", 0}, {"a1", 0}, {"A1", 5}, {"A1", -1}};
    for (const auto& c : ignored) {
        detail->OnConfirmResult(QLatin1String(c.id), confirmed, c.result);
        EXPECT_EQ(panel->State(), before) << c.id << ' ' << c.result;
        EXPECT_EQ(panel->IdeaEdit()->toPlainText(), idea) << c.id << ' ' << c.result;
    }
    detail->OnConfirmResult(QStringLiteral("A1"), confirmed, 0);
    EXPECT_EQ(panel->State(), ALARM_DEALWITH_SUGGESTED);
    EXPECT_EQ(panel->IdeaEdit()->toPlainText(), QStringLiteral("send a patrol"));
}

// The detail window goes back to its place whenever the centre is resized,
// also after the operator has dragged it elsewhere.
TEST_F(AlarmCentre, ResizeReplacesTheDetailWindow)
{
    Wyn::QAlarmManageDetailInfoDlg* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    const QRect room = detail->screen()->availableGeometry();
    const QPoint place(qMax(room.left(), qMin(100, room.right() + 1 - 800)),
                       qMax(room.top(), qMin(200, room.bottom() + 1 - 700)));
    ASSERT_EQ(detail->frameGeometry().topLeft(), place);
    detail->move(place + QPoint(37, 23));
    ASSERT_NE(detail->frameGeometry().topLeft(), place);
    centre.resize(1100, 650);
    EXPECT_EQ(detail->frameGeometry().topLeft(), place);
    EXPECT_EQ(detail->size(), QSize(800, 700));
}

// Linked recordings come on the record-query thread; only the groups of
// record files (kind 0) that were found reach the detail window, in order.
TEST_F(AlarmCentre, LinkedRecordingsOfRecordFileGroupsReachTheDetailWindow)
{
    AlarmRecordQueryFake query;
    AttachCentre(centre, &devices, &analyse, &query);
    Wyn::QAlarmManageDetailInfoDlg* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    // The window's list names the files' channels from the device information.
    detail->ListPage()->SetDeviceInfoComponent(&devices);
    ASSERT_EQ(query.asked, std::vector<std::string>{"A1"});
    ASSERT_NE(query.subscriber, nullptr);

    const auto file = [](uint32_t begin) {
        Wyn::RecordFile_t f;
        std::strcpy(f.szDeviceId, "dev1");
        f.nBeginTime = begin;
        f.nEndTime = begin + 60;
        return f;
    };
    Wyn::QueryRecFileSet_t set;
    const struct {
        uint8_t kind;
        int result;
        std::vector<uint32_t> begins;
    } groups[] = {
        {0, Wyn::QUERY_REC_OK, {1700000000, 1700000100}},
        {1, Wyn::QUERY_REC_OK, {1700000200}},
        {0, Wyn::QUERY_REC_FAILED, {1700000300}},
        {0, Wyn::QUERY_REC_OK, {1700000400}},
    };
    for (const auto& g : groups) {
        Wyn::RecordFileList list;
        list.byKind = g.kind;
        list.nResult = g.result;
        for (uint32_t b : g.begins)
            list.items.push_back(file(b));
        list.nCount = int(list.items.size());
        set.lists.push_back(list);
    }
    set.nListCount = int(set.lists.size());
    int answer = -1;
    std::thread queryThread([&] { answer = query.subscriber->QueryInfoNotify(&set); });
    queryThread.join();
    EXPECT_EQ(answer, 0);
    QStandardItemModel* files = detail->ListPage()->RecordModel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return files->rowCount() >= 3; }, 5000)) << files->rowCount();
    QTest::qWait(50);
    ASSERT_EQ(files->rowCount(), 3);
    const QString times[] = {QNoDstDateTime::fromTime_t(1700000000).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                             QNoDstDateTime::fromTime_t(1700000100).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                             QNoDstDateTime::fromTime_t(1700000400).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))};
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(files->item(row, 2)->text(), times[row]) << row;
    EXPECT_EQ(centre.PendingAlarmRecordSets(), 0);
}

// The videos of a deleted device are closed with the device information the
// centre was given, also after a logout has taken the other copy away.
TEST_F(AlarmCentre, DeletedDeviceClosesItsVideosWithTheKeptDeviceInformation)
{
    OpenDetail();
    std::vector<std::pair<std::string, Wyn::IDeviceInfoComponent*>> closes;
    QObject::connect(&centre, &QAlarmManageCtrl::sgnCloseVideo, [&](char* id, Wyn::IDeviceInfoComponent* info) {
        closes.push_back({id, info});
    });
    Wyn::IDeviceInfoComponent* const given = &devices;
    EXPECT_EQ(centre.OnDeviceChange("dev1", 1), 0);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].first, "dev1");
    EXPECT_EQ(closes[0].second, given);
    centre.UnInitModule();
    EXPECT_EQ(centre.OnDeviceChange("dev1", 1), 0);
    ASSERT_EQ(closes.size(), 2u);
    EXPECT_EQ(closes[1].second, given);
    EXPECT_EQ(centre.OnDeviceChange("dev1", 2), 0);
    EXPECT_EQ(closes.size(), 2u) << "only a deleted device";
    EXPECT_EQ(centre.OnDeviceChange(nullptr, 1), -1);
}

} // namespace
// The details' base information keeps its panel's width: each value shows whole once the list is
// scrolled to it, however long the names.
TEST_F(AlarmCentre, DetailWindowShowsTheBaseValuesWhole)
{
    const char* const channels[] = {"Gate", "Warehouse Behaviour Camera by the North Loading Bay"};
    int panel = 0;
    for (const char* channel : channels) {
        Wyn::Alarm_Info alarm;
        alarm.strAlarmId = QStringLiteral("A1");
        alarm.strSourceId = QStringLiteral("dev1$1$0$0");
        alarm.nAlarmType = 100;
        alarm.nLevel = 3;
        alarm.strDevName = QStringLiteral("HQ Reception IPC");
        alarm.strChannelName = QLatin1String(channel);
        alarm.tmAlarmTime = QDateTime(QDate(2027, 1, 2), QTime(11, 44, 12));
        centre.OnDbClickedAlarmInfo(&alarm);
        Wyn::QAlarmManageDetailInfoDlg* detail = centre.DetailWindow();
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(detail));
        QApplication::processEvents();
        Wyn::QAlarmManageDetailListDlg* page = detail->ListPage();
        if (!panel)
            panel = page->width();
        EXPECT_EQ(page->width(), panel) << channel;
        QTableView* table = page->BaseTable();
        const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex index = table->model()->index(row, 1);
            if (table->isRowHidden(row) || index.data().toString().isEmpty())
                continue;
            const QString text = index.data().toString();
            const int need = table->fontMetrics().horizontalAdvance(text) + margin;
            EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), text);
            // What the list cannot show in its width reads whole in its tool tip.
            if (need > table->viewport()->width()) {
                EXPECT_NE(text, QStringLiteral("HQ Reception IPC"));
                continue;
            }
            // The values start at their column's left edge: scrolled as far as that edge.
            table->horizontalScrollBar()->setValue(table->horizontalHeader()->sectionPosition(1));
            QApplication::processEvents();
            const QRect cell = table->visualRect(index);
            EXPECT_GE(cell.left(), 0) << text.toStdString();
            EXPECT_LE(need, qMin(cell.right() + 1, table->viewport()->width()) - cell.left()) << text.toStdString();
        }
    }
}

} // namespace alarmtest
