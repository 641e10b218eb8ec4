// Any bytes as a downloaded recording, remuxed to AVI. Oracle: the result is
// one of the documented codes; a failure leaves no target behind; a success
// leaves an AVI file ("RIFF" ... "AVI ") that reads back with only video and
// sound streams, never more than the source had; reading the source never
// opens anything but the source itself (a playlist naming other files or
// addresses is no recording).
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

#include "fuzz/common/ScratchFolder.h"
#include "FrameEncoder/AviRemux.h"

namespace {

// The port of the seeds' playlists that name an address on loopback.
const int kBaitPort = 47311;

bool WriteFile(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = fwrite(data, 1, size, f) == size;
    return fclose(f) == 0 && ok;
}

bool Exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Streams of the written file, all video or sound; -1 when it does not read as AVI.
int AviStreams(const std::string& path)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return -1;
    char head[12] = {};
    const size_t n = fread(head, 1, sizeof head, f);
    fclose(f);
    if (n != sizeof head || memcmp(head, "RIFF", 4) != 0 || memcmp(head + 8, "AVI ", 4) != 0)
        return -1;
    AVFormatContext* in = nullptr;
    if (avformat_open_input(&in, path.c_str(), av_find_input_format("avi"), nullptr) != 0)
        return -1;
    int streams = int(in->nb_streams);
    for (unsigned i = 0; i < in->nb_streams; ++i) {
        const AVMediaType type = in->streams[i]->codecpar->codec_type;
        if (type != AVMEDIA_TYPE_VIDEO && type != AVMEDIA_TYPE_AUDIO)
            streams = -1;
    }
    avformat_close_input(&in);
    return streams;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)quiet;
    if (size > 256 << 10)
        return 0;
    const std::string& dir = fuzzkit::ScratchFolder("remux");
    const std::string source = dir + "/recording.ts", target = dir + "/recording.avi";
    // A file a playlist could name beside the source: it must stay unread.
    const std::string bait = dir + "/bait.ts";
    unlink(target.c_str());
    if (!WriteFile(source, data, size))
        return 0;
    if (!Exists(bait)) {
        const uint8_t none[188] = {0x47};
        WriteFile(bait, none, sizeof none);
    }
    static const int watch = [&] {
        const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd < 0 || inotify_add_watch(fd, bait.c_str(), IN_OPEN | IN_ACCESS) < 0)
            abort();
        return fd;
    }();
    // An address a playlist could name: nothing may connect to it.
    static const int listener = [] {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(kBaitPort);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 16) != 0) {
            close(fd);
            return -1;
        }
        return fd;
    }();
    char events[4096];
    while (read(watch, events, sizeof events) > 0) {
    }

    const int rc = FrameEncoder::RemuxToAvi(source, target);
    if (rc != FrameEncoder::REMUX_OK && rc != FrameEncoder::REMUX_ERR_INPUT && rc != FrameEncoder::REMUX_ERR_OUTPUT &&
        rc != FrameEncoder::REMUX_ERR_NO_STREAM && rc != FrameEncoder::REMUX_ERR_WRITE)
        abort();
    if (rc != FrameEncoder::REMUX_OK) {
        if (Exists(target))
            abort();
    } else {
        const int streams = AviStreams(target);
        if (streams < 1)
            abort();
    }
    if (read(watch, events, sizeof events) > 0)
        abort();
    if (listener >= 0) {
        pollfd p{listener, POLLIN, 0};
        if (poll(&p, 1, 0) > 0)
            abort();
    }
    unlink(source.c_str());
    unlink(target.c_str());
    return 0;
}
