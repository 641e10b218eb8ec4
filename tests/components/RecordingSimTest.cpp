// Recordings of tolva-sim through the real transit module: its media side
// serves an ffmpeg-made file (8 s, left half red, right half blue, 25 fps).
// A playback by time is drawn into an offscreen port, paused, resumed, sped
// up, seeks and ends; downloads by time and by file give files with the
// source's frames in ffprobe, which a file port plays and seeks by fraction.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

// Before any Qt header: the fixture has a member named like a Qt keyword.
#include "MediaSimFixture.h"
#include "FileTransit.h"
#include "MediaFixture.h"
#include "PlayerTestKit.h"
#include "components/Download/CDownloadOperator.h"
#include "components/Playback/Playback.h"
#include "components/Render/PlayerAX.h"
#include "components/Render/Render.h"
#include "player/CLumoPlayer.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/IPavoPlayback.h"
#include "sdk/Src/PavoFuncModules.h"

using namespace cmstest;
using namespace playertest;

namespace {

const int64_t T0 = 1798446600; // 2026-12-28 08:30:00 UTC
const int kSeconds = 8;        // length of the simulator's recording
const char* const kCamera = "1000001$1$0$1";

class Window : public Wyn::IPlaybackListener {
public:
    int OnStreamRunState(int result, int cmd, uint32_t id, uint32_t, Wyn::IPlaybackListener*) override
    {
        std::lock_guard<std::mutex> g(lock);
        states.push_back({result, cmd, int(id)});
        return 0;
    }
    int OnCenterNextFilePlay(uint32_t id, uint32_t session, uint64_t begin, Wyn::IPlaybackListener*) override
    {
        std::lock_guard<std::mutex> g(lock);
        next.push_back({int(id), int(session), int64_t(begin)});
        return 0;
    }
    int OnRecordTagNotify(int, int, int, const char*, const char*, int, Wyn::IPlaybackListener*) override { return 0; }
    int OnGeneralJsonNotify(int, int, Wyn::IPlaybackListener*) override { return 0; }
    int OnLastPlaybackOver(uint32_t id, uint32_t, int, Wyn::IPlaybackListener*) override
    {
        std::lock_guard<std::mutex> g(lock);
        over.push_back(int(id));
        return 0;
    }
    bool HasState(int cmd, int id, int* result = nullptr)
    {
        std::lock_guard<std::mutex> g(lock);
        for (auto& s : states)
            if (s[1] == cmd && s[2] == id) {
                if (result)
                    *result = s[0];
                return true;
            }
        return false;
    }
    bool Over(int id)
    {
        std::lock_guard<std::mutex> g(lock);
        return std::find(over.begin(), over.end(), id) != over.end();
    }
    std::mutex lock;
    size_t Nexts()
    {
        std::lock_guard<std::mutex> g(lock);
        return next.size();
    }
    struct Next {
        int id, session;
        int64_t begin;
    };
    std::vector<std::vector<int>> states;
    std::vector<int> over;
    std::vector<Next> next;
};

class Downloads : public Wyn::IDownloadListener {
public:
    int OnDownloadResult(int result, int, long id, Wyn::IDownloadListener*) override
    {
        std::lock_guard<std::mutex> l(lock);
        results.push_back({int(id), result});
        return 0;
    }
    int OnDownloadProgressResult(int progress, uint64_t, long id, Wyn::IDownloadListener*, int) override
    {
        std::lock_guard<std::mutex> l(lock);
        progresses.push_back({int(id), progress});
        return 0;
    }
    int OnCancelDownload(int, uint64_t, long, Wyn::IDownloadListener*) override { return 0; }
    int OnReDownLoadResult(int, int, Wyn::IDownloadListener*) override { return 0; }
    int OnFileDownloadFinish(int result, std::string path, uint64_t length, int64_t, int64_t, long id,
                             Wyn::IDownloadListener*, int) override
    {
        std::lock_guard<std::mutex> l(lock);
        finished.push_back({int(id), result, path, length});
        return 0;
    }
    bool Finished(int id, std::string* path = nullptr, int* result = nullptr)
    {
        std::lock_guard<std::mutex> l(lock);
        for (auto& f : finished)
            if (f.id == id) {
                if (path)
                    *path = f.path;
                if (result)
                    *result = f.result;
                return true;
            }
        return false;
    }
    struct Finish {
        int id, result;
        std::string path;
        uint64_t length;
    };
    std::mutex lock;
    std::vector<std::vector<int>> results, progresses;
    std::vector<Finish> finished;
};

int Frames(const std::string& path)
{
    std::string out;
    if (media::Run({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                    "stream=nb_read_frames", "-of", "csv=p=0", path},
                   &out) != 0)
        return -1;
    return atoi(out.c_str());
}

class RecordingSim : public comptest::MediaSimFixture {
protected:
    static void SetUpTestSuite()
    {
        EnsureApp();
        Pavo::RegisterFuncModules();
    }
    void RegisterMore() override { Pavo::RegisterTransitModule(); }
    void SetUp() override
    {
        MediaSimFixture::SetUp();
        if (HasFatalFailure())
            return;
        LoadOrganisation();
    }
    std::string Recording() { return media::CacheDir() + "/recording_noisy_8s.ts"; }
};

TEST_F(RecordingSim, PlaybackPausesResumesSpeedsSeeksAndEnds)
{
    Wyn::Render render;
    Wyn::Playback playback;
    Window window;
    QWidget widget;
    widget.resize(352, 288);
    widget.show();
    ASSERT_EQ(0, render.StartRender());
    ASSERT_EQ(0, playback.Init(entity, nullptr, 0));
    playback.SetRenderComponent(&render);
    ASSERT_EQ(0, playback.AddListen(&window, 0));
    int port = 0;
    ASSERT_EQ(0, render.CreatePort(2, &widget, &port, 0));
    auto drawn = [&] { return render.GetPortPlayer(port)->Player()->stats().framesDrawn; };
    auto drawsOn = [&] {
        const unsigned long long from = drawn();
        return WaitFor([&] { return drawn() > from + 2; }, 30000);
    };

    const int id = playback.GetStreamByTime(kCamera, Wyn::PLAYBACK_SOURCE_CENTRE, T0, T0 + kSeconds, 1,
                                            render.GetDataCallback(), render.GetDataUser(), &window);
    ASSERT_GE(id, 0);
    const int session = playback.GetSessionId(id);
    ASSERT_GT(session, 0);
    ASSERT_EQ(0, render.BindPortSession(port, session));
    ASSERT_EQ(0, render.PlayPort(port));
    int result = -1;
    ASSERT_TRUE(WaitFor([&] { return window.HasState(Pavo::PAVO_CMD_START_PB_BY_TIME_EX, id, &result); }, 60000));
    ASSERT_EQ(0, result);
    ASSERT_TRUE(WaitFor([&] { return window.HasState(Pavo::PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA, id); }, 60000));
    ASSERT_TRUE(WaitFor(
        [&] {
            return Near(Sample(&widget, 0.25, 0.5), QColor(255, 0, 0)) &&
                   Near(Sample(&widget, 0.75, 0.5), QColor(0, 0, 255));
        },
        60000))
        << Sample(&widget, 0.25, 0.5).name().toStdString() << " " << Sample(&widget, 0.75, 0.5).name().toStdString();
    SaveScreen(&widget, "components", "recording_sim");

    ASSERT_EQ(0, playback.PauseStream(id));
    ASSERT_EQ(0, playback.ContinueStream(id, 1.0f));
    EXPECT_TRUE(drawsOn()) << "no pictures after pause and resume";

    // A paused port shows one more picture a step; a picture already on its
    // way when the pause came may still be drawn.
    ASSERT_EQ(0, render.PausePort(port));
    const unsigned long long paused = drawn();
    unsigned long long last = paused;
    for (int step = 0; step < 3; ++step) {
        ASSERT_EQ(0, render.StepPort(port));
        ASSERT_TRUE(WaitFor([&] { return drawn() > last; }, 10000)) << "step " << step;
        last = drawn();
    }
    EXPECT_LE(last, paused + 4) << "the port played on while stepping";
    ASSERT_EQ(0, render.ResumePlay(port));
    EXPECT_TRUE(drawsOn()) << "no pictures after the steps";
    for (float speed : {0.25f, 0.5f, 2.0f, 4.0f, 16.0f, 1.0f})
        EXPECT_EQ(0, playback.SetStreamSpeed(id, speed)) << speed;
    EXPECT_TRUE(drawsOn()) << "no pictures after the speed changes";

    // Back to the start of the recording: the seek is answered and the port plays on.
    ASSERT_EQ(0, playback.SeekStream(id, T0 + 1));
    ASSERT_TRUE(WaitFor([&] { return window.HasState(Pavo::PAVO_CMD_SEEK_PLAYBACK, id, &result); }, 30000));
    EXPECT_EQ(0, result);
    EXPECT_TRUE(drawsOn()) << "no pictures after the seek";

    // Fast to the end: the recording's end reaches the listener.
    EXPECT_EQ(0, playback.SetStreamSpeed(id, 8.0f));
    EXPECT_TRUE(WaitFor([&] { return window.Over(id); }, 60000));
    EXPECT_EQ(0, playback.CloseStream(id));
    EXPECT_EQ(0, render.FreePort(port, nullptr));
    playback.DeleteListen(&window);
    playback.DetachComponent();
    render.StopRender();
}

TEST_F(RecordingSim, SeriesPlaysTheNextFileAndThenEnds)
{
    Wyn::Render render;
    Wyn::Playback playback;
    Window window;
    QWidget widget;
    widget.resize(352, 288);
    widget.show();
    ASSERT_EQ(0, render.StartRender());
    ASSERT_EQ(0, playback.Init(entity, nullptr, 0));
    playback.SetRenderComponent(&render);
    ASSERT_EQ(0, playback.AddListen(&window, 0));
    int port = 0;
    ASSERT_EQ(0, render.CreatePort(2, &widget, &port, 0));
    auto shows = [&](QColor left, QColor right) {
        return WaitFor(
            [&] { return Near(Sample(&widget, 0.25, 0.5), left) && Near(Sample(&widget, 0.75, 0.5), right); }, 60000);
    };

    // Two files of a day as the record list names them, given out of order;
    // the simulator plays its second recording for the noon file.
    const int64_t morning = 1798963200; // 2027-01-03 08:00:00 UTC
    Wyn::QueryRecFileSet_t set;
    set.nListCount = 1;
    Wyn::RecordFileList list;
    strcpy(list.szChannelId, kCamera);
    const struct {
        const char* name;
        int64_t begin;
    } files[] = {{"1000001_1_2027010312.dav", morning + 4 * 3600}, {"1000001_1_2027010308.dav", morning}};
    for (const auto& f : files) {
        Wyn::RecordFileItem item;
        item.byCode = Wyn::PLAYBACK_SOURCE_CENTRE;
        strcpy(item.szFileName, f.name);
        item.nBeginTime = uint32_t(f.begin);
        item.nEndTime = uint32_t(f.begin + kSeconds);
        list.items.push_back(item);
    }
    list.nCount = 2;
    set.lists.push_back(list);
    ASSERT_EQ(0, playback.SetCenterSeriesPlayFiles(&set));

    Pavo::PlaybackQueryParam first;
    first.nSource = Wyn::PLAYBACK_SOURCE_CENTRE;
    strcpy(first.szFileName, files[1].name);
    first.nBeginTime = morning;
    first.nEndTime = morning + kSeconds;
    const int id =
        playback.GetCenterStreamByFile(kCamera, first, render.GetDataCallback(), render.GetDataUser(), &window);
    ASSERT_GE(id, 0);
    ASSERT_EQ(0, render.BindPortSession(port, playback.GetSessionId(id)));
    ASSERT_EQ(0, render.PlayPort(port));
    ASSERT_TRUE(shows(QColor(255, 0, 0), QColor(0, 0, 255))) << "first file";
    EXPECT_EQ(0u, window.Nexts());

    ASSERT_TRUE(WaitFor([&] { return window.Nexts() == 1; }, 60000));
    EXPECT_EQ(id, window.next[0].id);
    EXPECT_EQ(files[0].begin, window.next[0].begin);
    EXPECT_EQ(window.next[0].session, playback.GetSessionId(id));
    // As a playback window does: the port takes the next file's session.
    ASSERT_EQ(0, render.RebindPortSession(port, window.next[0].session));
    EXPECT_EQ(0, render.ClearPortFileEnd(port));
    ASSERT_TRUE(shows(QColor(0, 255, 0), QColor(255, 255, 255)))
        << Sample(&widget, 0.25, 0.5).name().toStdString() << " " << Sample(&widget, 0.75, 0.5).name().toStdString();
    SaveScreen(&widget, "components", "recording_series_second_file");

    // After the last file of the series the playback is over.
    ASSERT_TRUE(WaitFor([&] { return window.Over(id); }, 60000));
    EXPECT_EQ(1u, window.Nexts());
    EXPECT_EQ(0, playback.CloseStream(id));
    EXPECT_EQ(0, render.FreePort(port, nullptr));
    playback.DeleteListen(&window);
    playback.DetachComponent();
    render.StopRender();
}

TEST_F(RecordingSim, DownloadsByTimeAndByFileHoldTheRecordingsFrames)
{
    Wyn::Playback playback;
    Wyn::CDownloadOperator download;
    Downloads listener;
    ASSERT_EQ(0, playback.Init(entity, nullptr, 0));
    ASSERT_EQ(0, download.InitDownload(&playback));
    const std::string dir = media::CacheDir() + "/sim_downloads";
    mkdir(dir.c_str(), 0755);
    const std::string byTime = dir + "/by_time.ts", byFile = dir + "/by_file.ts";
    for (const std::string& p : {byTime, byFile}) {
        remove(p.c_str());
        remove((p + ".part").c_str());
    }
    const int a = download.DownloadCenterStreamByTime(kCamera, T0, T0 + kSeconds, byTime.c_str(), 0, 0, &listener, 1, 0,
                                                      "Roof", "HQ", 0);
    ASSERT_GE(a, 0);
    Pavo::PlaybackQueryParam file;
    file.nSource = Wyn::PLAYBACK_SOURCE_CENTRE;
    strcpy(file.szFileName, "rec-0830");
    file.nBeginTime = T0;
    file.nEndTime = T0 + kSeconds;
    const int b =
        download.DownloadCenterStreamByFile(kCamera, file, byFile.c_str(), 0, 0, 0, &listener, 0, "Roof", "HQ", 0);
    ASSERT_GE(b, 0);
    const int source = Frames(Recording());
    ASSERT_EQ(kSeconds * 25, source);
    std::string written;
    for (int id : {a, b}) {
        int result = -1;
        ASSERT_TRUE(WaitFor([&] { return listener.Finished(id, &written, &result); }, 90000)) << id;
        EXPECT_EQ(0, result) << written;
        EXPECT_EQ(source, Frames(written)) << written;
    }
    EXPECT_EQ(byFile, written);

    // The downloaded file plays in a file port, which seeks by fraction.
    Wyn::Render render;
    ASSERT_EQ(0, render.StartRender());
    QWidget widget;
    widget.resize(352, 288);
    widget.show();
    int port = 0;
    ASSERT_EQ(0, render.CreatePort(2, &widget, &port, 0));
    ASSERT_EQ(0, render.OpenPortFile(port, written.c_str()));
    ASSERT_EQ(0, render.PlayPort(port));
    EXPECT_TRUE(WaitFor([&] { return Near(Sample(&widget, 0.25, 0.5), QColor(255, 0, 0)); }, 30000));
    const struct {
        float position;
        int rc;
    } seeks[] = {{0.0f, 0}, {1.0f, 0}, {0.5f, 0}, {1.01f, -1}, {-0.02f, -1}};
    for (const auto& s : seeks)
        EXPECT_EQ(s.rc, render.SetPlayPos(port, s.position)) << s.position;
    EXPECT_TRUE(WaitFor([&] {
        const float p = render.GetPlayPos(port);
        return p >= 0.4f && p <= 1.0f;
    })) << render.GetPlayPos(port);
    EXPECT_EQ(0, render.FreePort(port, nullptr));
    render.StopRender();
    download.StopComponent();
    playback.DetachComponent();
}

long FileSize(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? long(st.st_size) : -1;
}

TEST_F(RecordingSim, DownloadPausesContinuesReportsProgressAndStops)
{
    Wyn::Playback playback;
    Wyn::CDownloadOperator download;
    Downloads listener;
    ASSERT_EQ(0, playback.Init(entity, nullptr, 0));
    ASSERT_EQ(0, download.InitDownload(&playback));
    const std::string dir = media::CacheDir() + "/sim_downloads";
    mkdir(dir.c_str(), 0755);
    const std::string paused = dir + "/paused.ts";
    remove(paused.c_str());
    // The recording's size in kilobytes lets the progress run to 100.
    const int kb = int(FileSize(Recording()) / 1024);
    const int id = download.DownloadCenterStreamByTime(kCamera, T0, T0 + kSeconds, paused.c_str(), kb, 0, &listener, 1,
                                                       0, "Roof", "HQ", 0);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(WaitFor([&] { return FileSize(paused) > 0; }, 30000));
    ASSERT_EQ(0, download.PauseDownload(id));
    {
        qbx::DMutexGuard lock(download.GetTaskLock());
        EXPECT_EQ(Wyn::DOWNLOAD_PAUSED, download.GetTaskTable()[id]->nState);
    }
    ASSERT_EQ(0, download.ContinueDownload(id));
    int result = -1;
    ASSERT_TRUE(WaitFor([&] { return listener.Finished(id, nullptr, &result); }, 90000));
    EXPECT_EQ(0, result);
    EXPECT_EQ(kSeconds * 25, Frames(paused)) << "frames lost over the pause";
    {
        std::lock_guard<std::mutex> l(listener.lock);
        std::vector<int> seen;
        for (const auto& p : listener.progresses)
            if (p[0] == id)
                seen.push_back(p[1]);
        ASSERT_FALSE(seen.empty());
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        EXPECT_LE(seen.back(), 100);
        EXPECT_GT(seen.back(), 0);
    }

    // Stopped midway: flag 0 keeps the part written, flag 1 deletes it; neither finishes.
    const struct {
        int flag;
        bool kept;
    } stops[] = {{0, true}, {1, false}};
    for (const auto& s : stops) {
        const std::string path = dir + (s.flag ? "/stopped_deleted.ts" : "/stopped_kept.ts");
        remove(path.c_str());
        const int d = download.DownloadCenterStreamByTime(kCamera, T0, T0 + kSeconds, path.c_str(), kb, 0, &listener, 1,
                                                          0, "Roof", "HQ", 0);
        ASSERT_GE(d, 0);
        ASSERT_TRUE(WaitFor([&] { return FileSize(path) > 0; }, 30000));
        EXPECT_EQ(0, download.StopDownload(d, s.flag));
        EXPECT_EQ(s.kept, FileSize(path) > 0) << s.flag;
        EXPECT_FALSE(listener.Finished(d)) << s.flag;
    }
    download.StopComponent();
    playback.DetachComponent();
}

struct Received {
    std::mutex lock;
    std::vector<unsigned char> data;
    size_t Size()
    {
        std::lock_guard<std::mutex> l(lock);
        return data.size();
    }
    static void On(int32_t, int32_t, const char*, int32_t, const unsigned char* p, int32_t n, void* user)
    {
        auto* self = static_cast<Received*>(user);
        std::lock_guard<std::mutex> l(self->lock);
        if (n > 0)
            self->data.insert(self->data.end(), p, p + n);
    }
};

TEST_F(RecordingSim, RecordingOverUdpArrivesInOrder)
{
    auto* sdk = dynamic_cast<Pavo::IPavoPlayback*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_PLAYBACK));
    ASSERT_NE(nullptr, sdk);
    // The stop is asynchronous: data may still be delivered after it returns,
    // so the receiver lives as long as the program.
    static Received got;
    const int session = sdk->StartPlaybackByTime(kCamera, Wyn::PLAYBACK_SOURCE_CENTRE, T0, T0 + kSeconds, 1,
                                                 &Received::On, &got, 0, 1, nullptr, 0, 0, 0);
    ASSERT_GT(session, 0);
    const std::vector<unsigned char> file = Bytes(Recording());
    ASSERT_GT(file.size(), 400u * 1316) << "the recording is too short to pass the reordering buffer";
    // UDP payloads go through the session's reordering buffer: what has left it is the file's start.
    EXPECT_TRUE(WaitFor([&] { return got.Size() >= file.size() / 2; }, 60000)) << got.Size() << " of " << file.size();
    sdk->StopPlayback(session);
    std::lock_guard<std::mutex> l(got.lock);
    ASSERT_LE(got.data.size(), file.size());
    EXPECT_TRUE(std::equal(got.data.begin(), got.data.end(), file.begin()));
}

// The simulator answers a playing stream's range query with the clock range it plays; the
// playback component keeps that text as it came.
TEST_F(RecordingSim, APlayingStreamKeepsItsServersRange)
{
    setenv("TZ", "UTC", 1);
    tzset();
    Wyn::Render render;
    Wyn::Playback playback;
    Window window;
    ASSERT_EQ(0, render.StartRender());
    ASSERT_EQ(0, playback.Init(entity, nullptr, 0));
    ASSERT_EQ(0, playback.AddListen(&window, 0));
    // Stream kind 3: the first PLAY carries the clock range, which the simulator takes as its start.
    const int id = playback.GetStreamByTime(kCamera, Wyn::PLAYBACK_SOURCE_CENTRE, T0, T0 + kSeconds, 3,
                                            render.GetDataCallback(), render.GetDataUser(), &window);
    ASSERT_GE(id, 0);
    std::string range;
    EXPECT_FALSE(playback.GetStreamRange(id, &range)) << "not known before the stream plays";
    int result = -1;
    ASSERT_TRUE(WaitFor([&] { return window.HasState(Pavo::PAVO_CMD_START_PB_BY_TIME_EX, id, &result); }, 60000));
    ASSERT_EQ(0, result);
    ASSERT_TRUE(WaitFor([&] { return playback.GetStreamRange(id, &range); }, 20000));
    EXPECT_EQ("clock=20261228T083000Z-20261228T083008Z", range);
    EXPECT_FALSE(playback.GetStreamRange(id + 1000, &range));
    EXPECT_EQ(0, playback.CloseStream(id));
    EXPECT_FALSE(playback.GetStreamRange(id, &range)) << "forgotten with its stream";
    playback.DeleteListen(&window);
    playback.DetachComponent();
    render.StopRender();
}

} // namespace
