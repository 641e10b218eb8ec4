// Splitting a large H.264 transport stream into frames: ours against
// libavformat's av_read_frame, both from memory.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

#include "streamparser/StreamParser.h"

namespace {

const std::vector<uint8_t>& BigTs()
{
    static std::vector<uint8_t> data = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/tolva-bench";
        mkdir(dir.c_str(), 0755);
        std::string path = dir + "/h264_big.ts";
        struct stat st;
        if (stat(path.c_str(), &st) != 0 || st.st_size < 50 * 1024 * 1024) {
            std::string part = dir + "/h264_big.part.ts";
            std::string cmd = "ffmpeg -nostdin -y -loglevel error -f lavfi -i "
                              "'testsrc=duration=26:size=1280x720:rate=25,noise=alls=20:allf=t+u' "
                              "-c:v libx264 -preset ultrafast -qp 18 -g 50 -pix_fmt yuv420p -f mpegts '" +
                              part + "' && mv '" + part + "' '" + path + "'";
            if (std::system(cmd.c_str()) != 0)
                return std::vector<uint8_t>();
        }
        std::ifstream f(path, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }();
    return data;
}

void BM_StreamSplit_Ours(benchmark::State& state)
{
    const auto& data = BigTs();
    if (data.size() < 50u * 1024 * 1024) {
        state.SkipWithError("could not generate the 50 MB transport stream");
        return;
    }
    const size_t chunk = 64 * 1024;
    long frames = 0;
    for (auto _ : state) {
        int h = SP_CreateStream(0x100000);
        SP_FRAME_INFO f;
        for (size_t off = 0; off < data.size(); off += chunk) {
            size_t n = std::min(chunk, data.size() - off);
            SP_InputData(h, data.data() + off, int(n));
            while (SP_GetOneFrame(h, &f) == 0)
                ++frames;
        }
        // The end of the stream: the last frame waits for no further start code.
        SP_FlushStream(h);
        while (SP_GetOneFrame(h, &f) == 0)
            ++frames;
        SP_Close(h);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
    state.counters["frames"] = double(frames) / double(state.iterations());
}

struct MemReader {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

int ReadPacket(void* opaque, uint8_t* buf, int size)
{
    MemReader* r = static_cast<MemReader*>(opaque);
    size_t n = std::min(size_t(size), r->size - r->pos);
    if (n == 0)
        return AVERROR_EOF;
    std::memcpy(buf, r->data + r->pos, n);
    r->pos += n;
    return int(n);
}

void BM_StreamSplit_Lavf(benchmark::State& state)
{
    const auto& data = BigTs();
    if (data.size() < 50u * 1024 * 1024) {
        state.SkipWithError("could not generate the 50 MB transport stream");
        return;
    }
    av_log_set_level(AV_LOG_QUIET);
    long frames = 0;
    for (auto _ : state) {
        MemReader reader{data.data(), data.size(), 0};
        const int ioSize = 64 * 1024;
        uint8_t* ioBuf = static_cast<uint8_t*>(av_malloc(ioSize));
        AVIOContext* io = avio_alloc_context(ioBuf, ioSize, 0, &reader, ReadPacket, nullptr, nullptr);
        AVFormatContext* fmt = avformat_alloc_context();
        fmt->pb = io;
        const AVInputFormat* ts = av_find_input_format("mpegts");
        if (avformat_open_input(&fmt, nullptr, ts, nullptr) != 0) {
            state.SkipWithError("libavformat could not open the stream");
            break;
        }
        // Read to the end: at end of input av_read_frame hands out what its
        // demuxer and parser still hold before it reports AVERROR_EOF.
        AVPacket* pkt = av_packet_alloc();
        int rc = 0;
        while ((rc = av_read_frame(fmt, pkt)) >= 0) {
            ++frames;
            av_packet_unref(pkt);
        }
        av_packet_free(&pkt);
        avformat_close_input(&fmt);
        av_freep(&io->buffer);
        avio_context_free(&io);
        if (rc != AVERROR_EOF) {
            state.SkipWithError("libavformat stopped before the end of the stream");
            break;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
    state.counters["frames"] = double(frames) / double(state.iterations());
}

} // namespace

BENCHMARK(BM_StreamSplit_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamSplit_Lavf)->Unit(benchmark::kMillisecond);
