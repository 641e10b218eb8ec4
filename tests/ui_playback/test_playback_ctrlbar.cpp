// The playback control bar against window records: every control's check
// mark, enabled and visible state, tool tip, the speed slider and its text,
// the volume slider; the recordtype setting; clicks on the sliders; the
// split pop-up and its relays.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "TestApp.h"
#include "components/Playback/IPlaybackComponent.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/LocalPlayWndInfo.h"
#include "ui/playback/QPlayBackCtrlBar.h"
#include "ui/playbackdlg/QPopupSplitDlg.h"

using namespace Wyn;

namespace {

// A working folder of its own, so the bar reads this test's Localcfg.ini.
class BarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        playbacktest::App();
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        host.resize(900, 80);
        bar = new QPlayBackCtrlBar(&host);
        bar->resize(900, 59);
        ui = bar->GetUi();
    }
    void TearDown() override { QDir::setCurrent(previous); }
    void WriteRecordType(const char* value)
    {
        QFile ini(dir.filePath("Localcfg.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QByteArray("[playback]\nrecordtype=") + value + "\n");
    }

    QTemporaryDir dir;
    QString previous;
    QWidget host;
    QPlayBackCtrlBar* bar = nullptr;
    Ui_QPlayBackCtrlBar* ui = nullptr;
};

struct Row {
    const char* what;
    // record
    int kind, state, hasRecords;
    bool audio;
    int volume, speed, source, device;
    bool reverse;
    const char* path;
    bool backFlag; // the bar's reverse-allowed flag for local files
    // expected
    bool playChecked, playEnabled;
    const char* playTip;
    bool stopEnabled, aheadEnabled, speedEnabled;
    int speedPos;
    const char* speedText;
    bool silenceChecked, silenceEnabled;
    int volumePos;
    bool volumeEnabled;
    bool backEnabled, backChecked, backVisible;
    bool downloadEnabled;
};

class BarTable : public BarTest, public ::testing::WithParamInterface<Row> {};

// kind state has audio volume speed source device reverse path flag |
// playChecked playEnabled tip stop ahead speedEn pos text silenceChk silenceEn volPos volEn backEn backChk backVis download
const Row kRows[] = {
    {"time, playing 2x, sound at 39321",
     1,
     1,
     1,
     true,
     39321,
     2048,
     3,
     1,
     false,
     "",
     false,
     true,
     true,
     "Pause",
     true,
     true,
     true,
     6,
     "2x",
     true,
     true,
     3,
     true,
     true,
     false,
     true,
     true},
    {"time, 3072", 1,    1,    1,    true, 39321, 3072, 3,    1, false, "",   false, true, true,
     "Pause",      true, true, true, 6,    "3x",  true, true, 3, true,  true, false, true, true},
    {"time, 700", 1,    1,    1,    true, 65535,  700,  3,    1, false, "",   false, true, true,
     "Pause",     true, true, true, 5,    "1/1x", true, true, 5, true,  true, false, true, true},
    {"time, 32768", 1,    1,    1,    true, 0,     32768, 3,    1, false, "",   false, true, true,
     "Pause",       true, true, true, 1,    "32x", true,  true, 0, true,  true, false, true, true},
    {"time, 1/16x", 1,    1,    1,    false, 65535,   64,    3,    1, false, "",   false, true, true,
     "Pause",       true, true, true, 1,     "1/16x", false, true, 0, false, true, false, true, true},
    {"time, paused", 1,    2,     1,     true, 65535, 2048, 3,     1, false, "",   false, false, true,
     "Play",         true, false, false, 6,    "2x",  true, false, 0, false, true, false, true,  true},
    {"time, idle with records",
     1,
     0,
     1,
     true,
     65535,
     4096,
     3,
     1,
     false,
     "",
     false,
     false,
     true,
     "Play",
     false,
     false,
     false,
     5,
     "1x",
     true,
     false,
     0,
     false,
     true,
     false,
     true,
     true},
    {"time, idle without records",
     1,
     0,
     0,
     false,
     0,
     1024,
     3,
     1,
     false,
     "",
     false,
     false,
     false,
     "Play",
     false,
     false,
     false,
     5,
     "1x",
     true,
     false,
     0,
     false,
     false,
     false,
     true,
     true},
    {"time, device recording: no reverse",
     1,
     1,
     1,
     false,
     0,
     1024,
     2,
     1,
     false,
     "",
     false,
     true,
     true,
     "Pause",
     true,
     true,
     true,
     5,
     "1x",
     false,
     true,
     0,
     false,
     false,
     false,
     true,
     true},
    {"time, device integer 2: no reverse",
     1,
     1,
     1,
     false,
     0,
     1024,
     3,
     2,
     false,
     "",
     false,
     true,
     true,
     "Pause",
     true,
     true,
     true,
     5,
     "1x",
     false,
     true,
     0,
     false,
     false,
     false,
     true,
     true},
    {"time, reversing", 1,    1,    1,    true, 65535, 1024, 3,     1, true,  "",   false, true, true,
     "Pause",           true, true, true, 5,    "1x",  true, false, 5, false, true, true,  true, true},
    {"time, speed 0 while playing",
     1,
     1,
     1,
     false,
     0,
     0,
     3,
     1,
     false,
     "",
     false,
     true,
     true,
     "Pause",
     true,
     true,
     true,
     5,
     "1x",
     false,
     true,
     0,
     false,
     true,
     false,
     true,
     true},
    {"time, negative speed and volume",
     1,
     1,
     1,
     true,
     -5,
     -2048,
     3,
     1,
     false,
     "",
     false,
     true,
     true,
     "Pause",
     true,
     true,
     true,
     5,
     "1x",
     true,
     true,
     0,
     true,
     true,
     false,
     true,
     true},
    {"local clip.ZAV playing, index ready",
     2,
     1,
     0,
     false,
     0,
     1024,
     0,
     0,
     false,
     "/rec/clip.ZAV",
     true,
     true,
     true,
     "Pause",
     true,
     true,
     true,
     5,
     "1x",
     false,
     true,
     0,
     false,
     true,
     false,
     true,
     false},
    {"local clip.ZAV playing, index not ready",
     2,
     1,
     0,
     false,
     0,
     1024,
     0,
     0,
     false,
     "/rec/clip.ZAV",
     false,
     true,
     true,
     "Pause",
     true,
     true,
     true,
     5,
     "1x",
     false,
     true,
     0,
     false,
     false,
     false,
     true,
     false},
    {"local clip.hav playing",
     2,
     1,
     0,
     true,
     13107,
     8192,
     0,
     0,
     false,
     "/rec/clip.hav",
     true,
     true,
     true,
     "Pause",
     true,
     true,
     true,
     8,
     "8x",
     true,
     true,
     1,
     true,
     false,
     false,
     false,
     false},
    {"local clip.zav idle",
     2,
     0,
     0,
     false,
     0,
     1024,
     0,
     0,
     false,
     "/rec/clip.zav",
     true,
     false,
     true,
     "Play",
     false,
     false,
     false,
     5,
     "1x",
     true,
     false,
     0,
     false,
     false,
     false,
     true,
     false},
    {"local record without a path",
     2,
     0,
     0,
     false,
     0,
     1024,
     0,
     0,
     false,
     "",
     true,
     false,
     false,
     "Play",
     false,
     false,
     false,
     5,
     "1x",
     true,
     false,
     0,
     false,
     false,
     false,
     false,
     false},
    {"foreign kind 7", 7,     1,     1,     true, 65535, 2048, 3,     1, false, "",    false, false, false,
     "Play",           false, false, false, 5,    "1x",  true, false, 0, false, false, false, true,  false},
};

TEST_P(BarTable, ControlsFollowTheRecord)
{
    const Row& r = GetParam();
    LocalPlayWndInfo local;
    BaseWndInfo time;
    BaseWndInfo* info = &time;
    if (r.kind == 2) {
        local.strFilePath = QString::fromLatin1(r.path);
        info = &local;
    }
    info->nKind = r.kind;
    info->nPlayState = r.state;
    info->nRecordCount = r.hasRecords;
    info->bSoundOn = r.audio;
    info->nVolume = r.volume;
    info->nSpeed = r.speed;
    info->nRecordSource = r.source;
    info->nProvider = r.device;
    info->bReverse = r.reverse;
    info->strChannelId = r.kind == 1 ? QStringLiteral("dev$1$0$1") : QString();
    bar->SetBackEnable(r.backFlag);

    QSignalSpy speed(bar, &QPlayBackCtrlBar::sgnSpeedChanged);
    ASSERT_EQ(bar->UpdateByWndInfo(info, false), 0);
    EXPECT_EQ(speed.count(), 0);
    EXPECT_EQ(ui->playButton->isChecked(), r.playChecked);
    EXPECT_EQ(ui->playButton->isEnabled(), r.playEnabled);
    EXPECT_EQ(ui->playButton->toolTip(), QString::fromLatin1(r.playTip));
    EXPECT_EQ(ui->stopButton->isEnabled(), r.stopEnabled);
    EXPECT_EQ(ui->oneAheadButton->isEnabled(), r.aheadEnabled);
    EXPECT_EQ(ui->oneBackButton->isEnabled(), r.aheadEnabled);
    EXPECT_EQ(ui->speedSlider->isEnabled(), r.speedEnabled);
    EXPECT_EQ(ui->speedSlider->value(), r.speedPos);
    EXPECT_EQ(ui->speedLabel->text(), QString::fromLatin1(r.speedText));
    EXPECT_EQ(ui->silenceButton->isChecked(), r.silenceChecked);
    EXPECT_EQ(ui->silenceButton->isEnabled(), r.silenceEnabled);
    EXPECT_EQ(ui->volumeSlider->value(), r.volumePos);
    EXPECT_EQ(ui->volumeSlider->isEnabled(), r.volumeEnabled);
    EXPECT_EQ(ui->backButton->isEnabled(), r.backEnabled);
    EXPECT_EQ(ui->backButton->isChecked(), r.backChecked);
    EXPECT_EQ(ui->backButton->toolTip(), QString::fromLatin1(r.backChecked ? "Pause Back" : "Back"));
    EXPECT_EQ(!ui->backButton->isHidden(), r.backVisible);
    EXPECT_EQ(ui->btnDownload->isEnabled(), r.downloadEnabled);
    EXPECT_FALSE(ui->syncButton->isChecked());
    EXPECT_EQ(ui->syncButton->toolTip(), QStringLiteral("Sync"));
    if (r.state == 1 && (r.kind == 1 || r.kind == 2)) {
        EXPECT_EQ(ui->silenceButton->toolTip(), QString::fromLatin1(r.audio ? "Silence" : "Open Voice"));
        EXPECT_TRUE(ui->syncButton->isEnabled()); // no Localcfg.ini: recordtype reads as 2
    }
}

INSTANTIATE_TEST_SUITE_P(Records, BarTable, ::testing::ValuesIn(kRows));

TEST_F(BarTest, ConstructionTextsTipsAndRanges)
{
    EXPECT_EQ(bar->objectName(), QStringLiteral("QPlayBackCtrlBar"));
    EXPECT_EQ(ui->speedLabel->text(), QStringLiteral("1x"));
    EXPECT_EQ(ui->speedSlider->minimum(), 1);
    EXPECT_EQ(ui->speedSlider->maximum(), 9);
    EXPECT_EQ(ui->speedSlider->value(), 5);
    EXPECT_EQ(ui->volumeSlider->maximum(), 5);
    EXPECT_TRUE(ui->oneBackButton->isHidden());
    EXPECT_TRUE(ui->loopButton->isHidden());
    const std::pair<QWidget*, const char*> tips[] = {
        {ui->loopButton, "Loop play"},      {ui->btnDownloadMgr, "DownMgr"},
        {ui->btnDownload, "Download"},      {ui->m_btnScrenCut, "Split Screen"},
        {ui->syncButton, "Sync"},           {ui->playButton, "Play"},
        {ui->backButton, "Back"},           {ui->stopButton, "Stop"},
        {ui->oneAheadButton, "SigleStep"},  {ui->oneBackButton, "BackSigleStep"},
        {ui->silenceButton, "Silence"},     {ui->speedSlider, "SpeedAdjust"},
        {ui->volumeSlider, "VolumeAdjust"}, {ui->fullScreenButton, "FullScreen"},
    };
    for (const auto& t : tips)
        EXPECT_EQ(t.first->toolTip(), QString::fromLatin1(t.second)) << t.second;
    ASSERT_EQ(ui->scaleCombo->count(), 8);
    EXPECT_EQ(ui->scaleCombo->itemText(0), QStringLiteral("full screen"));
    EXPECT_EQ(ui->scaleCombo->itemText(6), QStringLiteral("16:  9"));
    EXPECT_EQ(ui->scaleCombo->itemText(7), QStringLiteral("9  :16"));
}

TEST_F(BarTest, SkinFileReplacesTheBuiltInStyle)
{
    const QString builtIn = bar->styleSheet();
    EXPECT_FALSE(builtIn.isEmpty()); // no skin file in this folder
    ASSERT_TRUE(QDir(dir.path()).mkpath("skin/theme/QPlayBackCtrl"));
    const QByteArray sheet = "QPushButton#stopButton { qproperty-text: \"[]\"; }\n";
    for (const char* name : {"QPlayBackCtrlBar", "QPopupSplitDlg"}) {
        QFile file(dir.filePath(QStringLiteral("skin/theme/QPlayBackCtrl/%1.qss").arg(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sheet);
    }
    QPlayBackCtrlBar skinned(&host);
    EXPECT_EQ(skinned.styleSheet(), QString::fromLatin1(sheet));
    EXPECT_EQ(skinned.SplitPopup()->styleSheet(), QString::fromLatin1(sheet));
    host.show();
    QApplication::processEvents();
    EXPECT_EQ(skinned.GetUi()->stopButton->text(), QStringLiteral("[]"));
}

// With the console's skin the play button shows pause while playing and play otherwise,
// whether the record or the operator's click changes it: one picture per state, no text.
TEST_F(BarTest, SkinnedPlayButtonShowsPlayingAndPausedApart)
{
    const QString skin = QStringLiteral("skin/theme/QPlayBackCtrl");
    ASSERT_TRUE(QDir(dir.path()).mkpath(skin));
    const QDir source(qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/") + skin);
    for (const QString& name : source.entryList({QStringLiteral("QPlayBackCtrlBar.qss"), QStringLiteral("*.svg")}))
        ASSERT_TRUE(QFile::copy(source.filePath(name), dir.filePath(skin + QLatin1Char('/') + name)));
    QPlayBackCtrlBar skinned(&host);
    QCheckBox* play = skinned.GetUi()->playButton;
    host.show();
    QApplication::processEvents();
    EXPECT_TRUE(play->text().isEmpty());
    const QImage paused = play->grab().toImage();
    BaseWndInfo info;
    info.nKind = 1;
    info.nRecordCount = 1;
    info.nPlayState = PLAY_PLAYING;
    ASSERT_EQ(skinned.UpdateByWndInfo(&info, false), 0);
    const QImage playing = play->grab().toImage();
    EXPECT_NE(paused, playing);
    EXPECT_TRUE(play->text().isEmpty());
    info.nPlayState = PLAY_PAUSED;
    ASSERT_EQ(skinned.UpdateByWndInfo(&info, false), 0);
    EXPECT_EQ(paused, play->grab().toImage());
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_TRUE(play->isChecked());
    EXPECT_EQ(playing, play->grab().toImage());
}

TEST_F(BarTest, NullRecordAndMissingParent)
{
    ASSERT_EQ(bar->UpdateByWndInfo(nullptr, false), 0);
    for (QWidget* w : {static_cast<QWidget*>(ui->playButton), static_cast<QWidget*>(ui->syncButton),
                       static_cast<QWidget*>(ui->backButton), static_cast<QWidget*>(ui->stopButton),
                       static_cast<QWidget*>(ui->oneAheadButton), static_cast<QWidget*>(ui->oneBackButton),
                       static_cast<QWidget*>(ui->silenceButton), static_cast<QWidget*>(ui->speedSlider),
                       static_cast<QWidget*>(ui->volumeSlider), static_cast<QWidget*>(ui->btnDownload)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(ui->playButton->toolTip(), QStringLiteral("Play")); // tips stay

    QPlayBackCtrlBar orphan;
    BaseWndInfo info;
    info.nPlayState = PLAY_PLAYING;
    EXPECT_EQ(orphan.UpdateByWndInfo(&info, false), -1);
    EXPECT_FALSE(orphan.GetUi()->playButton->isChecked());
}

TEST_F(BarTest, SyncOnAnIdleWindowWithRecordsKeepsReverse)
{
    BaseWndInfo info;
    info.nPlayState = PLAY_IDLE;
    info.nRecordCount = 2;
    info.nRecordSource = PLAYBACK_SOURCE_CENTRE;
    ASSERT_EQ(bar->UpdateByWndInfo(&info, true), 0);
    EXPECT_TRUE(ui->syncButton->isChecked());
    EXPECT_EQ(ui->syncButton->toolTip(), QStringLiteral("Pause Sync"));
    EXPECT_TRUE(ui->backButton->isEnabled());
}

TEST_F(BarTest, StepStateKeepsTheFrameButtonsOfTheUpdateBefore)
{
    BaseWndInfo info;
    info.nRecordSource = PLAYBACK_SOURCE_CENTRE;
    info.nPlayState = PLAY_PAUSED;
    bar->UpdateByWndInfo(&info, false);
    info.nPlayState = PLAY_STEPPING;
    bar->UpdateByWndInfo(&info, false);
    EXPECT_FALSE(ui->oneAheadButton->isEnabled());
    info.nPlayState = PLAY_PLAYING;
    bar->UpdateByWndInfo(&info, false);
    info.nPlayState = PLAY_STEPPING;
    bar->UpdateByWndInfo(&info, false);
    EXPECT_TRUE(ui->oneAheadButton->isEnabled());
    EXPECT_FALSE(ui->playButton->isChecked());
}

TEST_F(BarTest, OnlyStatesOtherThanPlayingEmitTheVolumeReset)
{
    BaseWndInfo info;
    info.nPlayState = PLAY_PLAYING;
    info.bSoundOn = true;
    info.nVolume = 39321;
    QSignalSpy volume(bar, &QPlayBackCtrlBar::sgnVolumeChanged);
    QSignalSpy speed(bar, &QPlayBackCtrlBar::sgnSpeedChanged);
    info.nSpeed = 4096;
    bar->UpdateByWndInfo(&info, false);
    EXPECT_EQ(ui->volumeSlider->value(), 3);
    EXPECT_EQ(volume.count(), 0);
    EXPECT_EQ(speed.count(), 0);
    info.nPlayState = PLAY_PAUSED;
    bar->UpdateByWndInfo(&info, false);
    ASSERT_EQ(volume.count(), 1);
    EXPECT_EQ(volume.at(0).at(0).toInt(), 0);
    EXPECT_EQ(speed.count(), 0);
    // the volume connection is back after a playing update
    info.nPlayState = PLAY_PLAYING;
    bar->UpdateByWndInfo(&info, false);
    ui->volumeSlider->setValue(4);
    ASSERT_EQ(volume.count(), 2);
    EXPECT_EQ(volume.at(1).at(0).toInt(), 4);
}

TEST_F(BarTest, LocalIdleRecordUnchecksLoop)
{
    bar->SetLocalMode(true);
    ui->loopButton->setChecked(true);
    EXPECT_TRUE(bar->IsLoopChecked());
    LocalPlayWndInfo info;
    info.strFilePath = QStringLiteral("/rec/clip.zav");
    bar->UpdateByWndInfo(&info, false);
    EXPECT_FALSE(bar->IsLoopChecked());
    EXPECT_FALSE(ui->backButton->isEnabled());
}

TEST_F(BarTest, RecordTypeThreeDisablesSyncWhilePlaying)
{
    BaseWndInfo info;
    info.nPlayState = PLAY_PLAYING;
    bar->UpdateByWndInfo(&info, false);
    EXPECT_TRUE(ui->syncButton->isEnabled()); // no file
    WriteRecordType("3");
    bar->UpdateByWndInfo(&info, false);
    EXPECT_FALSE(ui->syncButton->isEnabled());
    WriteRecordType("02");              // a new size: the settings reader sees the change within the second
    bar->UpdateByWndInfo(&info, false); // read again each time
    EXPECT_TRUE(ui->syncButton->isEnabled());
    WriteRecordType("3x"); // not the number 3
    bar->UpdateByWndInfo(&info, false);
    EXPECT_TRUE(ui->syncButton->isEnabled());
}

TEST_F(BarTest, LocalModeHidesAndShows)
{
    bar->SetLocalMode(true);
    for (QWidget* w : {static_cast<QWidget*>(ui->syncButton), static_cast<QWidget*>(ui->fullScreenButton),
                       static_cast<QWidget*>(ui->scaleCombo), static_cast<QWidget*>(ui->groupBox3),
                       static_cast<QWidget*>(ui->groupBox2)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(ui->oneBackButton->isHidden());
    EXPECT_FALSE(ui->loopButton->isHidden());
    bar->SetLocalMode(false);
    EXPECT_TRUE(ui->oneBackButton->isHidden());
    EXPECT_FALSE(ui->loopButton->isHidden());
    EXPECT_TRUE(ui->groupBox3->isHidden());
}

TEST_F(BarTest, PressesOnTheSliders)
{
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QSlider* slider = ui->speedSlider;
    ASSERT_GT(slider->width(), 10);
    QSignalSpy speed(bar, &QPlayBackCtrlBar::sgnSpeedChanged);
    auto press = [&](QSlider* s, int x) {
        QMouseEvent ev(QEvent::MouseButtonPress, QPointF(x, s->height() / 2), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
        return bar->eventFilter(s, &ev);
    };
    EXPECT_FALSE(press(slider, slider->width())); // computes 10, clamped to 9
    EXPECT_EQ(slider->value(), 9);
    ASSERT_EQ(speed.count(), 1);
    EXPECT_EQ(speed.at(0).at(0).toInt(), 9);
    EXPECT_EQ(ui->speedLabel->text(), QStringLiteral("16x"));
    EXPECT_TRUE(press(slider, slider->width() + 1)); // consumed
    EXPECT_TRUE(press(slider, -1));
    EXPECT_EQ(slider->value(), 9);
    EXPECT_FALSE(press(slider, 0)); // 0 / w * 9 + 1
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(ui->speedLabel->text(), QStringLiteral("1/16x"));
    // The label holds its widest text whole.
    EXPECT_GE(ui->speedLabel->contentsRect().width(), ui->speedLabel->fontMetrics().horizontalAdvance("1/16x"));

    QSlider* volume = ui->volumeSlider;
    QSignalSpy vol(bar, &QPlayBackCtrlBar::sgnVolumeChanged);
    EXPECT_FALSE(press(volume, volume->width() / 2 + 1)); // just past half of 6 values: 3
    EXPECT_EQ(volume->value(), 3);
    EXPECT_EQ(vol.count(), 1);
    // a disabled slider passes the press on untouched
    volume->setEnabled(false);
    EXPECT_FALSE(press(volume, volume->width() + 5));
    EXPECT_EQ(volume->value(), 3);
    // other events and other objects
    QMouseEvent move(QEvent::MouseMove, QPointF(-5, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_FALSE(bar->eventFilter(slider, &move));
    EXPECT_FALSE(bar->eventFilter(ui->playButton, &move));
}

// The operator drags the speed knob: the slider follows the pointer and reports each position.
TEST_F(BarTest, DraggingTheSpeedKnob)
{
    // The console's skin, whose knob is narrower than the built-in one.
    ASSERT_TRUE(QDir(dir.path()).mkpath("skin/theme/QPlayBackCtrl"));
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("TOLVA_SOURCE_DIR") +
                                "/resources/skin/theme/QPlayBackCtrl/QPlayBackCtrlBar.qss",
                            dir.filePath("skin/theme/QPlayBackCtrl/QPlayBackCtrlBar.qss")));
    delete bar;
    bar = new QPlayBackCtrlBar(&host);
    bar->resize(900, 59);
    ui = bar->GetUi();
    BaseWndInfo info;
    info.nKind = 1;
    info.nRecordCount = 1;
    info.nPlayState = PLAY_PLAYING;
    info.nSpeed = 1024;
    ASSERT_EQ(bar->UpdateByWndInfo(&info, false), 0);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QSlider* slider = ui->speedSlider;
    ASSERT_TRUE(slider->isEnabled());
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.orientation = slider->orientation();
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    opt.sliderPosition = opt.sliderValue = slider->value();
    opt.subControls = QStyle::SC_None;
    if (slider->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    // The knob's first and last columns, as the slider's style tells them.
    const int y = slider->height() / 2;
    int first = -1, last = -1;
    for (int x = 0; x < slider->width(); ++x)
        if (slider->style()->hitTestComplexControl(QStyle::CC_Slider, &opt, QPoint(x, y), slider) ==
            QStyle::SC_SliderHandle) {
            if (first < 0)
                first = x;
            last = x;
        }
    ASSERT_GE(first, 0);
    QSignalSpy speed(bar, &QPlayBackCtrlBar::sgnSpeedChanged);
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent ev(type, at, slider->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(slider, &ev);
    };
    // Pressed at either edge of the knob, the knob is caught where it is.
    for (int gx : {first, last}) {
        speed.clear();
        const QPoint grip(gx, y);
        send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
        EXPECT_TRUE(slider->isSliderDown()) << gx;
        for (int x = grip.x(); x <= slider->width() - 1; x += 4)
            send(QEvent::MouseMove, QPoint(x, grip.y()), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, QPoint(slider->width() - 1, grip.y()), Qt::NoButton);
        EXPECT_EQ(slider->value(), 9) << gx;
        ASSERT_FALSE(speed.isEmpty()) << gx;
        EXPECT_EQ(speed.last().at(0).toInt(), 9) << gx;
        EXPECT_EQ(ui->speedLabel->text(), QStringLiteral("16x"));
        info.nSpeed = 1024;
        bar->UpdateByWndInfo(&info, false);
        ASSERT_EQ(slider->value(), 5);
    }
}

TEST_F(BarTest, SplitPopupOpensAboveTheButtonAndIsRelayed)
{
    host.move(100, 500);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QPopupSplitDlg* popup = bar->SplitPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isHidden());
    EXPECT_EQ(popup->parentWidget(), bar);
    QApplication::processEvents(); // the bar's layout settles
    const QPoint corner = ui->m_btnScrenCut->mapToGlobal(QPoint(0, 0));
    ui->m_btnScrenCut->click();
    EXPECT_TRUE(popup->isVisible());
    // where the pop-up was moved to (the offscreen platform draws a 2-pixel frame round it)
    ASSERT_NE(popup->windowHandle(), nullptr);
    EXPECT_EQ(popup->windowHandle()->framePosition(), QPoint(corner.x() + 1, corner.y() - 316));

    QSignalSpy split(bar, &QPlayBackCtrlBar::sgnSplitChanged);
    QSignalSpy custom(bar, &QPlayBackCtrlBar::sgnCustomSplitClicked);
    const QList<QPushButton*> buttons = popup->Buttons();
    ASSERT_EQ(buttons.size(), 9);
    buttons.at(4)->click(); // nine split
    ASSERT_EQ(split.count(), 1);
    EXPECT_EQ(split.at(0).at(0).toInt(), 9);
    buttons.at(8)->click();
    EXPECT_EQ(custom.count(), 1);
    EXPECT_EQ(split.count(), 1);
    EXPECT_TRUE(popup->isVisible());
    popup->hide();
}

} // namespace
