// The download road against tolva-sim (loopback; its recording of 8 s is
// sent at its own byte rate). BM_Download_Ours: a by-time range of the
// whole recording through the download window, from the click to the
// manager's finished report; BM_Download_Lavf: libavformat copying the same
// playback URL (asked of the platform as ours does) into an MPEG-TS file,
// to its last packet. Both report bytes per second.
// BM_MgrTick/N: the manager's refresh tick with N running rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardItemModel>

#include <chrono>
#include <string>
#include <thread>

extern "C" {
#include <libavformat/avformat.h>
}

#include "bench/common/SimConsole.h"
#include "components/Download/CDownloadOperator.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Playback/Playback.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QDownloadListener.h"
#include "ui/playbackdlg/IDownloadOwner.h"
#include "ui/playbackdlg/QDownLoadMgrDlg.h"
#include "ui/playbackdlg/QDownloadByDlg.h"
#include "ui/playbackdlg/QDownloadByTimeWnd.h"

namespace {

using Clock = std::chrono::steady_clock;
const char* const kCamera = "1000001$1$0$1";

benchsim::LoggedIn* g_console = nullptr;

bool Ready(benchmark::State& state)
{
    if (g_console)
        return true;
    state.SkipWithError("tolva-sim did not start or the login failed");
    return false;
}

int64_t Eight()
{
    struct tm t = {};
    t.tm_year = 2024 - 1900;
    t.tm_mday = 5;
    t.tm_hour = 8;
    t.tm_isdst = -1;
    return int64_t(mktime(&t));
}

bool WaitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

class Owner : public QWidget, public Wyn::IDownloadOwner {
public:
    Owner()
    {
        dlg = new Wyn::QDownloadByDlg(this);
        mgr = new Wyn::QDownLoadMgrDlg(this);
    }
    QString GetDownloadPath() override { return folder; }
    Wyn::IDownloadListener* GetDownloadListener() override { return listener; }
    Wyn::QDownLoadMgrDlg* GetDownLoadMgrDlg() override { return mgr; }
    Wyn::QDownloadByDlg* GetDownloadByDlg() override { return dlg; }
    void ShowNotifyDlg(const QString& text) override { notices.append(text); }
    QString GetPlaybackErrorText(int code) override { return QString::number(code); }
    QString folder = QDir::tempPath() + "/tolva-download-road/";
    Wyn::IDownloadListener* listener = nullptr;
    Wyn::QDownloadByDlg* dlg;
    Wyn::QDownLoadMgrDlg* mgr;
    QStringList notices;
};

struct NoOprLog : Wyn::IOprLogHandleComponent {
    int Init(Pavo::IPavoEntity*) override { return 0; }
    void DetachComponent() override {}
    int AddListen(Wyn::IOprLogHandleListener*) override { return 0; }
    int DeleteListen(Wyn::IOprLogHandleListener*) override { return 0; }
    int UploadOprLog(int, int64_t, const char*, const char*, int) override { return 1; }
    int UploadLog(int, int64_t, const char*, const char*, int) override { return 0; }
};

void BM_Download_Ours(benchmark::State& state)
{
    if (!Ready(state))
        return;
    Wyn::Playback playback;
    Wyn::CDownloadOperator download;
    playback.Init(g_console->entity, nullptr, 0);
    download.InitDownload(&playback);
    Wyn::QDownloadListener::RegisterMetaTypes();
    Wyn::QDownloadListener bridge;
    download.AddListen(&bridge, 0);
    Owner owner;
    owner.listener = &bridge;
    NoOprLog oprlog;
    QObject::connect(&bridge, &Wyn::QDownloadListener::sgnFileDownloadFinish, owner.mgr,
                     &Wyn::QDownLoadMgrDlg::OnFileDownloadFinish, Qt::QueuedConnection);
    owner.mgr->SetComponents(&download, g_console->device.get(), nullptr);
    owner.dlg->SetComponents(&download, g_console->device.get(), &oprlog);
    const int64_t begin = Eight(), end = begin + 8;
    Wyn::BaseWndInfo info;
    info.strChannelId = kCamera;
    info.nRecordSource = 3;
    info.nRecordQueryId = 1;
    Pavo::RecordFileInfo e;
    e.byCode = 3;
    e.nBeginTime = uint32_t(begin - 3600);
    e.nEndTime = uint32_t(begin + 3600);
    e.nFileLength = 7200 * 256;
    info.mapRecordFiles[e.nBeginTime] =
        qbx::DRef<Wyn::RecordfileInfo>::adopt(new Wyn::RecordfileInfo(kCamera, e.nBeginTime, 0, &e));
    owner.dlg->SetWndInfo(&info);
    owner.dlg->SetTimeBounds(begin - 86400, begin + 86400);
    Wyn::QDownloadByTimeWnd* w = owner.dlg->TimeWnd();
    w->OnDiskSpaceChangedNotify(uint64_t(1) << 40);
    int64_t bytes = 0;
    for (auto _ : state) {
        QDir(owner.folder).removeRecursively();
        QDir().mkpath(owner.folder);
        w->startDateTime[0]->setDateTime(QDateTime::fromSecsSinceEpoch(begin));
        w->endDateTime[0]->setDateTime(QDateTime::fromSecsSinceEpoch(end));
        w->tmChkBox[0]->setChecked(true);
        const Clock::time_point start = Clock::now();
        w->downloadBtn->click();
        if (w->Row(0).nDownloadId < 0 ||
            !WaitUntil([&] { return w->tmChkBox[0]->text() == "Finish Downloading"; }, 60000)) {
            state.SkipWithError("the download did not finish within 60 s");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        const QStringList files = QDir(owner.folder).entryList(QDir::Files);
        bytes += files.isEmpty() ? 0 : QFileInfo(owner.folder + files[0]).size();
        w->tmChkBox[0]->setChecked(false);
        w->OnDownloadedRemoved(w->Row(0).nDownloadId);
    }
    state.SetBytesProcessed(bytes);
    download.DeleteListen(&bridge);
    download.StopComponent();
    playback.DetachComponent();
}

// The URL the platform hands out for the recording, token included.
std::string PlaybackUrl(Wyn::Playback& playback)
{
    auto* transit = dynamic_cast<Pavo::TransitModule*>(
        static_cast<Pavo::PavoEntityImpl*>(g_console->entity)->GetServerModule(Pavo::PAVO_MDL_TRANSIT));
    const int64_t begin = Eight();
    const int id = playback.GetStreamByTime(
        kCamera, 3, begin, begin + 8, 1,
        [](int32_t, int32_t, const char*, int32_t, const unsigned char*, int32_t, void*) {}, nullptr, nullptr);
    std::string url;
    for (const Clock::time_point until = Clock::now() + std::chrono::seconds(30);
         id >= 0 && transit && url.empty() && Clock::now() < until;) {
        qbx::DRef<Pavo::PlaybackSession> s = transit->FindPlaybackSession(playback.GetSessionId(id));
        if (s.get() && !s->m_url.empty())
            url = s->m_url + "?token=" + std::to_string(s->m_token);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (id >= 0)
        playback.CloseStream(id);
    return url;
}

// Copies the stream's packets into an MPEG-TS file until the stream ends
// (the server goes quiet at the recording's end); lastWrite is when the last
// packet was written.
int64_t CopyLavf(const std::string& url, const std::string& path, Clock::time_point* lastWrite)
{
    AVFormatContext* in = nullptr;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    av_dict_set(&options, "timeout", "2000000", 0);
    int64_t size = -1;
    if (avformat_open_input(&in, url.c_str(), nullptr, &options) == 0 && avformat_find_stream_info(in, nullptr) >= 0) {
        AVFormatContext* out = nullptr;
        avformat_alloc_output_context2(&out, nullptr, "mpegts", path.c_str());
        for (unsigned i = 0; out && i < in->nb_streams; ++i) {
            AVStream* s = avformat_new_stream(out, nullptr);
            avcodec_parameters_copy(s->codecpar, in->streams[i]->codecpar);
            s->time_base = in->streams[i]->time_base;
        }
        if (out && avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 &&
            avformat_write_header(out, nullptr) >= 0) {
            AVPacket* packet = av_packet_alloc();
            while (av_read_frame(in, packet) >= 0) {
                av_packet_rescale_ts(packet, in->streams[packet->stream_index]->time_base,
                                     out->streams[packet->stream_index]->time_base);
                av_interleaved_write_frame(out, packet);
                *lastWrite = Clock::now();
            }
            av_packet_free(&packet);
            av_write_trailer(out);
            size = avio_size(out->pb);
            avio_closep(&out->pb);
        }
        avformat_free_context(out);
    }
    av_dict_free(&options);
    avformat_close_input(&in);
    return size;
}

void BM_Download_Lavf(benchmark::State& state)
{
    if (!Ready(state))
        return;
    Wyn::Playback playback;
    playback.Init(g_console->entity, nullptr, 0);
    const std::string path = QDir::tempPath().toStdString() + "/tolva-download-road-lavf.ts";
    int64_t bytes = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const std::string url = PlaybackUrl(playback);
        Clock::time_point last = start;
        const int64_t size = url.empty() ? -1 : CopyLavf(url, path, &last);
        if (size <= 0) {
            state.SkipWithError("libavformat copied nothing");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(last - start).count());
        bytes += size;
    }
    state.SetBytesProcessed(bytes);
    remove(path.c_str());
    playback.DetachComponent();
}

// Running rows only need their channel and device known; the engine is not asked.
class TableOnly : public Wyn::IDownloadComponent {
public:
    int InitDownload(Wyn::IPlaybackComponent*) override { return 0; }
    void StopComponent() override {}
    int DownloadDeviceStreamByTime(const char*, int64_t, int64_t, const char*, uint64_t, int, Wyn::IDownloadListener*,
                                   int, int, const char*, const char*, int) override
    {
        return -1;
    }
    int DownloadCenterStreamByTime(const char*, int64_t, int64_t, const char*, uint64_t, int, Wyn::IDownloadListener*,
                                   int, int, const char*, const char*, int) override
    {
        return -1;
    }
    int DownloadDeviceStreamByFile(const char*, const Pavo::PlaybackQueryParam&, const char*, uint32_t, uint32_t, int,
                                   Wyn::IDownloadListener*, int, const char*, const char*, int) override
    {
        return -1;
    }
    int DownloadCenterStreamByFile(const char*, const Pavo::PlaybackQueryParam&, const char*, uint32_t, uint32_t, int,
                                   Wyn::IDownloadListener*, int, const char*, const char*, int) override
    {
        return -1;
    }
    int StopDownload(int, int) override { return 0; }
    int PauseDownload(int) override { return 0; }
    int ContinueDownload(int) override { return 0; }
    int StopAllDownloads() override { return 0; }
    int AddListen(Wyn::IDownloadListener*, int) override { return 0; }
    int DeleteListen(Wyn::IDownloadListener*) override { return 0; }
    Wyn::DownloadTaskTable& GetTaskTable() override { return tasks; }
    Wyn::DownloadTaskTable& GetFinishedTable() override { return finished; }
    qbx::DMutex& GetTaskLock() override { return lock; }
    int GetSeriesId(int) override { return -2; }
    int SetRecMaxSize(int) override { return 0; }
    Wyn::DownloadTaskTable tasks, finished;
    qbx::DMutex lock;
};

void BM_MgrTick(benchmark::State& state)
{
    if (!Ready(state))
        return;
    TableOnly download;
    Owner owner;
    owner.mgr->SetComponents(&download, g_console->device.get(), nullptr);
    owner.mgr->show();
    for (int i = 0; i < state.range(0); ++i) {
        auto t = qbx::DRef<Wyn::PlayBackCtrl_DownLoad_Info>::adopt(new Wyn::PlayBackCtrl_DownLoad_Info);
        t->strChannelId = kCamera;
        t->nDownloadId = i;
        t->nTotalSize = 4096;
        t->nState = Wyn::DOWNLOAD_RUNNING;
        download.tasks[i] = t;
    }
    owner.mgr->ReloadDownloadList();
    int tick = 0;
    for (auto _ : state) {
        // Every row's figures move between ticks, as they do while downloading.
        for (auto& entry : download.tasks) {
            entry.second->nDownloadedSize = uint64_t(tick % 4096);
            entry.second->nProgress = int(entry.second->nDownloadedSize * 100 / 4096);
        }
        ++tick;
        owner.mgr->OnTimeout();
    }
    state.counters["rows"] = double(owner.mgr->DownloadingModel()->rowCount());
}

} // namespace

BENCHMARK(BM_Download_Ours)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Download_Lavf)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MgrTick)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    QApplication app(argc, argv);
    avformat_network_init();
    benchsim::RunLoggedIn(&argc, argv, g_console);
    avformat_network_deinit();
    return 0;
}
