// H.264 picture parameter sets a decoder holds already, left out of later
// access units: units written byte by byte (Annex B start codes, NAL headers,
// Exp-Golomb ids), and ffmpeg-made streams whose pictures stay byte for byte
// those of a decoder given every set.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include "MediaFixture.h"
#include "LibavPictures.h"
#include "PlayerTestKit.h"
#include "player/AvDecoder.h"
#include "player/RepeatedParameterSets.h"

namespace {

using Bytes = std::vector<uint8_t>;

// NAL units after their start code: header byte (forbidden bit, nal_ref_idc,
// nal_unit_type), then the payload.
// SPS (type 7): profile 66, constraints, level 30, then seq_parameter_set_id
// ue(v): "1" is 0, "010" is 1.
const Bytes kSpsA = {0x67, 0x42, 0xc0, 0x1e, 0xda, 0x05, 0x82, 0x59};
const Bytes kSpsB = {0x67, 0x4d, 0x00, 0x1e, 0xec, 0xa0, 0x58, 0x12, 0x7e, 0x90};
const Bytes kSps1 = {0x67, 0x42, 0xc0, 0x1e, 0x5a, 0x05, 0x82, 0x59};
// PPS (type 8): pic_parameter_set_id ue(v) first, then the SPS id.
const Bytes kPps0 = {0x68, 0xce, 0x3c, 0x80};
const Bytes kPps0Other = {0x68, 0xce, 0x38, 0x80};
const Bytes kPps1 = {0x68, 0x53, 0x8f, 0x20};
// Id 255: eight zeros, the 1, then eight bits 0; id 256 ends in a 1.
const Bytes kPps255 = {0x68, 0x00, 0x80, 0x7c, 0x80};
const Bytes kPps256 = {0x68, 0x00, 0x80, 0xbc, 0x80};
// The id behind an emulation prevention byte (00 00 03).
const Bytes kPpsEscaped = {0x68, 0x00, 0x00, 0x03, 0x01, 0x80};
// Slices: an IDR one (type 5) and a non-IDR one (type 1).
const Bytes kIdr = {0x65, 0x88, 0x84, 0x00, 0x21, 0xff};
const Bytes kSlice = {0x41, 0x9a, 0x02, 0x11};

const Bytes kCode4 = {0, 0, 0, 1}, kCode3 = {0, 0, 1};

// Units after 4-byte start codes.
Bytes Unit(const std::vector<Bytes>& nals)
{
    Bytes out;
    for (const Bytes& n : nals) {
        out.insert(out.end(), kCode4.begin(), kCode4.end());
        out.insert(out.end(), n.begin(), n.end());
    }
    return out;
}

Bytes Cat(const std::vector<Bytes>& parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Each unit through one filter: what the decoder is given.
std::vector<Bytes> Given(const std::vector<Bytes>& units)
{
    Lumo::RepeatedParameterSets held;
    std::vector<Bytes> out;
    for (const Bytes& u : units) {
        Bytes stripped;
        out.push_back(held.strip(u.data(), u.size(), stripped) ? stripped : u);
    }
    return out;
}

TEST(RepeatedParameterSets, LeavesOutOnlyTheSetsTheDecoderHolds)
{
    const Bytes sps = Unit({kSpsA}), pps = Unit({kPps0}), idr = Unit({kIdr}), slice = Unit({kSlice});
    const Bytes key = Cat({sps, pps, idr});
    const struct {
        const char* name;
        std::vector<Bytes> units, given;
    } cases[] = {
        {"a repeat goes, the SPS before it stays", {key, key, key}, {key, Cat({sps, idr}), Cat({sps, idr})}},
        {"another id is another set",
         {key, Unit({kPps1, kSlice}), Unit({kPps1, kSlice}), Unit({kPps0, kSlice})},
         {key, Unit({kPps1, kSlice}), slice, slice}},
        {"other bytes for the id replace the set, and the first bytes again replace those",
         {key, Unit({kPps0Other, kSlice}), Unit({kPps0, kSlice}), Unit({kPps0, kSlice})},
         {key, Unit({kPps0Other, kSlice}), Unit({kPps0, kSlice}), slice}},
        {"an SPS of other bytes, of any id, makes every PPS new",
         {key, Unit({kSpsB, kPps0, kIdr}), Unit({kSpsB, kPps0, kIdr}), Unit({kSps1, kPps0, kIdr})},
         {key, Unit({kSpsB, kPps0, kIdr}), Unit({kSpsB, kIdr}), Unit({kSps1, kPps0, kIdr})}},
        {"sets after a slice stay, and afterwards none is held",
         {key, Unit({kSlice, kPps0}), Unit({kPps0, kSlice}), Unit({kPps0, kSlice})},
         {key, Unit({kSlice, kPps0}), Unit({kPps0, kSlice}), slice}},
        {"a unit of nothing but a repeat goes as it is", {key, pps}, {key, pps}},
        {"ids up to 255 count, others and escaped ones never go",
         {Unit({kPps255, kSlice}), Unit({kPps255, kSlice}), Unit({kPps256, kSlice}), Unit({kPps256, kSlice}),
          Unit({kPpsEscaped, kSlice}), Unit({kPpsEscaped, kSlice})},
         {Unit({kPps255, kSlice}), slice, Unit({kPps256, kSlice}), Unit({kPps256, kSlice}), Unit({kPpsEscaped, kSlice}),
          Unit({kPpsEscaped, kSlice})}},
        // Trailing zeros are no part of the set; the start code after it stays whole.
        {"3- and 4-byte start codes and trailing zeros",
         {key, Cat({kCode3, kSpsA, kCode3, kPps0, {0, 0}, kCode3, kIdr})},
         {key, Cat({kCode3, kSpsA, kCode3, kIdr})}},
        // libavcodec keeps a set's trailing zeros when an MPEG video start
        // code follows it: read otherwise, it goes to the decoder and is forgotten.
        {"a set before 00 00 01 E0 is kept and forgotten",
         {key, Cat({sps, kCode4, kPps0, kCode3, {0xe0, 0x00}}), key},
         {key, Cat({sps, kCode4, kPps0, kCode3, {0xe0, 0x00}}), key}},
        {"bytes before the first start code stay", {key, Cat({{0x12, 0x34}, key})}, {key, Cat({{0x12, 0x34}, sps, idr})}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Given(c.units), c.given) << c.name;
}

TEST(RepeatedParameterSets, HoldsNothingOnceCleared)
{
    const Bytes key = Unit({kSpsA, kPps0, kIdr});
    Lumo::RepeatedParameterSets held;
    Bytes out;
    EXPECT_FALSE(held.strip(key.data(), key.size(), out));
    ASSERT_TRUE(held.strip(key.data(), key.size(), out));
    EXPECT_EQ(out, Unit({kSpsA, kIdr}));
    held.clear();
    EXPECT_FALSE(held.strip(key.data(), key.size(), out)) << "a decoder opened afresh is given every set";
}

// Whole frames of ffmpeg's test picture, CABAC, then CAVLC, then the first
// again: one SPS, and a PPS of id 0 with every key frame (libx264 repeats the
// sets in a bare stream) whose bytes change with the entropy coding. The third
// part's PPS is byte for byte the first's, which the decoder no longer holds.
std::vector<Bytes> SwitchingStream()
{
    const auto make = [](const std::string& size, const char* cabac) {
        const std::string path =
            media::Make(std::string("repeats_") + size + "_cabac" + cabac + ".h264",
                        {"-c:v", "libx264", "-preset", "veryfast", "-g", "5", "-bf", "0", "-coder", cabac, "-pix_fmt",
                         "yuv420p", "-f", "h264"},
                        0.6, false, size);
        EXPECT_FALSE(path.empty()) << size;
        return playertest::WholeFrames(path, AV_CODEC_ID_H264);
    };
    const std::vector<Bytes> first = make("320x240", "1"), second = make("320x240", "0");
    std::vector<Bytes> frames = first;
    frames.insert(frames.end(), second.begin(), second.end());
    frames.insert(frames.end(), first.begin(), first.end());
    return frames;
}

// Pictures of frames through libavcodec alone, every set given; flushed
// before frame flushAt.
std::vector<Bytes> DirectPictures(const std::vector<Bytes>& frames, int threads, size_t flushAt)
{
    return playertest::LibavPictures(
        AV_CODEC_ID_H264, frames.size(), threads, [&](size_t i) { return frames[i]; },
        [&](size_t i, AVCodecContext* ctx) {
            if (i == flushAt)
                avcodec_flush_buffers(ctx);
        });
}

TEST(RepeatedParameterSets, PicturesStayThoseOfADecoderGivenEverySet)
{
    const std::vector<Bytes> frames = SwitchingStream();
    ASSERT_GE(frames.size(), 30u);
    // A flush (a seek) at the second size's second key frame: its sets are repeats.
    const size_t flushAt = frames.size() / 3 + 5;
    for (int threads : {1, 2}) {
        const std::vector<Bytes> direct = DirectPictures(frames, threads, flushAt);
        // Frame threads lose the pictures in flight at the flush.
        ASSERT_GE(direct.size() + size_t(threads), frames.size()) << threads << " threads";
        Lumo::AvDecoder decoder;
        ASSERT_TRUE(decoder.open(AV_CODEC_ID_H264, threads));
        std::vector<Bytes> pictures;
        const auto sink = [&](AVFrame* f) { pictures.push_back(playertest::PicturePixels(f)); };
        for (size_t i = 0; i < frames.size(); ++i) {
            if (i == flushAt)
                decoder.flush();
            EXPECT_TRUE(decoder.decode(frames[i].data(), int(frames[i].size()), int64_t(i + 1), sink)) << i;
        }
        decoder.finish(sink);
        ASSERT_EQ(pictures.size(), direct.size()) << threads << " threads";
        for (size_t i = 0; i < pictures.size(); ++i)
            EXPECT_EQ(pictures[i], direct[i]) << "picture " << i << ", " << threads << " threads";
    }
}

} // namespace
