// A playing window of the time playback module on the playback and render
// components, its recording fed by the test transit: a double click elsewhere
// on its row plays on in the same stream, a frame step after a pause moves the
// picture, the end of the recording is said on the window, and a recording
// across the new year keeps its play time on the row, which follows it.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "FileTransit.h"
#include "FrameClock.h"
#include "PlayerTestKit.h"
#include "TestApp.h"
#include "components/IvsDraw/CIvsDraw.h"
#include "components/OprLog/COprLogHandle.h"
#include "components/Playback/Playback.h"
#include "components/Render/PlayerAX.h"
#include "sdk/Src/PavoCmdIds.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/common/QPlaybackProgressBar.h"
#include "ui/playback/QPlaybackProgressModule.h"
#include "ui/playback/QTimePlayBackCtrl.h"
#include "tests/ui_playback/TimePlaybackParts.h"
#include "ui/query/QQueryRecordCtrl.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

using namespace Wyn;
using playbacktest::At;

namespace {

const char* const kChannel = "1000001$1$0$1";

class AllowAll : public DeviceInfoFake {
public:
    bool IsRight(const char*, int, int) override { return true; }
    bool IsExist(const char*, int) override { return true; }
};

// Played time from the pictures shown, and the count of those pictures.
class CountingRender : public playbacktest::FrameClockRender {
public:
    int Frames(int port)
    {
        int frames = 0;
        PlayerAX* p = GetPortPlayer(port);
        return p && p->GetPlayInfo4(&frames) == 0 ? frames : -1;
    }
};

// The last new year's eve at that time of day.
int64_t EveAt(int hour, int minute, int second)
{
    const time_t now = time(nullptr);
    struct tm t;
    localtime_r(&now, &t);
    t.tm_year -= 1;
    t.tm_mon = 11;
    t.tm_mday = 31;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return int64_t(mktime(&t));
}

// One camera's recording [begin, end] (a file of its length) searched into window 0.
class SeekPlayback : public ::testing::Test {
protected:
    void Open(int64_t begin, int64_t end)
    {
        m_begin = begin;
        m_end = end;
        const std::string ts =
            comptest::MakeTs("seek_" + std::to_string(end - begin), "green", "white", double(end - begin));
        ASSERT_FALSE(ts.empty());
        comptest::FileTransit::SetSource(kChannel, {ts, double(end - begin), begin, end});
        entity = comptest::NewTestEntity();
        ASSERT_NE(entity, nullptr);
        ASSERT_EQ(render.StartRender(), 0);
        ASSERT_EQ(playback.Init(entity, nullptr, 0), 0);
        playback.SetRenderComponent(&render);
        TimePlaybackComponents c;
        c.entity = entity;
        c.playback = &playback;
        c.render = &render;
        c.deviceInfo = &devices;
        c.oprLog = &oprLog;
        c.ivsDraw = &ivs;
        m.reset(new QTimePlayBackCtrl);
        m->SetComponents(c);
        m->InitCtrl();
        m->resize(1200, 700);
        m->show();
        SearchFrom(0);
        transit = comptest::FileTransit::Current();
        ASSERT_NE(transit, nullptr);
    }
    // The camera's recording searched into window first.
    void SearchFrom(int first)
    {
        const int64_t begin = m_begin, end = m_end;
        timeplayback::QueryPanelOf(*m)->SetQueryStartWnd(first);
        timeplayback::QueryPanelOf(*m)->ReadQueryTime();
        m->OnSearchBtnClicked(1);
        auto set = std::make_shared<QueryRecFileSet_t>();
        set->nBeginTime = begin - 86400;
        set->nEndTime = end + 86400;
        RecordFileList list;
        qstrncpy(list.szChannelId, kChannel, sizeof list.szChannelId);
        list.nResult = 0;
        RecordFileItem item;
        item.byCode = 3;
        item.nValue2 = 6;
        item.nBeginTime = uint32_t(begin);
        item.nEndTime = uint32_t(end);
        list.items.push_back(item);
        list.nCount = 1;
        set->lists.push_back(list);
        set->nListCount = 1;
        m->OnQueryInfoNotify(set);
    }
    // Played from t by a double click on its row, as the progress module reports it.
    void DoubleClick(int64_t t) { emit timeplayback::ProgressOf(*m)->ProgressBarDoubleClicked(0, t); }
    BaseWndInfo Wnd()
    {
        BaseWndInfo info;
        m->GetWndInfo(0, &info);
        return info;
    }
    void TearDown() override
    {
        if (m)
            m->UnInitModule();
        m.reset();
        playback.DetachComponent();
        render.StopRender();
        if (entity)
            comptest::ReleaseTestEntity(entity);
        comptest::FileTransit::ClearSources();
    }

    int64_t m_begin = 0, m_end = 0;
    Pavo::IPavoEntity* entity = nullptr;
    CountingRender render;
    Playback playback;
    AllowAll devices;
    COprLogHandle oprLog;
    CIvsDraw ivs;
    std::unique_ptr<QTimePlayBackCtrl> m;
    comptest::FileTransit* transit = nullptr;
};

TEST_F(SeekPlayback, ADoubleClickElsewherePlaysOnInTheOpenStream)
{
    Open(At(12), At(12, 0, 40));
    if (HasFatalFailure())
        return;
    DoubleClick(At(12, 0, 2));
    ASSERT_TRUE(playertest::WaitFor([&] { return render.Frames(Wnd().nPort) > 10; }, 20000));
    const BaseWndInfo before = Wnd();
    const int session = playback.GetSessionId(before.nSessionId);
    ASSERT_EQ(1, transit->Seen(Pavo::PAVO_CMD_START_PB_BY_TIME_EX));

    // Later in the same recording, while it plays, and once more while it is paused.
    DoubleClick(At(12, 0, 30));
    ASSERT_TRUE(playertest::WaitFor([&] { return transit->Seen(Pavo::PAVO_CMD_SEEK_PLAYBACK) == 1; }));
    EXPECT_EQ(At(12, 0, 30), transit->SeekedTo(session));
    m->OnPlayBtnClicked();
    ASSERT_EQ(PLAY_PAUSED, Wnd().nPlayState);
    DoubleClick(At(12, 0, 10));
    ASSERT_TRUE(playertest::WaitFor([&] { return transit->Seen(Pavo::PAVO_CMD_SEEK_PLAYBACK) == 2; }));
    EXPECT_EQ(At(12, 0, 10), transit->SeekedTo(session));

    // No second stream: the window keeps its session and plays from the new point.
    EXPECT_EQ(1, transit->Seen(Pavo::PAVO_CMD_START_PB_BY_TIME_EX));
    EXPECT_EQ(0, transit->Seen(Pavo::PAVO_CMD_STOP_PLAYBACK_EX));
    const BaseWndInfo after = Wnd();
    EXPECT_EQ(before.nSessionId, after.nSessionId);
    EXPECT_EQ(session, playback.GetSessionId(after.nSessionId));
    EXPECT_EQ(PLAY_PLAYING, after.nPlayState);
    EXPECT_EQ(At(12, 0, 10), after.nStreamStart);
    const int frames = render.Frames(after.nPort);
    EXPECT_TRUE(playertest::WaitFor([&] { return render.Frames(Wnd().nPort) > frames + 10; }, 20000));
    m->OnTimeOut();
    const QNoDstDateTime shown = timeplayback::ProgressOf(*m)->Row(0)->PlayTime();
    EXPECT_GE(int64_t(shown.toTime_t()), At(12, 0, 10));
    EXPECT_LT(int64_t(shown.toTime_t()), At(12, 0, 30));

    // A time outside the stream's span opens a new one.
    DoubleClick(At(12, 0, 1));
    EXPECT_TRUE(playertest::WaitFor([&] { return transit->Seen(Pavo::PAVO_CMD_START_PB_BY_TIME_EX) == 2; }));
    EXPECT_EQ(2, transit->Seen(Pavo::PAVO_CMD_SEEK_PLAYBACK));
}

TEST_F(SeekPlayback, AFrameStepAfterAPauseMovesThePicture)
{
    Open(At(12), At(12, 0, 40));
    if (HasFatalFailure())
        return;
    DoubleClick(At(12, 0, 2));
    ASSERT_TRUE(playertest::WaitFor([&] { return render.Frames(Wnd().nPort) > 10; }, 20000));
    m->OnPlayBtnClicked();
    ASSERT_EQ(PLAY_PAUSED, Wnd().nPlayState);
    // Whatever the player still held is drawn by now.
    QTest::qWait(1500);
    QCoreApplication::processEvents();
    const int paused = render.Frames(Wnd().nPort);
    QTest::qWait(500);
    ASSERT_EQ(paused, render.Frames(Wnd().nPort)) << "a paused window stands";
    for (int k = 1; k <= 3; ++k) {
        m->OnOneFrameAheadBtnClicked();
        EXPECT_EQ(PLAY_STEPPING, Wnd().nPlayState);
        EXPECT_TRUE(playertest::WaitFor([&] { return render.Frames(Wnd().nPort) >= paused + k; }, 10000))
            << "step " << k << ": " << render.Frames(Wnd().nPort) - paused << " frames";
    }
    // One frame a click, not a running picture.
    QTest::qWait(1000);
    EXPECT_LE(render.Frames(Wnd().nPort), paused + 4);
    // Play goes on from there.
    m->OnPlayBtnClicked();
    EXPECT_EQ(PLAY_PLAYING, Wnd().nPlayState);
    const int stepped = render.Frames(Wnd().nPort);
    EXPECT_TRUE(playertest::WaitFor([&] { return render.Frames(Wnd().nPort) > stepped + 10; }, 20000));
}

TEST_F(SeekPlayback, TheEndOfTheRecordingStopsTheWindowAndTheBarShowsIt)
{
    Open(At(12), At(12, 0, 3));
    if (HasFatalFailure())
        return;
    DoubleClick(At(12));
    QSmartWndVideo* cell = timeplayback::GridOf(*m)->SmartWnd()->Cell(0);
    QCheckBox* play = timeplayback::CtrlBarOf(*m)->GetUi()->playButton;
    ASSERT_TRUE(playertest::WaitFor([&] { return render.Frames(Wnd().nPort) > 5; }, 20000));
    m->OnTimeOut();
    ASSERT_TRUE(play->isChecked()) << "the bar shows the playing window";
    ASSERT_TRUE(playertest::WaitFor([&] { return Wnd().nPlayState == PLAY_IDLE; }, 30000));
    // The window is cleared as any stopped one, and the bar shows it stopped.
    EXPECT_EQ("", cell->Text().toStdString());
    EXPECT_FALSE(play->isChecked());
    // The next play starts it again.
    m->OnPlayBtnClicked();
    EXPECT_TRUE(playertest::WaitFor([&] { return render.Frames(Wnd().nPort) > 5; }, 20000));
    EXPECT_TRUE(play->isChecked());
}

TEST_F(SeekPlayback, ARecordingAcrossTheNewYearKeepsItsPlayTimeOnTheRow)
{
    // From new year's eve 23:59:40 to 00:00:20 of the year of its last record.
    Open(EveAt(23, 59, 40), EveAt(23, 59, 40) + 40);
    if (HasFatalFailure())
        return;
    QPlaybackProgressModule* progress = timeplayback::ProgressOf(*m);
    QPlaybackProgressBar* row = progress->Row(0);
    // The view stands where the search put it while the window plays elsewhere.
    const QNoDstDateTime view = row->GetCenterTime();
    DoubleClick(EveAt(23, 59, 41));
    ASSERT_TRUE(playertest::WaitFor([&] { return render.Frames(Wnd().nPort) > 25; }, 20000));
    for (int k = 0; k < 3; ++k)
        m->OnTimeOut();
    const int64_t t = int64_t(row->PlayTime().toTime_t());
    EXPECT_GE(t, EveAt(23, 59, 41));
    EXPECT_LE(t, EveAt(23, 59, 40) + 40);
    EXPECT_EQ(t, Wnd().nLastPlayTime);
    EXPECT_EQ(view, row->GetCenterTime());
    EXPECT_EQ(view.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString(),
              progress->DateLabel()->text().toStdString());
}

// A second search into window 2 played there: no label of the rows tells window 1's play
// time; the one time shown is the day of the view.
TEST_F(SeekPlayback, NoLabelTellsAnotherWindowsPlayTime)
{
    Open(At(12), At(12, 0, 40));
    if (HasFatalFailure())
        return;
    DoubleClick(At(12, 0, 2));
    ASSERT_TRUE(playertest::WaitFor([&] { return render.Frames(Wnd().nPort) > 10; }, 20000));
    SearchFrom(1);
    emit timeplayback::ProgressOf(*m)->ProgressBarDoubleClicked(1, At(12, 0, 20));
    BaseWndInfo second;
    ASSERT_TRUE(playertest::WaitFor(
        [&] {
            m->GetWndInfo(1, &second);
            return second.nPlayState == PLAY_PLAYING && render.Frames(second.nPort) > 10;
        },
        20000));
    m->OnTimeOut();
    QPlaybackProgressModule* progress = timeplayback::ProgressOf(*m);
    const QString view = progress->Row(progress->TopRow())->GetCenterTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QStringList times;
    for (QLabel* label : progress->findChildren<QLabel*>())
        if (label->isVisible() &&
            QDateTime::fromString(label->text(), QStringLiteral("yyyy-MM-dd hh:mm:ss")).isValid())
            times << label->text();
    EXPECT_EQ(QStringList{view}, times);
}

TEST_F(SeekPlayback, TheReverseButtonOpensABackwardStream)
{
    Open(At(12), At(12, 0, 40));
    if (HasFatalFailure())
        return;
    DoubleClick(At(12, 0, 20));
    ASSERT_TRUE(playertest::WaitFor([&] { return render.Frames(Wnd().nPort) > 10; }, 20000));
    m->OnTimeOut();
    EXPECT_EQ(0, transit->ReverseStarts());
    m->OnBackBtnClicked();
    ASSERT_TRUE(playertest::WaitFor([&] { return transit->Seen(Pavo::PAVO_CMD_START_PB_BY_TIME_EX) == 2; }));
    EXPECT_EQ(1, transit->ReverseStarts()) << "the stream is asked for backwards";
    EXPECT_TRUE(Wnd().bReverse);
    // Its play time runs down from where the forward play stood.
    const int64_t from = Wnd().nQueryEnd;
    EXPECT_GE(from, At(12, 0, 20));
    EXPECT_LE(from, At(12, 0, 30));
    const int shown = render.Frames(Wnd().nPort);
    ASSERT_TRUE(playertest::WaitFor([&] { return render.Frames(Wnd().nPort) > shown + 30; }, 20000));
    m->OnTimeOut();
    const int64_t back = int64_t(timeplayback::ProgressOf(*m)->Row(0)->PlayTime().toTime_t());
    EXPECT_LT(back, from);
    EXPECT_GE(back, from - 10);
    // A double click in a backward window opens a backward stream again, never a forward seek.
    DoubleClick(At(12, 0, 10));
    ASSERT_TRUE(playertest::WaitFor([&] { return transit->Seen(Pavo::PAVO_CMD_START_PB_BY_TIME_EX) == 3; }));
    EXPECT_EQ(2, transit->ReverseStarts());
    EXPECT_EQ(0, transit->Seen(Pavo::PAVO_CMD_SEEK_PLAYBACK));
    // Forward again.
    m->OnBackBtnClicked();
    ASSERT_TRUE(playertest::WaitFor([&] { return transit->Seen(Pavo::PAVO_CMD_START_PB_BY_TIME_EX) == 4; }));
    EXPECT_EQ(2, transit->ReverseStarts());
    EXPECT_FALSE(Wnd().bReverse);
}

} // namespace
