// The map pop-ups' title bars (their buttons, which mouse action reports,
// the states shown for the window under the mouse, their style sheet) and
// their grids going full screen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/emap/QComPlaybackBtn.h"
#include "ui/common/QPlaybackProgressBar.h"
#include "ui/emap/QPlaybackCommonCtrl.h"
#include "ui/emap/QRealPlayBtnMgr.h"
#include "ui/emap/QRealPlayWnd.h"

using namespace Wyn;

namespace {

struct Expected {
    const char* name;
    bool checkBox;
    const char* tip;
    bool onPress; // reports on press, else on a whole click
};

// The grids with their records open to the test.
struct PlaybackGrid : QTimePlayBackWnd {
    PlaybackGrid() : QTimePlayBackWnd(nullptr, 4) {}
    using QBasePlayWnd::Info;
};
struct LiveGrid : QRealMonitorWnd {
    LiveGrid() { CreateWnds(4); }
    RealWndInfo* Real(int i) { return static_cast<RealWndInfo*>(Info(i)); }
};

// Moves the mouse over window `wnd` of the grid (-1: off every window).
void MouseOver(QBasePlayWnd& grid, int wnd)
{
    auto* smart = grid.findChild<QSmartWnd*>();
    ASSERT_TRUE(smart);
    const QPoint at = wnd < 0 ? QPoint(-5, -5) : smart->WndRect(wnd).center();
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(smart, &move);
}

void CheckButtons(QBtnMgr& bar, const char* signal, const std::vector<Expected>& table)
{
    ASSERT_EQ(bar.CreateButtons(), 0);
    EXPECT_EQ(bar.objectName(), QStringLiteral("QBtnMgr"));
    const QList<QAbstractButton*> buttons = bar.findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(size_t(buttons.size()), table.size());
    QSignalSpy spy(&bar, signal);
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].name);
        QAbstractButton* b = buttons[int(i)];
        EXPECT_EQ(b->objectName(), QLatin1String(table[i].name));
        EXPECT_EQ(qobject_cast<QCheckBox*>(b) != nullptr, table[i].checkBox);
        EXPECT_EQ(b->toolTip(), QLatin1String(table[i].tip));
        EXPECT_EQ(b->size(), QSize(20, 18));
        EXPECT_TRUE(b->text().isEmpty());
        spy.clear();
        QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(spy.size(), table[i].onPress ? 1 : 0);
        QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        ASSERT_EQ(spy.size(), 1);
        EXPECT_EQ(spy[0][0].toInt(), int(i));
    }
    // Created once.
    EXPECT_EQ(bar.CreateButtons(), 0);
    EXPECT_EQ(bar.findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly).size(), int(table.size()));
}

} // namespace

TEST(EmapButtonBars, PlaybackBarButtonsAndTheirReports)
{
    QComPlaybackBtn bar;
    CheckButtons(bar, SIGNAL(SgnClickedPlayWndBtn(int)),
                 {{"BTN_VOICE", true, "Audio", true}, {"BTN_PIC", false, "CapturePic", false}});
}

TEST(EmapButtonBars, LiveBarButtonsAndTheirReports)
{
    QRealPlayBtnMgr bar;
    CheckButtons(bar, SIGNAL(SgnRealPlayBtnClicked(int)),
                 {{"BTN_VOICE", true, "Audio", true},
                  {"BTN_PIC", false, "CapturePic", false},
                  {"BTN_TALK", true, "SoundTalk", true},
                  {"BTN_RECORD", true, "Record", false}});
}

TEST(EmapButtonBars, PlaybackBarShowsTheSoundOfTheWindowUnderTheMouse)
{
    PlaybackGrid grid;
    grid.resize(400, 300);
    grid.SetSplitNum(4);
    auto* bar = new QComPlaybackBtn;
    EXPECT_EQ(bar->UpdateButtons(), -1); // no window yet
    bar->CreateButtons();
    ASSERT_EQ(grid.SetBtnMgr(bar), 0);
    EXPECT_EQ(grid.BtnMgr(), bar);
    EXPECT_EQ(grid.TitleBar(), nullptr); // the grid's own bar is gone
    EXPECT_EQ(grid.SetTitleBtnEnabled(0, false), -1);
    grid.SetTitleBtnsVisible(false);
    auto* voice = bar->findChild<QCheckBox*>(QStringLiteral("BTN_VOICE"));

    grid.Info(2)->bSoundOn = true;
    MouseOver(grid, 2);
    ASSERT_EQ(grid.GetMouseInWnd(), 2);
    EXPECT_EQ(bar->UpdateButtons(), 0);
    EXPECT_EQ(voice->checkState(), Qt::Checked);
    MouseOver(grid, 1);
    EXPECT_EQ(bar->UpdateButtons(), 0);
    EXPECT_EQ(voice->checkState(), Qt::Unchecked);
    grid.Info(1)->bSoundOn = true;
    MouseOver(grid, -1);
    EXPECT_EQ(bar->UpdateButtons(), -1);
    EXPECT_EQ(voice->checkState(), Qt::Unchecked); // unchanged
}

TEST(EmapButtonBars, LiveBarShowsAudioTalkAndRecordOfTheWindowUnderTheMouse)
{
    LiveGrid grid;
    grid.resize(400, 300);
    grid.SetSplitNum(4);
    auto* bar = new QRealPlayBtnMgr;
    bar->CreateButtons();
    ASSERT_EQ(grid.SetBtnMgr(bar), 0);
    grid.Real(3)->bAudioOn = true;
    grid.Real(3)->bRecording = true;
    MouseOver(grid, 3);
    EXPECT_EQ(bar->UpdateButtons(), 0);
    EXPECT_EQ(bar->findChild<QCheckBox*>(QStringLiteral("BTN_VOICE"))->checkState(), Qt::Checked);
    EXPECT_EQ(bar->findChild<QCheckBox*>(QStringLiteral("BTN_TALK"))->checkState(), Qt::Unchecked);
    EXPECT_EQ(bar->findChild<QCheckBox*>(QStringLiteral("BTN_RECORD"))->checkState(), Qt::Checked);
    MouseOver(grid, -1);
    EXPECT_EQ(bar->UpdateButtons(), -1);
}

TEST(EmapButtonBars, StyleSheetWhenReadableAndCreationEitherWay)
{
    const QString was = QDir::currentPath();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    {
        QRealPlayBtnMgr bare;
        EXPECT_EQ(bare.CreateButtons(), 0);
        EXPECT_TRUE(bare.styleSheet().isEmpty());
    }
    QDir().mkpath(QStringLiteral("skin/theme/QPlayerWnd"));
    QFile sheet(QStringLiteral("skin/theme/QPlayerWnd/QBtnMgr.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write("QCheckBox { color: red; }");
    sheet.close();
    QRealPlayBtnMgr live;
    QComPlaybackBtn playback;
    EXPECT_EQ(live.CreateButtons(), 0);
    EXPECT_EQ(playback.CreateButtons(), 0);
    EXPECT_EQ(live.styleSheet(), QStringLiteral("QCheckBox { color: red; }"));
    EXPECT_EQ(playback.styleSheet(), QStringLiteral("QCheckBox { color: red; }"));
    QDir::setCurrent(was);
}

TEST(EmapButtonBars, PopupsInstallTheirBars)
{
    QPlaybackCommonCtrl playback(7, nullptr, 10, 20);
    EXPECT_EQ(playback.PlayWnd()->BtnMgr(), playback.ButtonBar());
    EXPECT_EQ(playback.PlayWnd()->TitleBar(), nullptr);
    // Over no window: sound does nothing, a snapshot is -1, other types come back.
    MouseOver(*playback.PlayWnd(), -1);
    EXPECT_EQ(playback.OnBtnClickedPlayCtrl(0), 0);
    EXPECT_EQ(playback.OnBtnClickedPlayCtrl(1), -1);
    EXPECT_EQ(playback.OnBtnClickedPlayCtrl(7), 7);
    // Over an idle window a snapshot is -3.
    playback.resize(302, 340);
    playback.PlayWnd()->resize(290, 220);
    MouseOver(*playback.PlayWnd(), 0);
    EXPECT_EQ(playback.OnBtnClickedPlayCtrl(1), -3);

    QRealPlayWnd live(5, 10, 20);
    EXPECT_TRUE(qobject_cast<QRealPlayBtnMgr*>(live.VideoGrid()->BtnMgr()));
    for (int type : {0, 1, 2, 3, 9})
        EXPECT_EQ(live.OnBtnClickedRealPlay(type), 0);
}

TEST(EmapButtonBars, GridsGoFullScreenAndBackByDoubleClickOrEscape)
{
    QRealPlayWnd live(5, 10, 20);
    live.show();
    QBasePlayWnd* grid = live.VideoGrid();
    ASSERT_FALSE(grid->isWindow());
    live.OnDBClickRealPlayWnd();
    EXPECT_TRUE(grid->isWindow());
    EXPECT_TRUE(grid->isFullScreen());
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QSignalSpy toMap(&live, &QRealPlayWnd::SgnSendMessToMap);
    live.OnRealWndkeyPress(&up);
    ASSERT_EQ(toMap.size(), 1);
    EXPECT_EQ(toMap[0][0].toInt(), 38);
    EXPECT_TRUE(grid->isFullScreen());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    live.OnRealWndkeyPress(&escape);
    EXPECT_FALSE(grid->isWindow());
    EXPECT_EQ(grid->parentWidget(), &live);

    QPlaybackCommonCtrl playback(7, nullptr, 10, 20);
    playback.show();
    playback.resize(340, 380);
    QTimePlayBackWnd* wnd = playback.PlayWnd();
    QPlaybackProgressBar* bar = playback.ProgressBar();
    auto* play = playback.findChild<QWidget*>(QStringLiteral("m_pGropBoxPlay"));
    ASSERT_TRUE(play);
    QTest::qWait(50);
    const QRect rows = wnd->geometry(), progress = bar->geometry(), buttons = play->geometry();
    playback.OnDBClickPlaybackWnd();
    EXPECT_TRUE(wnd->isFullScreen());
    EXPECT_EQ(playback.ButtonBar()->width(), wnd->width() - 4);
    playback.OnPlaybackkeyPress(&escape);
    EXPECT_FALSE(wnd->isWindow());
    EXPECT_EQ(wnd->parentWidget(), &playback);
    // The three rows come back where they stood, without waiting for a new layout pass.
    EXPECT_EQ(wnd->geometry(), rows);
    EXPECT_EQ(bar->geometry(), progress);
    EXPECT_EQ(play->geometry(), buttons);
}
