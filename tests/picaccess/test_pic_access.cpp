// The picture-access engine with a scripted renderer adapter.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <dirent.h>
#include <mutex>
#include <thread>

#include "TempDir.h"
#include "components/picaccess/CDBHandler.h"
#include "components/picaccess/CFileSave.h"
#include "components/picaccess/CPicAccess.h"
#include "components/picaccess/IPicCapture.h"
#include "qbx/DTime.h"
#include "sdk/Src/PavoTime.h"

using namespace Wyn;
using namespace std::chrono;

namespace {

// Answers every picture request on a thread of its own, like the renderer.
class ScriptedCapture : public IPicCapture {
public:
    ~ScriptedCapture() override
    {
        for (auto& t : threads)
            t.join();
    }
    int SetRender(IRenderComponent*, fRenderCallback, void*) override { return 0; }
    int SetUser(int) override { return 0; }
    int GetPicSize(int port, int* w, int* h) override
    {
        if (port == 9)
            return 5;
        *w = width;
        *h = height;
        return 0;
    }
    int GetPicBuffer(int port, int type, uint8_t* buffer, int capacity, int* length) override
    {
        if (port < 1 || !buffer || capacity < 1 || !length)
            return -1;
        const int seq = next++;
        threads.emplace_back([=] {
            std::this_thread::sleep_for(milliseconds(5));
            {
                std::unique_lock<std::mutex> lock(gate);
                opened.wait(lock, [this] { return !held; });
            }
            const int error = this->error || seq == failing ? 1 : 0;
            GetPicBufMsg msg;
            msg.nSequence = seq;
            msg.nPort = port;
            msg.nPicType = type;
            msg.pBuffer = buffer;
            msg.nCapacity = capacity;
            msg.nState = 2;
            msg.nError = error;
            if (!error) {
                const int n = capacity < 4 ? capacity : 4;
                memcpy(buffer, "\xFF\xD8pi", size_t(n));
                msg.nWritten = n;
            }
            CPicAccess::OnPicBufCallback(0, &msg, engine);
        });
        return seq;
    }
    // Holds the answers back while held is set.
    void Hold(bool on)
    {
        std::lock_guard<std::mutex> lock(gate);
        held = on;
        opened.notify_all();
    }
    int width = 4, height = 2, next = 1, error = 0;
    int failing = 0; // the one sequence number answered with an error
    std::mutex gate;
    std::condition_variable opened;
    bool held = false;
    CPicAccess* engine = nullptr;
    std::vector<std::thread> threads;
};

class Listener : public IPicAccessListener {
public:
    int OnCaptureResult(int seq, const PicCapRet_t* cap) override
    {
        std::lock_guard<std::mutex> lock(m);
        singles.push_back({seq, int(cap->value1), std::string(cap->data ? cap->data : "", size_t(cap->length))});
        cv.notify_all();
        return 0;
    }
    int OnMultiCaptureResult(int index, PicAccess_Ret_e result) override
    {
        std::lock_guard<std::mutex> lock(m);
        multis.push_back({index, int(result)});
        cv.notify_all();
        return 0;
    }
    int OnSavePicResult() override { return 0; }
    int OnMultiPicSaved(int, int, const char* path, int64_t) override
    {
        std::lock_guard<std::mutex> lock(m);
        saved.push_back(path);
        return 0;
    }
    template <class F>
    bool Wait(F done)
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, seconds(20), done);
    }
    struct Single {
        int seq, code;
        std::string bytes;
    };
    std::mutex m;
    std::condition_variable cv;
    std::vector<Single> singles;
    std::vector<std::pair<int, int>> multis;
    std::vector<std::string> saved;
};

class PicAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = new CPicAccess;
        capture.engine = engine;
        ASSERT_EQ(db.Open(dir.Path().c_str(), "srv", nullptr), 0);
        engine->SetPicCapture(&capture);
        engine->SetDBHandler(&db);
        engine->SetFileSave(&files);
        engine->SetPicPath(dir.Path("Picture/").c_str());
    }
    void TearDown() override
    {
        capture.threads.swap(joined);
        for (auto& t : joined)
            t.join();
        engine->UnInit();
        engine->release();
    }
    TempDir dir;
    CDBHandler db;
    CFileSave files;
    ScriptedCapture capture;
    CPicAccess* engine = nullptr;
    Listener listener;
    std::vector<std::thread> joined;
};

int CountFiles(const std::string& folder)
{
    int n = 0;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            n += e->d_name[0] != '.';
        closedir(d);
    }
    return n;
}

} // namespace

TEST_F(PicAccessTest, SingleCapturesReachTheirListenerWithACopy)
{
    const int seq = engine->CaptureSingle(&listener, 101, PIC_TYPE_JPEG);
    ASSERT_GT(seq, 0);
    ASSERT_TRUE(listener.Wait([&] { return listener.singles.size() == 1; }));
    EXPECT_EQ(listener.singles[0].seq, seq);
    EXPECT_EQ(listener.singles[0].code, PIC_ACCESS_OK);
    EXPECT_EQ(listener.singles[0].bytes, "\xFF\xD8pi");
    capture.error = 5;
    engine->CaptureSingle(&listener, 101, PIC_TYPE_BMP);
    ASSERT_TRUE(listener.Wait([&] { return listener.singles.size() == 2; }));
    EXPECT_EQ(listener.singles[1].code, PIC_ACCESS_FAIL);
}

TEST_F(PicAccessTest, RefusedRequests)
{
    EXPECT_EQ(engine->CaptureSingle(&listener, 0, PIC_TYPE_JPEG), -1);
    EXPECT_EQ(engine->CaptureSingle(&listener, 101, 2), -1);
    EXPECT_EQ(engine->CaptureSingle(nullptr, 101, PIC_TYPE_JPEG), -1);
    EXPECT_EQ(engine->CaptureSingle(&listener, 9, PIC_TYPE_JPEG), -1); // size query fails
    capture.width = capture.height = 0;
    EXPECT_EQ(engine->CaptureSingle(&listener, 101, PIC_TYPE_JPEG), -1); // capacity 0
    EXPECT_GT(engine->CaptureSingle(&listener, 101, PIC_TYPE_BMP), 0);   // 54 bytes asked
    EXPECT_EQ(engine->CaptureMulti(nullptr, 101, 1, "", "", "", "", ""), -1);
    GetPicBufMsg unknown;
    unknown.nState = 2;
    EXPECT_EQ(engine->OnDealWithCapResponse(777, &unknown), -1);
    EXPECT_EQ(engine->OnDealWithCapResponse(777, nullptr), -1);
}

TEST_F(PicAccessTest, AContinuousCaptureSavesAndCataloguesEveryPicture)
{
    engine->SetMultiCaptureParam(200, 3);
    const auto start = steady_clock::now();
    const int index = engine->CaptureMulti(&listener, 101, PIC_TYPE_JPEG, "", "dev1", "ch1", "Gate/1", "Cam:2");
    EXPECT_EQ(index, 1);
    ASSERT_TRUE(listener.Wait([&] { return listener.multis.size() == 1; }));
    EXPECT_GE(steady_clock::now() - start, milliseconds(400));
    EXPECT_EQ(listener.multis[0], std::make_pair(1, int(PIC_ACCESS_OK)));
    ASSERT_EQ(listener.saved.size(), 3u);
    EXPECT_EQ(CountFiles(dir.Path("Picture")), 3);
    for (const std::string& path : listener.saved) {
        EXPECT_EQ(path.rfind(dir.Path("Picture/Gate_1-Cam_2-"), 0), 0u) << path;
        EXPECT_EQ(path.substr(path.size() - 4), ".jpg");
    }
    PicQueryCondition q;
    q.nEndTime = INT64_MAX;
    q.channelIds = {"ch1"};
    PicCaptureInfoSet rows;
    ASSERT_EQ(db.QueryPicInfo(&q, &rows), 0);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_STREQ(rows[0].szDevTitle, "Gate/1");
    EXPECT_EQ(rows[0].nLenth, 4);
    MultiCapSummary summary;
    ASSERT_EQ(engine->GetLastMultiCapture(&summary), 0);
    EXPECT_EQ(summary.fileNames.size(), 3u);
    EXPECT_EQ(summary.strChnlName, "Cam:2");
    ASSERT_EQ(engine->GetLastMultiCapture(&summary), 0);
    EXPECT_TRUE(summary.fileNames.empty());
}

std::string Repeat(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// A continuous capture's file name, extension included, stays within 255 bytes:
// the device and channel names give way at a character boundary, never the time.
TEST_F(PicAccessTest, LongNamesGiveWaySoTheFileNameFitsItsBytes)
{
    engine->SetMultiCaptureParam(100, 1);
    const std::string han = "\xE4\xB8\xAD";      // one Chinese character, 3 bytes
    const std::string face = "\xF0\x9F\x98\x80"; // 4 bytes
    const struct {
        std::string dev, chnl;
        int type;
        std::string prefix; // what the name starts with, before "-" and the time
    } cases[] = {
        {"", "", PIC_TYPE_JPEG, "-"},
        {std::string(113, 'a'), std::string(113, 'b'), PIC_TYPE_JPEG,
         std::string(113, 'a') + "-" + std::string(113, 'b')},
        {std::string(114, 'a'), std::string(113, 'b'), PIC_TYPE_BMP,
         std::string(114, 'a') + "-" + std::string(112, 'b')},
        {Repeat(han, 85), Repeat(han, 85), PIC_TYPE_JPEG, Repeat(han, 75)},
        {"ab" + Repeat(face, 60), "", PIC_TYPE_JPEG, "ab" + Repeat(face, 56)},
        {Repeat(han, 70), "x/" + Repeat(han, 20), PIC_TYPE_BMP, Repeat(han, 70) + "-x_" + Repeat(han, 4)},
    };
    int channel = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix.size());
        const std::string chnlId = "ch" + std::to_string(++channel);
        const size_t done = listener.multis.size();
        ASSERT_GT(
            engine->CaptureMulti(&listener, 101, c.type, "", "dev1", chnlId.c_str(), c.dev.c_str(), c.chnl.c_str()), 0);
        ASSERT_TRUE(listener.Wait([&] { return listener.multis.size() == done + 1; }));
        EXPECT_EQ(listener.multis.back().second, int(PIC_ACCESS_OK));
        ASSERT_EQ(listener.saved.size(), done + 1);
        const std::string path = listener.saved.back();
        const std::string name = path.substr(path.rfind('/') + 1);
        EXPECT_LE(name.size(), 255u);
        ASSERT_EQ(name.compare(0, c.prefix.size() + 1, c.prefix + "-"), 0) << name;
        // The whole time and the extension follow the names.
        const std::string rest = name.substr(c.prefix.size() + 1);
        ASSERT_EQ(rest.size(), std::string("2027-01-01-04-00-00-000.jpg").size()) << rest;
        const std::string shape = "0000-00-00-00-00-00-000";
        for (size_t i = 0; i < shape.size(); ++i)
            EXPECT_TRUE(shape[i] == '0' ? isdigit(static_cast<unsigned char>(rest[i])) != 0 : rest[i] == '-') << rest;
        EXPECT_EQ(rest.substr(23), c.type == PIC_TYPE_JPEG ? ".jpg" : ".bmp");
        FILE* f = fopen(path.c_str(), "rb");
        EXPECT_NE(f, nullptr) << "not written: " << path;
        if (f)
            fclose(f);
        PicQueryCondition q;
        q.nEndTime = INT64_MAX;
        q.channelIds = {chnlId};
        PicCaptureInfoSet rows;
        ASSERT_EQ(db.QueryPicInfo(&q, &rows), 0);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(std::string(rows.begin()->second.szFileName), name);
    }
}

// A listener that starts the next continuous capture from the end notice of the first,
// as a handler that captures again would.
class ChainingListener : public Listener {
public:
    int OnMultiCaptureResult(int index, PicAccess_Ret_e result) override
    {
        if (engine && next == 0)
            next = engine->CaptureMulti(this, 101, PIC_TYPE_JPEG, "", "dev1", "ch2", "Gate", "Cam");
        return Listener::OnMultiCaptureResult(index, result);
    }
    CPicAccess* engine = nullptr;
    int next = 0;
};

TEST_F(PicAccessTest, ACaptureStartedAsTheLastOneEndsRunsToItsEnd)
{
    engine->SetMultiCaptureParam(100, 2);
    ChainingListener chain;
    chain.engine = engine;
    ASSERT_GT(engine->CaptureMulti(&chain, 101, PIC_TYPE_JPEG, "", "dev1", "ch1", "Gate", "Cam"), 0);
    // The first capture's end must not stop the tick timer the second one runs on.
    ASSERT_TRUE(chain.Wait([&] { return chain.multis.size() == 2; })) << chain.multis.size() << " of 2 ended";
    EXPECT_GT(chain.next, 0);
    EXPECT_EQ(chain.multis[1], std::make_pair(chain.next, int(PIC_ACCESS_OK)));
    EXPECT_EQ(chain.saved.size(), 4u);
}

// The rows of a continuous capture take the SDK's clock, one hour later in a
// daylight-saving zone while the console does not honour daylight saving.
TEST_F(PicAccessTest, ContinuousCaptureRowsCarryTheDaylightSavingCorrection)
{
    const std::string zone = getenv("TZ") ? getenv("TZ") : "";
    const bool honoured = Pavo::PavoTime::GetDaylightSaving();
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    engine->SetMultiCaptureParam(100, 2);
    const char* channels[] = {"honoured", "corrected"};
    for (const bool honour : {true, false}) {
        SCOPED_TRACE(honour);
        Pavo::PavoTime::SetDaylightSaving(honour);
        const int64_t shift = honour ? 0 : 3600;
        const size_t done = listener.multis.size();
        // The clock the rows are stamped with (time() reads a coarser one).
        const int64_t before = qbx::DTime::GetTime() / 1000;
        ASSERT_GT(
            engine->CaptureMulti(&listener, 101, PIC_TYPE_JPEG, "", "dev1", channels[honour ? 0 : 1], "Gate", "Cam"),
            0);
        ASSERT_TRUE(listener.Wait([&] { return listener.multis.size() == done + 1; }));
        const int64_t after = qbx::DTime::GetTime() / 1000;
        PicQueryCondition q;
        q.nEndTime = INT64_MAX;
        q.channelIds = {channels[honour ? 0 : 1]};
        PicCaptureInfoSet rows;
        ASSERT_EQ(db.QueryPicInfo(&q, &rows), 0);
        ASSERT_EQ(rows.size(), 2u);
        for (const auto& kv : rows) {
            EXPECT_GE(kv.second.nFinishTime, before + shift);
            EXPECT_LE(kv.second.nFinishTime, after + shift);
        }
    }
    Pavo::PavoTime::SetDaylightSaving(honoured);
    if (zone.empty())
        unsetenv("TZ");
    else
        setenv("TZ", zone.c_str(), 1);
    tzset();
}

TEST_F(PicAccessTest, SettingsChangedDuringACaptureWaitForItsEnd)
{
    engine->SetMultiCaptureParam(100, 1);
    engine->CaptureMulti(&listener, 101, PIC_TYPE_BMP, "", "d", "c", "D", "C");
    engine->SetPicPath(dir.Path("Later/").c_str());
    EXPECT_EQ(engine->PicPath(), dir.Path("Picture/"));
    ASSERT_TRUE(listener.Wait([&] { return listener.multis.size() == 1; }));
    EXPECT_EQ(engine->PicPath(), dir.Path("Later/"));
    EXPECT_EQ(CountFiles(dir.Path("Picture")), 1);
}

TEST_F(PicAccessTest, IndicesRunOneToAHundred)
{
    int last = 0;
    for (int i = 0; i < 101; ++i)
        last = engine->CaptureMulti(&listener, 101, PIC_TYPE_JPEG, "", "", "", "", "");
    EXPECT_EQ(last, 1);
    EXPECT_EQ(engine->StopMultiCapture(), 0);
}

TEST_F(PicAccessTest, AFailedPictureMakesTheContinuousCaptureReportFailure)
{
    struct Case {
        int error, failing;
        int files;
    } cases[] = {{1, 0, 0}, {0, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        capture.error = c.error;
        capture.failing = capture.next + c.failing - 1;
        Listener seen;
        engine->SetMultiCaptureParam(100, 2);
        const int index = engine->CaptureMulti(&seen, 101, PIC_TYPE_JPEG, "", "dev1", "ch1", "Gate", "Cam");
        ASSERT_GT(index, 0);
        ASSERT_TRUE(seen.Wait([&] { return seen.multis.size() == 1; }));
        EXPECT_EQ(seen.multis[0], std::make_pair(index, int(PIC_ACCESS_FAIL)));
        // A failed picture is reported saved with an empty path and writes nothing.
        ASSERT_EQ(seen.saved.size(), 2u);
        EXPECT_EQ(int(std::count(seen.saved.begin(), seen.saved.end(), std::string())), 2 - c.files);
        EXPECT_TRUE(seen.singles.empty());
    }
    EXPECT_EQ(CountFiles(dir.Path("Picture")), 1);
}

TEST_F(PicAccessTest, PicturesRequestedBeforeAStopReachTheSingleResult)
{
    engine->SetMultiCaptureParam(100, 3);
    capture.Hold(true);
    const int first = capture.next;
    ASSERT_GT(engine->CaptureMulti(&listener, 101, PIC_TYPE_JPEG, "", "dev1", "ch1", "Gate", "Cam"), 0);
    ASSERT_EQ(engine->StopMultiCapture(), 0);
    const int requested = capture.next - first;
    ASSERT_GE(requested, 1);
    capture.Hold(false);
    ASSERT_TRUE(listener.Wait([&] { return int(listener.singles.size()) == requested; }));
    std::this_thread::sleep_for(milliseconds(400));
    std::lock_guard<std::mutex> lock(listener.m);
    // No more pictures, no end of capture, no file.
    EXPECT_EQ(capture.next - first, requested);
    EXPECT_EQ(int(listener.singles.size()), requested);
    EXPECT_EQ(listener.singles[0].seq, first);
    EXPECT_EQ(listener.singles[0].code, int(PIC_ACCESS_OK));
    EXPECT_EQ(listener.singles[0].bytes, std::string("\xFF\xD8pi"));
    EXPECT_TRUE(listener.multis.empty());
    EXPECT_TRUE(listener.saved.empty());
    EXPECT_EQ(CountFiles(dir.Path("Picture")), 0);
}
