// The right-click menus of the live and the playback windows: the entries
// offered for each window state and right, what the chosen entries do, and
// a picture of a live window with its menu open.
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "FakeDevices.h"
#include "FileTransit.h"
#include "PlayerTestKit.h"
#include "WndFixture.h"
#include "components/Playback/IPlaybackComponent.h"
#include "components/Playback/Playback.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/Render.h"
#include "tests/fakes/NullPtz.h"
#include "ui/VideoWnd/AlarmOutListOpener.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QPBRClickAction.h"
#include "ui/VideoWnd/QRealMonitorMenuCmd.h"
#include "ui/VideoWnd/QRMRClickAction.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"

using namespace Wyn;
using playertest::Near;
using playertest::Sample;
using playertest::WaitFor;

namespace {

const char* const kRed = "1000001$1$0$0";
const char* const kBlue = "1000002$1$0$0";
const int64_t kT0 = 1767225600; // 2026-01-01 00:00:00 UTC

// The menu as text: one entry per line, "~" before a disabled entry, "[x]"
// after a checked one, a submenu's entries indented under it, "--" for a separator.
QStringList Describe(const QMenu* menu, const QString& indent = QString())
{
    QStringList out;
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            out << indent + "--";
            continue;
        }
        out << indent + (a->isEnabled() ? "" : "~") + a->text() + (a->isChecked() ? " [x]" : "");
        if (a->menu())
            out << Describe(a->menu(), indent + "  ");
    }
    return out;
}

QAction* Find(const QMenu* menu, int command)
{
    for (QAction* a : menu->actions()) {
        if (a->menu())
            if (QAction* sub = Find(a->menu(), command))
                return sub;
        if (!a->isSeparator() && a->data().toInt() == command)
            return a;
    }
    return nullptr;
}

// Answers the next message box with the button.
void AnswerNextBox(QMessageBox::StandardButton button)
{
    QTimer::singleShot(0, [button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Are you sure close all video ?");
        box->button(button)->click();
    });
}

class LiveMenu : public vwtest::LiveFixture {
protected:
    void SetUp() override
    {
        LiveFixture::SetUp();
        if (HasFatalFailure())
            return;
        const std::pair<const char*, const char*> cams[] = {{kRed, "red"}, {kBlue, "blue"}};
        for (const auto& c : cams)
            ASSERT_TRUE(vwtest::ServeColour(c.first, std::string("menu_") + c.second, c.second));
        ASSERT_EQ(wnd->SetSplitNum(4), 0);
        wnd->SetDeviceInfoComponent(&devices);
        action = new QRMRClickAction(wnd, wnd);
        wnd->OnSWRClick(true, action);
    }
    void OpenShown(const char* camera, int w)
    {
        ASSERT_EQ(wnd->OpenVideo(camera, 1, 1, w, 0), 0);
        ASSERT_TRUE(WaitFor([&] { return Record(w).nVideoState == RealWndInfo::VideoShown; }));
    }

    vwtest::FakeDevices devices;
    QRMRClickAction* action = nullptr;
};

} // namespace

TEST_F(LiveMenu, EntriesFollowTheWindowStateTheOptionsAndTheRights)
{
    const QStringList idle = {"~Close Video",    "~Close All Video", "--",
                              "~Stream",         "  ~Main Stream",   "  ~Assist Stream",
                              "  ~Third Stream", "~Snapshot",        "~Start Record",
                              "~Open Audio",     "~Fisheye",         "--",
                              "Full Screen"};
    EXPECT_EQ(Describe(action->BuildMenu(0)), idle);

    OpenShown(kRed, 0);
    const QStringList playing = {
        "Close Video",    "Close All Video", "--",           "Stream",     "  Main Stream [x]", "  Assist Stream",
        "  Third Stream", "Snapshot",        "Start Record", "Open Audio", "Fisheye",           "--",
        "Full Screen"};
    EXPECT_EQ(Describe(action->BuildMenu(0)), playing);
    // an idle window while another plays offers closing all
    EXPECT_EQ(Describe(action->BuildMenu(1))[1], "Close All Video");

    // a device with one stream per unit offers the main stream only
    devices.streamCounts["1000002"] = 1;
    OpenShown(kBlue, 1);
    EXPECT_EQ(Describe(action->BuildMenu(1)).mid(3, 4),
              (QStringList{"Stream", "  Main Stream [x]", "  ~Assist Stream", "  ~Third Stream"}));
    devices.streamCounts["1000002"] = 2;
    EXPECT_EQ(Describe(action->BuildMenu(1)).mid(3, 4),
              (QStringList{"Stream", "  Main Stream [x]", "  Assist Stream", "  ~Third Stream"}));

    // recording and sound change the texts
    ASSERT_EQ(wnd->SetRecordPath(QDir::temp().filePath("tolva_menu_rec")), 0);
    ASSERT_EQ(wnd->SwitchLocalRecord(0), 0);
    ASSERT_EQ(wnd->OpenSound(0), 0);
    const QStringList busy = Describe(action->BuildMenu(0));
    EXPECT_TRUE(busy.contains("Stop Record"));
    EXPECT_TRUE(busy.contains("Close Audio"));
    ASSERT_EQ(wnd->SwitchLocalRecord(0), 0);
    QDir(QDir::temp().filePath("tolva_menu_rec")).removeRecursively();

    // instant playback: a locked stream, and the entry depends on the playback right
    wnd->SetInstantPlaybackEnable(true);
    wnd->SetInstantPlayback(true);
    OpenShown(kRed, 2);
    QStringList locked = Describe(action->BuildMenu(2));
    EXPECT_EQ(locked[3], "~Stream");
    EXPECT_TRUE(locked.contains("Instant Playback"));
    devices.rights[kRed] = 1; // live only
    locked = Describe(action->BuildMenu(2));
    EXPECT_TRUE(locked.contains("~Instant Playback"));
    EXPECT_FALSE(Describe(action->BuildMenu(0)).join(",").contains("Instant Playback")); // opened before

    // a failed window can still be closed, nothing else
    comptest::FileTransit::RefuseNext(kBlue, 1000427);
    ASSERT_EQ(wnd->OpenVideo(kBlue, 1, 1, 3, 0), 0);
    ASSERT_TRUE(WaitFor([&] { return Record(3).nVideoState == RealWndInfo::VideoFailed; }));
    const QStringList failed = Describe(action->BuildMenu(3));
    EXPECT_EQ(failed[0], "Close Video");
    EXPECT_EQ(failed[7], "~Snapshot");
    EXPECT_EQ(failed[3], "~Stream");
}

TEST_F(LiveMenu, ChosenEntriesActOnTheSelectedWindow)
{
    OpenShown(kRed, 0);
    OpenShown(kBlue, 1);
    ASSERT_EQ(wnd->SelectWnd(1), 0);
    QMenu* menu = action->BuildMenu(1);

    action->ExecCommand(Find(menu, QRMRClickAction::CmdAssistStream));
    EXPECT_EQ(Record(1).nStreamType, 2);
    EXPECT_EQ(Record(0).nStreamType, 1);
    ASSERT_TRUE(WaitFor([&] { return Record(1).nVideoState == RealWndInfo::VideoShown; }));

    QSignalSpy modes(wnd, &QRealMonitorWnd::sgnFisheyeModeChanged);
    action->ExecCommand(Find(action->BuildMenu(1), QRMRClickAction::CmdFisheye));
    EXPECT_EQ(Record(1).nCameraFun, 1);
    EXPECT_TRUE(Find(action->BuildMenu(1), QRMRClickAction::CmdFisheye)->isChecked());
    action->ExecCommand(Find(action->BuildMenu(1), QRMRClickAction::CmdFisheye));
    EXPECT_FALSE(Record(1).bFishRender);
    EXPECT_EQ(Record(1).nCameraFun, 1);
    EXPECT_FALSE(Find(action->BuildMenu(1), QRMRClickAction::CmdFisheye)->isChecked());
    EXPECT_EQ(modes.count(), 2);

    action->ExecCommand(Find(action->BuildMenu(1), QRMRClickAction::CmdClose));
    EXPECT_EQ(Record(1).nLiveSession, 0);
    EXPECT_GT(Record(0).nLiveSession, 0);

    // closing all asks; Cancel keeps the videos, OK closes them
    AnswerNextBox(QMessageBox::Cancel);
    action->ExecCommand(Find(action->BuildMenu(0), QRMRClickAction::CmdCloseAll));
    EXPECT_GT(Record(0).nLiveSession, 0);
    AnswerNextBox(QMessageBox::Ok);
    action->ExecCommand(Find(action->BuildMenu(0), QRMRClickAction::CmdCloseAll));
    EXPECT_FALSE(wnd->IsAnyWndPlaying());

    // a disabled entry does nothing; no grid, no menu
    OpenShown(kRed, 0);
    QAction* snapshot = Find(action->BuildMenu(2), QRMRClickAction::CmdSnapshot);
    ASSERT_FALSE(snapshot->isEnabled());
    action->ExecCommand(snapshot);
    action->ExecCommand(nullptr);
    QRMRClickAction orphan(nullptr);
    EXPECT_EQ(orphan.BuildMenu(0), nullptr);
    EXPECT_EQ(orphan.DoAction(0, 0, 0), -7001);
    QRealMonitorMenuCmd bare;
    bare.CloseSelectedVideo();
    bare.CloseAllVideo();
}

// The alarm-output list is offered only when its owner registered an opener,
// for a window that holds a camera, and opens for that camera's device.
namespace {
struct OpenedList {
    QWidget* parent = nullptr;
    Wyn::IPtzComponent* ptz = nullptr;
    QString device;
    int count = 0;
};
OpenedList g_opened;
} // namespace

TEST_F(LiveMenu, AlarmOutEntryOpensTheListOfTheSelectedCamerasDevice)
{
    OpenShown(kBlue, 1);
    SetAlarmOutListOpener(nullptr);
    EXPECT_EQ(Find(action->BuildMenu(1), QRMRClickAction::CmdAlarmOut), nullptr);

    g_opened = OpenedList();
    static NullPtz ptz; // the window keeps it past the test
    ASSERT_EQ(wnd->SetPtzComponent(&ptz), 0);
    SetAlarmOutListOpener([](QWidget* parent, Pavo::IPavoEntity*, Wyn::IPtzComponent* outputs,
                             IDeviceInfoComponent* deviceInfo, const QString& deviceId) {
        g_opened.parent = parent;
        g_opened.ptz = outputs;
        g_opened.device = deviceId;
        g_opened.count += deviceInfo ? 1 : 100;
    });
    QAction* idle = Find(action->BuildMenu(2), QRMRClickAction::CmdAlarmOut);
    ASSERT_NE(idle, nullptr);
    EXPECT_FALSE(idle->isEnabled()) << "a window without a camera";
    ASSERT_EQ(wnd->SelectWnd(1), 0);
    QAction* entry = Find(action->BuildMenu(1), QRMRClickAction::CmdAlarmOut);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_EQ(entry->text(), QStringLiteral("Alarm out control"));
    action->ExecCommand(entry);
    EXPECT_EQ(g_opened.count, 1);
    EXPECT_EQ(g_opened.device, QStringLiteral("1000002"));
    EXPECT_EQ(g_opened.parent, wnd);
    EXPECT_EQ(g_opened.ptz, &ptz) << "the window's PTZ component switches the outputs";

    // An empty window opens nothing even when asked directly.
    ASSERT_EQ(wnd->SelectWnd(2), 0);
    action->MenuCmd()->OpenAlarmOutList();
    EXPECT_EQ(g_opened.count, 1);
    SetAlarmOutListOpener(nullptr);
}

TEST_F(LiveMenu, InstantPlaybackEntryAsksTheHostWithTheWindowsLength)
{
    wnd->SetInstantPlayback(true);
    wnd->SetPlaybackTime(20);
    OpenShown(kRed, 0);
    QSignalSpy asked(wnd, &QRealMonitorWnd::sgnInstantPlayback);
    action->ExecCommand(Find(action->BuildMenu(0), QRMRClickAction::CmdInstantPlayback));
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0), (QList<QVariant>{0, QString(kRed), 20}));
    EXPECT_EQ(wnd->RequestInstantPlayback(1), -1);
}

TEST_F(LiveMenu, ARightClickShowsTheMenuOverTheWindow)
{
    OpenShown(kRed, 0);
    OpenShown(kBlue, 3);
    ASSERT_EQ(wnd->OpenSound(0), 0);
    QRect r;
    wnd->GetWndRect(0, &r, nullptr);
    const QPoint at = r.center();
    ASSERT_TRUE(WaitFor([&] { return Near(Sample(wnd, 0.25, 0.25), QColor(255, 0, 0)); }));
    ASSERT_TRUE(WaitFor([&] { return Near(Sample(wnd, 0.75, 0.75), QColor(0, 0, 255)); }));
    QCursor::setPos(wnd->SmartWnd()->mapToGlobal(at));
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMenu* menu = action->Menu();
        if (!menu->isVisible() || seen)
            return;
        seen = true;
        EXPECT_EQ(Describe(menu)[0], "Close Video");
        // the window with its menu as the operator sees them
        QImage shot = wnd->grab().toImage();
        QPainter p(&shot);
        p.drawPixmap(wnd->mapFromGlobal(menu->pos()), menu->grab());
        p.end();
        QDir().mkpath("ui_videownd/screens");
        shot.save("ui_videownd/screens/live_menu.png");
        menu->close();
    });
    poll.start(20);
    QTest::mouseClick(wnd->SmartWnd(), Qt::RightButton, Qt::NoModifier, at);
    ASSERT_TRUE(seen);
    int focus = -1;
    wnd->GetFocusWnd(&focus, nullptr);
    EXPECT_EQ(focus, 0);
    EXPECT_GT(Record(0).nLiveSession, 0); // closing the menu chose nothing
}

namespace {

class PlaybackMenu : public vwtest::PlaybackFixture {
protected:
    void SetUp() override
    {
        PlaybackFixture::SetUp();
        if (HasFatalFailure())
            return;
        const std::string ts = comptest::MakeTs("menu_pb_red", "red", "red", 4.0);
        ASSERT_FALSE(ts.empty());
        comptest::FileTransit::SetSource(kRed, {ts, 4.0, kT0, kT0 + 4});
        wnd = new QTimePlayBackWnd(nullptr, 4);
        wnd->resize(640, 480);
        wnd->show();
        ASSERT_EQ(wnd->SetSplitNum(4), 0);
        ASSERT_EQ(wnd->Init(&playback, &render), 0);
        action = new QPBRClickAction(wnd, wnd);
        action->SetDeviceInfoComponent(&devices);
        action->SetPicturePath(pictures.path());
        wnd->OnSWRClick(true, action);
    }
    void Play(int w)
    {
        BaseWndInfo info;
        wnd->GetWndInfo(w, &info);
        info.strChannelId = kRed;
        info.nRecordSource = PLAYBACK_SOURCE_CENTRE;
        ASSERT_EQ(wnd->SetWndInfo(w, info), 0);
        ASSERT_EQ(wnd->StartSinglePlay(w, kT0, kT0 + 4, 0), 0);
    }

    vwtest::FakeDevices devices;
    QTemporaryDir pictures;
    QPBRClickAction* action = nullptr;
};

} // namespace

TEST_F(PlaybackMenu, EntriesFollowThePlayStateAndTheDownloadRight)
{
    EXPECT_EQ(Describe(action->BuildMenu(0)), (QStringList{"~Close Video", "~Close All Video", "--", "~Snapshot",
                                                           "~Open Audio", "~Download", "--", "Full Screen"}));
    Play(0);
    const QStringList playing = {"Close Video", "Close All Video", "--", "Snapshot",
                                 "Open Audio",  "Download",        "--", "Full Screen"};
    EXPECT_EQ(Describe(action->BuildMenu(0)), playing);
    devices.rights[kRed] = 2; // playback without download
    EXPECT_EQ(Describe(action->BuildMenu(0))[5], "~Download");
    // a window with a channel but stopped can be downloaded from, not closed
    devices.rights.clear();
    ASSERT_EQ(wnd->StopSinglePlay(0), 0);
    EXPECT_EQ(Describe(action->BuildMenu(0)), (QStringList{"~Close Video", "~Close All Video", "--", "~Snapshot",
                                                           "~Open Audio", "Download", "--", "Full Screen"}));
}

TEST_F(PlaybackMenu, ChosenEntriesActOnTheFocusWindow)
{
    Play(0);
    Play(1);
    ASSERT_EQ(wnd->SetFocusWnd(1), 0);
    ASSERT_TRUE(WaitFor([&] { return Near(Sample(wnd, 0.75, 0.25), QColor(255, 0, 0)); }));

    action->ExecCommand(Find(action->BuildMenu(1), QPBRClickAction::CmdSnapshot));
    ASSERT_FALSE(wnd->LastSnapshotPath().isEmpty());
    EXPECT_TRUE(wnd->LastSnapshotPath().startsWith(pictures.path()));
    EXPECT_TRUE(QFileInfo(wnd->LastSnapshotPath()).fileName().startsWith("1000001$1$0$0_"));
    EXPECT_FALSE(QImage(wnd->LastSnapshotPath()).isNull());

    QSignalSpy download(wnd, &QTimePlayBackWnd::sgnDownloadRequest);
    action->ExecCommand(Find(action->BuildMenu(1), QPBRClickAction::CmdDownload));
    EXPECT_EQ(download.count(), 1);

    QSignalSpy closed(wnd, &QTimePlayBackWnd::sgnCloseWnd);
    action->ExecCommand(Find(action->BuildMenu(1), QPBRClickAction::CmdClose));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(Record(1).nPlayState, 0);
    EXPECT_NE(Record(0).nPlayState, 0);

    QSignalSpy all(wnd, &QTimePlayBackWnd::sgnCloseAllWnd);
    action->ExecCommand(Find(action->BuildMenu(1), QPBRClickAction::CmdCloseAll));
    EXPECT_EQ(all.count(), 1);
    EXPECT_FALSE(wnd->IsAnyWndPlaying());
    EXPECT_EQ(wnd->CapturePicture(0, pictures.path()), -1);
    EXPECT_EQ(wnd->CapturePicture(9, pictures.path()), -7001);
}
