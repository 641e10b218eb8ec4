// A playing window whose stream is lost: the window stops at once, says so,
// and opens the stream again from where it was on the waits of 1, 2, 4 and
// 8 s, then every 30 s, until it plays; the operator's stop ends the waiting.
// A window playing a device's own recording stops when the device goes offline.
#include <gtest/gtest.h>

#include <ctime>
#include <map>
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
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/playback/QTimePlayBackCtrl.h"
#include "tests/ui_playback/TimePlaybackParts.h"
#include "ui/query/QQueryRecordCtrl.h"

using namespace Wyn;
using playbacktest::At;
using playbacktest::FrameClockRender;

namespace {

const char* const kChannel = "1000001$1$0$1";
const char* const kLost = "video disconnected, reconnecting...";

class AllowAll : public DeviceInfoFake {
public:
    bool IsRight(const char*, int, int) override { return true; }
    bool IsExist(const char*, int) override { return true; }
};

// What the media side reports when a session's connection is gone.
void LoseSession(int session)
{
    qbx::DRef<Pavo::PavoMessage> m = Pavo::PavoMessage::Create(Pavo::PAVO_CMD_VIDEO_RTSP_DISCONNECT);
    auto* n = dynamic_cast<Pavo::SessionNotfiyMsg*>(m->GetInnerMsg());
    ASSERT_NE(n, nullptr);
    n->nSessionId = session;
    n->nSessionKind = 2; // a playback session
    m->SendTo(nullptr, comptest::FileTransit::Current()->GetEntity()->GetCallbackModule(), true);
}

} // namespace

TEST(TimePlaybackLost, ALostStreamIsToldAndOpenedAgainOnTheBackOff)
{
    const int64_t begin = At(12), end = At(12, 0, 40);
    const std::string ts = comptest::MakeTs("lost_green", "green", "white", 40.0);
    ASSERT_FALSE(ts.empty());
    comptest::FileTransit::SetSource(kChannel, {ts, 40.0, begin, end});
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
        qint64 now = 0;
        timeplayback::PlayStateOf(m)->SetReconnectClock([&now] { return now; });

        timeplayback::QueryPanelOf(m)->SetQueryStartWnd(0);
        timeplayback::QueryPanelOf(m)->ReadQueryTime();
        m.OnSearchBtnClicked(1);
        auto set = std::make_shared<QueryRecFileSet_t>();
        set->nBeginTime = At(0);
        set->nEndTime = At(23, 59, 59);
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
        m.OnQueryInfoNotify(set);
        m.OnDbClickedProgressBar(0, At(12, 0, 5));

        BaseWndInfo info;
        auto wnd = [&] {
            m.GetWndInfo(0, &info);
            return info;
        };
        QSmartWndVideo* cell = timeplayback::GridOf(m)->SmartWnd()->Cell(0);
        comptest::FileTransit* transit = comptest::FileTransit::Current();
        ASSERT_NE(transit, nullptr);
        ASSERT_TRUE(playertest::WaitFor([&] { return wnd().nPlayState == PLAY_PLAYING; }));
        ASSERT_TRUE(playertest::WaitFor([&] { return render.GetPlayedTime(wnd().nPort) >= 2; }, 20000));

        const int starts = transit->Seen(Pavo::PAVO_CMD_START_PB_BY_TIME_EX);
        ASSERT_EQ(1, starts);
        // The stream is lost: stopped, told, waiting.
        LoseSession(playback.GetSessionId(wnd().nSessionId));
        ASSERT_TRUE(playertest::WaitFor([&] { return timeplayback::PlayStateOf(m)->IsReconnecting(0); }));
        EXPECT_EQ(PLAY_IDLE, wnd().nPlayState);
        EXPECT_EQ(QString::fromLatin1(kLost), cell->Text());
        EXPECT_TRUE(timeplayback::NoticeWndOf(m)->CurrentNotice() == QLatin1String("video disconnected") ||
                    timeplayback::NoticeWndOf(m)->Notices().contains(QStringLiteral("video disconnected")));

        // Refused attempts keep the window waiting, each after the wait of the back-off.
        const qint64 dues[] = {1000, 3000, 7000, 15000, 45000, 75000};
        for (int k = 0; k < 6; ++k) {
            comptest::FileTransit::RefuseNext(kChannel, 1);
            now = dues[k] - 1;
            timeplayback::PlayStateOf(m)->RunDueReconnects();
            QCoreApplication::processEvents();
            EXPECT_EQ(starts + k, transit->Seen(Pavo::PAVO_CMD_START_PB_BY_TIME_EX)) << "early, attempt " << k + 1;
            now = dues[k];
            timeplayback::PlayStateOf(m)->RunDueReconnects();
            EXPECT_EQ(k + 1, timeplayback::PlayStateOf(m)->ReconnectAttempts(0));
            ASSERT_TRUE(playertest::WaitFor([&] {
                return transit->Seen(Pavo::PAVO_CMD_START_PB_BY_TIME_EX) == starts + k + 1 &&
                       wnd().nPlayState == PLAY_IDLE && cell->Text() == kLost;
            })) << "attempt " << k + 1 << ": " << cell->Text().toStdString();
            EXPECT_TRUE(timeplayback::PlayStateOf(m)->IsReconnecting(0));
        }
        // The next attempt plays again, from where the stream was lost.
        now = 105000;
        timeplayback::PlayStateOf(m)->RunDueReconnects();
        ASSERT_TRUE(playertest::WaitFor([&] { return !timeplayback::PlayStateOf(m)->IsReconnecting(0) && wnd().nPlayState == PLAY_PLAYING; }));
        EXPECT_GE(wnd().nStreamStart, At(12, 0, 6));
        EXPECT_LT(wnd().nStreamStart, At(12, 0, 30));
        EXPECT_TRUE(cell->Text().isEmpty()) << cell->Text().toStdString();

        // Lost again and stopped by the operator: no attempt follows.
        LoseSession(playback.GetSessionId(wnd().nSessionId));
        ASSERT_TRUE(playertest::WaitFor([&] { return timeplayback::PlayStateOf(m)->IsReconnecting(0); }));
        EXPECT_EQ(0, timeplayback::PlayStateOf(m)->ReconnectAttempts(0)) << "a stream that played starts the back-off anew";
        timeplayback::GridOf(m)->SetFocusWnd(0);
        m.OnStopBtnClicked();
        EXPECT_FALSE(timeplayback::PlayStateOf(m)->IsReconnecting(0));
        const int seen = transit->Seen(Pavo::PAVO_CMD_START_PB_BY_TIME_EX);
        now += 600000;
        timeplayback::PlayStateOf(m)->RunDueReconnects();
        EXPECT_EQ(seen, transit->Seen(Pavo::PAVO_CMD_START_PB_BY_TIME_EX));
        EXPECT_EQ(PLAY_IDLE, wnd().nPlayState);

        // A loss of a session no window plays is nothing.
        LoseSession(987654);
        QCoreApplication::processEvents();
        EXPECT_FALSE(timeplayback::PlayStateOf(m)->IsReconnecting(0));
        m.UnInitModule();
    }
    playback.DetachComponent();
    render.StopRender();
    comptest::ReleaseTestEntity(entity);
    comptest::FileTransit::ClearSources();
}

namespace {

class StatusDevices : public AllowAll {
public:
    int GetDeviceStatus(const char* id, int* status) override
    {
        auto it = statuses.find(id ? id : "");
        if (it == statuses.end())
            return -1;
        *status = it->second;
        return 0;
    }
    std::map<std::string, int> statuses;
};

} // namespace

// A device going offline stops the windows that play its own recordings and
// says so in them; a window of another device plays on, and an online status,
// another node type or an unknown id change nothing.
TEST(TimePlaybackLost, ADeviceGoingOfflineStopsItsDeviceRecordWindows)
{
    const char* const channels[] = {"1000001$1$0$1", "1000002$1$0$1"};
    const int64_t begin = At(12), end = At(12, 0, 40);
    const std::string ts = comptest::MakeTs("offline_green", "green", "white", 40.0);
    ASSERT_FALSE(ts.empty());
    for (const char* c : channels)
        comptest::FileTransit::SetSource(c, {ts, 40.0, begin, end});
    Pavo::IPavoEntity* entity = comptest::NewTestEntity();
    ASSERT_NE(entity, nullptr);
    FrameClockRender render;
    ASSERT_EQ(render.StartRender(), 0);
    Playback playback;
    ASSERT_EQ(playback.Init(entity, nullptr, 0), 0);
    playback.SetRenderComponent(&render);
    StatusDevices devices;
    devices.statuses = {{"1000001", 1}, {"1000002", 1}};
    COprLogHandle oprLog;
    CIvsDraw ivs;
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

        timeplayback::QueryPanelOf(m)->SetQueryStartWnd(0);
        timeplayback::QueryPanelOf(m)->ReadQueryTime();
        m.OnSearchBtnClicked(2);
        auto set = std::make_shared<QueryRecFileSet_t>();
        set->nBeginTime = At(0);
        set->nEndTime = At(23, 59, 59);
        for (const char* channel : channels) {
            RecordFileList list;
            qstrncpy(list.szChannelId, channel, sizeof list.szChannelId);
            list.nResult = 0;
            RecordFileItem item;
            item.byCode = PLAYBACK_SOURCE_DEVICE; // the device's own recording
            item.nValue2 = 6;
            item.nBeginTime = uint32_t(begin);
            item.nEndTime = uint32_t(end);
            list.items.push_back(item);
            list.nCount = 1;
            set->lists.push_back(list);
        }
        set->nListCount = 2;
        m.OnQueryInfoNotify(set);
        auto wnd = [&](int w) {
            BaseWndInfo info;
            m.GetWndInfo(w, &info);
            return info;
        };
        ASSERT_EQ(PLAYBACK_SOURCE_DEVICE, wnd(0).nRecordSource);
        ASSERT_EQ(PLAYBACK_SOURCE_DEVICE, wnd(1).nRecordSource);
        m.OnDbClickedProgressBar(0, At(12, 0, 5));
        m.OnDbClickedProgressBar(1, At(12, 0, 5));
        ASSERT_TRUE(playertest::WaitFor([&] { return wnd(0).nPlayState == PLAY_PLAYING && wnd(1).nPlayState == PLAY_PLAYING; }));
        QSmartWndVideo* first = timeplayback::GridOf(m)->SmartWnd()->Cell(0);
        QSmartWndVideo* second = timeplayback::GridOf(m)->SmartWnd()->Cell(1);

        // Still online, another node type, an unknown device: nothing stops.
        EXPECT_EQ(-1, m.OnDevStatusChange("1000001", 1, 1));
        devices.statuses["1000001"] = 2;
        EXPECT_EQ(-1, m.OnDevStatusChange("1000001", 2, 2));
        EXPECT_EQ(-1, m.OnDevStatusChange("", 1, 2));
        EXPECT_EQ(PLAY_PLAYING, wnd(0).nPlayState);
        EXPECT_EQ(PLAY_PLAYING, wnd(1).nPlayState);

        // The first device is offline: its window stops and says so, the other plays on.
        EXPECT_EQ(0, m.OnDevStatusChange("1000001", 1, 2));
        EXPECT_EQ(PLAY_IDLE, wnd(0).nPlayState);
        EXPECT_EQ(QStringLiteral("Device is offline"), first->Text());
        EXPECT_EQ(PLAY_PLAYING, wnd(1).nPlayState);
        EXPECT_NE(QStringLiteral("Device is offline"), second->Text());

        // Status 0 counts as offline too.
        devices.statuses["1000002"] = 0;
        EXPECT_EQ(0, m.OnDevStatusChange("1000002", 1, 0));
        EXPECT_EQ(PLAY_IDLE, wnd(1).nPlayState);
        EXPECT_EQ(QStringLiteral("Device is offline"), second->Text());
        m.UnInitModule();
    }
    playback.DetachComponent();
    render.StopRender();
    comptest::ReleaseTestEntity(entity);
    comptest::FileTransit::ClearSources();
}
