// Sixteen recording sessions fed round robin with stream-sized chunks, as
// the live streams' delivery threads feed them; one round ends when every
// writer has caught up. Counts the bytes that did not reach the files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <thread>
#include <string>
#include <vector>

#include "components/recordaccess/CRecordSessionMgr.h"

namespace {

class NoListener : public Wyn::IRecordAccessListen {
public:
    int OnRecordStatus(int, const Wyn::Record_Status_t*) override { return 0; }
    int OnRecordResult(int, const Wyn::Record_Result_t*) override { return 0; }
};

void BM_LocalRecord16Streams(benchmark::State& state)
{
    const int streams = 16;
    const std::vector<uint8_t> chunk(size_t(state.range(0)), 0x5a);
    NoListener listener;
    auto* mgr = new Wyn::CRecordSessionMgr;
    mgr->SetListener(&listener);
    std::vector<int> ids;
    std::vector<std::string> paths;
    for (int i = 0; i < streams; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, "/tmp/local_record_bench_%d.zav", i);
        paths.push_back(path);
        ids.push_back(mgr->CreateSession(i + 1, std::fopen(path, "wb+"), -1, 1, true));
        mgr->StartRecordSession(ids.back());
    }
    int64_t bytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < streams; ++i)
            mgr->DispatchData(i + 1, chunk.data(), int(chunk.size()));
        bytes += int64_t(chunk.size()) * streams;
        // One round is done when every writer has caught up, as it must between
        // two deliveries of a live stream.
        for (int id : ids) {
            Wyn::Record_Status_t status;
            while (mgr->GetRecordSession(id, &status) == 0 && status.bytesWritten < bytes / streams)
                std::this_thread::yield();
        }
    }
    int64_t written = 0;
    for (int id : ids) {
        Wyn::Record_Status_t status;
        mgr->GetRecordSession(id, &status);
        mgr->DeleteSession(id);
    }
    for (const std::string& p : paths) {
        if (FILE* f = std::fopen(p.c_str(), "rb")) {
            std::fseek(f, 0, SEEK_END);
            written += std::ftell(f);
            std::fclose(f);
        }
        std::remove(p.c_str());
    }
    state.SetBytesProcessed(bytes);
    state.counters["dropped_bytes"] = double(bytes - written);
    mgr->ClearSession();
    mgr->release();
}

} // namespace

// A 2 Mbit/s stream delivers about 10 KB every 40 ms.
BENCHMARK(BM_LocalRecord16Streams)->Arg(10240)->Arg(65536)->UseRealTime();

BENCHMARK_MAIN();
