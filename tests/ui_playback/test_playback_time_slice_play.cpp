// A time slice played on real streams: one channel's recording over four
// windows, each window playing its own slice and stopping once its play time
// passes the slice's end, while the recording itself would go on; the
// windows of an analyser's channel draw its overlay.
#include <QCheckBox>
#include <QTimeEdit>
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "FileTransit.h"
#include "PlayerTestKit.h"
#include "TestApp.h"
#include "components/IvsDraw/CIvsDraw.h"
#include "components/OprLog/COprLogHandle.h"
#include "components/Playback/Playback.h"
#include "FrameClock.h"
#include "components/Render/PlayerAX.h"
#include "components/Render/Render.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/fakes/TestLog.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/playback/QTimePlayBackCtrl.h"
#include "tests/ui_playback/TimePlaybackParts.h"
#include "ui/query/QQueryRecordCtrl.h"

using namespace Wyn;
using playbacktest::At;
using playbacktest::FrameClockRender;

namespace {

const char* const kChannel = "1000001$1$0$1";

// Every right; the channel's device is an analyser (type 405).
class AllowAll : public DeviceInfoFake {
public:
    bool IsRight(const char*, int, int) override { return true; }
    bool IsExist(const char*, int) override { return true; }
    int GetDevIdOfChnl(const std::string&, std::string* devId) override
    {
        *devId = "1000001";
        return 0;
    }
    int GetDeviceInfo(const char*, DeviceInfo* out) override
    {
        out->nType = 405;
        return 0;
    }
};

// n lists of the channel's one recording [begin, end].
std::shared_ptr<QueryRecFileSet_t> Result(int n, int64_t begin, int64_t end)
{
    auto set = std::make_shared<QueryRecFileSet_t>();
    set->nBeginTime = begin;
    set->nEndTime = end;
    for (int i = 0; i < n; ++i) {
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
    }
    set->nListCount = n;
    return set;
}

} // namespace

TEST(TimeSlicePlay, EachWindowStopsPastTheEndOfItsSlice)
{
    // The recording of 12:00:00-12:00:24 plays for 24 s; four slices of 6 s each.
    const int64_t begin = At(12), end = At(12, 0, 24);
    const std::string ts = comptest::MakeTs("slice_blue", "blue", "blue", 24.0);
    ASSERT_FALSE(ts.empty());
    comptest::FileTransit::SetSource(kChannel, {ts, 24.0, begin, end});
    Pavo::IPavoEntity* entity = comptest::NewTestEntity();
    ASSERT_NE(entity, nullptr);
    FrameClockRender render;
    ASSERT_EQ(render.StartRender(), 0);
    Playback playback;
    ASSERT_EQ(playback.Init(entity, nullptr, 0), 0);
    playback.SetRenderComponent(&render);
    AllowAll devices;
    COprLogHandle oprLog;
    CIvsDraw ivs;
    // A log file of its own: the shared one is rotated under the same name by
    // other test processes, which would move the mark's offset.
    const testkit::OwnLogFolder logFolder("ui_playback_time_slice");
    testkit::LogMark mark;
    {
        QTimePlayBackCtrl m;
        TimePlaybackComponents c;
        c.entity = entity;
        c.playback = &playback;
        c.render = &render;
        c.deviceInfo = &devices;
        c.oprLog = &oprLog;
        c.ivsDraw = &ivs;
        m.SetComponents(c);
        m.InitCtrl();
        m.resize(1200, 700);
        m.show();

        timeplayback::QueryPanelOf(m)->TimeSliceBox()->click();
        timeplayback::QueryPanelOf(m)->BeginEdit()->setTime(QTime(12, 0, 0));
        timeplayback::QueryPanelOf(m)->EndEdit()->setTime(QTime(12, 0, 24));
        timeplayback::QueryPanelOf(m)->DoSearch();
        ASSERT_TRUE(timeplayback::QueryPanelOf(m)->IsTimeSliceMode());
        timeplayback::QueryPanelOf(m)->SetQueryStartWnd(0);
        timeplayback::QueryPanelOf(m)->ReadQueryTime();
        m.OnSearchBtnClicked(4);
        m.OnQueryInfoNotify(Result(4, begin, end));

        // Each window starts at its slice's beginning.
        BaseWndInfo info;
        for (int w = 0; w < 4; ++w) {
            ASSERT_EQ(0, m.GetWndInfo(w, &info));
            EXPECT_EQ(PLAY_PLAYING, info.nPlayState) << w;
            EXPECT_EQ(begin + 6 * w, info.nStreamStart) << w;
            EXPECT_EQ(begin + 6 * (w + 1), timeplayback::RecordsOf(m)->SliceEnd(w)) << w;
            // The module gave its grid the overlay: the analyser's windows are bound to it.
            EXPECT_NE(nullptr, ivs.GetPortContext(info.nPort)) << w;
        }
        // Every window stops once it has played its 6 s, with the log line of a slice's
        // end; window 0's stream alone would have gone on to 12:00:24.
        ASSERT_TRUE(playertest::WaitFor(
            [&] {
                for (int w = 0; w < 3; ++w)
                    if (m.GetWndInfo(w, &info) != 0 || info.nPlayState != PLAY_IDLE)
                        return false;
                return true;
            },
            30000));
        const QByteArray log = mark.Since();
        for (int w : {0, 1, 2}) {
            const QByteArray line = QByteArray("CloseVideo:WndID=") + QByteArray::number(w);
            EXPECT_TRUE(log.contains(line)) << line.constData();
        }
        m.UnInitModule();
    }
    playback.DetachComponent();
    render.StopRender();
    comptest::ReleaseTestEntity(entity);
    comptest::FileTransit::ClearSources();
}

TEST(TimeSlicePlay, ANormalSearchAfterASliceSearchPlaysPastTheOldSliceEnd)
{
    const int64_t begin = At(12), end = At(12, 0, 24);
    const std::string ts = comptest::MakeTs("slice_then_whole", "blue", "blue", 24.0);
    ASSERT_FALSE(ts.empty());
    comptest::FileTransit::SetSource(kChannel, {ts, 24.0, begin, end});
    Pavo::IPavoEntity* entity = comptest::NewTestEntity();
    ASSERT_NE(entity, nullptr);
    FrameClockRender render;
    ASSERT_EQ(render.StartRender(), 0);
    Playback playback;
    ASSERT_EQ(playback.Init(entity, nullptr, 0), 0);
    playback.SetRenderComponent(&render);
    AllowAll devices;
    COprLogHandle oprLog;
    {
        QTimePlayBackCtrl m;
        TimePlaybackComponents c;
        c.entity = entity;
        c.playback = &playback;
        c.render = &render;
        c.deviceInfo = &devices;
        c.oprLog = &oprLog;
        m.SetComponents(c);
        m.InitCtrl();
        m.resize(1200, 700);
        m.show();
        QQueryRecordCtrl* panel = timeplayback::QueryPanelOf(m);

        // Four slices of 6 s: window 0's ends at 12:00:06.
        panel->TimeSliceBox()->click();
        panel->BeginEdit()->setTime(QTime(12, 0, 0));
        panel->EndEdit()->setTime(QTime(12, 0, 24));
        panel->DoSearch();
        ASSERT_TRUE(panel->IsTimeSliceMode());
        panel->SetQueryStartWnd(0);
        panel->ReadQueryTime();
        m.OnSearchBtnClicked(4);
        m.OnQueryInfoNotify(Result(4, begin, end));
        ASSERT_EQ(begin + 6, timeplayback::RecordsOf(m)->SliceEnd(0));

        // Then the whole recording in window 0, played from its start.
        panel->TimeSliceBox()->click();
        panel->DoSearch();
        ASSERT_FALSE(panel->IsTimeSliceMode());
        panel->SetQueryStartWnd(0);
        panel->ReadQueryTime();
        m.OnSearchBtnClicked(1);
        m.OnQueryInfoNotify(Result(1, begin, end));
        m.OnDbClickedProgressBar(0, begin);
        BaseWndInfo info;
        ASSERT_EQ(0, m.GetWndInfo(0, &info));
        ASSERT_EQ(PLAY_PLAYING, info.nPlayState);
        EXPECT_EQ(0, timeplayback::RecordsOf(m)->SliceEnd(0)) << "the old slices are forgotten";

        // It plays on past 12:00:06 as far as 12:00:10.
        ASSERT_TRUE(playertest::WaitFor(
            [&] {
                m.GetWndInfo(0, &info);
                return info.nPlayState != PLAY_PLAYING || info.nLastPlayTime >= begin + 10;
            },
            30000));
        EXPECT_EQ(PLAY_PLAYING, info.nPlayState);
        EXPECT_GE(info.nLastPlayTime, begin + 10);
        m.UnInitModule();
    }
    playback.DetachComponent();
    render.StopRender();
    comptest::ReleaseTestEntity(entity);
    comptest::FileTransit::ClearSources();
}
