// Downloads through the download component: file names, extensions, the
// downloaded file against its source in ffprobe, progress, pause and
// continue, stop with and without deleting, and a disk that refuses data.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <vector>

#include "FileTransit.h"
#include "MediaFixture.h"
#include "PlayerTestKit.h"
#include "components/Download/CDownloadOperator.h"
#include "components/Playback/Playback.h"
#include "sdk/Src/PavoCmdIds.h"

using namespace comptest;
using playertest::WaitFor;

namespace {

const int64_t T0 = 1735700000; // 2025-01-01 02:53:20 UTC

TEST(DownloadFileName, CleanedNamesAndTimes)
{
    setenv("TZ", "UTC", 1);
    tzset();
    const struct {
        const char* device;
        const char* channel;
        const char* text;
        const char* ext;
        const char* expected;
    } cases[] = {
        {"NVR1", "Gate", "1", "ts", "NVR1_Gate_20250101025320_20250101025920_1.ts"},
        {"a/b\\c:d*e", "?\"<>|", "", "zav", "a_b_c_d_e_______20250101025320_20250101025920_.zav"},
        {"..", "../../etc", "x", "ts", "______etc_20250101025320_20250101025920_x.ts"},
        {nullptr, nullptr, nullptr, nullptr, "__20250101025320_20250101025920_."},
    };
    // Expected names written out by hand: ".." becomes "_", each of \ / : * ? " < > | becomes "_".
    for (const auto& c : cases) {
        char name[256] = "unchanged";
        Wyn::MakeDownloadFileName(name, sizeof name, c.device, c.channel, T0, T0 + 360, c.text, c.ext);
        EXPECT_STREQ(c.expected, name) << (c.device ? c.device : "(null)");
        EXPECT_EQ(nullptr, strchr(name, '/'));
        EXPECT_EQ(nullptr, strstr(name, ".."));
    }
    char untouched[8] = "keep";
    Wyn::MakeDownloadFileName(untouched, 0, "d", "c", T0, T0, "t", "ts");
    EXPECT_STREQ("keep", untouched);
    Wyn::MakeDownloadFileName(nullptr, 10, "d", "c", T0, T0, "t", "ts");
    char small[12];
    Wyn::MakeDownloadFileName(small, sizeof small, "NVR1", "Gate", T0, T0, "1", "ts");
    EXPECT_STREQ("NVR1_Gate_2", small);
}

// The hub reaches the component as it registered it: the record-size setting
// arrives through the component's own interface.
TEST(DownloadComponent, HubFindsItsInterfaceAndTheSizeLimit)
{
    Wyn::CDownloadOperator op;
    Wyn::HubComponents hub;
    hub.item[Wyn::HUB_DOWNLOAD] = &op;
    Wyn::IDownloadComponent* download = hub.get<Wyn::IDownloadComponent>(Wyn::HUB_DOWNLOAD);
    ASSERT_EQ(static_cast<Wyn::IDownloadComponent*>(&op), download);
    EXPECT_EQ(0, download->SetRecMaxSize(512));
    EXPECT_EQ(512, op.RecMaxSize());
    EXPECT_EQ(-1, download->SetRecMaxSize(-3));
    EXPECT_EQ(512, op.RecMaxSize());
}

TEST(DownloadFileName, ExtensionOfTheStreamFormat)
{
    const struct {
        int code;
        const char* name;
        bool changed;
        const char* out;
    } cases[] = {
        {1, "/d/rec.ts", true, "/d/rec.zav"}, {2, "rec.zav", true, "rec.hav"},
        {3, "rec.zav", true, "rec.ts"},       {4, "rec.ts", true, "rec.bav"},
        {3, "rec.ts", false, "rec.ts"},       {3, "rec.TS", true, "rec.ts"},
        {1, "a.b.ts", true, "a.b.zav"},       {5, "rec.ts", false, "rec.ts"},
        {0, "rec.ts", false, "rec.ts"},       {1, "rec", false, "rec"},
        {1, ".zav2", false, ".zav2"},         {1, "", false, ""},
    };
    for (const auto& c : cases) {
        std::string out = "garbage";
        EXPECT_EQ(c.changed, Wyn::SetRecordFileExt(c.code, c.name, out)) << c.code << " " << c.name;
        EXPECT_EQ(c.out, out) << c.code << " " << c.name;
    }
}

class Listener : public Wyn::IDownloadListener {
public:
    int OnDownloadResult(int result, int, long id, Wyn::IDownloadListener*) override
    {
        std::lock_guard<std::mutex> l(lock);
        results.push_back({int(id), result});
        return 0;
    }
    int OnDownloadProgressResult(int progress, uint64_t size, long id, Wyn::IDownloadListener* self, int) override
    {
        EXPECT_EQ(this, self);
        std::lock_guard<std::mutex> l(lock);
        progresses.push_back({int(id), progress, size});
        return 0;
    }
    int OnCancelDownload(int, uint64_t, long, Wyn::IDownloadListener*) override { return 0; }
    int OnReDownLoadResult(int, int, Wyn::IDownloadListener*) override { return 0; }
    int OnFileDownloadFinish(int result, std::string path, uint64_t length, int64_t begin, int64_t end, long id,
                             Wyn::IDownloadListener*, int) override
    {
        std::lock_guard<std::mutex> l(lock);
        finished.push_back({int(id), result, path, length, begin, end});
        return 0;
    }
    bool Finished(int id)
    {
        std::lock_guard<std::mutex> l(lock);
        for (auto& f : finished)
            if (f.id == id)
                return true;
        return false;
    }
    bool Failed(int id, int* result)
    {
        std::lock_guard<std::mutex> l(lock);
        for (auto& r : results)
            if (r[0] == id) {
                *result = r[1];
                return true;
            }
        return false;
    }
    struct Progress {
        int id, progress;
        uint64_t size;
    };
    struct Finish {
        int id, result;
        std::string path;
        uint64_t length;
        int64_t begin, end;
    };
    std::mutex lock;
    std::vector<std::vector<int>> results;
    std::vector<Progress> progresses;
    std::vector<Finish> finished;
};

long FileSize(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? long(st.st_size) : -1;
}

int Frames(const std::string& path)
{
    std::string out;
    if (media::Run({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                    "stream=nb_read_frames", "-of", "csv=p=0", path},
                   &out) != 0)
        return -1;
    return atoi(out.c_str());
}

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = MakeTs("dl_red_blue_2s", "red", "blue", 2.0);
        ASSERT_FALSE(source.empty());
        entity = NewTestEntity();
        ASSERT_EQ(0, playback.Init(entity, nullptr, 0));
        ASSERT_EQ(0, download.InitDownload(&playback));
        FileTransit::SetSource("cam-dl", {source, 1.0, T0, T0 + 2});
        dir = media::CacheDir() + "/downloads";
        mkdir(dir.c_str(), 0755);
    }
    void TearDown() override
    {
        download.StopComponent();
        playback.DetachComponent();
        ReleaseTestEntity(entity);
        FileTransit::ClearSources();
    }
    std::string Path(const char* name)
    {
        const std::string p = dir + "/" + name;
        remove(p.c_str());
        remove((p + ".part").c_str());
        return p;
    }
    uint64_t SourceKB() { return uint64_t(FileSize(source)) / 1024; }

    std::string source, dir;
    Pavo::IPavoEntity* entity = nullptr;
    Wyn::Playback playback;
    Wyn::CDownloadOperator download;
    Listener listener;
};

TEST_F(DownloadTest, ByTimeAndByFileGiveTheSourceFrames)
{
    const int sourceFrames = Frames(source);
    ASSERT_GT(sourceFrames, 0);
    const std::string byTime = Path("by_time.ts");
    const int a = download.DownloadDeviceStreamByTime("cam-dl", T0, T0 + 2, byTime.c_str(), SourceKB(), 0, &listener, 1,
                                                      0, "Gate", "NVR1", 0);
    ASSERT_GE(a, 0);
    {
        qbx::DMutexGuard lock(download.GetTaskLock());
        qbx::DMutexGuard again(download.GetTaskLock()); // the same thread may take it twice
        ASSERT_EQ(1u, download.GetTaskTable().count(a));
        EXPECT_EQ(Wyn::DOWNLOAD_RUNNING, download.GetTaskTable()[a]->nState);
        EXPECT_EQ("by_time", download.GetTaskTable()[a]->strSerialId);
    }
    EXPECT_GE(download.GetSeriesId(a), 0);

    Pavo::PlaybackQueryParam file;
    strcpy(file.szFileName, "cam-dl");
    file.nBeginTime = T0;
    file.nEndTime = T0 + 2;
    const std::string byFile = Path("by_file.ts");
    const uint64_t kb = SourceKB();
    const int b = download.DownloadCenterStreamByFile("cam-dl", file, byFile.c_str(), uint32_t(kb), uint32_t(kb >> 32),
                                                      0, &listener, 0, "Gate", "NVR1", 0);
    ASSERT_GE(b, 0);
    EXPECT_NE(a, b);

    ASSERT_TRUE(WaitFor([&] { return listener.Finished(a) && listener.Finished(b); }, 20000));
    for (const auto& f : listener.finished) {
        EXPECT_EQ(0, f.result);
        EXPECT_EQ(uint64_t(FileSize(source)), f.length);
        EXPECT_EQ(T0, f.begin);
        EXPECT_EQ(T0 + 2, f.end);
        EXPECT_EQ(sourceFrames, Frames(f.path)) << f.path;
    }
    std::vector<int> seen;
    for (const auto& p : listener.progresses)
        if (p.id == a)
            seen.push_back(p.progress);
    ASSERT_FALSE(seen.empty());
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_LE(seen.back(), 99);
    qbx::DMutexGuard lock(download.GetTaskLock());
    EXPECT_TRUE(download.GetTaskTable().empty());
    EXPECT_EQ(Wyn::DOWNLOAD_ERR_UNKNOWN_ID, download.GetSeriesId(a));
}

TEST_F(DownloadTest, PauseContinueAndStop)
{
    FileTransit::SetSource("cam-slow", {source, 3.0, T0, T0 + 2});
    const std::string paused = Path("paused.ts");
    const int id = download.DownloadDeviceStreamByTime("cam-slow", T0, T0 + 2, paused.c_str(), SourceKB(), 0, &listener,
                                                       1, 0, "Gate", "NVR1", 0);
    ASSERT_GE(id, 0);
    ASSERT_EQ(0, download.PauseDownload(id));
    ASSERT_TRUE(WaitFor([&] { return FileTransit::Current()->Seen(Pavo::PAVO_CMD_PAUSE_PLAYBACK) == 1; }));
    {
        qbx::DMutexGuard lock(download.GetTaskLock());
        EXPECT_EQ(Wyn::DOWNLOAD_PAUSED, download.GetTaskTable()[id]->nState);
    }
    ASSERT_EQ(0, download.ContinueDownload(id));
    ASSERT_TRUE(WaitFor([&] { return listener.Finished(id); }, 20000));
    EXPECT_EQ(Frames(source), Frames(paused));

    const struct {
        int flag;
        bool kept;
    } stops[] = {{0, true}, {1, false}};
    for (const auto& s : stops) {
        const std::string path = Path(s.flag ? "stopped_deleted.ts" : "stopped_kept.ts");
        const int d = download.DownloadDeviceStreamByTime("cam-slow", T0, T0 + 2, path.c_str(), SourceKB(), 0,
                                                          &listener, 1, 0, "Gate", "NVR1", 0);
        ASSERT_GE(d, 0);
        ASSERT_TRUE(WaitFor([&] { return FileSize(path) > 0; }));
        EXPECT_EQ(0, download.StopDownload(d, s.flag));
        EXPECT_EQ(s.kept, FileSize(path) > 0) << s.flag;
        EXPECT_FALSE(listener.Finished(d));
    }
    const struct {
        int rc, expected;
    } unknown[] = {{download.StopDownload(9999, 0), Wyn::DOWNLOAD_ERR_UNKNOWN_ID},
                   {download.PauseDownload(9999), Wyn::DOWNLOAD_ERR_UNKNOWN_ID},
                   {download.ContinueDownload(9999), Wyn::DOWNLOAD_ERR_STREAM}};
    for (const auto& u : unknown)
        EXPECT_EQ(u.expected, u.rc);
    EXPECT_TRUE(WaitFor([&] { return FileTransit::Current()->Running() == 0; }));
}

TEST_F(DownloadTest, RefusedOpenAndStream)
{
    EXPECT_EQ(Wyn::DOWNLOAD_ERR_OPEN, download.DownloadDeviceStreamByTime("cam-dl", T0, T0 + 2, "/nonexistent/dir/x.ts",
                                                                          1, 0, &listener, 1, 0, "c", "d", 0));
    const std::string path = Path("refused.ts");
    EXPECT_EQ(Wyn::DOWNLOAD_ERR_STREAM, download.DownloadDeviceStreamByTime("cam-dl", T0 + 2, T0, path.c_str(), 1, 0,
                                                                            &listener, 1, 0, "c", "d", 0));
    EXPECT_EQ(-1, FileSize(path));
    Wyn::CDownloadOperator idle;
    EXPECT_EQ(Wyn::DOWNLOAD_ERR_NO_PLAYBACK,
              idle.DownloadDeviceStreamByTime("cam-dl", T0, T0 + 2, path.c_str(), 1, 0, &listener, 1, 0, "c", "d", 0));
}

TEST_F(DownloadTest, AFullDiskStopsWithAnErrorAndKeepsThePartMarked)
{
    const std::string path = Path("full_disk.ts");
    const long limit = 8 * 1024;
    ASSERT_GT(FileSize(source), limit * 2);
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = {rlim_t(limit), old.rlim_max};
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    const int id = download.DownloadDeviceStreamByTime("cam-dl", T0, T0 + 2, path.c_str(), SourceKB(), 0, &listener, 1,
                                                       0, "Gate", "NVR1", 0);
    int result = 0;
    const bool failed = id >= 0 && WaitFor([&] { return listener.Failed(id, &result); }, 20000);
    setrlimit(RLIMIT_FSIZE, &old);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(failed);
    EXPECT_EQ(Wyn::DOWNLOAD_ERR_WRITE, result);
    EXPECT_FALSE(listener.Finished(id));
    EXPECT_EQ(-1, FileSize(path));
    const long part = FileSize(path + ".part");
    EXPECT_GT(part, 0);
    EXPECT_LE(part, limit);
    EXPECT_TRUE(WaitFor([&] { return FileTransit::Current()->Running() == 0; }));
}

} // namespace
