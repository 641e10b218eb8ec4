// Downloaded recordings remuxed to AVI: a recording of its own becomes an
// AVI file with its streams; a file that names other files or addresses (a
// playlist, a concat list) is no recording and is refused without reading
// what it names.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FrameEncoder/AviRemux.h"
#include "MediaFixture.h"

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

class AviRemux : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tolva-remux-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        recording = media::Make("remux_h264_aac.ts", {"-c:v", "libx264", "-g", "10", "-c:a", "aac", "-f", "mpegts"}, 1,
                                true, "64x48", 10);
        ASSERT_FALSE(recording.empty());
    }
    void TearDown() override { media::Run({"rm", "-rf", dir}); }

    std::string dir, recording;
};

TEST_F(AviRemux, ARecordingBecomesAnAviFileWithItsStreams)
{
    const std::string target = dir + "/out.avi";
    ASSERT_EQ(FrameEncoder::RemuxToAvi(recording, target), FrameEncoder::REMUX_OK);
    const std::string avi = ReadFile(target);
    ASSERT_GE(avi.size(), 12u);
    EXPECT_EQ(avi.substr(0, 4), "RIFF");
    EXPECT_EQ(avi.substr(8, 4), "AVI ");
    int video = 0, audio = 0;
    for (const media::Packet& p : media::Packets(target))
        (p.type == "video" ? video : audio)++;
    EXPECT_EQ(video, 10);
    EXPECT_GT(audio, 0);
}

// Each form names a copy of the recording beside it (or an address on
// loopback where this test listens): none is opened, none connected to.
TEST_F(AviRemux, AFileNamingOtherFilesOrAddressesIsRefusedUnread)
{
    const std::string named = dir + "/named.ts";
    WriteFile(named, ReadFile(recording));
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    socklen_t length = sizeof a;
    getsockname(listener, reinterpret_cast<sockaddr*>(&a), &length);
    const std::string address = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/named.ts";

    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"concat list", "ffconcat version 1.0\nfile named.ts\n"},
        {"concat list, absolute", "ffconcat version 1.0\nfile " + named + "\n"},
        {"playlist", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nnamed.ts\n#EXT-X-ENDLIST\n"},
        {"playlist, address", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\n" + address + "\n#EXT-X-ENDLIST\n"},
    };
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, named.c_str(), IN_OPEN), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = dir + "/download.ts", target = dir + "/download.avi";
        WriteFile(source, c.content);
        EXPECT_EQ(FrameEncoder::RemuxToAvi(source, target), FrameEncoder::REMUX_ERR_INPUT);
        EXPECT_NE(access(target.c_str(), F_OK), 0) << "a failed target is left behind";
        char events[1024];
        EXPECT_LE(read(watch, events, sizeof events), 0) << "the named file was opened";
        pollfd p{listener, POLLIN, 0};
        EXPECT_EQ(poll(&p, 1, 0), 0) << "the named address was connected to";
    }
    close(watch);
    close(listener);
}

// An FLV tag: type, 24-bit size, 24-bit time in ms and its high byte, 24-bit
// stream id 0, the data, then the 32-bit size of the whole tag.
std::string FlvTag(int type, unsigned ms, const std::string& data)
{
    const size_t n = data.size();
    const char head[11] = {
        char(type), char(n >> 16), char(n >> 8), char(n), char(ms >> 16), char(ms >> 8), char(ms), char(ms >> 24), 0, 0,
        0};
    std::string tag(head, sizeof head);
    tag += data;
    const size_t whole = 11 + n;
    tag += {char(whole >> 24), char(whole >> 16), char(whole >> 8), char(whole)};
    return tag;
}

// Sound only for 8 s, then a video tag: the reader makes the video stream
// only when it meets that tag, long after the streams were looked at.
TEST_F(AviRemux, AStreamMetAfterTheHeaderIsLeftOut)
{
    // Header: version 1, flags 4 (sound), header size 9, first previous tag size 0.
    std::string flv("FLV\x01\x04\0\0\0\x09\0\0\0\0", 13);
    // Sound format byte 0: linear PCM, 5.5 kHz, 8 bits, mono; a second each.
    const std::string second = std::string(1, '\0') + std::string(5512, '\x80');
    for (unsigned ms = 0; ms < 8000; ms += 1000)
        flv += FlvTag(8, ms, second);
    flv += FlvTag(9, 8000, std::string(1, '\x12') + std::string(64, '\0')); // key frame, codec 2
    flv += FlvTag(8, 8000, second);
    const std::string source = dir + "/late_video.flv", target = dir + "/out.avi";
    WriteFile(source, flv);
    ASSERT_EQ(FrameEncoder::RemuxToAvi(source, target), FrameEncoder::REMUX_OK);
    const std::vector<media::StreamInfo> streams = media::Streams(target);
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_EQ(streams[0].type, "audio");
    long bytes = 0;
    for (const media::Packet& p : media::Packets(target)) {
        EXPECT_EQ(p.type, "audio");
        bytes += p.size;
    }
    EXPECT_EQ(bytes, 9 * 5512) << "the sound is not what the recording holds";
}

// Sets the 32-bit big-endian value at offset of the first box of type.
bool SetInBox(std::string& file, const char* type, size_t offset, uint32_t value)
{
    const size_t at = file.find(type);
    if (at == std::string::npos || at + offset + 4 > file.size())
        return false;
    for (int i = 0; i < 4; ++i)
        file[at + offset + size_t(i)] = char(value >> (24 - 8 * i));
    return true;
}

// A recording of 2 KB whose sample tables claim 50,000,000 samples: the
// reader's index of them would take gigabytes. Remuxed in a child process,
// whose peak memory is read when it ends.
TEST_F(AviRemux, ARecordingClaimingMillionsOfSamplesIsReadWithinBoundedMemory)
{
    const std::string small =
        media::Make("remux_h264.mp4", {"-c:v", "libx264", "-f", "mp4"}, 1, false, "64x48", 10);
    ASSERT_FALSE(small.empty());
    std::string file = ReadFile(small);
    const uint32_t claimed = 50000000;
    // Each table's first entry: a time-to-sample and a composition offset
    // count, the samples of a chunk; one sample size for all and its count.
    ASSERT_TRUE(SetInBox(file, "stts", 12, claimed));
    ASSERT_TRUE(SetInBox(file, "ctts", 12, claimed));
    ASSERT_TRUE(SetInBox(file, "stsc", 16, claimed));
    ASSERT_TRUE(SetInBox(file, "stsz", 8, 0x40));
    ASSERT_TRUE(SetInBox(file, "stsz", 12, claimed));
    const std::string source = dir + "/claims.mp4", target = dir + "/out.avi";
    WriteFile(source, file);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int rc = FrameEncoder::RemuxToAvi(source, target);
        _exit(rc == FrameEncoder::REMUX_OK || rc == FrameEncoder::REMUX_ERR_INPUT ||
                      rc == FrameEncoder::REMUX_ERR_OUTPUT || rc == FrameEncoder::REMUX_ERR_NO_STREAM ||
                      rc == FrameEncoder::REMUX_ERR_WRITE
                  ? 0
                  : 1);
    }
    int status = 0;
    rusage use{};
    ASSERT_EQ(wait4(child, &status, 0, &use), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the remux did not end on its own";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "not a documented result";
    EXPECT_LT(use.ru_maxrss, 512L << 10) << "peak memory in kB";
}

TEST_F(AviRemux, NoRecordingNoTarget)
{
    const std::string target = dir + "/out.avi";
    EXPECT_EQ(FrameEncoder::RemuxToAvi(dir + "/missing.ts", target), FrameEncoder::REMUX_ERR_INPUT);
    WriteFile(dir + "/junk.ts", std::string(4000, '\x55'));
    EXPECT_EQ(FrameEncoder::RemuxToAvi(dir + "/junk.ts", target), FrameEncoder::REMUX_ERR_INPUT);
    EXPECT_NE(access(target.c_str(), F_OK), 0);
}

} // namespace
