// The dialogs as the operator sees them, with their skins: screenshots in
// screens/ of this build folder, and the skin's colours sampled.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "tests/ui_common/KitTestEnv.h"
#include "tests/ui_playbackdlg/DlgTestKit.h"
#include "tests/ui_playbackdlg/PlaybackDlgFakes.h"
#include "ui/common/QNoDstDateTime.h"
#include "tests/fakes/PictureLook.h"
#include "ui/playbackdlg/QDownloadByDlg.h"
#include "ui/playbackdlg/QDownloadByFileWnd.h"
#include "ui/playbackdlg/QDownloadByTimeWnd.h"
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

// The download dialog inside the console's sheet: the "Save to AVI" boxes show their tick box, ticked
// otherwise than not, and the rows' add and remove buttons draw a whole plus and minus.
TEST(DialogScreens, DownloadDialogBoxesAndRowButtons)
{
    QFile console(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(console.open(QIODevice::ReadOnly));
    QWidget control;
    const QString consoleSheet = QString::fromUtf8(console.readAll());
    control.setStyleSheet(consoleSheet);
    control.resize(700, 600);
    auto* dlg = new Wyn::QDownloadByDlg(&control);
    control.show();
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    auto look = [](QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // The tick box's place: the box's left part, as high as the box.
    auto mark = [&](QCheckBox* b) {
        const QImage shot = look(b);
        return shot.copy(QRect(0, 0, qMin(18, shot.width()), shot.height()));
    };
    auto* tabs = dlg->findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    for (int tab : {0, 1}) {
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        QCheckBox* avi = tabs->currentWidget()->findChild<QCheckBox*>(QStringLiteral("m_ckbtnAVI"));
        ASSERT_TRUE(avi && avi->isVisible()) << tab;
        avi->setChecked(false);
        const QImage off = mark(avi);
        EXPECT_GT(looktest::DrawnPixels(off), 12) << "tab " << tab << ": an empty box shows";
        avi->setChecked(true);
        const QImage on = mark(avi);
        EXPECT_GT(looktest::DrawnPixels(on), 12) << "tab " << tab;
        EXPECT_NE(off, on) << "tab " << tab << ": ticked shows otherwise";
        avi->setChecked(false);
        dlg->grab().save(ScreensDir() + QStringLiteral("/download_dialog_%1.png").arg(tab));
    }
    // Download by time: the rows' plus and minus are drawn whole, the plus with arms of one length
    // crossing in the middle (no dagger), and the same in any font the console may have.
    Wyn::QDownloadByTimeWnd* w = dlg->TimeWnd();
    w->addBtn[0]->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->delBtn[1]->isVisible() && w->addBtn[1]->isVisible());
    const QImage plus = look(w->addBtn[1]);
    const QImage minus = look(w->delBtn[1]);
    plus.save(ScreensDir() + QStringLiteral("/download_plus.png"));
    // The console's sheet in other fonts, as other machines map its font.
    for (const char* family : {"DejaVu Serif", "DejaVu Sans Mono"}) {
        control.setStyleSheet(consoleSheet + QStringLiteral("QWidget { font-family: \"%1\"; font-size: 11pt; }")
                                                 .arg(QLatin1String(family)));
        QCoreApplication::processEvents();
        EXPECT_EQ(plus, look(w->addBtn[1])) << family;
        EXPECT_EQ(minus, look(w->delBtn[1])) << family;
    }
    // Light stroke pixels of the longest row (across) or column of the button's inside.
    auto strokes = [](const QImage& img, bool across) {
        const QRgb ground = looktest::Ground(img);
        int longest = 0;
        const int outer = across ? img.height() : img.width();
        const int inner = across ? img.width() : img.height();
        for (int i = 3; i < outer - 3; ++i) {
            int n = 0;
            for (int j = 3; j < inner - 3; ++j) {
                const QRgb c = across ? img.pixel(j, i) : img.pixel(i, j);
                n += qAbs(qGray(c) - qGray(ground)) > 60;
            }
            longest = qMax(longest, n);
        }
        return longest;
    };
    EXPECT_GE(strokes(plus, true), 7);
    EXPECT_GE(strokes(plus, false), 7);
    EXPECT_LE(qAbs(strokes(plus, true) - strokes(plus, false)), 1) << "a plus, its arms of one length";
    EXPECT_GE(strokes(minus, true), 7) << "a minus as wide as the plus";
    EXPECT_LE(strokes(minus, false), 3) << "a minus, no stroke down";
}

} // namespace
