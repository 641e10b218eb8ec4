// The dialogs as the operator sees them, with their skins: screenshots in
// screens/ of this build folder, and the skin's colours sampled.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "tests/ui_common/KitTestEnv.h"
#include "tests/ui_playbackdlg/DlgTestKit.h"
#include "tests/ui_playbackdlg/PlaybackDlgFakes.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/playbackdlg/QLockDlg.h"
#include "ui/playbackdlg/QRecFilterWnd.h"
#include "ui/playbackdlg/QTagDlg.h"

using namespace dlgtest;

namespace {

// The skin's background colour of the dialogs, away from the widgets.
void ExpectSkinBackground(const QImage& shot)
{
    EXPECT_EQ(QColor("#1e242e"), shot.pixelColor(shot.width() - 4, shot.height() - 4));
}

TEST(DialogScreens, TagLockAndFilter)
{
    FakePlayback playback;
    FakeClientInit client;
    client.userName = "control-room-night-shift-supervisor";
    FakeDeviceInfo devices;
    devices.channels["1000001$1$0$1"] = {"Roof North", "HQ Roof Encoder"};
    TestOwner owner;

    Wyn::QTagDlg tag(&owner, Wyn::QTagDlg::MODE_ADD);
    tag.SetComponents(&playback, &client, &devices);
    tag.SetPlayBackCtrl(&owner, nullptr);
    tag.SetCameraId("1000001$1$0$1");
    tag.show();
    QImage shot = tag.grab().toImage();
    EXPECT_TRUE(shot.save(ScreensDir() + "/tag_dialog.png"));
    ExpectSkinBackground(shot);

    Wyn::QLockDlg lock(&owner);
    lock.SetClientInitComponent(&client);
    lock.SetRecordInfo(QNoDstDateTime(QDate(2024, 1, 5), QTime(8, 0, 0)),
                       QNoDstDateTime(QDate(2024, 1, 5), QTime(9, 30, 0)), 3);
    lock.m_TextEditReason->setPlainText("evidence for the night shift report");
    lock.show();
    shot = lock.grab().toImage();
    EXPECT_TRUE(shot.save(ScreensDir() + "/lock_dialog.png"));
    ExpectSkinBackground(shot);

    Wyn::QRecFilterWnd filter(&owner);
    filter.SetRecTypeChecked(7, false);
    filter.SetRecTypeChecked(0, false);
    filter.show();
    shot = filter.grab().toImage();
    EXPECT_TRUE(shot.save(ScreensDir() + "/record_filter.png"));
    ExpectSkinBackground(shot);
}

} // namespace
