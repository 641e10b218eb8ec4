#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "FileTestMedia.h"
#include "streamparser/FileAnalyzer.h"
#include "streamparser/StreamParser.h"

using namespace filetest;

namespace {

const char kMp4Args[] = "-f lavfi -i testsrc=size=320x240:rate=25:duration=3 -f lavfi -i sine=frequency=440:duration=3 "
                        "-c:v libx264 -g 25 -pix_fmt yuv420p -c:a aac -b:a 64k";

// Counts callbacks and waits for the final one.
struct Watch {
    std::mutex m;
    std::condition_variable cv;
    int entries = 0;
    int finals = 0;
    int lastPercent = -1;
    int sleepMs = 0;
    std::atomic<bool> bad{false};

    static int Callback(void* analyser, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int percent, intptr_t user)
    {
        Watch* w = reinterpret_cast<Watch*>(user);
        if (!analyser)
            w->bad = true;
        std::unique_lock<std::mutex> lock(w->m);
        if (!frame && !index) {
            ++w->finals;
            w->lastPercent = percent;
            w->cv.notify_all();
            return 0;
        }
        if (!frame || !index || percent < 0 || percent > 100)
            w->bad = true;
        ++w->entries;
        if (w->sleepMs) {
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(w->sleepMs));
        }
        return 0;
    }
    bool WaitFinal()
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, std::chrono::seconds(60), [this] { return finals > 0; });
    }
};

} // namespace

TEST(FileAnalyzer, IndexesAnMp4AndAnswersQueries)
{
    const std::string path = MakeMedia("analyser.mp4", kMp4Args);
    const auto packets = Probe(path);
    const int videoPackets = static_cast<int>(ProbeOf(packets, 'v').size());
    const int audioPackets = static_cast<int>(ProbeOf(packets, 'a').size());
    int keys = 0;
    for (const auto& p : ProbeOf(packets, 'v'))
        keys += p.key;

    Watch w;
    const int h = SP_OpenFile(path.c_str(), &Watch::Callback, reinterpret_cast<intptr_t>(&w));
    ASSERT_GT(h, 0);
    ASSERT_TRUE(w.WaitFinal());
    EXPECT_FALSE(w.bad);
    EXPECT_EQ(1, w.finals);
    EXPECT_EQ(100, w.lastPercent);
    EXPECT_EQ(videoPackets + audioPackets, w.entries);
    EXPECT_EQ(0, SP_GetLastError(h));

    struct FilterCase {
        int filter;
        int expected;
    };
    const FilterCase filters[] = {
        {-1, videoPackets + audioPackets}, {8, audioPackets}, {1, keys}, {3, videoPackets},
        {2, videoPackets - keys},          {16, 0},           {4, 0},
    };
    for (const FilterCase& c : filters) {
        int count = -1;
        EXPECT_EQ(0, SP_GetIndexCount(h, c.filter, &count));
        EXPECT_EQ(c.expected, count) << "filter " << c.filter;
    }

    // A list shorter than the selection is cut at the capacity, in index order.
    std::vector<SP_INDEX_INFO> records(5);
    std::vector<SP_FRAME_INFO> infos(5);
    int count = 0;
    EXPECT_EQ(0, SP_GetIndexList(h, 1, records.data(), infos.data(), 2, &count));
    EXPECT_EQ(2, count);
    EXPECT_EQ(1, infos[0].nType);
    EXPECT_EQ(0, infos[0].nSubType);
    EXPECT_LT(records[0].nFrameOffset, records[1].nFrameOffset);
    EXPECT_EQ(0, SP_GetIndexList(h, -1, records.data(), nullptr, 5, &count));
    EXPECT_EQ(5, count);

    SP_INDEX_INFO rec;
    SP_FRAME_INFO info;
    EXPECT_EQ(0, SP_GetIndexInfo(h, 0, &rec, &info));
    EXPECT_EQ(records[0].nFrameOffset, rec.nFrameOffset);
    EXPECT_EQ(7, SP_GetIndexInfo(h, -1, &rec, &info));
    EXPECT_EQ(7, SP_GetLastError(h));
    EXPECT_EQ(7, SP_GetIndexInfo(h, videoPackets + audioPackets, &rec, &info));

    // Frame read back through the handle.
    SP_FRAME_INFO frame;
    std::memset(&frame, 0, sizeof(frame));
    ASSERT_EQ(0, SP_GetIndexInfo(h, 0, &rec, nullptr));
    EXPECT_EQ(0, SP_GetFrameByIndex(h, &rec, &frame));
    ASSERT_NE(nullptr, frame.pHeader);
    EXPECT_EQ(0, std::memcmp(frame.pHeader, "\0\0\0\1", 4));
    EXPECT_EQ(6, SP_GetFrameByIndex(h, nullptr, &frame));
    EXPECT_EQ(6, SP_GetLastError(h));
    SP_INDEX_INFO unknown = rec;
    unknown.nFrameOffset = 3;
    EXPECT_EQ(-1, SP_GetFrameByIndex(h, &unknown, &frame));

    int percent = -1;
    EXPECT_EQ(0, SP_GetFileProgress(h, &percent));
    EXPECT_EQ(100, percent);

    EXPECT_EQ(0, SP_Close(h));
    EXPECT_EQ(1, SP_Close(h));
    EXPECT_EQ(1, SP_GetIndexCount(h, -1, &count));
}

TEST(FileAnalyzer, OpenFailures)
{
    Watch w;
    const intptr_t user = reinterpret_cast<intptr_t>(&w);
    EXPECT_EQ(0, SP_OpenFile((MediaDir() + "/missing.mp4").c_str(), &Watch::Callback, user));
    EXPECT_EQ(0, SP_OpenFile(WriteFile("empty.bin", {}).c_str(), &Watch::Callback, user));
    EXPECT_EQ(0, SP_OpenFile(WriteFile("noise.bin", std::vector<uint8_t>(5000, 0x33)).c_str(), &Watch::Callback, user));
    EXPECT_EQ(0, SP_OpenFile(nullptr, &Watch::Callback, user));
    // Program and transport streams are recognised but have no file parser.
    for (const char* format : {"mpeg", "mpegts"}) {
        const std::string path =
            MakeMedia(std::string("stream.") + format,
                      std::string("-f lavfi -i testsrc=size=160x120:rate=25:duration=1 -c:v mpeg2video -f ") + format);
        EXPECT_EQ(0, SP_OpenFile(path.c_str(), &Watch::Callback, user)) << format;
        CFileAnalyzer direct;
        EXPECT_EQ(3, direct.Open(path.c_str(), nullptr, 0)) << format;
    }
    EXPECT_EQ(0, w.entries + w.finals);

    // Bad handles.
    int count = 0;
    EXPECT_EQ(1, SP_GetIndexCount(0, -1, &count));
    EXPECT_EQ(1, SP_GetIndexCount(1024, -1, &count));
    EXPECT_EQ(1, SP_GetFileProgress(-5, &count));
    const int stream = SP_CreateStream(0x100000);
    ASSERT_GT(stream, 0);
    EXPECT_EQ(1, SP_GetIndexCount(stream, -1, &count));
    SP_Close(stream);

    CFileAnalyzer direct;
    EXPECT_EQ(3, direct.Open(WriteFile("empty2.bin", {}).c_str(), nullptr, 0));
    EXPECT_EQ(3, direct.GetLastError());
    int percent = 0;
    EXPECT_EQ(0, direct.GetProgress(&percent));
    EXPECT_EQ(100, percent);
    EXPECT_EQ(14, direct.GetIndexInfo(0, nullptr, nullptr));
    EXPECT_EQ(3, direct.GetLastError());
    EXPECT_EQ(-1, direct.GetIndexList(-1, nullptr, nullptr, 10, &count));
    EXPECT_EQ(0, count);
}

TEST(FileAnalyzer, EmptyRangeRunsNoPass)
{
    const std::string path = MakeMedia("analyser.mp4", kMp4Args);
    Watch w;
    const int h = SP_OpenFileEx(path.c_str(), &Watch::Callback, reinterpret_cast<intptr_t>(&w), 0, 0, 0, 0);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(w.WaitFinal());
    EXPECT_EQ(100, w.lastPercent);
    EXPECT_EQ(0, w.entries);
    int count = -1;
    EXPECT_EQ(0, SP_GetIndexCount(h, -1, &count));
    EXPECT_EQ(0, count);
    EXPECT_EQ(0, SP_GetLastError(h));
    EXPECT_EQ(0, SP_Close(h));
}

TEST(FileAnalyzer, CloseDuringTheIndexPassStopsCleanly)
{
    const std::string path = MakeMedia("analyser.mp4", kMp4Args);
    for (int round = 0; round < 3; ++round) {
        Watch w;
        w.sleepMs = 2;
        const int h = SP_OpenFile(path.c_str(), &Watch::Callback, reinterpret_cast<intptr_t>(&w));
        ASSERT_GT(h, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10 * round));
        int count = 0;
        EXPECT_EQ(0, SP_GetIndexCount(h, -1, &count));
        EXPECT_EQ(0, SP_Close(h)); // stops and joins the index thread
        std::lock_guard<std::mutex> lock(w.m);
        EXPECT_EQ(1, w.finals);
        EXPECT_LT(w.entries, 200);
    }
}

TEST(FileAnalyzer, EntriesWithAFrameStatusAreNotTaken)
{
    CFileAnalyzer analyzer;
    SP_INDEX_INFO record = {};
    SP_FRAME_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.nType = 1;
    record.nFrameOffset = 100;
    info.nFrameStatus = 2;
    EXPECT_EQ(0, analyzer.OnIndex(&record, &info));
    int count = -1;
    EXPECT_EQ(0, analyzer.GetIndexCount(-1, &count));
    EXPECT_EQ(0, count);
    info.nFrameStatus = 0;
    EXPECT_EQ(0, analyzer.OnIndex(&record, &info));
    info.nType = 2;
    EXPECT_EQ(0, analyzer.OnIndex(&record, &info)); // same offset: both stay in the list
    EXPECT_EQ(0, analyzer.GetIndexCount(-1, &count));
    EXPECT_EQ(2, count);
    EXPECT_EQ(0, analyzer.GetIndexCount(8, &count));
    EXPECT_EQ(1, count);
    SP_FRAME_INFO out;
    EXPECT_EQ(0, analyzer.GetIndexInfo(1, nullptr, &out));
    EXPECT_EQ(2, out.nType);
    EXPECT_EQ(-1, analyzer.GetFrameByIndex(&record, &out)); // no parser
}

TEST(FileAnalyzer, MagicAcrossTheFirstProbeReadIsRecognised)
{
    // "ftyp" starts 2 bytes before the end of the first 1048573-byte read.
    std::vector<uint8_t> bytes(1048573 + 64, 0x11);
    std::memcpy(&bytes[1048573 - 2], "ftyp", 4);
    const std::string path = WriteFile("straddle.mp4", bytes);
    Watch w;
    const int h = SP_OpenFile(path.c_str(), &Watch::Callback, reinterpret_cast<intptr_t>(&w));
    ASSERT_GT(h, 0);
    ASSERT_TRUE(w.WaitFinal());
    EXPECT_EQ(9, SP_GetLastError(h)); // an MP4 file without a movie box
    EXPECT_EQ(0, SP_Close(h));
    bytes[1048573 - 2] = 'x';
    EXPECT_EQ(0, SP_OpenFile(WriteFile("no_magic.bin", bytes).c_str(), nullptr, 0));
}
