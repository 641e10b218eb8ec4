// Playback of a tolva-sim centre recording (the noon file of a record day).
// BM_PlaybackFirstFrame_Ours: the time playback module filled with the
// camera's record list, from the double click on its row at 12:30 to the
// first picture drawn into its window. The peers make the same request to the
// platform through the playback component up to the URL it hands out, then
// libavformat opens that URL (over TCP, as ours) to libavcodec's first
// decoded picture: BM_PlaybackFirstFrame_LavfNoProbe without probing the
// stream (the decoder opens on the first video packet), as first_frame's
// BM_FirstFrame_LavfNoProbe, the fair peer; BM_PlaybackFirstFrame_Lavf after
// libavformat's default probe of the stream. The platform's own stream is
// let go in between, untimed. All in milliseconds after one untimed run; a
// peer's counter ours_to_peer is the median of ours over its time, and
// packets_to_first_picture how many packets it read before a picture came
// out.
// BM_ApplyResult/36: the longest block of the event loop while a result of
// 36 record lists (a day of 240 files each) is applied to the module.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/common/LavfFirstPicture.h"
#include "bench/common/SimConsole.h"
#include "components/OprLog/COprLogHandle.h"
#include "components/Playback/Playback.h"
#include "components/Render/PlayerAX.h"
#include "components/Render/Render.h"
#include "player/CLumoPlayer.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/playback/QTimePlayBackCtrl.h"
#include "ui/query/QQueryRecordCtrl.h"

namespace {
// The module's query panel, by its form name.
Wyn::QQueryRecordCtrl* QueryPanelOf(const Wyn::QTimePlayBackCtrl& ctrl)
{
    return ctrl.findChild<Wyn::QQueryRecordCtrl*>(QStringLiteral("m_pQueryRecordCtrl"));
}


using Clock = std::chrono::steady_clock;
const char* const kCamera = "1000001$1$0$1";

benchsim::LoggedIn* g_console = nullptr;
// Every time of ours in this run, in seconds, for the peers' ratios.
std::vector<double> g_ours;

double OursMedian()
{
    std::vector<double> t = g_ours;
    if (t.empty())
        return 0;
    std::nth_element(t.begin(), t.begin() + long(t.size() / 2), t.end());
    return t[t.size() / 2];
}

// 08:00 of the 3rd of last month: a day the simulator's cameras record.
int64_t RecordDay(int hour, int minute = 0)
{
    const QDate d = QDate::currentDate().addMonths(-1);
    return QDateTime(QDate(d.year(), d.month(), 3), QTime(hour, minute)).toSecsSinceEpoch();
}

std::shared_ptr<const Wyn::QueryRecFileSet_t> DaySet(int lists, int filesPerList)
{
    auto set = std::make_shared<Wyn::QueryRecFileSet_t>();
    set->nBeginTime = RecordDay(0);
    set->nEndTime = RecordDay(0) + 86400;
    for (int l = 0; l < lists; ++l) {
        Wyn::RecordFileList list;
        qstrncpy(list.szChannelId, kCamera, sizeof list.szChannelId);
        list.nResult = 0;
        list.nIndex = l;
        const int64_t step = 86400 / filesPerList;
        for (int k = 0; k < filesPerList; ++k) {
            Wyn::RecordFileItem item;
            item.byCode = 3;
            item.nValue2 = k % 3 ? 6 : 2;
            item.nBeginTime = uint32_t(set->nBeginTime + k * step);
            item.nEndTime = uint32_t(set->nBeginTime + k * step + step - 10);
            list.items.push_back(item);
        }
        list.nCount = int32_t(list.items.size());
        set->lists.push_back(list);
    }
    set->nListCount = lists;
    return set;
}

struct FirstDraw {
    QEventLoop* loop = nullptr;
    Wyn::Render* render = nullptr;
    bool drawn = false;
    Clock::time_point at;
    static void On(long port, QPainter*, void* user)
    {
        auto* self = static_cast<FirstDraw*>(user);
        Wyn::PlayerAX* player = self->render->GetPortPlayer(int(port));
        if (self->drawn || !player || player->Player()->stats().framesDrawn == 0)
            return;
        self->drawn = true;
        self->at = Clock::now();
        self->loop->quit();
    }
};

// The module as the hub builds it, with the console's playback and render components.
struct Module {
    Wyn::Render render;
    Wyn::Playback playback;
    Wyn::COprLogHandle oprLog;
    std::unique_ptr<Wyn::QTimePlayBackCtrl> ctrl;
    Module()
    {
        render.StartRender();
        playback.Init(g_console->entity, nullptr, 0);
        playback.SetRenderComponent(&render);
        oprLog.Init(g_console->entity);
        ctrl.reset(new Wyn::QTimePlayBackCtrl);
        Wyn::TimePlaybackComponents c;
        c.entity = g_console->entity;
        c.playback = &playback;
        c.render = &render;
        c.deviceInfo = g_console->device.get();
        c.oprLog = &oprLog;
        ctrl->SetComponents(c);
        ctrl->InitCtrl();
        ctrl->resize(1200, 700);
        ctrl->show();
        QCoreApplication::processEvents();
    }
    ~Module()
    {
        ctrl.reset();
        playback.DetachComponent();
        oprLog.DetachComponent();
        render.StopRender();
    }
    void Fill(int lists, int files)
    {
        QueryPanelOf(*ctrl)->SetQueryStartWnd(0);
        QueryPanelOf(*ctrl)->ReadQueryTime();
        ctrl->OnSearchBtnClicked(lists);
        ctrl->OnQueryInfoNotify(DaySet(lists, files));
    }
};

// The URL the platform hands out for the camera's playback from 12:30, with the moment it was there.
std::string RequestUrl(Wyn::Playback& playback, Wyn::Render& render, Clock::time_point* found)
{
    auto* transit = dynamic_cast<Pavo::TransitModule*>(
        static_cast<Pavo::PavoEntityImpl*>(g_console->entity)->GetServerModule(Pavo::PAVO_MDL_TRANSIT));
    const int id = playback.GetStreamByTime(kCamera, 3, RecordDay(12, 30), RecordDay(14), 1, render.GetDataCallback(),
                                            render.GetDataUser(), nullptr);
    std::string url;
    const Clock::time_point until = Clock::now() + std::chrono::seconds(30);
    while (transit && id >= 0 && url.empty() && Clock::now() < until) {
        const int session = playback.GetSessionId(id);
        qbx::DRef<Pavo::PlaybackSession> s;
        if (session > 0)
            s = transit->FindPlaybackSession(session);
        if (s.get() && !s->m_url.empty())
            url = s->m_url + "?token=" + std::to_string(s->m_token);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    *found = Clock::now();
    if (id >= 0)
        playback.CloseStream(id);
    while (transit && (transit->PlaybackSessionCount() > 0 || transit->RtspModuleCount() > 0) && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return url;
}

bool Ready(benchmark::State& state)
{
    if (g_console)
        return true;
    state.SkipWithError("tolva-sim did not start or the login failed");
    return false;
}

// One play of the row from 12:30 to the first drawn picture; false when none came.
bool PlayOnce(Module& m, Clock::time_point* start, Clock::time_point* drawn)
{
    QEventLoop loop;
    FirstDraw first;
    first.loop = &loop;
    first.render = &m.render;
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    *start = Clock::now();
    m.ctrl->OnDbClickedProgressBar(0, RecordDay(12, 30));
    Wyn::BaseWndInfo info;
    m.ctrl->GetWndInfo(0, &info);
    if (info.nPort > 0)
        m.render.SetPortDrawCallback(info.nPort, &FirstDraw::On, &first);
    loop.exec();
    *drawn = first.at;
    m.ctrl->StopWnd(0);
    return first.drawn;
}

void BM_PlaybackFirstFrame_Ours(benchmark::State& state)
{
    if (!Ready(state))
        return;
    Module m;
    m.Fill(1, 3);
    Clock::time_point start, drawn;
    PlayOnce(m, &start, &drawn); // starts the simulator's media
    for (auto _ : state) {
        if (!PlayOnce(m, &start, &drawn)) {
            state.SkipWithError("no picture drawn within 30 s");
            break;
        }
        const double seconds = std::chrono::duration<double>(drawn - start).count();
        g_ours.push_back(seconds);
        state.SetIterationTime(seconds);
    }
}

// One peer: libavformat opening the platform's URL as open says.
void PeerFirstFrame(benchmark::State& state, benchlavf::Open open)
{
    if (!Ready(state))
        return;
    Module m;
    Clock::time_point found;
    const std::string warm = RequestUrl(m.playback, m.render, &found);
    if (!warm.empty())
        benchlavf::FirstPicture(warm, nullptr, open);
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const std::string url = RequestUrl(m.playback, m.render, &found);
        if (url.empty()) {
            state.SkipWithError("the simulator handed out no URL");
            break;
        }
        const Clock::time_point opened = Clock::now();
        int packets = 0;
        const bool decoded = benchlavf::FirstPicture(url, &packets, open);
        const Clock::time_point end = Clock::now();
        if (!decoded) {
            state.SkipWithError("libavformat decoded no picture");
            break;
        }
        const double seconds = std::chrono::duration<double>((found - start) + (end - opened)).count();
        total += seconds;
        state.SetIterationTime(seconds);
        state.counters["packets_to_first_picture"] = packets;
    }
    if (total > 0 && state.iterations() > 0)
        state.counters["ours_to_peer"] = OursMedian() / (total / double(state.iterations()));
}

void BM_PlaybackFirstFrame_LavfNoProbe(benchmark::State& state)
{
    PeerFirstFrame(state, benchlavf::Open::NoProbe);
}

void BM_PlaybackFirstFrame_Lavf(benchmark::State& state)
{
    PeerFirstFrame(state, benchlavf::Open::DefaultProbe);
}

// The longest time the event loop does not run while a result is applied:
// a 1 ms timer notes every gap between its ticks.
void BM_ApplyResult(benchmark::State& state)
{
    const int lists = int(state.range(0));
    Wyn::QTimePlayBackCtrl ctrl;
    ctrl.InitCtrl();
    ctrl.resize(1200, 700);
    ctrl.show();
    QCoreApplication::processEvents();
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer since;
        since.start();
        qint64 gap = 0;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] { gap = qMax(gap, since.restart()); });
        tick.start();
        QTimer::singleShot(5, [&] {
            QueryPanelOf(ctrl)->SetQueryStartWnd(0);
            QueryPanelOf(ctrl)->ReadQueryTime();
            ctrl.OnSearchBtnClicked(lists);
            ctrl.OnQueryInfoNotify(DaySet(lists, 240));
        });
        QEventLoop loop;
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
        loop.exec();
        longest = qMax(longest, double(gap));
        state.SetIterationTime(double(gap) / 1000.0);
    }
    state.counters["longest_block_ms"] = longest;
}

} // namespace

BENCHMARK(BM_PlaybackFirstFrame_Ours)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaybackFirstFrame_LavfNoProbe)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaybackFirstFrame_Lavf)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyResult)->Arg(36)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    QApplication app(argc, argv);
    avformat_network_init();
    benchsim::RunLoggedIn(&argc, argv, g_console);
    avformat_network_deinit();
    return 0;
}
