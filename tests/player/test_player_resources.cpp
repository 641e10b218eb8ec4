// What a player costs beyond decoding: the threads it starts for small and
// large pictures and for sound, the picture size read from a key frame,
// repaints held to the screen's refresh without losing the last picture, and
// picture memory kept for the next picture.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MediaFixture.h"
#include "PlayerTestKit.h"
#include "player/AvDecoder.h"
#include "player/CLumoPlayer.h"
#include "player/DecodePool.h"
#include "player/LoopThread.h"
#include "player/PicturePool.h"
#include "player/PlayerSurface.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace {

using namespace playertest;

// The process's threads but those waiting for a player's loop.
int ThreadCount()
{
    return ProcessThreads() - Lumo::LoopThread::Waiting();
}

// ffmpeg-made TS of the given picture size, with or without sound.
std::string Clip(const std::string& size, bool withAudio)
{
    const std::string name = "threads_" + size + (withAudio ? "_sound" : "") + ".ts";
    std::vector<std::string> args = {"-c:v", "libx264", "-g", "25", "-bf", "0", "-pix_fmt", "yuv420p"};
    if (withAudio)
        args.insert(args.end(), {"-c:a", "mp2", "-ar", "44100"});
    else
        args.push_back("-an");
    return media::Make(name, args, 4, withAudio, size);
}

// ffmpeg-made H.265 TS of 1280x720 pictures.
std::string HevcClip()
{
    return media::Make("threads_1280x720_265.ts",
                       {"-c:v", "libx265", "-x265-params", "log-level=error", "-g", "25", "-bf", "0"}, 2, false,
                       "1280x720");
}

class PlayerResources : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApp(); }
    void SetUp() override
    {
        window.resize(320, 240);
        window.show();
        WaitFor([] { return false; }, 50);
    }
    // Threads the process gained while one player plays path, once it drew
    // pictures and the count held steady; the decode pool's workers, shared
    // by every player, and the loop threads waiting for a loop are not the player's.
    int ThreadsWhilePlaying(const std::string& path, int decodeThreads)
    {
        Lumo::DecodePool& pool = Lumo::DecodePool::Shared();
        const int before = ThreadCount() - pool.workers();
        CLumoPlayer p;
        p.setDecodeThreads(decodeThreads);
        EXPECT_EQ(p.openFile(path.c_str()), LUMO_OK);
        EXPECT_EQ(p.play(&window), LUMO_OK);
        EXPECT_TRUE(WaitFor([&] { return p.stats().framesDrawn >= 10; }));
        int now = ThreadCount() - pool.workers();
        for (int i = 0; i < 5; ++i) {
            WaitFor([] { return false; }, 100);
            now = std::max(now, ThreadCount() - pool.workers());
        }
        EXPECT_GE(pool.workers(), 1);
        p.stop();
        p.close();
        return now - before;
    }
    // The same for path's bytes pushed in as a live stream's, once it drew
    // pictures (-1 when it drew none).
    int ThreadsWhileLive(const std::string& path, int decodeThreads)
    {
        Lumo::DecodePool& pool = Lumo::DecodePool::Shared();
        const std::vector<unsigned char> bytes = media::ReadFile(path);
        const int before = ThreadCount() - pool.workers();
        CLumoPlayer p;
        p.setDecodeThreads(decodeThreads);
        EXPECT_EQ(p.openStream(CLumoPlayer::STREAM_AUTO), LUMO_OK);
        EXPECT_EQ(p.play(&window), LUMO_OK);
        const size_t kChunk = 188 * 7;
        for (size_t at = 0; at < bytes.size(); at += kChunk)
            EXPECT_EQ(p.inputData(bytes.data() + at, int(std::min(kChunk, bytes.size() - at))), LUMO_OK);
        const bool drew = WaitFor([&] { return p.stats().framesDrawn >= 10; });
        const int now = ThreadCount() - pool.workers();
        p.stop();
        p.close();
        return drew ? now - before : -1;
    }
    QWidget window;
};

TEST_F(PlayerResources, FrameThreadsOnlyForLargePicturesAndASoundThreadOnlyForSound)
{
    const std::string small = Clip("352x288", false);
    const std::string smallSound = Clip("352x288", true);
    const std::string large = Clip("1280x720", false);
    ASSERT_FALSE(small.empty() || smallSound.empty() || large.empty());
    // The reader; the small picture decodes on a worker of the decode pool.
    EXPECT_EQ(ThreadsWhilePlaying(small, 2), 1);
    EXPECT_EQ(ThreadsWhilePlaying(smallSound, 2), 2);
    EXPECT_EQ(ThreadsWhilePlaying(large, 2), 3);
    EXPECT_EQ(ThreadsWhilePlaying(large, 1), 1);
}

// The decoder a live player opens before its first frame gives way to the
// stream's own codec and to frame threads for large pictures.
TEST_F(PlayerResources, LiveStreamsGetTheirCodecAndFrameThreadsWhateverOpenedBefore)
{
    const std::string hevc = HevcClip();
    const struct {
        std::string path;
        int decodeThreads, threads;
    } cases[] = {
        {Clip("352x288", false), 2, 0}, {Clip("1280x720", false), 2, 2}, {Clip("1280x720", false), 1, 0}, {hevc, 2, 2}};
    for (const auto& c : cases) {
        ASSERT_FALSE(c.path.empty());
        EXPECT_EQ(ThreadsWhileLive(c.path, c.decodeThreads), c.threads) << c.path << " " << c.decodeThreads;
    }
}

// A live stream's decoder opens, with the frame threads its pictures are
// worth, once the key frame being gathered shows its sequence header, before
// the frame is whole; the frame then finds it open and no second one opens.
TEST_F(PlayerResources, LiveDecoderOpensOnceTheGatheredKeyFrameShowsItsSequenceHeader)
{
    Lumo::DecodePool& pool = Lumo::DecodePool::Shared();
    for (const std::string& path : {Clip("1280x720", false), HevcClip()}) {
        SCOPED_TRACE(path);
        ASSERT_FALSE(path.empty());
        const std::vector<unsigned char> bytes = media::ReadFile(path);
        // Up to the second packet that starts a PES: the first key frame, not whole.
        size_t cut = 0;
        for (size_t at = 0, starts = 0; at + 188 <= bytes.size() && !cut; at += 188) {
            const unsigned char* ts = &bytes[at];
            const size_t pos = 4 + ((ts[3] & 0x20) ? 1 + ts[4] : 0);
            if ((ts[1] & 0x40) && pos + 3 <= 188 && ts[pos] == 0 && ts[pos + 1] == 0 && ts[pos + 2] == 1 &&
                ++starts == 2)
                cut = at;
        }
        ASSERT_GT(cut, 0u);
        const int before = ThreadCount() - pool.workers();
        const auto gained = [&] { return ThreadCount() - pool.workers() - before; };
        CLumoPlayer p;
        p.setDecodeThreads(2);
        ASSERT_EQ(p.openStream(CLumoPlayer::STREAM_AUTO), LUMO_OK);
        ASSERT_EQ(p.play(&window), LUMO_OK);
        const size_t kChunk = 188 * 7;
        for (size_t at = 0; at < cut; at += kChunk)
            EXPECT_EQ(p.inputData(bytes.data() + at, int(std::min(kChunk, cut - at))), LUMO_OK);
        EXPECT_TRUE(WaitFor([&] { return gained() == 2; }, 5000)) << gained();
        EXPECT_EQ(p.stats().framesIn, 0u);
        for (size_t at = cut; at < bytes.size(); at += kChunk)
            EXPECT_EQ(p.inputData(bytes.data() + at, int(std::min(kChunk, bytes.size() - at))), LUMO_OK);
        EXPECT_TRUE(WaitFor([&] { return p.stats().framesDrawn >= 10; }));
        EXPECT_EQ(gained(), 2);
        p.stop();
        p.close();
    }
}

TEST_F(PlayerResources, ThreadsForPictureSize)
{
    const struct {
        int threads, width, height, expected;
    } cases[] = {{2, 352, 288, 1},   {2, 1279, 720, 1},  {2, 1280, 720, 2}, {2, 1920, 1080, 2},
                 {4, 3840, 2160, 4}, {0, 1920, 1080, 0}, {0, 704, 576, 1},  {2, 0, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(CLumoPlayer::ThreadsForPicture(c.threads, c.width, c.height), c.expected)
            << c.threads << " " << c.width << "x" << c.height;
}

// One key frame each of two H.264 sizes and of H.265, as elementary streams.
struct AnnounceClip {
    const char* name;
    const char* encoder;
    const char* muxer;
    int codec;
    const char* size;
    int width, height;
};
const AnnounceClip kAnnounceClips[] = {
    {"announce_264_small.h264", "libx264", "h264", AV_CODEC_ID_H264, "352x288", 352, 288},
    {"announce_264_large.h264", "libx264", "h264", AV_CODEC_ID_H264, "1920x1080", 1920, 1080},
    {"announce_265.hevc", "libx265", "hevc", AV_CODEC_ID_HEVC, "1280x720", 1280, 720}};

// The clip's bytes; empty when ffmpeg could not make it.
std::vector<unsigned char> AnnounceBytes(const AnnounceClip& c)
{
    std::vector<std::string> args = {"-frames:v", "1", "-c:v", c.encoder, "-f", c.muxer};
    if (c.codec == AV_CODEC_ID_HEVC)
        args.insert(args.end() - 2, {"-x265-params", "log-level=error"});
    const std::string path = media::Make(c.name, args, 1, false, c.size);
    return path.empty() ? std::vector<unsigned char>() : media::ReadFile(path);
}

TEST(AnnouncedPictureSize, ReadsTheSequenceHeaderOfAKeyFrame)
{
    for (const AnnounceClip& c : kAnnounceClips) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned char> bytes = AnnounceBytes(c);
        ASSERT_FALSE(bytes.empty());
        int width = 0, height = 0;
        ASSERT_TRUE(Lumo::AnnouncedPictureSize(c.codec, bytes.data(), int(bytes.size()), &width, &height));
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

// One probe reading frames of several sizes in turn: each announces its own,
// and a frame without a sequence header nothing, whatever came before.
TEST(AnnouncedPictureSize, AProbeKeptForManyFramesReadsEachOnesSize)
{
    const AnnounceClip* clips = kAnnounceClips;
    std::vector<std::vector<unsigned char>> frames;
    for (const AnnounceClip& c : kAnnounceClips) {
        frames.push_back(AnnounceBytes(c));
        ASSERT_FALSE(frames.back().empty()) << c.name;
    }
    const std::vector<unsigned char> slice = {0, 0, 0, 1, 0x41, 0x9a, 0x02, 0x04, 0x10, 0x80};
    Lumo::PictureSizeProbe probe;
    for (int k : {0, 0, 1, 0, 2, 2, 1, 1}) {
        // Twice: the second one has the parameter sets read last.
        for (int again = 0; again < 2; ++again) {
            int width = 0, height = 0;
            ASSERT_TRUE(
                probe.read(clips[k].codec, frames[size_t(k)].data(), int(frames[size_t(k)].size()), &width, &height))
                << clips[k].name;
            EXPECT_EQ(width, clips[k].width) << clips[k].name;
            EXPECT_EQ(height, clips[k].height) << clips[k].name;
        }
        if (k == 1) {
            int width = 0, height = 0;
            EXPECT_FALSE(probe.read(AV_CODEC_ID_H264, slice.data(), int(slice.size()), &width, &height));
        }
    }
    // The same bytes read as another codec are not taken for the last size.
    int width = 0, height = 0;
    EXPECT_FALSE(probe.read(AV_CODEC_ID_HEVC, frames[1].data(), int(frames[1].size()), &width, &height));
}

TEST(AnnouncedPictureSize, AFrameWithoutASequenceHeaderOrBadInputAnnouncesNothing)
{
    // A non-IDR slice alone, a stray start code, noise, nothing.
    const std::vector<unsigned char> slice = {0, 0, 0, 1, 0x41, 0x9a, 0x02, 0x04, 0x10, 0x80};
    const std::vector<unsigned char> code = {0, 0, 1};
    std::vector<unsigned char> noise(4096, 0);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<unsigned char>(i * 131 + 7);
    int width = -1, height = -1;
    for (const std::vector<unsigned char>* bytes :
         {&slice, &code, static_cast<const std::vector<unsigned char>*>(&noise)}) {
        EXPECT_FALSE(Lumo::AnnouncedPictureSize(AV_CODEC_ID_H264, bytes->data(), int(bytes->size()), &width, &height));
        EXPECT_FALSE(Lumo::AnnouncedPictureSize(AV_CODEC_ID_HEVC, bytes->data(), int(bytes->size()), &width, &height));
    }
    EXPECT_FALSE(Lumo::AnnouncedPictureSize(AV_CODEC_ID_H264, nullptr, 10, &width, &height));
    EXPECT_FALSE(Lumo::AnnouncedPictureSize(AV_CODEC_ID_H264, slice.data(), 0, &width, &height));
    EXPECT_FALSE(Lumo::AnnouncedPictureSize(0, slice.data(), int(slice.size()), &width, &height));
    EXPECT_EQ(width, -1);
    EXPECT_EQ(height, -1);
}

class Repaints : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApp(); }
    void SetUp() override
    {
        window.resize(160, 120);
        window.show();
        slot = std::make_shared<Lumo::PictureSlot>();
        surface = new Lumo::PlayerSurface(&window, slot);
        WaitFor([] { return false; }, 50);
    }
    static QImage Filled(int n)
    {
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(n * 7 % 360, 255, 255));
        return image;
    }
    QWidget window;
    std::shared_ptr<Lumo::PictureSlot> slot;
    Lumo::PlayerSurface* surface = nullptr;
};

TEST_F(Repaints, PicturesFasterThanTheScreenArePaintedAtItsRateAndTheLastOneIsShown)
{
    slot->refreshUs = 50000; // a 20 Hz screen
    const QImage last = Filled(199);
    std::atomic<bool> done{false};
    std::atomic<unsigned long long> paintsAtLast{0};
    const auto start = std::chrono::steady_clock::now();
    std::thread source([&] {
        for (int i = 0; i < 200; ++i) {
            // Counted before the last picture, whose paint may come at once.
            if (i == 199)
                paintsAtLast = slot->paints.load();
            slot->setPicture(i == 199 ? last : Filled(i));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        done = true;
    });
    const bool finished = WaitFor([&] { return done.load(); }, 60000);
    source.join();
    ASSERT_TRUE(finished);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // At most one paint every 50 ms, with room for the first and a late one.
    EXPECT_LE(double(slot->paints), seconds * 20 + 3);
    EXPECT_GE(slot->paints, 1u);
    // The repaint asked for by the last picture still comes.
    EXPECT_TRUE(WaitFor([&] { return !slot->updateQueued && slot->paints > paintsAtLast; }));
    EXPECT_EQ(slot->picture().pixel(5, 5), last.pixel(5, 5));
    EXPECT_EQ(surface->grab().toImage().pixel(5, 5), last.pixel(5, 5));
}

TEST_F(Repaints, AFirstPictureIsPaintedWithoutWaitingForTheRefresh)
{
    slot->refreshUs = 3000000; // a refresh every 3 s
    slot->setPicture(Filled(1));
    ASSERT_TRUE(WaitFor([&] { return slot->paints >= 1; }));
    const unsigned long long painted = slot->paints;

    // Right after a paint, a further picture waits for the refresh...
    slot->setPicture(Filled(2));
    WaitFor([] { return false; }, 500);
    EXPECT_EQ(slot->paints, painted);
    ASSERT_TRUE(WaitFor([&] { return slot->paints > painted; }));

    // ...and the first one after a seek does not.
    const auto asked = std::chrono::steady_clock::now();
    slot->setPicture(Filled(3), true);
    ASSERT_TRUE(WaitFor([&] { return slot->paints > painted + 1; }));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(2500));
}

// A first picture's paint comes with the call that hands it to the window;
// a later one's with the event loop's next turn.
TEST_F(Repaints, AFirstPictureIsPaintedByTheCallThatHandsItOver)
{
    slot->refreshUs = 0;
    for (const bool first : {true, false}) {
        ASSERT_TRUE(WaitFor([&] { return !slot->updateQueued; }));
        const unsigned long long before = slot->paints;
        slot->setPicture(Filled(first ? 4 : 5), first);
        // Only the call queued for the window runs, nothing it queues in turn.
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
        EXPECT_EQ(slot->paints, before + (first ? 1 : 0)) << first;
        ASSERT_TRUE(WaitFor([&] { return slot->paints == before + 1; })) << first;
    }
}

TEST(PicturePool, MemoryOfAPictureLetGoIsTakenByTheNextOfItsByteSize)
{
    struct Case {
        QSize first, next;
        bool same; // the next picture gets the first one's memory
    };
    const Case cases[] = {
        {{160, 120}, {160, 120}, true},  {{160, 120}, {240, 80}, true}, // same bytes, other shape
        {{160, 120}, {120, 160}, false},                                // rows of 120 take 128 pixels
        {{160, 120}, {161, 120}, false}, {{1920, 1080}, {1920, 1080}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first.width()) + "x" + std::to_string(c.first.height()));
        const uchar* memory = nullptr;
        {
            QImage first = Lumo::PicturePool::Take(c.first);
            ASSERT_FALSE(first.isNull());
            EXPECT_EQ(first.format(), QImage::Format_RGB32);
            EXPECT_EQ(first.bytesPerLine(), (c.first.width() + 15) / 16 * 64);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(first.constBits()) % 64, 0u);
            memory = first.constBits();
        }
        const size_t kept = Lumo::PicturePool::KeptBytes();
        EXPECT_GE(kept, size_t(c.first.width()) * c.first.height() * 4);
        QImage next = Lumo::PicturePool::Take(c.next);
        ASSERT_FALSE(next.isNull());
        EXPECT_EQ(next.size(), c.next);
        EXPECT_EQ(next.bytesPerLine(), (c.next.width() + 15) / 16 * 64);
        EXPECT_EQ(next.constBits() == memory, c.same);
        next.fill(Qt::red);
        EXPECT_EQ(next.pixel(c.next.width() - 1, c.next.height() - 1), QColor(Qt::red).rgb());
    }
}

TEST(PicturePool, APictureStillShownIsNotHandedOutAgain)
{
    QImage shown;
    const uchar* memory = nullptr;
    {
        QImage picture = Lumo::PicturePool::Take(QSize(64, 48));
        picture.fill(Qt::blue);
        memory = picture.constBits();
        shown = picture; // the window's copy outlives the player's
    }
    QImage other = Lumo::PicturePool::Take(QSize(64, 48));
    ASSERT_FALSE(other.isNull());
    EXPECT_NE(other.constBits(), memory);
    other.fill(Qt::green);
    EXPECT_EQ(shown.constBits(), memory);
    EXPECT_EQ(shown.pixel(63, 47), QColor(Qt::blue).rgb());
    shown = QImage();
    EXPECT_EQ(Lumo::PicturePool::Take(QSize(64, 48)).constBits(), memory);
}

TEST(PicturePool, KeepsAtMostItsCapAndRefusesEmptyOrHugeSizes)
{
    {
        std::vector<QImage> many;
        const size_t each = size_t(1920) * 1080 * 4;
        for (size_t bytes = 0; bytes <= Lumo::PicturePool::kKeepBytes + 2 * each; bytes += each)
            many.push_back(Lumo::PicturePool::Take(QSize(1920, 1080)));
    }
    EXPECT_LE(Lumo::PicturePool::KeptBytes(), Lumo::PicturePool::kKeepBytes);
    EXPECT_GT(Lumo::PicturePool::KeptBytes(), Lumo::PicturePool::kKeepBytes / 2);
    for (const QSize& size : {QSize(0, 10), QSize(10, 0), QSize(-4, 4), QSize(40000, 10), QSize(10, 40000)})
        EXPECT_TRUE(Lumo::PicturePool::Take(size).isNull()) << size.width() << "x" << size.height();
}

} // namespace
