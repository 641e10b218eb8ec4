// The player fed ffmpeg-made H.264 (elementary, TS, PS) drawing into an
// offscreen window: colours of the drawn picture, frame counts, snapshots,
// pause and step, seeking in a file, the bounded queue and bad input.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <future>
#include <mutex>
#include <random>
#include <thread>

#include <unistd.h>

#include "MediaFixture.h"
#include "PlayerTestKit.h"
#include "player/CLumoPlayer.h"

namespace {

using namespace playertest;

struct Probe {
    std::atomic<int> decoded{0};
    std::atomic<int> ends{0};
    std::atomic<int> errors{0};
    std::atomic<int> draws{0};
    std::atomic<int> drawWidth{0};

    void attach(CLumoPlayer& p)
    {
        p.setDecodeCallBack([](const LumoFrameInfo*, void* u) { ++static_cast<Probe*>(u)->decoded; }, this);
        p.setFileEndCallBack([](void* u) { ++static_cast<Probe*>(u)->ends; }, this);
        p.setErrorCallBack([](int, void* u) { ++static_cast<Probe*>(u)->errors; }, this);
        p.registerDrawFun(
            7,
            [](long port, QPainter* painter, void* u) {
                auto* probe = static_cast<Probe*>(u);
                probe->drawWidth = port == 7 ? painter->device()->width() : -1;
                ++probe->draws;
                painter->fillRect(0, 0, 4, 4, Qt::green);
            },
            this);
    }
};

void Feed(CLumoPlayer& p, const std::vector<unsigned char>& bytes, size_t chunk = 4096)
{
    for (size_t off = 0; off < bytes.size(); off += chunk)
        p.inputData(bytes.data() + off, int(std::min(chunk, bytes.size() - off)));
}

class PlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApp(); }
    void SetUp() override
    {
        window.resize(320, 240);
        window.show();
    }
    QWidget window;
    Probe probe;
};

TEST_F(PlayerTest, DrawsThePatternFromEveryContainer)
{
    const struct {
        const char* muxer;
        int mode;
        int frames;
    } cases[] = {{"h264", CLumoPlayer::STREAM_H264_ES, 50},
                 {"mpegts", CLumoPlayer::STREAM_AUTO, 50},
                 {"vob", CLumoPlayer::STREAM_AUTO, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.muxer);
        const std::string path = Pattern(c.muxer);
        ASSERT_FALSE(path.empty());
        Probe probe;
        CLumoPlayer p;
        probe.attach(p);
        ASSERT_EQ(p.openStream(c.mode), LUMO_OK);
        ASSERT_EQ(p.play(&window), LUMO_OK);
        Feed(p, Bytes(path));
        p.setInputEnd();
        ASSERT_TRUE(WaitFor([&] { return probe.ends > 0; }));
        EXPECT_EQ(probe.decoded, c.frames); // 2 s at 25 fps, none lost here
        EXPECT_EQ(probe.errors, 0);
        ASSERT_TRUE(WaitFor([&] { return probe.draws > 0 && p.stats().paints > 0; }));
        SaveScreen(&window, "player", std::string("pattern_") + c.muxer);
        EXPECT_TRUE(Near(Sample(&window, 0.25, 0.5), Qt::red)) << Sample(&window, 0.25, 0.5).name().toStdString();
        EXPECT_TRUE(Near(Sample(&window, 0.75, 0.5), Qt::blue)) << Sample(&window, 0.75, 0.5).name().toStdString();
        EXPECT_TRUE(Near(Sample(&window, 0.0, 0.0), Qt::green)); // the drawing hook paints over the picture
        EXPECT_EQ(probe.drawWidth, 320);
        int w = 0, h = 0;
        EXPECT_EQ(p.pictureSize(&w, &h), LUMO_OK);
        EXPECT_EQ(w, 320);
        EXPECT_EQ(h, 240);
        int32_t info = 0;
        EXPECT_EQ(p.queryPlayInfo(LUMO_INFO_FRAME_VALUE, &info, 4), LUMO_OK);
        EXPECT_EQ(info, c.frames);
        p.close();
    }
}

TEST_F(PlayerTest, SnapshotsAsJpegAndBmp)
{
    CLumoPlayer p;
    probe.attach(p);
    ASSERT_EQ(p.openStream(CLumoPlayer::STREAM_H264_ES), LUMO_OK);
    EXPECT_EQ(p.snapshot("none.jpg", LUMO_PICTURE_JPEG), LUMO_ERR_NO_PICTURE);
    ASSERT_EQ(p.play(&window), LUMO_OK);
    Feed(p, Bytes(Pattern("h264")));
    p.setInputEnd();
    ASSERT_TRUE(WaitFor([&] { return probe.ends > 0; }));

    const struct {
        int type;
        const char* file;
        const char* magic;
    } cases[] = {{LUMO_PICTURE_JPEG, "snap.jpg", "\xFF\xD8"}, {LUMO_PICTURE_BMP, "snap.bmp", "BM"}};
    for (const auto& c : cases) {
        std::remove(c.file);
        ASSERT_EQ(p.snapshot(c.file, c.type), LUMO_OK) << c.file;
        QImage image(c.file);
        ASSERT_FALSE(image.isNull()) << c.file;
        EXPECT_EQ(image.size(), QSize(320, 240));
        EXPECT_TRUE(Near(image.pixelColor(40, 120), Qt::red));
        EXPECT_TRUE(Near(image.pixelColor(280, 120), Qt::blue));

        std::vector<uint8_t> buffer(1 << 20);
        int written = 0;
        ASSERT_EQ(p.getPicture(buffer.data(), int(buffer.size()), &written, c.type), LUMO_OK);
        ASSERT_GT(written, 2);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.data()), 2), std::string(c.magic, 2));
        EXPECT_EQ(p.getPicture(buffer.data(), 16, &written, c.type), LUMO_ERR_BUFFER);
    }
    EXPECT_EQ(p.snapshot("snap.gif", 7), LUMO_ERR_PARAM);
    EXPECT_EQ(p.snapshot("/no/such/folder/snap.jpg", LUMO_PICTURE_JPEG), LUMO_ERR_SAVE);
}

TEST_F(PlayerTest, PauseHoldsAndStepShowsOnePicture)
{
    CLumoPlayer p;
    probe.attach(p);
    ASSERT_EQ(p.openFile(Pattern("vob", 4).c_str()), LUMO_OK);
    ASSERT_EQ(p.play(&window), LUMO_OK);
    ASSERT_TRUE(WaitFor([&] { return probe.decoded >= 3; }));
    ASSERT_EQ(p.pause(true), LUMO_OK);
    // A picture on its way when the pause came is still shown; then the video thread waits.
    ASSERT_TRUE(WaitFor([&] { return p.stats().videoHeld; }));
    const int held = probe.decoded;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(probe.decoded, held); // nothing more while paused

    for (int step = 1; step <= 3; ++step) {
        ASSERT_EQ(p.stepForward(), LUMO_OK);
        ASSERT_TRUE(WaitFor([&] { return probe.decoded == held + step && p.stats().videoHeld; }));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(probe.decoded, held + 3);
    EXPECT_TRUE(p.isPaused());

    ASSERT_EQ(p.pause(false), LUMO_OK);
    ASSERT_EQ(p.setSpeed(16), LUMO_OK);
    ASSERT_TRUE(WaitFor([&] { return probe.ends > 0; }));
    EXPECT_GE(probe.decoded, 98); // 100 in the file; the stream parser may keep back the last
    EXPECT_LE(probe.decoded, 100);
}

TEST_F(PlayerTest, SpeedRange)
{
    CLumoPlayer p;
    const struct {
        double speed;
        int rc;
    } cases[] = {{1.0 / 16, LUMO_OK},        {0.25, LUMO_OK},      {16, LUMO_OK},       {0, LUMO_ERR_PARAM},
                 {1.0 / 32, LUMO_ERR_PARAM}, {17, LUMO_ERR_PARAM}, {-1, LUMO_ERR_PARAM}};
    for (const auto& c : cases) {
        EXPECT_EQ(p.setSpeed(c.speed), c.rc) << c.speed;
        if (c.rc == LUMO_OK) {
            EXPECT_DOUBLE_EQ(p.speed(), c.speed);
        }
    }
}

TEST_F(PlayerTest, SeekInAFile)
{
    CLumoPlayer p;
    probe.attach(p);
    ASSERT_EQ(p.openFile(Pattern("mpegts", 4).c_str()), LUMO_OK);
    EXPECT_EQ(p.inputData(reinterpret_cast<const uint8_t*>("x"), 1), LUMO_ERR_STATE); // files read themselves
    ASSERT_EQ(p.play(&window), LUMO_OK);
    ASSERT_TRUE(WaitFor([&] { return probe.decoded >= 1; }));
    EXPECT_LT(p.playPos(), 0.3);

    for (double bad : {-0.01, 1.01, 5.0})
        EXPECT_EQ(p.setPlayPos(bad), LUMO_ERR_PARAM) << bad;
    ASSERT_EQ(p.setPlayPos(0.5), LUMO_OK);
    const int before = probe.decoded;
    ASSERT_TRUE(WaitFor([&] { return probe.decoded > before + 2; }));
    EXPECT_GE(p.playPos(), 0.4);
    EXPECT_EQ(probe.errors, 0); // decoding starts again at a key frame

    ASSERT_EQ(p.setPlayPos(1.0), LUMO_OK);
    ASSERT_TRUE(WaitFor([&] { return probe.ends > 0; }));
    ASSERT_EQ(p.setPlayPos(0.0), LUMO_OK); // after the end a seek plays again
    const int again = probe.decoded;
    ASSERT_TRUE(WaitFor([&] { return probe.decoded > again; }));
    EXPECT_LT(p.playPos(), 0.3);

    CLumoPlayer stream;
    ASSERT_EQ(stream.openStream(), LUMO_OK);
    EXPECT_EQ(stream.setPlayPos(0.5), LUMO_ERR_STATE);
    EXPECT_EQ(CLumoPlayer().openFile("/no/such/file.ts"), LUMO_ERR_OPEN);
}

// A file of sound alone plays its sound from the place of an exact seek.
TEST_F(PlayerTest, ASeekInAFileOfSoundAlonePlaysOn)
{
    const std::string path = media::Make("sound_alone.ts", {"-vn", "-c:a", "mp2", "-ar", "44100"}, 4, true);
    ASSERT_FALSE(path.empty());
    std::atomic<int> blocks{0};
    CLumoPlayer p;
    p.setAudioCallBack([](const int16_t*, int, int, int, void* u) { ++*static_cast<std::atomic<int>*>(u); }, &blocks);
    ASSERT_EQ(p.openFile(path.c_str()), LUMO_OK);
    ASSERT_EQ(p.play(&window), LUMO_OK);
    ASSERT_TRUE(WaitFor([&] { return blocks > 0; }));
    ASSERT_EQ(p.setPlayPos(0.5), LUMO_OK);
    const int before = blocks;
    EXPECT_TRUE(WaitFor([&] { return blocks > before + 10; }));
}

// A file of bare H.264 (as local recordings of such streams are kept) is read
// without the stream parser: every picture plays with the pattern's colours at
// 25 a second, positions follow the file, and a seek starts at a key frame.
TEST_F(PlayerTest, ABareH264FilePlaysSeeksAndEnds)
{
    CLumoPlayer p;
    probe.attach(p);
    ASSERT_EQ(p.openFile(Pattern("h264", 4).c_str()), LUMO_OK);
    EXPECT_EQ(p.inputData(reinterpret_cast<const uint8_t*>("x"), 1), LUMO_ERR_STATE);
    ASSERT_EQ(p.play(&window), LUMO_OK);
    ASSERT_TRUE(WaitFor([&] { return probe.decoded >= 2 && p.stats().paints > 0; }));
    EXPECT_TRUE(Near(Sample(&window, 0.25, 0.5), Qt::red)) << Sample(&window, 0.25, 0.5).name().toStdString();
    EXPECT_TRUE(Near(Sample(&window, 0.75, 0.5), Qt::blue)) << Sample(&window, 0.75, 0.5).name().toStdString();
    int32_t rate = 0;
    EXPECT_EQ(p.queryPlayInfo(LUMO_INFO_FRAME_RATE, &rate, 4), LUMO_OK);
    EXPECT_EQ(rate, 25);

    ASSERT_EQ(p.setPlayPos(0.5), LUMO_OK);
    const int before = probe.decoded;
    ASSERT_TRUE(WaitFor([&] { return probe.decoded > before + 2; }));
    EXPECT_GE(p.playPos(), 0.4);
    EXPECT_EQ(probe.errors, 0); // the splitter starts again and decoding waits for a key frame

    ASSERT_EQ(p.setPlayPos(0.0), LUMO_OK);
    const int again = probe.decoded;
    ASSERT_TRUE(WaitFor([&] { return probe.decoded > again && p.playPos() < 0.3; }));
    ASSERT_EQ(p.setSpeed(16), LUMO_OK);
    ASSERT_TRUE(WaitFor([&] { return probe.ends > 0; }, 30000));
    EXPECT_EQ(probe.errors, 0);
    // 4 s at 25 a second from the start: the last picture stands about 4 s after the first.
    EXPECT_NEAR(double(p.playedTimeMs()), 3960.0, 200.0);
    EXPECT_GT(p.playPos(), 0.8);
}

// Seeks to the end, one after another as each end is told, on several players
// at once (so that a seek often comes while a player's video work is between
// its looks at the input): the end of each is told, never that of the place before.
TEST_F(PlayerTest, EachSeekToTheEndIsToldItsEnd)
{
    const std::string path = Pattern("mpegts", 0.4);
    const int players = 2 * int(std::max(2u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    std::atomic<int> missed{0};
    for (int i = 0; i < players; ++i)
        threads.emplace_back([&] {
            std::atomic<int> ends{0};
            const auto told = [&](int count) {
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                while (ends < count && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::yield();
                return ends >= count;
            };
            CLumoPlayer p;
            p.setFileEndCallBack([](void* u) { ++*static_cast<std::atomic<int>*>(u); }, &ends);
            if (p.openFile(path.c_str()) != LUMO_OK || p.play(nullptr) != LUMO_OK || !told(1)) {
                ++missed;
                return;
            }
            for (int round = 0; round < 150 && missed == 0; ++round) {
                const int before = ends;
                p.setPlayPos(round % 2 ? 1.0 : 0.97, round % 3 ? CLumoPlayer::SEEK_KEY_FRAME : CLumoPlayer::SEEK_EXACT);
                if (!told(before + 1))
                    ++missed;
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(missed, 0);
}

// Seeks one after another while the file plays and its reader keeps the queue
// full: each shows a picture from its new place, nothing read before a seek
// plays after it (one picture may already be on its way), and the file's end
// is never reported.
TEST_F(PlayerTest, SeeksWhilePlayingShowTheNewPlace)
{
    struct Seen {
        CLumoPlayer* player = nullptr;
        std::atomic<bool> afterSeek{false};
        std::atomic<int> oldAfterSeek{0}; // pictures of the file's first half
    } seen;
    CLumoPlayer p;
    probe.attach(p);
    seen.player = &p;
    // Called with the position of the picture at hand.
    p.setDecodeCallBack(
        [](const LumoFrameInfo*, void* u) {
            auto* s = static_cast<Seen*>(u);
            if (s->afterSeek && s->player->playPos() < 0.5)
                ++s->oldAfterSeek;
        },
        &seen);
    ASSERT_EQ(p.openFile(Pattern("mpegts", 10).c_str()), LUMO_OK);
    ASSERT_EQ(p.play(&window), LUMO_OK);
    ASSERT_TRUE(WaitFor([&] { return p.stats().framesDrawn >= 2; }));

    const double targets[] = {0.8, 0.1, 0.6, 0.3, 0.85, 0.2, 0.7, 0.4, 0.15, 0.5};
    for (int round = 0; round < 6; ++round)
        for (double target : targets) {
            const unsigned long long before = p.stats().framesDrawn;
            ASSERT_EQ(p.setPlayPos(target), LUMO_OK);
            ASSERT_TRUE(
                WaitFor([&] { return p.stats().framesDrawn > before && std::abs(p.playPos() - target) < 0.08; }, 20000))
                << "round " << round << " target " << target << " shows " << p.playPos();
        }
    EXPECT_EQ(probe.ends, 0);

    // From the start to 0.8: pictures of the first half no longer play.
    ASSERT_EQ(p.setPlayPos(0.0), LUMO_OK);
    ASSERT_TRUE(WaitFor([&] { return p.playPos() < 0.1 && p.stats().framesDrawn > 0; }));
    ASSERT_EQ(p.setPlayPos(0.8), LUMO_OK);
    seen.afterSeek = true;
    const unsigned long long before = p.stats().framesDrawn;
    ASSERT_TRUE(WaitFor([&] { return p.stats().framesDrawn > before + 5; }));
    EXPECT_LE(seen.oldAfterSeek, 1);
}

// A seek into the middle of a group of pictures draws the picture at its
// place first: not the group's key frame before it, nor the next key frame
// (which a key-frame seek draws).
// ffmpeg's file: blue with noise (so each picture takes several kilobytes),
// pictures 10 to 14 red, a key frame every 25.
TEST_F(PlayerTest, ASeekDrawsThePictureAtItsPlaceFirst)
{
    const std::string path = media::CacheDir() + "/seek_red_10_14.ts";
    const std::string part = path + ".part.ts";
    const char* picture = "color=c=blue:s=320x240:r=25:d=2,"
                          "drawbox=x=0:y=0:w=320:h=240:color=red:t=fill:enable='between(n,10,14)',"
                          "noise=alls=8:allf=t";
    ASSERT_EQ(
        media::Run({"ffmpeg", "-nostdin", "-y",      "-loglevel", "error",   "-f",          "lavfi",  "-i",
                    picture,  "-c:v",     "libx264", "-g",        "25",      "-keyint_min", "25",     "-sc_threshold",
                    "0",      "-bf",      "0",       "-pix_fmt",  "yuv420p", "-f",          "mpegts", part}),
        0);
    ASSERT_EQ(rename(part.c_str(), path.c_str()), 0);
    const std::vector<media::Packet> packets = media::Packets(path);
    ASSERT_GE(packets.size(), 30u);
    ASSERT_TRUE(packets[0].key && !packets[12].key && packets[25].key);
    const double size = double(Bytes(path).size());
    const double target = double(packets[12].pos) / size;

    CLumoPlayer p;
    probe.attach(p);
    // Pictures shown from before the place (one from before the seek may be on its way).
    struct Early {
        CLumoPlayer* player = nullptr;
        std::atomic<double> below{0};
        std::atomic<int> count{0};
    } early;
    early.player = &p;
    p.setDecodeCallBack(
        [](const LumoFrameInfo*, void* u) {
            auto* e = static_cast<Early*>(u);
            if (e->player->playPos() < e->below)
                ++e->count;
        },
        &early);
    ASSERT_EQ(p.openFile(path.c_str()), LUMO_OK);
    ASSERT_EQ(p.play(&window), LUMO_OK);
    ASSERT_TRUE(WaitFor([&] { return p.stats().framesDrawn >= 1; }));
    // The picture drawn after a seek: from the place on, not one from before
    // the seek still on its way (about 0.9 after the first round).
    auto drawnAfter = [&](const CLumoPlayer::Stats& before) {
        return WaitFor([&] {
            return p.stats().framesDrawn > before.framesDrawn && p.stats().paints > before.paints &&
                   p.playPos() >= target && p.playPos() < 0.8;
        });
    };
    // Each picture stands 640 ms: the first one after the seek is still shown when sampled.
    ASSERT_EQ(p.setSpeed(1.0 / 16), LUMO_OK);
    for (int round = 0; round < 2; ++round) { // the second time the key frame's place is known
        const CLumoPlayer::Stats before = p.stats();
        early.count = 0;
        early.below = target;
        ASSERT_EQ(p.setPlayPos(target), LUMO_OK);
        ASSERT_TRUE(drawnAfter(before)) << round << " shows " << p.playPos();
        EXPECT_TRUE(Near(Sample(&window, 0.5, 0.5), Qt::red, 80)) << Sample(&window, 0.5, 0.5).name().toStdString();
        EXPECT_GE(p.playPos(), target) << round;
        EXPECT_LT(p.playPos(), double(packets[15].pos) / size) << round;
        // Decoded from the key frame, drawn only from the place on.
        EXPECT_GE(p.stats().framesDecoded - before.framesDecoded, 12u) << round;
        EXPECT_LE(early.count, 1) << round;
        early.below = 0;
        ASSERT_EQ(p.setPlayPos(0.9), LUMO_OK);
        ASSERT_TRUE(WaitFor([&] { return p.playPos() >= 0.9; }));
    }
    // A key-frame seek draws the next key frame first, decoding nothing before it.
    const CLumoPlayer::Stats before = p.stats();
    EXPECT_EQ(p.setPlayPos(target, 2), LUMO_ERR_PARAM);
    ASSERT_EQ(p.setPlayPos(target, CLumoPlayer::SEEK_KEY_FRAME), LUMO_OK);
    ASSERT_TRUE(drawnAfter(before)) << p.playPos();
    EXPECT_TRUE(Near(Sample(&window, 0.5, 0.5), Qt::blue, 80)) << Sample(&window, 0.5, 0.5).name().toStdString();
    EXPECT_GE(p.playPos(), double(packets[25].pos) / size);
    EXPECT_LE(p.stats().framesDecoded - before.framesDecoded, 3u);
    EXPECT_EQ(probe.errors, 0);
}

// The picture a seek shows is the one decoding the whole file gives, bit for
// bit: inside a group of pictures (decoded from the key frame before it) and
// inside a key frame's own bytes (decoded alone, nothing before it).
// ffmpeg's file, in TS and as bare H.264: 640x480 with noise, so a key frame
// takes some 80 kB; a key frame every 25.
TEST_F(PlayerTest, ASeekShowsThePictureAWholeDecodeGives)
{
    for (const std::string muxer : {"mpegts", "h264"}) {
        SCOPED_TRACE(muxer);
        const std::string path = media::CacheDir() + "/seek_exact_640." + (muxer == "h264" ? "h264" : "ts");
        const std::string part = path + ".part" + std::to_string(getpid());
        const std::string raw = part + ".yuv";
        const std::vector<std::string> make = {"ffmpeg",
                                               "-nostdin",
                                               "-y",
                                               "-loglevel",
                                               "error",
                                               "-f",
                                               "lavfi",
                                               "-i",
                                               "testsrc2=s=640x480:r=25:d=2,noise=alls=12:allf=t",
                                               "-c:v",
                                               "libx264",
                                               "-g",
                                               "25",
                                               "-keyint_min",
                                               "25",
                                               "-sc_threshold",
                                               "0",
                                               "-bf",
                                               "0",
                                               "-pix_fmt",
                                               "yuv420p",
                                               "-f",
                                               muxer,
                                               part};
        ASSERT_EQ(media::Run(make), 0);
        ASSERT_EQ(rename(part.c_str(), path.c_str()), 0);
        const std::vector<media::Packet> packets = media::Packets(path);
        ASSERT_GE(packets.size(), 50u);
        ASSERT_TRUE(!packets[12].key && packets[25].key);
        ASSERT_GT(packets[25].size, 40000);
        // Pictures 12 and 25 as ffmpeg decodes the file from its start.
        ASSERT_EQ(media::Run({"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", path, "-vf",
                              "select=eq(n\\,12)+eq(n\\,25)", "-fps_mode", "passthrough", "-f", "rawvideo", "-pix_fmt",
                              "yuv420p", raw}),
                  0);
        const std::vector<unsigned char> whole = Bytes(raw);
        unlink(raw.c_str());
        const size_t pictureBytes = 640 * 480 * 3 / 2;
        ASSERT_EQ(whole.size(), 2 * pictureBytes);

        // The first picture from the place on, as the decoded-frame callback sees it.
        struct Shown {
            CLumoPlayer* player = nullptr;
            std::atomic<double> from{2.0};
            std::mutex mutex;
            std::vector<unsigned char> yuv;
        } shown;
        CLumoPlayer p;
        probe.attach(p);
        shown.player = &p;
        p.setDecodeCallBack(
            [](const LumoFrameInfo* f, void* u) {
                auto* s = static_cast<Shown*>(u);
                std::lock_guard<std::mutex> lock(s->mutex);
                if (!s->yuv.empty() || s->player->playPos() < s->from)
                    return;
                for (int plane = 0; plane < 3; ++plane) {
                    const int w = plane ? f->width / 2 : f->width, h = plane ? f->height / 2 : f->height;
                    for (int y = 0; y < h; ++y)
                        s->yuv.insert(s->yuv.end(), f->plane[plane] + y * f->stride[plane],
                                      f->plane[plane] + y * f->stride[plane] + w);
                }
            },
            &shown);
        ASSERT_EQ(p.openFile(path.c_str()), LUMO_OK);
        ASSERT_EQ(p.setSpeed(1.0 / 16), LUMO_OK); // each picture stands 640 ms
        const double size = double(Bytes(path).size());
        auto placeOf = [&](size_t packet) {
            return (double(packets[packet].pos) + double(packets[packet].size) / 2) / size;
        };
        // A seek before anything was read is exact too.
        shown.from = placeOf(12);
        ASSERT_EQ(p.setPlayPos(placeOf(12)), LUMO_OK);
        ASSERT_EQ(p.play(&window), LUMO_OK);
        ASSERT_TRUE(WaitFor([&] {
            std::lock_guard<std::mutex> lock(shown.mutex);
            return !shown.yuv.empty();
        }));
        {
            std::lock_guard<std::mutex> lock(shown.mutex);
            ASSERT_EQ(shown.yuv.size(), pictureBytes);
            EXPECT_TRUE(std::equal(shown.yuv.begin(), shown.yuv.end(), whole.begin()));
        }
        // Read on to the end, so the key frames' places are known.
        ASSERT_TRUE(WaitFor([&] { return p.stats().framesIn >= 40; }));
        const struct {
            size_t packet, whole; // the picture at the place, and where ffmpeg's copy lies
            bool keyFrame;
        } cases[] = {{12, 0, false}, {25, 1, true}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.packet);
            ASSERT_EQ(p.setPlayPos(0.0), LUMO_OK);
            ASSERT_TRUE(WaitFor([&] { return p.playPos() > 0 && p.playPos() < 0.1; }));
            const double target = placeOf(c.packet);
            {
                std::lock_guard<std::mutex> lock(shown.mutex);
                shown.yuv.clear();
                shown.from = target;
            }
            const CLumoPlayer::Stats before = p.stats();
            ASSERT_EQ(p.setPlayPos(target), LUMO_OK);
            ASSERT_TRUE(WaitFor([&] {
                std::lock_guard<std::mutex> lock(shown.mutex);
                return !shown.yuv.empty();
            }));
            const unsigned long long decoded = p.stats().framesDecoded - before.framesDecoded;
            std::lock_guard<std::mutex> lock(shown.mutex);
            ASSERT_EQ(shown.yuv.size(), pictureBytes);
            EXPECT_TRUE(std::equal(shown.yuv.begin(), shown.yuv.end(), whole.begin() + long(c.whole * pictureBytes)));
            if (c.keyFrame)
                EXPECT_LE(decoded, 4u); // the picture and the one after it, with frame threads
            else
                EXPECT_GE(decoded, 13u);
        }
        EXPECT_EQ(probe.errors, 0);
    }
}

TEST_F(PlayerTest, FullQueueDropsGroupsAndDecodingStartsAtAKeyFrame)
{
    CLumoPlayer p;
    probe.attach(p);
    p.setQueueLimits(30, 8 << 20);
    ASSERT_EQ(p.openStream(CLumoPlayer::STREAM_H264_ES), LUMO_OK);
    Feed(p, Bytes(Pattern("h264", 8))); // 200 frames into a queue of 30, nobody decoding yet
    p.setInputEnd();
    const CLumoPlayer::Stats s = p.stats();
    EXPECT_EQ(s.framesIn, 200u);
    EXPECT_GE(s.framesDropped, 170u);
    ASSERT_EQ(p.play(&window), LUMO_OK);
    ASSERT_TRUE(WaitFor([&] { return probe.ends > 0; }));
    EXPECT_EQ(unsigned(probe.decoded), 200u - s.framesDropped);
    EXPECT_EQ(probe.errors, 0);
    EXPECT_EQ(p.stats().decodeErrors, 0u);
}

// A player stopped on another thread while the application's thread waits for that
// thread does not wait for the application's thread; its surface goes with the next events.
TEST_F(PlayerTest, AStopOnAnotherThreadNeverWaitsForTheApplicationsThread)
{
    CLumoPlayer p;
    probe.attach(p);
    ASSERT_EQ(p.openStream(CLumoPlayer::STREAM_H264_ES), LUMO_OK);
    ASSERT_EQ(p.play(&window), LUMO_OK);
    ASSERT_EQ(1, window.findChildren<QWidget*>().size()) << "the player's surface";
    Feed(p, Bytes(Pattern("h264")));
    ASSERT_TRUE(WaitFor([&] { return probe.draws > 0; }));
    std::promise<void> done;
    std::future<void> stopped = done.get_future();
    std::thread other([&] {
        p.stop();
        done.set_value();
    });
    const bool inTime = stopped.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // A stop that waits for this thread ends once this thread runs events again.
    while (stopped.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    other.join();
    EXPECT_TRUE(inTime);
    EXPECT_TRUE(WaitFor([&] { return window.findChildren<QWidget*>().isEmpty(); }));
}

TEST_F(PlayerTest, BadInputIsReportedAndPlayingGoesOn)
{
    const std::vector<unsigned char> ts = Bytes(Pattern("mpegts"));
    std::vector<unsigned char> noise(200000);
    std::mt19937 rng(7);
    for (auto& b : noise)
        b = uint8_t(rng());
    std::vector<unsigned char> damaged = ts;
    for (size_t i = 2000; i < damaged.size(); i += 97)
        damaged[i] ^= 0x5A;
    std::vector<unsigned char> cut(ts.begin(), ts.begin() + long(ts.size() / 2 + 77));
    std::vector<unsigned char> esNoise(noise.begin(), noise.begin() + 5000);
    const unsigned char sliceStart[] = {0, 0, 0, 1, 0x65};
    std::copy(std::begin(sliceStart), std::end(sliceStart), esNoise.begin());

    const struct {
        const char* name;
        int mode;
        const std::vector<unsigned char>* bytes;
    } cases[] = {{"noise", CLumoPlayer::STREAM_AUTO, &noise},
                 {"damaged ts", CLumoPlayer::STREAM_AUTO, &damaged},
                 {"cut ts", CLumoPlayer::STREAM_AUTO, &cut},
                 {"slice without parameter sets", CLumoPlayer::STREAM_H264_ES, &esNoise}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Probe probe;
        CLumoPlayer p;
        probe.attach(p);
        ASSERT_EQ(p.openStream(c.mode), LUMO_OK);
        ASSERT_EQ(p.play(&window), LUMO_OK);
        Feed(p, *c.bytes, 1000);
        p.setInputEnd();
        ASSERT_TRUE(WaitFor([&] { return probe.ends > 0; }));
        EXPECT_LE(probe.decoded, 50);
        // The same player still plays a good stream after a reset.
        if (c.mode == CLumoPlayer::STREAM_AUTO) {
            // Input open again first, so the reset cannot end the (empty) stream once more.
            p.clearInputEnd();
            p.resetBuffers();
            const int before = probe.decoded;
            Feed(p, ts);
            p.setInputEnd();
            ASSERT_TRUE(WaitFor([&] { return probe.ends > 1; }));
            EXPECT_GE(probe.decoded - before, 45);
        }
        p.close();
    }
    EXPECT_EQ(CLumoPlayer().inputData(ts.data(), 10), LUMO_ERR_STATE);
    EXPECT_EQ(CLumoPlayer().openStream(9), LUMO_ERR_PARAM);
}

} // namespace

TEST_F(PlayerTest, PlayDelayHoldsLivePicturesUntilTheirBufferTimeIsOver)
{
    CLumoPlayer p;
    probe.attach(p);
    const struct {
        int delay, rc;
    } range[] = {{0, LUMO_OK},
                 {CLumoPlayer::kMaxPlayDelayMs, LUMO_OK},
                 {-1, LUMO_ERR_PARAM},
                 {CLumoPlayer::kMaxPlayDelayMs + 1, LUMO_ERR_PARAM}};
    for (const auto& r : range)
        EXPECT_EQ(p.setPlayDelay(r.delay), r.rc) << r.delay;
    EXPECT_EQ(p.playDelay(), CLumoPlayer::kMaxPlayDelayMs); // refused values keep the last one

    ASSERT_EQ(p.openStream(), LUMO_OK);
    ASSERT_EQ(p.play(&window), LUMO_OK);
    Feed(p, Bytes(Pattern("mpegts", 2)));
    // The first picture comes at once, the next is decoded and then held back.
    ASSERT_TRUE(WaitFor([&] { return probe.decoded == 1 && p.stats().framesDecoded >= 2; }));
    EXPECT_TRUE(WaitFor([&] { return Near(Sample(&window, 0.25, 0.5), Qt::red); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(probe.decoded, 1);
    EXPECT_EQ(p.stats().framesDecoded, 2u);

    // Real time again: the held pictures come out.
    ASSERT_EQ(p.setPlayDelay(0), LUMO_OK);
    ASSERT_TRUE(WaitFor([&] { return probe.decoded > 10; }));
}

// A live stream coming a little faster than its rate (not so far ahead that it
// catches up) is shown at its own pace, and the frames queued while a picture
// waits for its time are all shown after it without any further input.
TEST_F(PlayerTest, LivePicturesComingAheadOfTheirTimeAreAllShownAtTheirPace)
{
    CLumoPlayer p;
    probe.attach(p);
    ASSERT_EQ(p.openStream(), LUMO_OK);
    ASSERT_EQ(p.play(&window), LUMO_OK);
    const std::vector<unsigned char> bytes = Bytes(Pattern("mpegts", 2)); // 50 pictures, 25 a second
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto feedTime = std::chrono::milliseconds(1600);
    std::atomic<bool> fed{false};
    std::thread feeder([&] {
        const size_t chunk = 188 * 7;
        for (size_t off = 0; off < bytes.size(); off += chunk) {
            std::this_thread::sleep_until(start + feedTime * off / bytes.size());
            p.inputData(bytes.data() + off, int(std::min(chunk, bytes.size() - off)));
        }
        fed = true;
    });
    EXPECT_TRUE(WaitFor([&] { return probe.decoded > 0; }));
    const auto first = Clock::now();
    EXPECT_TRUE(WaitFor([&] { return fed.load(); }));
    feeder.join();
    // Every picture but the last two, which the stream parser and the decoder
    // keep until more data comes.
    ASSERT_TRUE(WaitFor([&] { return probe.decoded == 48; })) << probe.decoded;
    // 47 intervals of 40 ms after the first.
    EXPECT_GE(Clock::now() - first, std::chrono::milliseconds(47 * 40 - 60));
    EXPECT_EQ(p.stats().framesDecoded, 48u);
    EXPECT_EQ(probe.errors, 0);
}
