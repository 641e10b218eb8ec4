#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "FileTestMedia.h"
#include "streamparser/MP4File.h"
#include "streamparser/MP4Movie.h"

using namespace filetest;

namespace {

const char kH264Mp4Args[] =
    "-f lavfi -i testsrc=size=320x240:rate=25:duration=3 -f lavfi -i sine=frequency=440:duration=3 "
    "-c:v libx264 -g 25 -pix_fmt yuv420p -c:a aac -b:a 64k";

std::vector<IndexedFrame> SortedBySeq(std::vector<IndexedFrame> v)
{
    std::sort(v.begin(), v.end(),
              [](const IndexedFrame& a, const IndexedFrame& b) { return a.info.nFrameSeq < b.info.nFrameSeq; });
    return v;
}

int ParseWith(CMP4File& parser, const std::string& path, CollectingSink& sink)
{
    CSPFilePtr file = CreateFileManipulate(path.c_str(), 0);
    return parser.ParseFile(file, &sink);
}

// Box writer for hand-made movie boxes.
struct Bytes : std::vector<uint8_t> {
    Bytes& u8(uint8_t v)
    {
        push_back(v);
        return *this;
    }
    Bytes& u16(uint16_t v) { return u8(v >> 8).u8(v & 0xFF); }
    Bytes& u32(uint32_t v) { return u16(v >> 16).u16(v & 0xFFFF); }
    Bytes& tag(const char* t)
    {
        insert(end(), t, t + 4);
        return *this;
    }
    Bytes& raw(const std::vector<uint8_t>& b)
    {
        insert(end(), b.begin(), b.end());
        return *this;
    }
    Bytes& zeros(size_t n)
    {
        insert(end(), n, 0);
        return *this;
    }
};
Bytes Box(const char* type, const std::vector<uint8_t>& payload)
{
    Bytes b;
    b.u32(static_cast<uint32_t>(payload.size() + 8)).tag(type).raw(payload);
    return b;
}
Bytes FullBox(const char* type, const std::vector<uint8_t>& payload)
{
    Bytes p;
    p.u32(0).raw(payload);
    return Box(type, p);
}
Bytes Mvhd(uint32_t nextTrackId)
{
    Bytes p; // version-0 movie header, 100 payload bytes after version/flags
    p.u32(0).u32(0).u32(1000).u32(0).u32(0x10000).u16(0x100).zeros(10).zeros(36).zeros(24).u32(nextTrackId);
    return FullBox("mvhd", p);
}
Bytes Tkhd()
{
    Bytes p;
    p.u32(0).u32(0).u32(1).u32(0).u32(0).zeros(8).u16(0).u16(0).u16(0).u16(0).zeros(36).u32(0).u32(0);
    return FullBox("tkhd", p);
}
Bytes Mdhd(uint32_t timescale)
{
    Bytes p;
    p.u32(0).u32(0).u32(timescale).u32(0).u16(0).u16(0);
    return FullBox("mdhd", p);
}
Bytes Hdlr(const char* handler)
{
    Bytes p;
    p.u32(0).tag(handler).zeros(12).raw({'h', 0});
    return FullBox("hdlr", p);
}
Bytes Table(const char* type, const std::vector<uint32_t>& words)
{
    Bytes p;
    for (uint32_t w : words)
        p.u32(w);
    return FullBox(type, p);
}
Bytes SoundEntry(const std::vector<uint8_t>& asc)
{
    Bytes e;
    e.zeros(6).u16(1).zeros(8).u16(2).u16(16).u16(0).u16(0).u32(44100u << 16);
    // esds: ES descriptor (tag 3) with decoder config (4) and specific info (5)
    Bytes d;
    d.u8(3).u8(static_cast<uint8_t>(23 + asc.size())).u16(1).u8(0);
    d.u8(4).u8(static_cast<uint8_t>(15 + asc.size())).u8(0x40).u8(0x15).u8(0).u16(0).u32(0).u32(0);
    d.u8(5).u8(static_cast<uint8_t>(asc.size())).raw(asc);
    d.u8(6).u8(1).u8(2);
    e.raw(FullBox("esds", d));
    return Box("mp4a", e);
}
Bytes SoundTrack(const std::vector<uint8_t>& asc, const std::vector<uint32_t>& sizes, uint32_t chunkOffset,
                 bool wideOffsets = false)
{
    Bytes stsd;
    stsd.u32(1).raw(SoundEntry(asc));
    std::vector<uint32_t> stsz = {0, static_cast<uint32_t>(sizes.size())};
    stsz.insert(stsz.end(), sizes.begin(), sizes.end());
    Bytes stbl;
    stbl.raw(FullBox("stsd", stsd))
        .raw(Table("stts", {1, static_cast<uint32_t>(sizes.size()), 1024}))
        .raw(Table("stsc", {1, 1, static_cast<uint32_t>(sizes.size()), 1}))
        .raw(Table("stsz", stsz))
        .raw(wideOffsets ? Table("co64", {1, 0, chunkOffset}) : Table("stco", {1, chunkOffset}));
    Bytes minf;
    minf.raw(FullBox("smhd", {0, 0, 0, 0})).raw(Box("stbl", stbl));
    Bytes mdia;
    mdia.raw(Mdhd(44100)).raw(Hdlr("soun")).raw(Box("minf", minf));
    Bytes trak;
    trak.raw(Tkhd()).raw(Box("mdia", mdia));
    return Box("trak", trak);
}

Bytes VideoTrack(const std::vector<uint8_t>& sps, const std::vector<uint8_t>& pps, const std::vector<uint32_t>& stts,
                 const std::vector<uint32_t>& sync, const std::vector<uint32_t>& sizes, uint32_t samplesInChunk,
                 uint32_t chunkOffset)
{
    Bytes avcC;
    avcC.u8(1).u8(0x42).u8(0).u8(0x1E).u8(0xFF).u8(0xE1).u16(static_cast<uint16_t>(sps.size())).raw(sps);
    avcC.u8(1).u16(static_cast<uint16_t>(pps.size())).raw(pps);
    Bytes entry;
    entry.zeros(6).u16(1).zeros(16).u16(640).u16(360).zeros(50).raw(Box("avcC", avcC));
    Bytes stsd;
    stsd.u32(1).raw(Box("avc1", entry));
    std::vector<uint32_t> stsz = {0, static_cast<uint32_t>(sizes.size())};
    stsz.insert(stsz.end(), sizes.begin(), sizes.end());
    std::vector<uint32_t> stss = {static_cast<uint32_t>(sync.size())};
    stss.insert(stss.end(), sync.begin(), sync.end());
    std::vector<uint32_t> sttsWords = {static_cast<uint32_t>(stts.size() / 2)};
    sttsWords.insert(sttsWords.end(), stts.begin(), stts.end());
    Bytes stbl;
    stbl.raw(FullBox("stsd", stsd))
        .raw(Table("stts", sttsWords))
        .raw(Table("stss", stss))
        .raw(Table("stsc", {1, 1, samplesInChunk, 1}))
        .raw(Table("stsz", stsz))
        .raw(Table("stco", {1, chunkOffset}));
    Bytes minf;
    minf.raw(FullBox("vmhd", {0, 0, 0, 0, 0, 0, 0, 0})).raw(Box("stbl", stbl));
    Bytes mdia;
    mdia.raw(Mdhd(1000)).raw(Hdlr("vide")).raw(Box("minf", minf));
    Bytes trak;
    trak.raw(Tkhd()).raw(Box("mdia", mdia));
    return Box("trak", trak);
}

// ftyp, an mdat holding 'payload', then the movie box.
std::vector<uint8_t> MakeFile(const std::vector<uint8_t>& payload, const Bytes& moov)
{
    Bytes f;
    f.raw(Box("ftyp", {'i', 's', 'o', 'm', 0, 0, 2, 0}));
    f.raw(Box("mdat", payload));
    f.raw(moov);
    return f;
}
const uint32_t kMdatPayloadOffset = 16 + 8;

} // namespace

TEST(MP4File, H264AndAacAgreeWithFfprobe)
{
    const std::string path = MakeMedia("h264_aac.mp4", kH264Mp4Args);
    const auto packets = Probe(path);
    CMP4File parser;
    CollectingSink sink;
    ASSERT_EQ(0, ParseWith(parser, path, sink));

    const auto pv = ProbeOf(packets, 'v');
    const auto video = SortedBySeq(sink.OfType(1));
    ASSERT_EQ(pv.size(), video.size());
    ASSERT_GT(video.size(), 50u);
    int keyExtra = -1;
    for (size_t i = 0; i < video.size(); ++i) {
        const SP_FRAME_INFO& f = video[i].info;
        SCOPED_TRACE(i);
        EXPECT_EQ(pv[i].key, f.nSubType == 0);
        EXPECT_EQ(pv[i].pos, video[i].index.nFrameOffset);
        EXPECT_EQ(video[i].index.nFrameOffset, video[i].index.nContentOffset);
        EXPECT_EQ(2, f.nEncodeType);
        EXPECT_EQ(15, f.nStreamType);
        EXPECT_EQ(25, f.nFrameRate);
        EXPECT_EQ(320, f.nWidth);
        EXPECT_EQ(240, f.nHeight);
        EXPECT_EQ(2, f.nInterlace);
        ASSERT_EQ(static_cast<size_t>(f.nFrameLength), video[i].bytes.size());
        // Start codes in place of the NAL length fields.
        ASSERT_GE(video[i].bytes.size(), 5u);
        EXPECT_EQ(0, std::memcmp(video[i].bytes.data(), "\0\0\0\1", 4));
        if (f.nSubType == 0) {
            // Key frames carry the parameter sets in front: the same extra for all.
            const int extra = f.nFrameLength - pv[i].size;
            EXPECT_GT(extra, 8);
            if (keyExtra < 0)
                keyExtra = extra;
            EXPECT_EQ(keyExtra, extra);
            EXPECT_EQ(0x67, video[i].bytes[4]);
        } else {
            EXPECT_EQ(pv[i].size, f.nFrameLength);
        }
    }

    const auto pa = ProbeOf(packets, 'a');
    const auto audio = SortedBySeq(sink.OfType(2));
    ASSERT_EQ(pa.size(), audio.size());
    for (size_t i = 0; i < audio.size(); ++i) {
        SCOPED_TRACE(i);
        const SP_FRAME_INFO& f = audio[i].info;
        EXPECT_EQ(pa[i].pos, audio[i].index.nFrameOffset);
        EXPECT_EQ(pa[i].size + 7, f.nFrameLength);
        EXPECT_EQ(26, f.nEncodeType);
        EXPECT_EQ(0, f.nStreamType);
        EXPECT_EQ(44100, f.nSampleRate);
        EXPECT_EQ(2, f.nChannels); // the sample entry's count, which the muxer writes as 2
        ASSERT_GE(audio[i].bytes.size(), 7u);
        EXPECT_EQ(0xFF, audio[i].bytes[0]);
        EXPECT_EQ(0xF1, audio[i].bytes[1]);
        const int adtsLen = (audio[i].bytes[3] & 3) << 11 | audio[i].bytes[4] << 3 | audio[i].bytes[5] >> 5;
        EXPECT_EQ(f.nFrameLength, adtsLen);
    }

    // Entries are reported in file order.
    for (size_t i = 1; i < sink.frames.size(); ++i)
        EXPECT_LE(sink.frames[i - 1].index.nFrameOffset, sink.frames[i].index.nFrameOffset);

    // Each frame holds its own sample's bytes from the file: the sound after
    // its ADTS header, the pictures' last bytes (past their NAL length fields).
    const std::vector<uint8_t> file = ReadFile(path);
    for (size_t i = 0; i < audio.size(); ++i) {
        SCOPED_TRACE(i);
        const size_t at = size_t(pa[i].pos), size = size_t(pa[i].size);
        ASSERT_LE(at + size, file.size());
        ASSERT_EQ(audio[i].bytes.size(), size + 7);
        EXPECT_EQ(0, std::memcmp(audio[i].bytes.data() + 7, file.data() + at, size));
    }
    for (size_t i = 0; i < video.size(); ++i) {
        SCOPED_TRACE(i);
        const size_t at = size_t(pv[i].pos), size = size_t(pv[i].size);
        const size_t tail = std::min<size_t>(size, 64) - 4;
        ASSERT_LE(at + size, file.size());
        EXPECT_EQ(
            0, std::memcmp(video[i].bytes.data() + video[i].bytes.size() - tail, file.data() + at + size - tail, tail));
    }

    int percent = -1;
    EXPECT_EQ(0, parser.GetProgress(&percent));
    EXPECT_EQ(100, percent);
    EXPECT_EQ(6, parser.GetProgress(nullptr));

    // Reading back gives the frames of the index pass.
    for (size_t i : {size_t(0), size_t(1), sink.frames.size() - 1}) {
        IndexedFrame& e = sink.frames[i];
        SP_FRAME_INFO info = e.info;
        info.pContent = info.pHeader = nullptr;
        ASSERT_EQ(0, parser.GetFrameData(&e.index, &info));
        ASSERT_NE(nullptr, info.pHeader);
        EXPECT_EQ(e.info.nFrameLength, info.nFrameLength);
        EXPECT_EQ(0, std::memcmp(info.pHeader, e.bytes.data(), e.bytes.size()));
    }
}

TEST(MP4File, H265SamplesKeepCodecZeroAndAgreeWithFfprobe)
{
    const std::string path = MakeMedia(
        "h265.mp4", "-f lavfi -i testsrc=size=320x240:rate=25:duration=2 -c:v libx265 -x265-params log-level=error "
                    "-g 25 -pix_fmt yuv420p -tag:v hvc1");
    const auto pv = ProbeOf(Probe(path), 'v');
    CMP4File parser;
    CollectingSink sink;
    ASSERT_EQ(0, ParseWith(parser, path, sink));
    const auto video = SortedBySeq(sink.OfType(1));
    ASSERT_EQ(pv.size(), video.size());
    for (size_t i = 0; i < video.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(0, video[i].info.nEncodeType);
        EXPECT_EQ(pv[i].key, video[i].info.nSubType == 0);
        EXPECT_EQ(pv[i].size, video[i].info.nFrameLength);
        EXPECT_EQ(pv[i].pos, video[i].index.nFrameOffset);
    }
}

TEST(MP4File, AdtsHeaderFromHandMadeSoundTrack)
{
    // One 371-byte AAC sample, AudioSpecificConfig 0x12 0x10.
    std::vector<uint8_t> sample(371, 0xAB);
    Bytes moov;
    moov.raw(Mvhd(2)).raw(SoundTrack({0x12, 0x10}, {371}, kMdatPayloadOffset));
    const std::string path = WriteFile("adts.mp4", MakeFile(sample, Box("moov", moov)));
    CMP4File parser;
    CollectingSink sink;
    ASSERT_EQ(0, ParseWith(parser, path, sink));
    ASSERT_EQ(1u, sink.frames.size());
    const IndexedFrame& f = sink.frames[0];
    EXPECT_EQ(2, f.info.nType);
    EXPECT_EQ(378, f.info.nFrameLength);
    EXPECT_EQ(kMdatPayloadOffset, f.index.nFrameOffset);
    EXPECT_EQ(44100, f.info.nSampleRate);
    EXPECT_EQ(2, f.info.nChannels);
    EXPECT_EQ(16, f.info.nBitsPerSample);
    const std::vector<uint8_t> head(f.bytes.begin(), f.bytes.begin() + 7);
    EXPECT_EQ((std::vector<uint8_t>{0xFF, 0xF1, 0x50, 0x80, 0x2F, 0x5F, 0xFC}), head);
    EXPECT_EQ(0xAB, f.bytes.back());

    // The same with 64-bit chunk offsets.
    Bytes wide;
    wide.raw(Mvhd(2)).raw(SoundTrack({0x12, 0x10}, {371}, kMdatPayloadOffset, true));
    CMP4File parser64;
    CollectingSink sink64;
    ASSERT_EQ(0, ParseWith(parser64, WriteFile("adts64.mp4", MakeFile(sample, Box("moov", wide))), sink64));
    ASSERT_EQ(1u, sink64.frames.size());
    EXPECT_EQ(kMdatPayloadOffset, sink64.frames[0].index.nFrameOffset);
    EXPECT_EQ(f.bytes, sink64.frames[0].bytes);

    // A movie box with a 64-bit size field.
    Bytes large;
    large.u32(1).tag("moov").u32(0).u32(static_cast<uint32_t>(moov.size() + 16)).raw(moov);
    CMP4File parserLarge;
    CollectingSink sinkLarge;
    ASSERT_EQ(0, ParseWith(parserLarge, WriteFile("adts_large.mp4", MakeFile(sample, large)), sinkLarge));
    ASSERT_EQ(1u, sinkLarge.frames.size());
    EXPECT_EQ(f.bytes, sinkLarge.frames[0].bytes);
}

TEST(MP4File, StructuralCases)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        int result;
        size_t entries;
    };
    std::vector<uint8_t> sample(100, 1);
    Bytes noTrack;
    noTrack.raw(Mvhd(2));
    Bytes hugeCounts; // next track ID and table counts far beyond the data
    {
        Bytes stbl;
        Bytes stsd;
        stsd.u32(0xFFFFFFFF).raw(SoundEntry({0x12, 0x10}));
        stbl.raw(FullBox("stsd", stsd))
            .raw(Table("stsc", {0xFFFFFFFF, 1, 0x7FFFFFFF, 1}))
            .raw(Table("stsz", {0, 0xFFFFFFFF, 100, 0x7FFFFFFF}))
            .raw(Table("stco", {0xFFFFFFFF, kMdatPayloadOffset}));
        Bytes minf;
        minf.raw(FullBox("smhd", {0, 0, 0, 0})).raw(Box("stbl", stbl));
        Bytes mdia;
        mdia.raw(Mdhd(44100)).raw(Hdlr("soun")).raw(Box("minf", minf));
        Bytes trak;
        trak.raw(Tkhd()).raw(Box("mdia", mdia));
        hugeCounts.raw(Mvhd(0xFFFFFFFF)).raw(Box("trak", trak));
    }
    Bytes oneTrack;
    oneTrack.raw(Mvhd(2)).raw(SoundTrack({0x12, 0x10}, {100}, kMdatPayloadOffset));
    Bytes moovPastEnd = Box("moov", oneTrack);
    moovPastEnd[0] = 0x7F; // size far past the end of the file
    std::vector<uint8_t> zeroSizeMdat = MakeFile(sample, Box("moov", oneTrack));
    zeroSizeMdat[16] = zeroSizeMdat[17] = zeroSizeMdat[18] = zeroSizeMdat[19] = 0;
    std::vector<uint8_t> backwardsMdat = MakeFile(sample, Box("moov", oneTrack));
    backwardsMdat[16] = 0xFF; // negative as a signed 32-bit size

    const std::vector<Case> cases = {
        {"no_moov", {0, 0, 0, 16, 'f', 't', 'y', 'p', 'i', 's', 'o', 'm', 0, 0, 0, 0}, 9, 0},
        {"empty", {}, 9, 0},
        {"no_track", MakeFile(sample, Box("moov", noTrack)), 0, 0},
        {"huge_counts", MakeFile(sample, Box("moov", hugeCounts)), 0, 2},
        {"moov_past_end", MakeFile(sample, moovPastEnd), 0, 1},
        {"zero_size_box", zeroSizeMdat, 9, 0},
        {"backwards_size", backwardsMdat, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(std::string(c.name) + ".mp4", c.file);
        CMP4File parser;
        CollectingSink sink;
        EXPECT_EQ(c.result, ParseWith(parser, path, sink));
        EXPECT_EQ(c.entries, sink.frames.size());
    }
}

TEST(MP4File, NegativeSinkResultStopsFrameReads)
{
    const std::string path = MakeMedia("h264_aac.mp4", kH264Mp4Args);
    CMP4File parser;
    CollectingSink sink;
    sink.result = -1;
    ASSERT_EQ(0, ParseWith(parser, path, sink));
    ASSERT_GT(sink.frames.size(), 2u);
    EXPECT_NE(nullptr, sink.frames[0].info.pHeader);
    for (size_t i = 1; i < sink.frames.size(); ++i)
        EXPECT_EQ(nullptr, sink.frames[i].info.pHeader);
    // The whole frame still comes back on request.
    IndexedFrame& e = sink.frames[1];
    ASSERT_EQ(0, parser.GetFrameData(&e.index, &e.info));
    EXPECT_NE(nullptr, e.info.pHeader);
}

TEST(MP4File, TruncatedAndCorruptFilesFailCleanly)
{
    const std::string src = MakeMedia("h264_aac_fast.mp4", std::string(kH264Mp4Args) + " -movflags +faststart");
    const std::vector<uint8_t> whole = ReadFile(src);
    ASSERT_GT(whole.size(), 4096u);
    // Truncated inside the media data: the movie box is whole, samples past the end read short.
    for (size_t cut : {whole.size() / 2, size_t(3000), size_t(40), size_t(7)}) {
        SCOPED_TRACE(cut);
        const std::string path = WriteFile("cut.mp4", std::vector<uint8_t>(whole.begin(), whole.begin() + cut));
        CMP4File parser;
        CollectingSink sink;
        const int r = ParseWith(parser, path, sink);
        EXPECT_TRUE(r == 0 || r == 9) << r;
        for (const IndexedFrame& f : sink.frames) {
            EXPECT_LE(f.bytes.size(), whole.size());
            // A sound sample, also one the cut shortened, holds the file's bytes.
            if (f.info.nType != 2 || f.bytes.size() < 7)
                continue;
            const size_t at = size_t(f.index.nFrameOffset);
            for (size_t k = 7; k < f.bytes.size(); ++k) {
                const size_t in = at + k - 7;
                ASSERT_LT(in, cut);
                ASSERT_EQ(f.bytes[k], whole[in]) << "at " << in;
            }
        }
    }
    // Random byte damage in the movie box region.
    std::mt19937 rng(7);
    for (int round = 0; round < 150; ++round) {
        std::vector<uint8_t> bad = whole;
        for (int k = 0; k < 8; ++k)
            bad[40 + rng() % 3000] = static_cast<uint8_t>(rng());
        const std::string path = WriteFile("bad.mp4", bad);
        CMP4File parser;
        CollectingSink sink;
        const int r = ParseWith(parser, path, sink);
        EXPECT_TRUE(r == 0 || r == 9 || r == 13) << r;
    }
}

TEST(MP4BoxReader, DescriptorLengthsAndBoxSearch)
{
    const uint8_t four[] = {0x80, 0x80, 0x80, 0x22, 0x99};
    int64_t pos = 0;
    EXPECT_EQ(34u, ReadDescriptorLength(four, sizeof(four), pos));
    EXPECT_EQ(4, pos);
    const uint8_t one[] = {0x7F};
    pos = 0;
    EXPECT_EQ(127u, ReadDescriptorLength(one, 1, pos));
    const uint8_t cut[] = {0x81}; // continuation bit at the end of the data
    pos = 0;
    EXPECT_EQ(1u, ReadDescriptorLength(cut, 1, pos));
    EXPECT_EQ(1, pos);

    const uint8_t boxes[] = {0, 0, 0, 8, 'f', 'r', 'e', 'e', 0, 0, 0, 8, 't', 'r', 'a', 'k'};
    EXPECT_EQ(8, FindBoxType("trak", boxes, sizeof(boxes)));
    EXPECT_EQ(-1, FindBoxType("mdia", boxes, sizeof(boxes)));
    EXPECT_EQ(-1, FindBoxType("trak", boxes, 15));

    CMP4Movie movie;
    EXPECT_EQ(-1, ParseMovieBox(boxes, sizeof(boxes), movie));
}

TEST(MP4BoxReader, UdtaBetweenTracksHidesTheSecond)
{
    Bytes moov;
    moov.raw(Mvhd(3))
        .raw(SoundTrack({0x12, 0x10}, {10}, 100))
        .raw(Box("udta", {1, 2, 3, 4}))
        .raw(SoundTrack({0x12, 0x10}, {10}, 200));
    const Bytes box = Box("moov", moov);
    CMP4Movie movie;
    EXPECT_EQ(static_cast<int64_t>(box.size()), ParseMovieBox(box.data(), box.size(), movie));
    ASSERT_EQ(2u, movie.tracks.size());
    EXPECT_TRUE(movie.tracks[0]->media.hasHandlerKind);
    EXPECT_EQ(1, movie.tracks[0]->media.handlerKind);
    EXPECT_EQ(26, movie.tracks[0]->media.sampleTable.codec);
    EXPECT_EQ((std::vector<uint8_t>{0x12, 0x10}), movie.tracks[0]->media.sampleTable.esConfig.bytes);
    EXPECT_FALSE(movie.tracks[1]->media.hasHandlerKind);
}

TEST(MP4File, H264PrefixesRatesAndUnplacedSamples)
{
    const std::vector<uint8_t> sps = {0x67, 0x42, 0x00, 0x1E}, pps = {0x68, 0xCE, 0x38};
    // Samples with 4-byte NAL lengths: IDR slice, PPS first, SPS first, two P slices.
    const std::vector<uint8_t> mdat = {0, 0, 0,    5, 0x65, 1, 2, 3, 4, 0,    0, 0, 3, 0x68, 9, 9,    0, 0,
                                       0, 3, 0x67, 7, 7,    0, 0, 0, 2, 0x41, 5, 0, 0, 0,    2, 0x41, 6};
    // Five samples in the size table; the one chunk holds only the first four.
    Bytes moov;
    moov.raw(Mvhd(2)).raw(VideoTrack(sps, pps, {2, 40, 3, 33}, {1, 2, 3}, {9, 7, 7, 12, 10}, 4, kMdatPayloadOffset));
    const std::string path = WriteFile("prefix.mp4", MakeFile(mdat, Box("moov", moov)));
    CMP4File parser;
    CollectingSink sink;
    ASSERT_EQ(0, ParseWith(parser, path, sink));
    ASSERT_EQ(5u, sink.frames.size());
    // The unplaced sample sorts first, at position 0.
    EXPECT_EQ(0, sink.frames[0].index.nFrameOffset);
    EXPECT_EQ(5, sink.frames[0].info.nFrameSeq);
    EXPECT_EQ(1, sink.frames[0].info.nSubType);
    EXPECT_EQ(31, sink.frames[0].info.nFrameRate);

    const std::vector<uint8_t> sc = {0, 0, 0, 1};
    auto cat = [](std::initializer_list<std::vector<uint8_t>> parts) {
        std::vector<uint8_t> out;
        for (const auto& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    struct Want {
        int seq, subType, rate;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Want> want = {
        {1, 0, 25, cat({sc, sps, sc, pps, sc, {0x65, 1, 2, 3, 4}})},
        {2, 0, 25, cat({sc, sps, sc, {0x68, 9, 9}})},
        {3, 0, 31, cat({sc, {0x67, 7, 7}})},
        {4, 1, 31, cat({sc, {0x41, 5}, sc, {0x41, 6}})},
    };
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const IndexedFrame& f = sink.frames[i + 1];
        EXPECT_EQ(want[i].seq, f.info.nFrameSeq);
        EXPECT_EQ(want[i].subType, f.info.nSubType);
        EXPECT_EQ(want[i].rate, f.info.nFrameRate);
        EXPECT_EQ(2, f.info.nEncodeType);
        EXPECT_EQ(640, f.info.nWidth);
        EXPECT_EQ(360, f.info.nHeight);
        EXPECT_EQ(want[i].bytes, f.bytes);
        EXPECT_EQ(static_cast<int>(want[i].bytes.size()), f.info.nFrameLength);
    }
}
