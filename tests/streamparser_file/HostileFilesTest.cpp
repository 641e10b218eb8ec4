#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "streamparser/FileAnalyzeOnce.h"

// Small files whose headers declare sizes and counts far beyond what they
// hold, written out byte by byte; each must end with its format's code
// without allocating for the declared sizes.
namespace {

struct B : std::vector<uint8_t> {
    B& s(const char* t)
    {
        for (; *t; ++t)
            push_back(static_cast<uint8_t>(*t));
        return *this;
    }
    B& be(uint32_t v)
    {
        for (int i = 3; i >= 0; --i)
            push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    B& le(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    B& le16(uint16_t v)
    {
        push_back(v & 0xFF);
        push_back(v >> 8);
        return *this;
    }
    B& u8(uint8_t v)
    {
        push_back(v);
        return *this;
    }
    B& z(size_t n)
    {
        insert(end(), n, 0);
        return *this;
    }
    B& raw(const std::vector<uint8_t>& v)
    {
        insert(end(), v.begin(), v.end());
        return *this;
    }
};

struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int result;
};

std::vector<Case> Cases()
{
    std::vector<Case> c;
    // MP4: a movie box declaring 2 GiB; a sample table declaring a billion
    // samples, chunks and sync samples with no entries behind the counts.
    c.push_back({"mp4_moov_2g", B().be(16).s("ftypisom").z(4).be(0x7FFFFFF0).s("moov").be(108).s("mvhd").z(100), 0});
    {
        B stbl;
        stbl.be(16 + 8).s("stsd").z(4).be(0xFFFFFFFF).z(8);
        stbl.be(16).s("stsz").z(4).be(0).be(0x3FFFFFFF).z(0);
        stbl.be(16).s("stco").z(4).be(0x3FFFFFFF);
        stbl.be(28).s("stsc").z(4).be(0x3FFFFFFF).be(1).be(0x7FFFFFFF).be(1);
        B minf;
        minf.be(20).s("vmhd").z(12).be(8 + static_cast<uint32_t>(stbl.size())).s("stbl").raw(stbl);
        B mdia;
        mdia.be(32).s("mdhd").z(24).be(33).s("hdlr").z(8).s("vide").z(13);
        mdia.be(8 + static_cast<uint32_t>(minf.size())).s("minf").raw(minf);
        B trak;
        trak.be(92).s("tkhd").z(84).be(8 + static_cast<uint32_t>(mdia.size())).s("mdia").raw(mdia);
        B moov;
        moov.be(108).s("mvhd").z(96).be(0xFFFFFFFF).be(8 + static_cast<uint32_t>(trak.size())).s("trak").raw(trak);
        c.push_back({"mp4_huge_tables",
                     B().be(16).s("ftypisom").z(4).be(8 + static_cast<uint32_t>(moov.size())).s("moov").raw(moov), 0});
    }
    // Matroska: EBML header, a Segment of unknown size, a Cluster declaring 1 TiB,
    // and a Tracks element whose CodecPrivate claims 256 MiB.
    c.push_back({"mkv_huge_cluster",
                 B().be(0x1A45DFA3)
                     .u8(0x80)
                     .be(0x18538067)
                     .u8(0x01)
                     .u8(0xFF)
                     .be(0xFFFFFFFF)
                     .u8(0xFF)
                     .u8(0xFF)
                     .be(0x1F43B675)
                     .u8(0x08)
                     .u8(0x00)
                     .be(0x00000100)
                     .u8(0)
                     .u8(0)
                     .u8(0)
                     .be(0xA3)
                     .z(8),
                 -1});
    c.push_back({"mkv_huge_private",
                 B().be(0x1A45DFA3)
                     .u8(0x80)
                     .be(0x18538067)
                     .u8(0x90)
                     .be(0x1654AE6B)
                     .u8(0x8B)
                     .u8(0xAE)
                     .u8(0x89)
                     .u8(0xD7)
                     .u8(0x81)
                     .u8(0x01)
                     .u8(0x63)
                     .u8(0xA2)
                     .u8(0x1F)
                     .u8(0xFF)
                     .u8(0xFF)
                     .u8(0xFF),
                 0});
    // AVI: an hdrl list of 4 GiB, and a movie chunk of 4 GiB with an index
    // declaring 4 GiB of entries.
    c.push_back({"avi_huge_hdrl", B().s("RIFF").le(100).s("AVI ").s("LIST").le(0xFFFFFFF0).s("hdrl").z(64), -1});
    {
        B f;
        f.s("RIFF").le(0).s("AVI ").s("LIST").le(4 + 64).s("hdrl").s("avih").le(56).z(12).le(0x10).z(40);
        f.s("LIST").le(4 + 16).s("movi").s("00dc").le(0xFFFFFFF0).z(8);
        f.s("idx1").le(0xFFFFFFF0).s("00dc").le(0x10).le(4).le(0xFFFFFFF0);
        c.push_back({"avi_huge_chunk", f, 0});
    }
    // ASF: a header declaring 4 GiB, and a data object with 4 GiB packets.
    {
        const uint8_t header[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                    0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
        const uint8_t file[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                  0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
        const uint8_t data[16] = {0x36, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                  0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
        B big;
        big.raw({header, header + 16}).le(0xFFFFFFF0).le(0).le(1).le16(0).raw({file, file + 16}).le(104).le(0).z(80);
        c.push_back({"asf_huge_header", big, 9});
        B pk;
        pk.raw({header, header + 16}).le(30 + 104).le(0).le(1).le16(0);
        pk.raw({file, file + 16}).le(104).le(0).z(68).le(0xFFFFFFFF).le(0xFFFFFFFF).le(0);
        pk.raw({data, data + 16}).le(50).le(0).z(16).le(0xFFFFFFFF).le(0xFFFFFFFF).le16(0).z(64);
        c.push_back({"asf_huge_packets", pk, 9});
    }
    // FLV: a tag declaring 16 MiB of data.
    c.push_back(
        {"flv_huge_tag", B().s("FLV").u8(1).u8(5).be(9).be(0).u8(9).u8(0xFF).u8(0xFF).u8(0xFF).z(7).u8(0x17).z(8), 0});
    return c;
}

} // namespace

TEST(HostileFiles, EndWithTheirCodes)
{
    for (const Case& c : Cases()) {
        int entries = -1;
        EXPECT_EQ(c.result, AnalyzeBufferOnce(c.bytes.data(), c.bytes.size(), &entries)) << c.name;
        EXPECT_LE(static_cast<size_t>(entries), c.bytes.size()) << c.name;
    }
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST(HostileFiles, NeedNoMemoryForTheirDeclaredSizes)
{
    // In a child limited to 1 GiB of address space the same codes come out:
    // an attempt to allocate a declared size would end in 13 or abort.
    EXPECT_EXIT(
        {
            struct rlimit limit;
            limit.rlim_cur = limit.rlim_max = 1024ull * 1024 * 1024;
            setrlimit(RLIMIT_AS, &limit);
            int wrong = 0;
            for (const Case& c : Cases()) {
                int entries = 0;
                wrong += AnalyzeBufferOnce(c.bytes.data(), c.bytes.size(), &entries) != c.result;
            }
            _exit(wrong);
        },
        ::testing::ExitedWithCode(0), "");
}
#endif
