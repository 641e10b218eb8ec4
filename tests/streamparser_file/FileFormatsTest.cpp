#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

#include "FileTestMedia.h"
#include "streamparser/FLVFile.h"
#include "streamparser/FileAnalyzeOnce.h"
#include "streamparser/FileAnalyzer.h"
#include "streamparser/FormatDetector.h"
#include "streamparser/HandleMgr.h"
#include "streamparser/NewFile.h"
#include "streamparser/RawMPEG4File.h"
#include "streamparser/StreamParser.h"
#include "streamparser/WavFile.h"
#include "streamparser/ZVAVFile.h"
#include "streamparser/ZVOldFile.h"
#include "streamparser/ZVPTFile.h"

using namespace filetest;

namespace {

struct Media {
    const char* name;
    const char* args;
    int videoCode; // the encode type the format's parser reports
};

const Media kMedia[] = {
    {"f_h264_aac.mp4",
     "-f lavfi -i testsrc=size=320x240:rate=25:duration=2 -f lavfi -i sine=duration=2 "
     "-c:v libx264 -g 25 -pix_fmt yuv420p -c:a aac",
     2},
    {"f_h265.mp4",
     "-f lavfi -i testsrc=size=320x240:rate=25:duration=2 -c:v libx265 "
     "-x265-params log-level=error -g 25 -pix_fmt yuv420p -tag:v hvc1",
     0},
    {"f_h264_aac.mkv",
     "-f lavfi -i testsrc=size=320x240:rate=25:duration=2 -f lavfi -i sine=duration=2 "
     "-c:v libx264 -g 25 -pix_fmt yuv420p -c:a aac",
     4},
    {"f_h264.avi", "-f lavfi -i testsrc=size=320x240:rate=25:duration=2 -c:v libx264 -g 25 -pix_fmt yuv420p", 2},
    {"f_mpeg4.avi", "-f lavfi -i testsrc=size=320x240:rate=25:duration=2 -c:v mpeg4 -vtag XVID -g 25", 1},
    {"f_h264.asf", "-f lavfi -i testsrc=size=320x240:rate=25:duration=2 -c:v libx264 -g 25 -pix_fmt yuv420p", 4},
    {"f_h264_aac.flv",
     "-f lavfi -i testsrc=size=320x240:rate=25:duration=2 -f lavfi -i sine=duration=2 "
     "-c:v libx264 -g 25 -pix_fmt yuv420p -c:a aac -f flv",
     4},
};

struct PassEnd {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    static int Callback(void*, SP_FRAME_INFO* frame, SP_INDEX_INFO*, int, intptr_t user)
    {
        if (!frame) {
            PassEnd* p = reinterpret_cast<PassEnd*>(user);
            std::lock_guard<std::mutex> lock(p->m);
            p->done = true;
            p->cv.notify_all();
        }
        return 0;
    }
    bool Wait()
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, std::chrono::seconds(60), [this] { return done; });
    }
};

} // namespace

TEST(FileFormats, EveryContainerIsRecognisedAndIndexedThroughTheEntryPoints)
{
    for (const Media& m : kMedia) {
        SCOPED_TRACE(m.name);
        const std::string path = MakeMedia(m.name, m.args);
        const auto pv = ProbeOf(Probe(path), 'v');
        int keys = 0;
        for (const auto& p : pv)
            keys += p.key;
        PassEnd end;
        const int h = SP_OpenFile(path.c_str(), &PassEnd::Callback, reinterpret_cast<intptr_t>(&end));
        ASSERT_GT(h, 0);
        ASSERT_TRUE(end.Wait());
        int video = 0, iFrames = 0;
        EXPECT_EQ(0, SP_GetIndexCount(h, 7, &video));
        EXPECT_EQ(0, SP_GetIndexCount(h, 1, &iFrames));
        EXPECT_EQ(static_cast<int>(pv.size()), video);
        if (m.videoCode != 0) {
            EXPECT_EQ(keys, iFrames);
        }
        std::vector<SP_INDEX_INFO> records(video);
        std::vector<SP_FRAME_INFO> infos(video);
        int count = 0;
        ASSERT_EQ(0, SP_GetIndexList(h, 7, records.data(), infos.data(), video, &count));
        ASSERT_EQ(video, count);
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(nullptr, infos[i].pHeader); // stored entries keep no frame pointers
            EXPECT_EQ(m.videoCode, infos[i].nEncodeType);
            SP_FRAME_INFO frame;
            ASSERT_EQ(0, SP_GetFrameByIndex(h, &records[i], &frame));
            if (m.videoCode != 0 || infos[i].nFrameLength > 0) {
                EXPECT_NE(nullptr, frame.pHeader) << i;
            }
        }
        EXPECT_EQ(0, SP_Close(h));
    }
}

TEST(FileFormats, DamagedFilesOfEveryFormatFailCleanly)
{
    std::mt19937 rng(1234);
    for (const Media& m : kMedia) {
        SCOPED_TRACE(m.name);
        const std::vector<uint8_t> whole = ReadFile(MakeMedia(m.name, m.args));
        ASSERT_FALSE(whole.empty());
        int entries = 0;
        EXPECT_EQ(0, AnalyzeBufferOnce(whole.data(), whole.size(), &entries));
        EXPECT_GT(entries, 0);
        for (int round = 0; round < 40; ++round) {
            std::vector<uint8_t> bad(whole.begin(), whole.begin() + 1 + rng() % whole.size());
            const int hits = round % 2 ? 20 : 0;
            for (int k = 0; k < hits; ++k)
                bad[rng() % bad.size()] = static_cast<uint8_t>(rng());
            const int r = AnalyzeBufferOnce(bad.data(), bad.size(), &entries);
            EXPECT_TRUE(r == 0 || r == -1 || r == 3 || r == 9 || r == 10 || r == 13) << r;
            EXPECT_LE(static_cast<size_t>(entries), bad.size());
        }
    }
}

TEST(FileFormats, StreamFormatFilesIndexThroughTheirStreamParsers)
{
    struct Case {
        const char* name;
        const char* args;
        int type;
        bool (*madeBy)(IFileAnalzyer*);
    };
    const Case cases[] = {
        {"f_pcm.wav", "-f lavfi -i sine=duration=2:sample_rate=8000 -c:a pcm_s16le -bitexact", 2,
         [](IFileAnalzyer* p) { return dynamic_cast<CWavFile*>(p) != nullptr; }},
        {"f_raw.m4v", "-f lavfi -i testsrc=size=320x240:rate=25:duration=2 -c:v mpeg4 -g 25 -f m4v", 1,
         [](IFileAnalzyer* p) { return dynamic_cast<CRawMPEG4File*>(p) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = MakeMedia(c.name, c.args);
        const std::vector<uint8_t> bytes = ReadFile(path);
        PassEnd end;
        const int h = SP_OpenFile(path.c_str(), &PassEnd::Callback, reinterpret_cast<intptr_t>(&end));
        ASSERT_GT(h, 0);
        ASSERT_TRUE(end.Wait());
        {
            IGetError* object = CHandleMgr::Instance().LookupFile(h);
            auto* analyser = dynamic_cast<CFileAnalyzer*>(object);
            ASSERT_TRUE(analyser);
            EXPECT_TRUE(c.madeBy(analyser->Parser()));
            CHandleMgr::Instance().ReleaseHandle(h);
        }
        int count = 0;
        ASSERT_EQ(0, SP_GetIndexCount(h, -1, &count));
        ASSERT_GT(count, 0);
        int64_t last = -1;
        for (int i = 0; i < count; ++i) {
            SP_INDEX_INFO rec;
            SP_FRAME_INFO info;
            ASSERT_EQ(0, SP_GetIndexInfo(h, i, &rec, &info));
            EXPECT_EQ(c.type, info.nType) << i;
            EXPECT_GT(rec.nFrameOffset, last);
            last = rec.nFrameOffset;
            ASSERT_EQ(0, SP_GetFrameByIndex(h, &rec, &info));
            ASSERT_NE(nullptr, info.pHeader) << i;
            ASSERT_LE(rec.nFrameOffset + info.nFrameLength, static_cast<int64_t>(bytes.size()));
            // The frame comes back as the bytes at its offset, body behind the header.
            EXPECT_EQ(0, std::memcmp(info.pHeader, bytes.data() + rec.nFrameOffset, info.nFrameLength)) << i;
            EXPECT_EQ(info.pHeader + (rec.nContentOffset - rec.nFrameOffset), info.pContent);
        }
        if (c.type == 1) {
            // Every frame but possibly the last, which the raw stream parser
            // holds until a start code follows it.
            const int probed = static_cast<int>(ProbeOf(Probe(path), 'v').size());
            EXPECT_GE(count, probed - 1);
            EXPECT_LE(count, probed);
        }
        SP_Close(h);
    }
}

TEST(FileFormats, EachStreamFormatHasItsFileClass)
{
    // The file class detection makes for each format that a stream parser cuts.
    const struct {
        int format;
        bool (*madeBy)(IFileAnalzyer*);
    } cases[] = {
        {SP_FMT_ZVAV, [](IFileAnalzyer* p) { return dynamic_cast<CZVAVFile*>(p) != nullptr; }},
        {SP_FMT_ZVPT, [](IFileAnalzyer* p) { return dynamic_cast<CZVPTFile*>(p) != nullptr; }},
        {SP_FMT_NEW, [](IFileAnalzyer* p) { return dynamic_cast<CNewFile*>(p) != nullptr; }},
        {SP_FMT_MPEG4, [](IFileAnalzyer* p) { return dynamic_cast<CRawMPEG4File*>(p) != nullptr; }},
        {SP_FMT_WAVE, [](IFileAnalzyer* p) { return dynamic_cast<CWavFile*>(p) != nullptr; }},
        {SP_FMT_OLD, [](IFileAnalzyer* p) { return dynamic_cast<CZVOldFile*>(p) != nullptr; }},
        {SP_FMT_FLV, [](IFileAnalzyer* p) { return dynamic_cast<CFLVFile*>(p) != nullptr; }},
    };
    for (const auto& c : cases) {
        IFileAnalzyer* parser = CreateFileParserByFormat(c.format, 1048576);
        EXPECT_TRUE(c.madeBy(parser)) << c.format;
        auto* base = dynamic_cast<CFileParseBase*>(parser);
        ASSERT_TRUE(base) << c.format;
        EXPECT_TRUE(base->HasStreamParser()) << c.format;
        delete parser;
    }
    // Formats without a stream-mode file parser in this table.
    EXPECT_EQ(nullptr, CreateFileParserByFormat(SP_FMT_HB, 1048576));
    EXPECT_EQ(nullptr, CreateFileParserByFormat(SP_FMT_PS, 1048576));
    EXPECT_EQ(nullptr, CreateFileParserByFormat(SP_FMT_TS, 1048576));
}

namespace {
volatile uint8_t g_touch;

// Slows the pass down so that queries meet it half way; at its tenth frame it waits
// (within 30 s) until a query has read a frame, however late a loaded machine runs it.
struct SlowPass : PassEnd {
    std::atomic<int> frames{0};
    std::atomic<bool> read{false};
    static int Callback(void* a, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int percent, intptr_t user)
    {
        if (frame) {
            auto* self = reinterpret_cast<SlowPass*>(user);
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            if (++self->frames == 10)
                while (!self->read && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return PassEnd::Callback(a, frame, index, percent, user);
    }
};
} // namespace

TEST(FileFormats, FramesReadWhileTheIndexGrows)
{
    for (const Media& m : kMedia) {
        SCOPED_TRACE(m.name);
        const std::string path = MakeMedia(m.name, m.args);
        SlowPass end;
        const int h = SP_OpenFile(path.c_str(), &SlowPass::Callback, reinterpret_cast<intptr_t>(&end));
        ASSERT_GT(h, 0);
        int reads = 0;
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(end.m);
                if (end.done)
                    break;
            }
            int count = 0;
            ASSERT_EQ(0, SP_GetIndexCount(h, -1, &count));
            if (count == 0)
                continue;
            SP_INDEX_INFO rec;
            SP_FRAME_INFO info;
            ASSERT_EQ(0, SP_GetIndexInfo(h, count - 1, &rec, &info));
            if (SP_GetFrameByIndex(h, &rec, &info) == 0 && info.pHeader && info.nFrameLength > 0) {
                g_touch = g_touch ^ info.pHeader[0] ^ info.pHeader[info.nFrameLength - 1];
                ++reads;
                end.read = true;
            }
        }
        EXPECT_GT(reads, 0);
        EXPECT_EQ(0, SP_Close(h));
    }
}

namespace {

std::vector<uint8_t> Le32(uint32_t v)
{
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

void Append(std::vector<uint8_t>& to, const std::vector<uint8_t>& bytes)
{
    to.insert(to.end(), bytes.begin(), bytes.end());
}

// Indexes the file through the entry points; every entry's offset is the
// expected one and its frame reads back as the file's bytes there.
void ExpectIndexedAt(const std::string& path, const std::vector<uint8_t>& bytes, const std::vector<int64_t>& offsets)
{
    PassEnd end;
    const int h = SP_OpenFile(path.c_str(), &PassEnd::Callback, reinterpret_cast<intptr_t>(&end));
    ASSERT_GT(h, 0);
    ASSERT_TRUE(end.Wait());
    int count = 0;
    ASSERT_EQ(0, SP_GetIndexCount(h, -1, &count));
    ASSERT_EQ(count, static_cast<int>(offsets.size()));
    for (int i = 0; i < count; ++i) {
        SP_INDEX_INFO rec;
        SP_FRAME_INFO info;
        ASSERT_EQ(0, SP_GetIndexInfo(h, i, &rec, &info));
        ASSERT_EQ(rec.nFrameOffset, offsets[size_t(i)]) << "entry " << i;
        ASSERT_EQ(0, SP_GetFrameByIndex(h, &rec, &info));
        ASSERT_LE(rec.nFrameOffset + info.nFrameLength, static_cast<int64_t>(bytes.size()));
        EXPECT_EQ(0, std::memcmp(info.pHeader, bytes.data() + rec.nFrameOffset, info.nFrameLength)) << i;
    }
    SP_Close(h);
}

} // namespace

// A WAVE file whose sound data starts at 4096 (a JUNK chunk pads the header):
// the first 1 MiB read ends exactly on a frame's end, and the frames after it
// are indexed at their own offsets.
TEST(FileFormats, WaveFramesAfterAReadEndingOnAFrameKeepTheirOffsets)
{
    const uint32_t frames = 300;
    const uint32_t dataLength = frames * 4096;
    std::vector<uint8_t> w = {'R', 'I', 'F', 'F'};
    Append(w, Le32(4088 + dataLength));
    Append(w, {'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2,
               0, 16, 0, 'J', 'U', 'N', 'K'});
    Append(w, Le32(4044));
    w.resize(w.size() + 4044, 0);
    Append(w, {'d', 'a', 't', 'a'});
    Append(w, Le32(dataLength));
    ASSERT_EQ(w.size(), 4096u);
    for (uint32_t i = 0; i < dataLength; ++i)
        w.push_back(uint8_t(i / 4096 * 13 + i % 251));
    const std::string path = WriteFile("f_aligned.wav", w);
    std::vector<int64_t> offsets;
    for (uint32_t i = 0; i < frames; ++i)
        offsets.push_back(4096 + int64_t(i) * 4096);
    ExpectIndexedAt(path, w, offsets);
}

// Old-format audio packets (8-byte header, distinct bodies) are held back
// until the pass ends: each is still indexed at its own packet.
TEST(FileFormats, OldFormatAudioIsIndexedAtEachPacket)
{
    std::vector<uint8_t> f;
    std::vector<int64_t> offsets;
    for (int k = 0; k < 40; ++k) {
        const int n = 10 + k;
        offsets.push_back(static_cast<int64_t>(f.size()));
        Append(f, {0, 0, 1, 0xF0, 7, 2, uint8_t(n), 0});
        for (int i = 0; i < n; ++i)
            f.push_back(uint8_t(k * 31 + i));
    }
    Append(f, {0, 0, 1, 0xF0, 7, 2, 0, 0}); // the last packet's end is confirmed by the next code
    const std::string path = WriteFile("f_old_audio.zv", f);
    ExpectIndexedAt(path, f, offsets);
}
