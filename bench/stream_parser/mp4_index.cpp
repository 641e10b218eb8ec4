// Indexing a large MP4 file: our MP4 file parser (every sample indexed and
// read back as an elementary-stream frame) against libavformat opening the
// file (its header read, no stream-info probe) and reading every packet.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include "streamparser/FileManipulate.h"
#include "streamparser/MP4File.h"

namespace {

// H.264 and AAC, at least 50 MB, made once by ffmpeg into a cache folder.
const std::string& LargeMp4()
{
    static const std::string path = [] {
        const char* tmp = std::getenv("TMPDIR");
        const std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/tolva-bench-cache";
        ::mkdir(dir.c_str(), 0755);
        const std::string file = dir + "/mp4_index_large.mp4";
        struct stat st;
        if (::stat(file.c_str(), &st) != 0 || st.st_size < 50 * 1000 * 1000) {
            const std::string cmd = "ffmpeg -nostdin -y -v error -f lavfi -i testsrc2=size=1280x720:rate=30 "
                                    "-f lavfi -i sine=frequency=440 -t 50 -c:v libx264 -preset ultrafast -qp 16 "
                                    "-pix_fmt yuv420p -c:a aac -b:a 128k '" +
                                    file + "'";
            if (std::system(cmd.c_str()) != 0)
                std::fprintf(stderr, "ffmpeg could not make %s\n", file.c_str());
        }
        return file;
    }();
    return path;
}

int64_t FileSize(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_size) : 0;
}

struct CountingSink : IIndexCallBack {
    int OnIndex(SP_INDEX_INFO*, SP_FRAME_INFO* info) override
    {
        ++entries;
        bytes += info->nFrameLength;
        return 0;
    }
    int64_t entries = 0;
    int64_t bytes = 0;
};

void BM_MP4Index_Ours(benchmark::State& state)
{
    const std::string& path = LargeMp4();
    const int64_t size = FileSize(path);
    if (size == 0) {
        state.SkipWithError("no input file");
        return;
    }
    int64_t entries = 0;
    for (auto _ : state) {
        CMP4File parser;
        CountingSink sink;
        CSPFilePtr file = CreateFileManipulate(path.c_str(), 0);
        if (parser.ParseFile(file, &sink) != 0) {
            state.SkipWithError("index failed");
            return;
        }
        entries = sink.entries;
        benchmark::DoNotOptimize(sink.bytes);
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["entries"] = static_cast<double>(entries);
}

void BM_MP4Index_Lavf(benchmark::State& state)
{
    const std::string& path = LargeMp4();
    const int64_t size = FileSize(path);
    if (size == 0) {
        state.SkipWithError("no input file");
        return;
    }
    AVPacket* pkt = av_packet_alloc();
    int64_t packets = 0;
    for (auto _ : state) {
        AVFormatContext* ctx = nullptr;
        // Packets only: stream-info probing decodes frames, which ours does not.
        if (avformat_open_input(&ctx, path.c_str(), nullptr, nullptr) < 0) {
            state.SkipWithError("libavformat could not open the file");
            avformat_close_input(&ctx);
            break;
        }
        packets = 0;
        while (av_read_frame(ctx, pkt) >= 0) {
            ++packets;
            benchmark::DoNotOptimize(pkt->data);
            av_packet_unref(pkt);
        }
        avformat_close_input(&ctx);
    }
    av_packet_free(&pkt);
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["entries"] = static_cast<double>(packets);
}

} // namespace

BENCHMARK(BM_MP4Index_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MP4Index_Lavf)->Unit(benchmark::kMillisecond);
