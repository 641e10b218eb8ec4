// Memory of decoded pictures kept from one decoder to the next: a decoder
// never sees another's pixels (its pictures are byte for byte those of
// libavcodec's own allocator, whatever the stream before left), pictures
// outlive their decoder, and what is kept stays within its bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
}

#include "MediaFixture.h"
#include "LibavPictures.h"
#include "PlayerTestKit.h"
#include "player/AvDecoder.h"
#include "player/FrameBufferPool.h"

namespace {

using Lumo::FrameBufferPool;

struct RefFree {
    void operator()(AVBufferRef* b) const { av_buffer_unref(&b); }
};
using Ref = std::unique_ptr<AVBufferRef, RefFree>;

struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using Frame = std::unique_ptr<AVFrame, FrameFree>;

bool AllZero(const uint8_t* p, size_t from, size_t to)
{
    return std::all_of(p + from, p + to, [](uint8_t b) { return b == 0; });
}

// One second of ffmpeg's test picture, bare H.264 or MJPEG.
std::string Stream(int codecId, const std::string& size)
{
    const bool h264 = codecId == AV_CODEC_ID_H264;
    const std::string name = std::string("pool_") + size + (h264 ? ".h264" : ".mjpeg");
    if (h264)
        return media::Make(
            name,
            {"-c:v", "libx264", "-preset", "veryfast", "-g", "10", "-bf", "0", "-pix_fmt", "yuv420p", "-f", "h264"}, 1,
            false, size);
    return media::Make(name, {"-c:v", "mjpeg", "-pix_fmt", "yuvj420p", "-f", "mjpeg"}, 1, false, size);
}

std::vector<std::vector<uint8_t>> Frames(int codecId, const std::string& size)
{
    const std::string path = Stream(codecId, size);
    EXPECT_FALSE(path.empty()) << size;
    return path.empty() ? std::vector<std::vector<uint8_t>>() : playertest::WholeFrames(path, codecId);
}

// Frame i of the stream, when damaged with every third frame from the first
// cut to its first half.
std::vector<uint8_t> Damaged(const std::vector<std::vector<uint8_t>>& frames, size_t i, bool damaged)
{
    std::vector<uint8_t> data = frames[i];
    if (damaged && i % 3 == 0)
        data.resize(data.size() / 2);
    return data;
}

// Pictures of the stream through libavcodec's own allocator.
std::vector<std::vector<uint8_t>> DefaultPictures(int codecId, const std::vector<std::vector<uint8_t>>& frames,
                                                  int threads, bool damaged)
{
    return playertest::LibavPictures(codecId, frames.size(), threads,
                                     [&](size_t i) { return Damaged(frames, i, damaged); });
}

TEST(FrameBufferPool, ABlockShowsNoneOfAnotherOwnersBytes)
{
    const uint64_t a = FrameBufferPool::NewOwner(), b = FrameBufferPool::NewOwner();
    // Sizes no other test asks for, so the block kept is the one let go here.
    const size_t big = 77777, small = 60001;
    uint8_t* block = nullptr;
    {
        Ref first(FrameBufferPool::Take(big, a));
        ASSERT_TRUE(first);
        ASSERT_EQ(first->size, big);
        EXPECT_TRUE(AllZero(first->data, 0, big)) << "fresh memory";
        EXPECT_EQ(reinterpret_cast<uintptr_t>(first->data) % FrameBufferPool::kAlign, 0u);
        memset(first->data, 0xab, big);
        block = first->data;
    }
    {
        // Smaller, another owner: the same memory, zeroed.
        Ref second(FrameBufferPool::Take(small, b));
        ASSERT_TRUE(second);
        ASSERT_EQ(second->data, block) << "the kept block is taken again";
        EXPECT_TRUE(AllZero(second->data, 0, small));
        memset(second->data, 0xcd, small);
    }
    {
        // Larger again, the same owner: its own bytes may stay, the first
        // owner's beyond them are gone.
        Ref third(FrameBufferPool::Take(big, b));
        ASSERT_TRUE(third);
        ASSERT_EQ(third->data, block);
        EXPECT_TRUE(AllZero(third->data, small, big));
    }
    {
        Ref fourth(FrameBufferPool::Take(big, a));
        ASSERT_TRUE(fourth);
        ASSERT_EQ(fourth->data, block);
        EXPECT_TRUE(AllZero(fourth->data, 0, big));
    }
}

// A fresh block is zero without being written: the pages of a picture nobody
// writes (padding, planes a stream leaves) stay out of the resident set.
TEST(FrameBufferPool, AFreshBlockIsZeroWithoutItsPagesMadeResident)
{
    const uint64_t owner = FrameBufferPool::NewOwner();
    // Larger than anything another test keeps, so it is fresh.
    const size_t bytes = (size_t(40) << 20) + 4160;
    Ref block(FrameBufferPool::Take(bytes, owner));
    ASSERT_TRUE(block);
    const long page = sysconf(_SC_PAGESIZE);
    const uintptr_t from = (reinterpret_cast<uintptr_t>(block->data) + page - 1) / page * page;
    const uintptr_t to = (reinterpret_cast<uintptr_t>(block->data) + bytes) / page * page;
    std::vector<unsigned char> resident((to - from) / page);
    ASSERT_EQ(mincore(reinterpret_cast<void*>(from), to - from, resident.data()), 0);
    EXPECT_LE(std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return r & 1; }), 2);
    EXPECT_TRUE(AllZero(block->data, 0, bytes));
}

TEST(FrameBufferPool, WhatIsKeptStaysWithinItsBound)
{
    const uint64_t owner = FrameBufferPool::NewOwner();
    // Blocks let go beyond the bound push out the older ones: what is kept
    // is then the bound's worth of the newest.
    const struct {
        size_t bytes;
        size_t count;
        size_t bound;
    } cases[] = {
        {(size_t(3) << 20) + 4096, 25, FrameBufferPool::kKeepBytes / ((size_t(3) << 20) + 4096)},
        {4096, 2 * FrameBufferPool::kKeepBlocks, FrameBufferPool::kKeepBlocks},
    };
    for (const auto& c : cases) {
        std::vector<Ref> held;
        for (size_t i = 0; i < c.count; ++i) {
            held.emplace_back(FrameBufferPool::Take(c.bytes, owner));
            ASSERT_TRUE(held.back());
        }
        held.clear();
        EXPECT_EQ(FrameBufferPool::KeptBytes(), c.bound * c.bytes) << c.bytes;
    }
    // A block larger than the bound is not kept at all.
    const size_t before = FrameBufferPool::KeptBytes();
    Ref(FrameBufferPool::Take(FrameBufferPool::kKeepBytes + 1, owner));
    EXPECT_EQ(FrameBufferPool::KeptBytes(), before);
}

TEST(FrameBufferPool, ADecoderAfterAnotherGivesThePicturesOfLibavcodecsOwnAllocator)
{
    // A cut JPEG leaves the rest of its picture as the memory held; frame
    // threads conceal damage in no fixed order, so damage goes with one thread.
    const struct {
        int codecId;
        int threads;
        bool damaged;
    } cases[] = {
        {AV_CODEC_ID_MJPEG, 1, true},
        {AV_CODEC_ID_H264, 1, true},
        {AV_CODEC_ID_H264, 1, false},
        {AV_CODEC_ID_H264, 3, false},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(avcodec_get_name(AVCodecID(c.codecId))) + ", threads " +
                                 std::to_string(c.threads) + (c.damaged ? ", damaged" : "");
        const auto before = Frames(c.codecId, "320x240"), after = Frames(c.codecId, "288x224");
        ASSERT_GT(after.size(), 10u) << name;
        const auto want = DefaultPictures(c.codecId, after, c.threads, c.damaged);
        ASSERT_GT(want.size(), 5u) << name;
        // The stream before leaves its pictures' memory kept, full of its pixels.
        {
            Lumo::AvDecoder decoder;
            ASSERT_TRUE(decoder.open(c.codecId, c.threads)) << name;
            for (size_t i = 0; i < before.size(); ++i)
                decoder.decode(before[i].data(), int(before[i].size()), int64_t(i + 1), [](AVFrame*) {});
            decoder.finish([](AVFrame*) {});
        }
        Lumo::AvDecoder decoder;
        ASSERT_TRUE(decoder.open(c.codecId, c.threads)) << name;
        std::vector<std::vector<uint8_t>> got;
        const auto sink = [&](AVFrame* picture) { got.push_back(playertest::PicturePixels(picture)); };
        for (size_t i = 0; i < after.size(); ++i) {
            const std::vector<uint8_t> data = Damaged(after, i, c.damaged);
            decoder.decode(data.data(), int(data.size()), int64_t(i + 1), sink);
        }
        decoder.finish(sink);
        ASSERT_EQ(got.size(), want.size()) << name;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(got[i] == want[i]) << name << ": picture " << i;
    }
}

TEST(FrameBufferPool, PicturesOutliveTheirDecoder)
{
    const auto frames = Frames(AV_CODEC_ID_H264, "320x240"), others = Frames(AV_CODEC_ID_H264, "288x224");
    ASSERT_FALSE(frames.empty());
    std::vector<Frame> held;
    std::vector<std::vector<uint8_t>> seen;
    for (int threads : {1, 2}) {
        Lumo::AvDecoder decoder;
        ASSERT_TRUE(decoder.open(AV_CODEC_ID_H264, threads));
        const auto sink = [&](AVFrame* picture) {
            held.emplace_back(av_frame_clone(picture));
            seen.push_back(playertest::PicturePixels(picture));
        };
        for (size_t i = 0; i < frames.size(); ++i)
            decoder.decode(frames[i].data(), int(frames[i].size()), int64_t(i + 1), sink);
        decoder.finish(sink);
    }
    ASSERT_EQ(held.size(), 2 * frames.size());
    // Another decoder takes what the pool keeps meanwhile.
    Lumo::AvDecoder other;
    ASSERT_TRUE(other.open(AV_CODEC_ID_H264, 1));
    for (size_t i = 0; i < others.size(); ++i)
        other.decode(others[i].data(), int(others[i].size()), int64_t(i + 1), [](AVFrame*) {});
    other.close();
    for (size_t i = 0; i < held.size(); ++i)
        EXPECT_TRUE(playertest::PicturePixels(held[i].get()) == seen[i]) << "picture " << i;
}

} // namespace
