#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "FileTestMedia.h"
#include "streamparser/StreamParser.h"

using namespace filetest;

namespace {

struct Done {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    static int Callback(void*, SP_FRAME_INFO* frame, SP_INDEX_INFO*, int, intptr_t user)
    {
        if (!frame) {
            Done* d = reinterpret_cast<Done*>(user);
            std::lock_guard<std::mutex> lock(d->m);
            d->done = true;
            d->cv.notify_all();
        }
        return 0;
    }
    bool Wait()
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, std::chrono::seconds(60), [this] { return done; });
    }
};

// Opens a file through the entry points and waits for the index.
struct Indexed {
    explicit Indexed(const std::string& path)
    {
        handle = SP_OpenFile(path.c_str(), &Done::Callback, reinterpret_cast<intptr_t>(&done));
        if (handle > 0 && done.Wait()) {
            int count = 0;
            SP_GetIndexCount(handle, -1, &count);
            records.resize(count);
            infos.resize(count);
            SP_GetIndexList(handle, -1, records.data(), infos.data(), count, &count);
        }
    }
    ~Indexed()
    {
        if (handle > 0)
            SP_Close(handle);
    }
    std::vector<uint8_t> Frame(size_t i, SP_FRAME_INFO* out)
    {
        *out = infos[i];
        if (SP_GetFrameByIndex(handle, &records[i], out) != 0 || !out->pHeader)
            return {};
        return std::vector<uint8_t>(out->pHeader, out->pHeader + out->nFrameLength);
    }
    Done done;
    int handle = 0;
    std::vector<SP_INDEX_INFO> records;
    std::vector<SP_FRAME_INFO> infos;
};

} // namespace

TEST(FLVFile, H264AndAacAgreeWithFfprobe)
{
    const std::string path = MakeMedia(
        "h264_aac.flv", "-f lavfi -i testsrc=size=320x240:rate=25:duration=3 -f lavfi -i sine=frequency=440:duration=3 "
                        "-c:v libx264 -g 25 -pix_fmt yuv420p -c:a aac -b:a 64k -f flv");
    const auto packets = Probe(path);
    Indexed ix(path);
    ASSERT_GT(ix.handle, 0);
    EXPECT_EQ(0, SP_GetLastError(ix.handle));
    const auto pv = ProbeOf(packets, 'v');
    const auto pa = ProbeOf(packets, 'a');
    size_t v = 0, a = 0;
    int keyExtra = -1;
    for (size_t i = 0; i < ix.infos.size(); ++i) {
        SCOPED_TRACE(i);
        const SP_FRAME_INFO& info = ix.infos[i];
        SP_FRAME_INFO got;
        if (info.nType == 1) {
            ASSERT_LT(v, pv.size());
            EXPECT_EQ(pv[v].key, info.nSubType == 0);
            EXPECT_EQ(pv[v].pos, ix.records[i].nFrameOffset);
            const std::vector<uint8_t> frame = ix.Frame(i, &got);
            ASSERT_GE(frame.size(), 5u);
            EXPECT_EQ(0, std::memcmp(frame.data(), "\0\0\0\1", 4));
            if (info.nSubType == 0) {
                EXPECT_EQ(0x67, frame[4] & 0x7F);
                const int extra = static_cast<int>(frame.size()) - pv[v].size;
                if (keyExtra < 0)
                    keyExtra = extra;
                EXPECT_EQ(keyExtra, extra);
            } else {
                EXPECT_EQ(pv[v].size, static_cast<int>(frame.size()));
            }
            ++v;
        } else if (info.nType == 2) {
            ASSERT_LT(a, pa.size());
            const std::vector<uint8_t> frame = ix.Frame(i, &got);
            if (a == 0 && frame.empty()) {
                // The AAC sequence header: indexed, but no frame of its own.
                EXPECT_EQ(nullptr, got.pHeader);
                EXPECT_EQ(0, got.nLength);
                continue;
            }
            EXPECT_EQ(pa[a].pos, ix.records[i].nFrameOffset);
            ASSERT_EQ(static_cast<size_t>(pa[a].size + 7), frame.size());
            EXPECT_EQ(0xFF, frame[0]);
            EXPECT_EQ(0xF1, frame[1]);
            EXPECT_EQ(pa[a].size + 7, (frame[3] & 3) << 11 | frame[4] << 3 | frame[5] >> 5);
            ++a;
        }
    }
    EXPECT_EQ(pv.size(), v);
    EXPECT_EQ(pa.size(), a);
}

TEST(FLVFile, RangeIndexesTheSameTagsAtTheirFileOffsets)
{
    const std::string path = MakeMedia(
        "h264_aac.flv", "-f lavfi -i testsrc=size=320x240:rate=25:duration=3 -f lavfi -i sine=frequency=440:duration=3 "
                        "-c:v libx264 -g 25 -pix_fmt yuv420p -c:a aac -b:a 64k -f flv");
    Indexed whole(path);
    ASSERT_GT(whole.records.size(), 40u);
    // From the 20th tag to the end of the 30th tag.
    const int64_t start = whole.records[20].nFrameOffset;
    const int64_t end = whole.records[31].nFrameOffset;
    Done done;
    const int h = SP_OpenFileEx(path.c_str(), &Done::Callback, reinterpret_cast<intptr_t>(&done),
                                static_cast<uint32_t>(start), 0, static_cast<uint32_t>(end - start), 0);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(done.Wait());
    int count = 0;
    ASSERT_EQ(0, SP_GetIndexCount(h, -1, &count));
    ASSERT_GE(count, 10);
    for (int i = 0; i < count; ++i) {
        SP_INDEX_INFO rec;
        SP_FRAME_INFO info;
        ASSERT_EQ(0, SP_GetIndexInfo(h, i, &rec, &info));
        EXPECT_EQ(whole.records[20 + i].nFrameOffset, rec.nFrameOffset) << i;
        EXPECT_EQ(whole.infos[20 + i].nType, info.nType) << i;
        EXPECT_EQ(whole.infos[20 + i].nFrameLength, info.nFrameLength) << i;
    }
    SP_Close(h);
}

namespace {
using Bytes = std::vector<uint8_t>;
Bytes Tag(uint8_t type, const Bytes& data)
{
    const uint32_t n = static_cast<uint32_t>(data.size());
    Bytes t = {type, uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n), 0, 0, 0, 0, 0, 0, 0};
    t.insert(t.end(), data.begin(), data.end());
    const uint32_t prev = n + 11;
    t.insert(t.end(), {uint8_t(prev >> 24), uint8_t(prev >> 16), uint8_t(prev >> 8), uint8_t(prev)});
    return t;
}
} // namespace

TEST(FLVFile, HandWrittenTagsComeBackAsElementaryFrames)
{
    const Bytes sps = {0x67, 0x42, 0x00, 0x0A, 0xF8}, pps = {0x68, 0xCE, 0x3C};
    Bytes avcC = {0x17, 0, 0, 0, 0, 1, 0x42, 0, 0x0A, 0xFF, 0xE1, 0, 5};
    avcC.insert(avcC.end(), sps.begin(), sps.end());
    avcC.insert(avcC.end(), {1, 0, 3});
    avcC.insert(avcC.end(), pps.begin(), pps.end());
    const Bytes key = {0x17, 1, 0, 0, 0, 0, 0, 0, 3, 0x65, 0x88, 0x80, 0, 0, 0, 2, 0x65, 0x11};
    const Bytes inter = {0x27, 1, 0, 0, 0, 0, 0, 0, 2, 0x41, 0x9A};
    Bytes raw = {0xAF, 1};
    raw.insert(raw.end(), 20, 0x5C);
    Bytes file = {'F', 'L', 'V', 1, 5, 0, 0, 0, 9, 0, 0, 0, 0};
    for (const Bytes& t : {Tag(9, avcC), Tag(9, key), Tag(8, {0xAF, 0, 0x12, 0x10}), Tag(8, raw), Tag(9, inter)})
        file.insert(file.end(), t.begin(), t.end());
    Indexed ix(WriteFile("hand.flv", file));
    ASSERT_GT(ix.handle, 0);
    std::vector<Bytes> video, audio;
    for (size_t i = 0; i < ix.infos.size(); ++i) {
        SP_FRAME_INFO got;
        const Bytes frame = ix.Frame(i, &got);
        (ix.infos[i].nType == 1 ? video : audio).push_back(frame);
    }
    const Bytes sc = {0, 0, 0, 1};
    Bytes wantKey;
    for (const Bytes& part : {sc, sps, sc, pps, sc, Bytes{0x65, 0x88, 0x80}, sc, Bytes{0x65, 0x11}})
        wantKey.insert(wantKey.end(), part.begin(), part.end());
    ASSERT_EQ(2u, video.size());
    EXPECT_EQ(wantKey, video[0]);
    EXPECT_EQ(Bytes({0, 0, 0, 1, 0x41, 0x9A}), video[1]);
    // The sequence header gives no frame; the raw frame comes behind an ADTS
    // header for profile 1, index 4, 2 channels and 20 + 7 bytes.
    ASSERT_FALSE(audio.empty());
    const Bytes& adts = audio.back();
    ASSERT_EQ(27u, adts.size());
    EXPECT_EQ(Bytes({0xFF, 0xF1, 0x50, 0x80, 0x03, 0x7F, 0xFC}), Bytes(adts.begin(), adts.begin() + 7));
    EXPECT_EQ(0x5C, adts.back());
    for (size_t i = 0; i + 1 < audio.size(); ++i)
        EXPECT_TRUE(audio[i].empty());
}
