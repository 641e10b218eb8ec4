// The alarm detail window's pages: the handling idea rules, the list page's
// tables and play requests, the playback pane's steering of the playback
// component and renderer, the picture pane with a picture file and its
// trailer, and the picture's local and remote names.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QBuffer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <thread>

#include "components/IvsDraw/CIvsDraw.h"
#include "components/Ptz/CPtzOperation.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/Render.h"
#include "components/TalkStream/CTalkStream.h"
#include "components/recordaccess/CRecordAccess.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "tests/ui_alarmmanage/AlarmManageFakes.h"
#include "tests/fakes/TestLog.h"
#include "tests/ui_alarmmanage/DetailFakes.h"
#include "ui/AlarmManage/IvsAlarmPicture.h"
#include "ui/AlarmManage/QAlarmManageDetailDealWithDlg.h"
#include "ui/AlarmManage/QAlarmManageDetailListDlg.h"
#include "ui/common/TextWidth.h"
#include "ui/AlarmManage/QAlarmManageDetailPlayDlg.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/AlarmManage/QAlarmManagePicShowDlg.h"
#include "ui/AlarmManage/QAlarmManagePBRClickAction.h"
#include "ui/AlarmManage/QAlarmManagePlaybackDlg.h"
#include "ui/AlarmLink/QAlarmLinkRMMenu.h"
#include "ui/AlarmManage/QAlarmManageRealVideoDlg.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/common/QIvsPicRuleDrawer.h"
#include "ui/common/QNotifyDlg.h"

namespace {

using namespace Wyn;

class DetailDevices : public alarmtest::DevicesFake {
public:
    int GetChnlCount(const char* dev, int unitType, int unit) override
    {
        return std::string(dev) == "dev1" && unitType == 1 && unit == 0 ? 1 : -1;
    }
};

RecordFile_t Entry(const char* device, int recordType, uint32_t begin)
{
    RecordFile_t e;
    std::strncpy(e.szDeviceId, device, sizeof e.szDeviceId - 1);
    std::strncpy(e.szFileName, "rec/0001.mp4", sizeof e.szFileName - 1);
    std::strncpy(e.szDiskId, "disk-7", sizeof e.szDiskId - 1);
    e.nSsId = 12;
    e.nFileHandle = 99;
    e.nValue2 = recordType;
    e.nBeginTime = begin;
    e.nEndTime = begin + 60;
    e.nFileLength = 2048;
    return e;
}

TEST(AlarmDetailDealWith, IdeaRulesAndReset)
{
    alarmtest::BoxCloser closer;
    QAlarmManageDetailDealWithDlg page;
    page.SetSender(ALARM_SENDER_DETAIL);
    QSignalSpy ok(&page, &QAlarmManageDetailDealWithDlg::sgnBtnOkClicked);
    const QString lengthMsg = QStringLiteral("Be true that the length of deal Idea is not more than 60!");
    const QString charMsg = QStringLiteral("Be true that the DealIdea is not include \\%\"&<>'");
    struct Case {
        QString idea;
        bool sent;
        QString message;
    } const cases[] = {{QString(60, 'a'), true, {}},
                       {QString(61, 'a'), false, lengthMsg},
                       {QString(70, 'a') + "'", false, charMsg},
                       {QStringLiteral("a<b"), false, charMsg},
                       {QString(), true, {}}};
    for (const Case& c : cases) {
        ok.clear();
        closer.texts.clear();
        page.IdeaEdit()->setPlainText(c.idea);
        page.OnBtnOk();
        EXPECT_EQ(ok.size(), c.sent ? 1 : 0) << c.idea.toStdString();
        if (c.sent) {
            EXPECT_EQ(ok[0][0].value<Alarm_DealWith_Sender_e>(), ALARM_SENDER_DETAIL);
            EXPECT_EQ(ok[0][2].toString(), c.idea);
        } else {
            EXPECT_EQ(closer.texts, QStringList{c.message});
        }
    }
    QTest::mouseClick(page.Radio(ALARM_DEALWITH_SUGGESTED), Qt::LeftButton);
    EXPECT_EQ(page.State(), ALARM_DEALWITH_SUGGESTED);
    page.OnBtnReset();
    EXPECT_EQ(page.State(), ALARM_DEALWITH_UNPROCESSED);
    EXPECT_TRUE(page.Radio(ALARM_DEALWITH_UNPROCESSED)->isChecked());
    EXPECT_TRUE(page.IdeaEdit()->toPlainText().isEmpty());
    EXPECT_EQ(page.Sender(), ALARM_SENDER_DETAIL);

    Alarm_Info alarm;
    alarm.nDealState = 9;
    alarm.strDealIdea = QStringLiteral("seen");
    page.SetAlarmInfo(&alarm);
    EXPECT_TRUE(page.Radio(ALARM_DEALWITH_UNPROCESSED)->isChecked());
    EXPECT_EQ(page.IdeaEdit()->toPlainText(), QStringLiteral("seen"));
    alarm.nDealState = ALARM_DEALWITH_RESOLVED;
    page.SetAlarmInfo(&alarm);
    EXPECT_TRUE(page.Radio(ALARM_DEALWITH_RESOLVED)->isChecked());
    EXPECT_EQ(page.State(), ALARM_DEALWITH_RESOLVED);
}

// The live page hands its components to its video window, PTZ included, and
// takes none while one of them (the snapshots aside) is missing.
TEST(AlarmDetailLive, InitHandsTheComponentsToTheWindow)
{
    Wyn::RealStream live;
    Wyn::Render render;
    Wyn::CTalkStream talk;
    alarmtest::DevicesFake devices;
    auto* record = new Wyn::CRecordAccess;
    Wyn::CPtzOperation ptz;
    Wyn::CIvsDraw ivs;
    {
        QAlarmManageRealVideoDlg pane;
        pane.Init(&live, &render, &talk, &devices, record, nullptr, nullptr, &ivs);
        EXPECT_EQ(pane.PlayerWnd()->PtzComponent(), nullptr);
        EXPECT_EQ(pane.PlayerWnd()->DeviceInfoComponent(), nullptr);
        EXPECT_EQ(pane.OpenRealVideo("dev1$1$0$0", 1), -1) << "nothing opens before a complete Init";
    }
    {
        QAlarmManageRealVideoDlg pane;
        pane.Init(&live, &render, &talk, &devices, record, &ptz, nullptr, &ivs);
        EXPECT_EQ(pane.PlayerWnd()->PtzComponent(), &ptz);
        EXPECT_EQ(pane.PlayerWnd()->DeviceInfoComponent(), &devices);
        EXPECT_EQ(pane.PlayerWnd()->RecordComponent(), record);
    }
    record->Shutdown();
    record->release();
}

// A device table whose device status can be set, or made unreadable (-1).
class StatusDevices : public alarmtest::DevicesFake {
public:
    bool IsRight(const char*, int, int) override { return true; }
    // A failed read leaves "offline" behind, which must not be taken.
    int GetDeviceStatus(const char*, int* status) override
    {
        *status = m_status < 0 ? 2 : m_status;
        return m_status < 0 ? -1 : 0;
    }
    int m_status = 1;
};

// Only a readable status change of the device node (type 1) closes the live
// window of the device's camera.
TEST(AlarmDetailLive, DeviceStatusChangeOfTheDeviceNodeOnly)
{
    Wyn::RealStream live;
    alarmtest::RenderLog render;
    Wyn::CTalkStream talk;
    StatusDevices devices;
    auto* record = new Wyn::CRecordAccess;
    Wyn::CPtzOperation ptz;
    Wyn::CIvsDraw ivs;
    {
        QAlarmManageRealVideoDlg pane;
        pane.Init(&live, &render, &talk, &devices, record, &ptz, nullptr, &ivs);
        pane.OpenRealVideo("dev1$1$0$0", 1);
        Wyn::QSmartWndVideo* cell = pane.PlayerWnd()->SmartWnd()->Cell(0);
        ASSERT_NE(cell, nullptr);
        const QString opened = cell->Text();
        ASSERT_NE(opened, QStringLiteral("Device is offline"));
        devices.m_status = 2;
        for (int nodeType : {0, 2, 3, -1})
            pane.DeviceStatusChange(QStringLiteral("dev1"), nodeType);
        pane.DeviceStatusChange(QString(), 1);
        EXPECT_EQ(cell->Text(), opened);
        devices.m_status = -1;
        pane.DeviceStatusChange(QStringLiteral("dev1"), 1);
        EXPECT_EQ(cell->Text(), opened) << "an unreadable status changes nothing";
        devices.m_status = 2;
        pane.DeviceStatusChange(QStringLiteral("dev1"), 1);
        EXPECT_EQ(cell->Text(), QStringLiteral("Device is offline"));
        pane.UnInit();
    }
    record->Shutdown();
    record->release();
}

// The linked cameras' and record files' narrow columns widen to their titles ("Sequence" was cut to
// "ue" in 30 pixels), and titles and cells read whole in their tool tips too.
TEST(AlarmDetailList, TextsOfTheNarrowColumnsShowWhole)
{
    DetailDevices devices;
    QAlarmManageDetailListDlg page;
    page.SetDeviceInfoComponent(&devices);
    const RecordFile_t record = Entry("dev1", 305, 1700000000);
    page.AddRecordFile(&record);
    page.SetLinkCameras({"dev1$1$0$0"});
    page.resize(600, 400);
    page.show();
    QApplication::processEvents();
    const struct {
        QTableView* table;
        int row; // -1: the title
        int column;
        const char* text; // null: whatever it shows
    } cases[] = {
        {page.RealTable(), -1, 0, "Sequence"},   {page.RealTable(), -1, 1, "Channel name"},
        {page.RecordTable(), -1, 0, "Number"},   {page.RecordTable(), -1, 1, "Channel Name"},
        {page.RealTable(), 0, 1, "Gate"},        {page.RecordTable(), 0, 1, "Gate"},
        {page.RecordTable(), 0, 2, nullptr}, // the begin time, in the local zone
        {page.RecordTable(), 0, 4, "IVS Alarm"}, {page.RecordTable(), 0, 5, "2048"},
    };
    for (const auto& c : cases) {
        QAbstractItemModel* model = c.table->model();
        const QVariant text =
            c.row < 0 ? model->headerData(c.column, Qt::Horizontal) : model->index(c.row, c.column).data();
        const QVariant tip = c.row < 0 ? model->headerData(c.column, Qt::Horizontal, Qt::ToolTipRole)
                                       : model->index(c.row, c.column).data(Qt::ToolTipRole);
        if (c.text)
            ASSERT_EQ(text.toString().toStdString(), c.text);
        ASSERT_FALSE(text.toString().isEmpty());
        EXPECT_EQ(text.toString().toStdString(), tip.toString().toStdString()) << c.row << "," << c.column;
        if (c.row < 0)
            EXPECT_GE(c.table->columnWidth(c.column), c.table->horizontalHeader()->sectionSizeHint(c.column))
                << c.text;
    }
    EXPECT_GE(page.RealTable()->columnWidth(0), 30);
    EXPECT_GE(page.RecordTable()->columnWidth(1), 70);
}

TEST(AlarmDetailList, BaseInfoAndRecordTypes)
{
    QAlarmManageDetailListDlg page;
    Alarm_Info alarm;
    alarm.nLevel = 0;
    alarm.nSequence = 15;
    alarm.nEventKind = 2;
    alarm.strDevName = QStringLiteral("Lobby");
    page.SetAlarmInfo(&alarm);
    EXPECT_EQ(page.BaseModel()->item(0, 1)->text(), QStringLiteral("0-15"));
    EXPECT_TRUE(page.BaseTable()->isRowHidden(1));
    EXPECT_EQ(page.BaseModel()->item(4, 1)->text(), QStringLiteral("disappear"));
    alarm.nLevel = 3;
    page.SetAlarmInfo(&alarm);
    EXPECT_FALSE(page.BaseTable()->isRowHidden(1));
    EXPECT_EQ(page.BaseModel()->item(1, 1)->text(), QStringLiteral("Level3"));

    const std::pair<int, const char*> types[] = {{0, ""},
                                                 {1, "Manual Record"},
                                                 {6, "Time Record"},
                                                 {7, "Time Record"},
                                                 {8, ""},
                                                 {9, ""},
                                                 {10, "Alarm Record"},
                                                 {299, "Alarm Record"},
                                                 {300, "IVS Alarm"},
                                                 {1000, "IVS Alarm"},
                                                 {1001, ""},
                                                 {-1, ""}};
    for (const auto& t : types)
        EXPECT_EQ(QAlarmManageDetailListDlg::RecordTypeText(t.first), QLatin1String(t.second)) << t.first;
}

TEST(AlarmDetailList, RecordFilesCamerasAndPlayRequests)
{
    alarmtest::BoxCloser closer;
    DetailDevices devices;
    QAlarmManageDetailListDlg page;
    QSignalSpy reset(&page, &QAlarmManageDetailListDlg::sgnResetPlayBtn);
    QSignalSpy open(&page, &QAlarmManageDetailListDlg::sgnOpenRecordFile);
    page.OnStartPlay();
    EXPECT_EQ(closer.texts, QStringList{QStringLiteral("Has no record file!")});
    EXPECT_EQ(reset.size(), 1);

    const RecordFile_t first = Entry("dev1", 2, 1700000000), removed = Entry("gone", 2, 1700000100),
                       second = Entry("dev1", 305, 1700000200);
    page.AddRecordFile(&first);
    EXPECT_EQ(page.RecordModel()->rowCount(), 0) << "nothing without a device component";
    page.SetDeviceInfoComponent(&devices);
    page.SetDeviceInfoComponent(nullptr);
    page.AddRecordFile(&first);
    page.AddRecordFile(&removed);
    page.AddRecordFile(&second);
    page.AddRecordFile(nullptr);
    ASSERT_EQ(page.RecordModel()->rowCount(), 2);
    EXPECT_EQ(page.RecordModel()->item(1, 0)->text(), QStringLiteral("2"));
    EXPECT_EQ(page.RecordModel()->item(0, 1)->text(), QStringLiteral("Gate"));
    EXPECT_EQ(page.RecordModel()->item(1, 4)->text(), QStringLiteral("IVS Alarm"));
    EXPECT_EQ(page.RecordModel()->item(0, 5)->text(), QStringLiteral("2048"));

    page.OnStartPlay();
    ASSERT_EQ(open.size(), 1);
    auto* played = open[0][0].value<RecordFile_t*>();
    EXPECT_EQ(played->nBeginTime, first.nBeginTime);
    EXPECT_EQ(page.RecordTable()->currentIndex().row(), 0);

    QSignalSpy live(&page, &QAlarmManageDetailListDlg::sgnOpenRealVideo);
    QByteArray liveId;
    int liveStream = 0;
    QObject::connect(&page, &QAlarmManageDetailListDlg::sgnOpenRealVideo, [&](const char* id, int stream) {
        liveId = id;
        liveStream = stream;
    });
    EXPECT_EQ(page.SetLinkCameras({"dev1$1$0$0", "unknown$1$0$0", "dev1$1$0$0"}), 3);
    ASSERT_EQ(page.RealModel()->rowCount(), 2);
    EXPECT_EQ(page.RealModel()->item(1, 0)->text(), QStringLiteral("2"));
    EXPECT_EQ(page.RealModel()->item(0, 1)->text(), QStringLiteral("Gate"));
    page.OnTableViewDbClicked(page.RealModel()->index(1, 1));
    EXPECT_EQ(liveStream, 1);

    page.ClearLists();
    EXPECT_EQ(page.RecordModel()->rowCount(), 0);
    EXPECT_EQ(page.RealModel()->rowCount(), 0);
    page.ClearLists();

    page.OnShowTypeChanged(2);
    EXPECT_TRUE(page.BaseTable()->isVisibleTo(&page));
    EXPECT_TRUE(page.BaseRadio()->isChecked());
    page.OnShowTypeChanged(1);
    EXPECT_TRUE(page.RealTable()->isVisibleTo(&page));
    EXPECT_FALSE(page.RecordRadio()->isVisibleTo(&page));
    EXPECT_TRUE(page.BaseRadio()->isVisibleTo(&page));
}

class PlaybackPane : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(pane.Init(&playback, &render, &devices), 0);
        pane.SetIvsDrawComponent(nullptr);
    }
    int Open()
    {
        return pane.OpenRecordFile("dev1$1$0$0", "rec/0001.mp4", 12, "disk-7", 99, nullptr, 1700000000, 0, 1700000060,
                                   0);
    }
    // Play state and window index of cell 0.
    std::pair<int, int> Cell0()
    {
        AlarmCtrlPlaybackWndInfo info;
        pane.GetWndInfo(0, &info);
        return {info.nPlayStatus, info.nWndIndex};
    }
    QString CellText() { return pane.Grid()->Cell(0)->Text(); }
    std::vector<std::string> Since(const std::vector<std::string>& log, size_t from)
    {
        return std::vector<std::string>(log.begin() + long(from), log.end());
    }

    DetailDevices devices;
    alarmtest::RenderLog render;
    alarmtest::PlaybackLog playback;
    QAlarmManagePlaybackDlg pane;
};

TEST_F(PlaybackPane, OpensByFileAndSteersPlayPause)
{
    QSignalSpy start(&pane, &QAlarmManagePlaybackDlg::sgnStartPlay);
    pane.OnBtnPlayPauseClicked();
    EXPECT_EQ(start.size(), 1) << "play without a file asks the list page";

    ASSERT_EQ(Open(), 7);
    EXPECT_EQ(playback.param.nSource, 3);
    EXPECT_EQ(playback.param.nPlayMode, 1);
    EXPECT_STREQ(playback.param.szFileName, "rec/0001.mp4");
    EXPECT_EQ(playback.param.nSsId, 12);
    EXPECT_STREQ(playback.param.szDiskId, "disk-7");
    EXPECT_EQ(playback.param.nFileHandle, 99);
    EXPECT_EQ(playback.param.nBeginTime, 1700000000);
    EXPECT_EQ(playback.param.nEndTime, 1700000060);
    EXPECT_EQ(Cell0().first, 1);
    EXPECT_EQ(CellText(), QStringLiteral("Video requesting"));
    EXPECT_TRUE(pane.PlayPauseBox()->isChecked());

    std::vector<int> states;
    const size_t r0 = render.calls.size(), p0 = playback.calls.size();
    for (int i = 0; i < 2; ++i) {
        pane.OnBtnPlayPauseClicked();
        states.push_back(Cell0().first);
    }
    EXPECT_EQ(states, (std::vector<int>{2, 1}));
    EXPECT_EQ(Since(render.calls, r0), (std::vector<std::string>{"PausePort", "PlayPort"}));
    EXPECT_EQ(Since(playback.calls, p0), (std::vector<std::string>{"PauseStream", "ContinueStream"}));
    EXPECT_TRUE(pane.PlayPauseBox()->isChecked());

    pane.OnRealStreamRunStateNotify(0, 304, 7, 8);
    EXPECT_EQ(render.calls.back(), "RebindPortSession");
    EXPECT_TRUE(CellText().isEmpty());

    const size_t r1 = render.calls.size();
    pane.OnBtnStopPlayClicked();
    EXPECT_EQ(Since(render.calls, r1), (std::vector<std::string>{"StopPort", "FreePort"}));
    EXPECT_EQ(playback.calls.back(), "CloseStream");
    EXPECT_EQ(Cell0().first, 0);
    EXPECT_EQ(Cell0().second, -1);
    EXPECT_FALSE(pane.PlayPauseBox()->isChecked());
}

// The component hands out playback ids of its own and binds the port to the
// stream's session at the start: the start's answer names that session.
TEST_F(PlaybackPane, AnswerForTheBoundSessionClearsTheRequestText)
{
    playback.sessionId = 85;
    ASSERT_EQ(Open(), 7);
    EXPECT_EQ(render.bound, (std::map<int, int>{{85, 101}}));
    const size_t r0 = render.calls.size();
    EXPECT_EQ(pane.OnRealStreamRunStateNotify(0, 304, 7, 85), 0);
    EXPECT_TRUE(CellText().isEmpty());
    EXPECT_EQ(std::count(render.calls.begin() + long(r0), render.calls.end(), "RebindPortSession"), 0);
    EXPECT_EQ(render.bound, (std::map<int, int>{{85, 101}}));

    // A later session (the next file) moves the port.
    EXPECT_EQ(pane.OnRealStreamRunStateNotify(0, 304, 7, 86), 0);
    EXPECT_EQ(render.calls.back(), "RebindPortSession");
    EXPECT_EQ(render.bound.at(86), 101);

    // Stopped, the cell no longer answers to its old id, though idle cells also read id 0.
    pane.OnBtnStopPlayClicked();
    EXPECT_EQ(pane.OnRealStreamRunStateNotify(0, 304, 0, 0), -1);
}

TEST_F(PlaybackPane, FailedStartShowsTheReasonAndFreesTheCell)
{
    ASSERT_EQ(Open(), 7);
    emit pane.sgnRealStreamRunStateNotify(7, 304, 7, 7);
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(CellText(), QStringLiteral("No right to playback"));
    EXPECT_EQ(Cell0().first, 0);
    EXPECT_EQ(playback.calls.back(), "CloseStream");
    EXPECT_TRUE(QAlarmManagePlaybackDlg::StreamErrorText(42).startsWith(QStringLiteral("Playback Error Reason: ")));
    EXPECT_EQ(pane.OnRealStreamRunStateNotify(0, 304, 4242, 4242), -1) << "unknown playback id";

    render.createResult = 2;
    const size_t p0 = playback.calls.size();
    EXPECT_EQ(Open(), -4);
    EXPECT_EQ(Since(playback.calls, p0).back(), "CloseStream");
    playback.streamResult = -1;
    EXPECT_EQ(Open(), -3);
}

TEST_F(PlaybackPane, ThreadNoticesReachTheTableQueued)
{
    ASSERT_EQ(Open(), 7);
    std::thread reporter([this] { playback.listener->OnLastPlaybackOver(7, 7, 3, playback.listener); });
    reporter.join();
    EXPECT_TRUE(std::find(render.calls.begin(), render.calls.end(), "SetPortInputEnd") == render.calls.end())
        << "the reporting thread touches nothing";
    QCoreApplication::processEvents();
    EXPECT_EQ(render.calls.back(), "SetPortInputEnd");

    Wyn::DataNotifyMsg other;
    other.nPort = 555;
    other.nDataType = 1;
    ASSERT_TRUE(render.notify);
    render.notify(0, &other, render.notifyUser);
    QCoreApplication::processEvents();
    EXPECT_EQ(Cell0().first, 1);
    Wyn::DataNotifyMsg end;
    end.nPort = 101;
    end.nDataType = 1;
    std::thread renderer([&] { render.notify(0, &end, render.notifyUser); });
    renderer.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(Cell0().first, 0);
    EXPECT_EQ(render.notify(0, nullptr, render.notifyUser), -1);
}

// An overlay component that keeps the calls the pane makes.
class IvsLog : public Wyn::IIvsDrawComponent {
public:
    Wyn::fRenderIvsCallback GetIvsDataCallback() override { return nullptr; }
    Wyn::fRenderDrawCallback GetDrawCallback() override { return nullptr; }
    IvsPortContext* GetPortContext(int) override { return nullptr; }
    int AddPort(int port, QWidget*, Wyn::PlayerAX*, int deviceType) override
    {
        calls.push_back("AddPort " + std::to_string(port) + " " + std::to_string(deviceType));
        return 0;
    }
    int RemovePort(int port) override
    {
        calls.push_back("RemovePort " + std::to_string(port));
        return 0;
    }
    int InputRuleConfig(int, const char*, int) override { return 0; }
    int InputAlarmRule(int, int, const void*, int) override { return 0; }
    int SetIvsShowFlag(int port, int kind, int flag) override
    {
        calls.push_back("flag " + std::to_string(port) + " " + std::to_string(kind) + " " + std::to_string(flag));
        return 0;
    }
    int GetPeopleCount(int, int*, int*) override { return 0; }
    int GetObjectAtPoint(int, int, int) override { return 0; }
    int SetPortText(int, const wchar_t*) override { return 0; }
    int SetPeopleCountLabels(const char*, const char*) override { return 0; }
    std::vector<std::string> calls;
};

// The overlay of an intelligent device's file: attached to the cell's port,
// its rule and object drawing switched per cell (the focused one for -1), and
// removed with the port; cells past 63 and idle cells refuse.
TEST_F(PlaybackPane, IntelligentFilesCarryTheOverlayThatTheCellSwitches)
{
    const unsigned focused = unsigned(-1);
    EXPECT_EQ(pane.SwitchIvsRuleShow(0, 1), -1) << "no overlay component";
    EXPECT_EQ(pane.SwitchIvsObjShow(0, 1), -1);
    IvsLog ivs;
    pane.SetIvsDrawComponent(&ivs);
    EXPECT_EQ(pane.SetIvsRule(focused), -1) << "nothing plays";
    EXPECT_EQ(pane.SetIvsObj(0), -1);
    for (unsigned past : {64u, 65u, 1000u}) {
        EXPECT_EQ(pane.SetIvsRule(past), -1) << past;
        EXPECT_EQ(pane.SetIvsObj(past), -1) << past;
        EXPECT_EQ(pane.SwitchIvsRuleShow(past, 1), -1) << past;
        EXPECT_EQ(pane.SwitchIvsObjShow(past, 1), -1) << past;
    }
    EXPECT_TRUE(ivs.calls.empty());

    devices.deviceType = 1;
    ASSERT_EQ(Open(), 7);
    EXPECT_TRUE(ivs.calls.empty()) << "no overlay for a plain camera";
    pane.OnBtnStopPlayClicked();
    ivs.calls.clear();

    devices.deviceType = 401;
    const size_t r0 = render.calls.size();
    ASSERT_EQ(Open(), 7);
    const std::vector<std::string> rendered = Since(render.calls, r0);
    EXPECT_NE(std::find(rendered.begin(), rendered.end(), "SetPortDrawCallback"), rendered.end());
    EXPECT_NE(std::find(rendered.begin(), rendered.end(), "SetPortIvsCallback"), rendered.end());
    AlarmCtrlPlaybackWndInfo cell;
    ASSERT_EQ(pane.GetWndInfo(0, &cell), 0);
    const std::string port = std::to_string(cell.nPort);
    EXPECT_EQ(ivs.calls, (std::vector<std::string>{"AddPort " + port + " 401"}));
    ivs.calls.clear();
    EXPECT_EQ(pane.SetIvsRule(focused), 0);
    EXPECT_EQ(pane.SetIvsRule(0), 0);
    EXPECT_EQ(pane.SetIvsObj(focused), 0);
    EXPECT_EQ(pane.SwitchIvsObjShow(0, 7), 0);
    EXPECT_EQ(pane.SetIvsObj(0), 0) << "a flag other than 1 becomes 1";
    const std::string flag = "flag " + port + " ";
    EXPECT_EQ(ivs.calls,
              (std::vector<std::string>{flag + "1 0", flag + "1 1", flag + "2 0", flag + "2 7", flag + "2 1"}));
    ivs.calls.clear();
    pane.OnBtnStopPlayClicked();
    EXPECT_EQ(ivs.calls, (std::vector<std::string>{"RemovePort " + port}));
    pane.SetIvsDrawComponent(nullptr);
}

// The right-click menu: "IVS Cover" enabled on a playing cell only, its two
// entries checked after the cell's flags; choosing one switches that flag.
TEST_F(PlaybackPane, IvsCoverMenuFollowsTheCell)
{
    IvsLog ivs;
    pane.SetIvsDrawComponent(&ivs);
    auto* action = pane.RClickAction();
    ASSERT_NE(action, nullptr);
    struct Seen {
        bool shown = false, enabled = false, rule = false, object = false;
        QString text;
    };
    auto run = [&] {
        Seen seen;
        QTimer::singleShot(100, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                seen.shown = true;
                QAction* cover = menu->actions().value(0);
                seen.text = cover->text();
                seen.enabled = cover->isEnabled();
                seen.rule = cover->menu()->actions().value(0)->isChecked();
                seen.object = cover->menu()->actions().value(1)->isChecked();
                menu->close();
            }
        });
        EXPECT_EQ(action->DoAction(0, 0, 0), 0);
        return seen;
    };
    Seen idle = run();
    EXPECT_TRUE(idle.shown);
    EXPECT_EQ(idle.text, QStringLiteral("IVS Cover"));
    EXPECT_FALSE(idle.enabled);

    devices.deviceType = 401;
    ASSERT_EQ(Open(), 7);
    Seen playing = run();
    EXPECT_TRUE(playing.enabled);
    EXPECT_TRUE(playing.rule && playing.object);
    ivs.calls.clear();
    QAction* rule = action->Menu()->actions().value(0)->menu()->actions().value(0);
    QAction* object = action->Menu()->actions().value(0)->menu()->actions().value(1);
    action->ExecCommand(rule);
    action->ExecCommand(object);
    EXPECT_EQ(ivs.calls, (std::vector<std::string>{"flag 101 1 0", "flag 101 2 0"}));
    Seen switched = run();
    EXPECT_FALSE(switched.rule || switched.object);
    pane.OnBtnStopPlayClicked();
    pane.SetIvsDrawComponent(nullptr);
}

// The renderer's flow control holds and releases the stream of its port; a
// second file in the focused cell stops the first before it asks.
TEST_F(PlaybackPane, RendererFlowControlAndASecondFileStopTheFirst)
{
    ASSERT_EQ(Open(), 7);
    size_t p0 = playback.calls.size();
    EXPECT_EQ(pane.OnRenderControlNotify(101, true), 0);
    EXPECT_EQ(pane.OnRenderControlNotify(101, false), 0);
    EXPECT_EQ(pane.OnRenderControlNotify(555, true), -1);
    EXPECT_EQ(Since(playback.calls, p0), (std::vector<std::string>{"PauseStream", "ContinueStream"}));
    EXPECT_EQ(Cell0().first, 1) << "the play state stays";

    p0 = playback.calls.size();
    const size_t r0 = render.calls.size();
    ASSERT_EQ(Open(), 7);
    const std::vector<std::string> played = Since(playback.calls, p0);
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played[0], "CloseStream");
    EXPECT_EQ(played[1].rfind("GetCenterStreamByFile", 0), 0u) << played[1];
    const std::vector<std::string> rendered = Since(render.calls, r0);
    ASSERT_GE(rendered.size(), 2u);
    EXPECT_EQ(rendered[0], "StopPort");
    EXPECT_EQ(rendered[1], "FreePort");
    EXPECT_EQ(Cell0().first, 1);
}

// A picture file as the server stores it: JPEG bytes, an event block, and
// the picture length as 8 decimal characters.
QByteArray PictureFile(const QColor& colour, QByteArray* jpeg)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer(jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    QByteArray file = *jpeg + QByteArray(32, '\x01');
    file += QByteArray::number(jpeg->size()).rightJustified(8, '0');
    return file;
}

TEST(AlarmDetailPicture, ShowsSavesAndClearsThePicture)
{
    QTemporaryDir dir;
    QByteArray jpeg;
    const QString path = dir.filePath(QStringLiteral("pic.jpg"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PictureFile(QColor(200, 30, 30), &jpeg));
    }
    QAlarmManagePicShowDlg pane;
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    EXPECT_FALSE(pane.SaveButton()->isEnabled());

    Pavo::QueryIvsbAlarmPicMsg reply;
    std::strncpy(reply.szLocalPath, path.toLocal8Bit().constData(), sizeof reply.szLocalPath - 1);
    pane.QueryPicDataResultNotify(&reply);
    EXPECT_TRUE(pane.SaveButton()->isEnabled());
    EXPECT_TRUE(pane.RuleBox()->isChecked());
    const QImage shown = pane.grab().toImage();
    const QColor centre = shown.pixelColor(pane.PicLabel()->geometry().center());
    EXPECT_NEAR(centre.red(), 200, 24);
    EXPECT_NEAR(centre.green(), 30, 24);

    const QString saved = dir.filePath(QStringLiteral("saved.jpg"));
    pane.SavePicTo(saved);
    QFile s(saved);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.readAll(), jpeg);

    Alarm_Info next;
    pane.SetAlarmInfo(&next);
    EXPECT_FALSE(pane.SaveButton()->isEnabled());
    EXPECT_FALSE(pane.RuleBox()->isChecked());

    reply.nResult = 5;
    {
        const testkit::OwnLogFolder logFolder("test_alarm_detail");
        const testkit::LogMark mark;
        pane.QueryPicDataResultNotify(&reply);
        const QByteArray logged = mark.Since();
        EXPECT_TRUE(logged.contains("[Wyn::QAlarmManagePicShowDlg::QueryPicDataResultNotify]")) << logged.constData();
        EXPECT_TRUE(logged.contains("Download IVS ftp Error Code:5")) << logged.constData();
    }
    const QString failed = QStringLiteral("Download IVS alarm picture failed!");
    EXPECT_TRUE(pane.Notice()->CurrentNotice() == failed || pane.Notice()->Notices().contains(failed));
    EXPECT_FALSE(pane.Drawer()->HasPicture());

    for (const QByteArray& bad : {QByteArray("12345678"), QByteArray("abcd") + QByteArray("00009999")}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bad);
        f.close();
        reply.nResult = 0;
        pane.QueryPicDataResultNotify(&reply);
        EXPECT_FALSE(pane.SaveButton()->isEnabled());
    }
}

// An alarm picture whose GIF screen claims width x height pixels, holding
// one red pixel at its corner, with its length trailer.
QByteArray ClaimingGifFile(int width, int height)
{
    QByteArray gif("GIF89a");
    gif += char(width & 0xFF);
    gif += char(width >> 8);
    gif += char(height & 0xFF);
    gif += char(height >> 8);
    gif += QByteArray("\x80\x00\x00\xff\x00\x00\x00\x00\x00", 9);
    gif += QByteArray("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
    gif += QByteArray("\x02\x02\x44\x01\x00\x3b", 6);
    return gif + QByteArray::number(gif.size()).rightJustified(8, '0');
}

// A picture claiming more pixels than any camera takes is not decoded (it
// would be allocated whole): the pane says it cannot load it.
TEST(AlarmDetailPicture, APictureClaimingMorePixelsThanACameraTakesIsNotDecoded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pic.jpg"));
    const struct {
        int width, height;
        bool shown;
    } cases[] = {{64, 48, true}, {8192, 8192, true}, {9000, 9000, false}};
    for (const auto& c : cases) {
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(ClaimingGifFile(c.width, c.height));
        }
        QAlarmManagePicShowDlg pane;
        pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
        Pavo::QueryIvsbAlarmPicMsg reply;
        std::strncpy(reply.szLocalPath, path.toLocal8Bit().constData(), sizeof reply.szLocalPath - 1);
        pane.QueryPicDataResultNotify(&reply);
        ASSERT_TRUE(pane.Drawer()->HasPicture());
        const QImage shown = pane.grab().toImage();
        const QColor corner = shown.pixelColor(pane.PicLabel()->geometry().topLeft() + QPoint(1, 1));
        EXPECT_EQ(corner == QColor(255, 0, 0), c.shown) << c.width << "x" << c.height;
    }
}

TEST(AlarmDetailPicture, LocalAndRemoteNames)
{
    const QNoDstDateTime time = QNoDstDateTime::fromTime_t(0).addSecs(0);
    const QString local = IvsPictureLocalPath(QStringLiteral("/w"), QStringLiteral("../Lobby"),
                                              QStringLiteral("Ga/te\x01"), QStringLiteral(".Tripwire"), time);
    EXPECT_TRUE(local.startsWith(QStringLiteral("/w/IVSPicture/")));
    const QString name = local.mid(14);
    EXPECT_FALSE(name.contains('/'));
    EXPECT_FALSE(name.contains(QLatin1String("..")));
    EXPECT_FALSE(name.startsWith('.'));
    EXPECT_TRUE(name.startsWith(QStringLiteral("_Lobby_Ga_te__Tripwire_"))) << name.toStdString();
    EXPECT_TRUE(name.endsWith(QStringLiteral(".jpg")));

    QByteArray remote;
    EXPECT_TRUE(IvsPictureRemotePath(QStringLiteral("ivs/a.jpg"), &remote));
    EXPECT_EQ(remote, QByteArray("/ivs/a.jpg"));
    for (const QString& bad : {QStringLiteral("a\rb"), QStringLiteral("a\nb"), QString(QChar(0)),
                               QStringLiteral("x/../etc"), QString(1023, 'a')}) {
        EXPECT_FALSE(IvsPictureRemotePath(bad, &remote)) << bad.size();
        EXPECT_TRUE(remote.isEmpty());
    }
    EXPECT_TRUE(IvsPictureRemotePath(QString(1022, 'a'), &remote));
    const int ivs[] = {300, 320, 326, 574, 579, 584, 588}, other[] = {299, 321, 325, 573, 580, 583, 589};
    for (int t : ivs)
        EXPECT_TRUE(IsIvsAlarmType(t)) << t;
    for (int t : other)
        EXPECT_FALSE(IsIvsAlarmType(t)) << t;
}

// The play page closes its live video for the device of the camera it shows,
// compared byte for byte; before any video its camera is a single space.
TEST(AlarmDetailPlay, CloseVideoOnlyForTheShownCamerasDevice)
{
    alarmtest::DevicesFake devices;
    Wyn::AlarmDetailComponents components;
    components.deviceInfo = &devices;
    Wyn::QAlarmManageDetailPlayDlg page;
    page.Init(components);
    EXPECT_EQ(page.ShownCamera(), QStringLiteral(" "));
    char dev1[] = "dev1", empty[] = "", space[] = " ", prefix[] = "dev", longer[] = "dev10";
    EXPECT_EQ(page.OnCloseVideo(dev1, &devices), -1);
    EXPECT_EQ(page.OnCloseVideo(empty, &devices), -1);
    page.OnOpenRealVideo("dev1$1$0$0", 1);
    EXPECT_EQ(page.ShownCamera(), QStringLiteral("dev1$1$0$0"));
    for (char* other : {empty, space, prefix, longer})
        EXPECT_EQ(page.OnCloseVideo(other, nullptr), -1) << other;
    EXPECT_EQ(page.OnCloseVideo(nullptr, &devices), -1);
    EXPECT_EQ(page.OnCloseVideo(dev1, nullptr), 0);
    page.UnInit();
}

// A record entry of a device no longer in the organisation tells so when played.
TEST(AlarmDetailPlay, RecordOfARemovedDeviceTellsTheDeviceIsGone)
{
    alarmtest::DevicesFake devices;
    Wyn::AlarmDetailComponents components;
    components.deviceInfo = &devices;
    Wyn::QAlarmManageDetailPlayDlg page;
    page.Init(components);
    RecordFile_t known = Entry("dev1", 2, 1700000000), removed = Entry("gone", 2, 1700000100);
    page.OnOpenRecordFile(&known);
    page.OnOpenRecordFile(nullptr);
    EXPECT_TRUE(page.Notice()->CurrentNotice().isEmpty() && page.Notice()->Notices().isEmpty());
    page.OnOpenRecordFile(&removed);
    const QStringList told = page.Notice()->Notices() << page.Notice()->CurrentNotice();
    EXPECT_TRUE(told.contains(QStringLiteral("Device has been removed!"))) << told.join('|').toStdString();
    EXPECT_TRUE(page.Notice()->isVisible());
    page.UnInit();
}

} // namespace
