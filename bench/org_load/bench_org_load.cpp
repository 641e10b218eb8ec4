// Loading a large organisation document into the store, against pugixml
// parsing the same text into a document only. The pair is
// BM_OrgLoad_OursOneThread against BM_OrgLoad_PugiParse, both on one thread
// and timed in process CPU; BM_OrgLoad_Ours shows what the load's threads
// give in wall-clock time (its CPU column counts every thread).
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "OrgGenerator.h"
#include "model/DGroupParser.h"
#include "model/ZqoParallel.h"

namespace {

const std::string& Document()
{
    static const std::string doc = orgbench::GenerateOrganisation(orgbench::OrgSize());
    return doc;
}

long ResidentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = fopen("/proc/self/statm", "r")) {
        if (fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

// Resident growth of the process for one store, measured once on fresh pages.
double StoreResidentBytes()
{
    static const double bytes = [] {
        std::vector<char> buffer(Document().begin(), Document().end());
        long before = ResidentBytes();
        Zqo::DGroupParser parser;
        parser.LoadBuffer(buffer.data(), static_cast<int>(buffer.size()), 0);
        // Give back the parsed document's freed pages: what stays is the store's.
        malloc_trim(0);
        return static_cast<double>(ResidentBytes() - before);
    }();
    return bytes;
}

// One store loaded per iteration, on at most threadLimit threads (0: as many
// as the load uses).
void LoadOurs(benchmark::State& state, int threadLimit)
{
    const std::string& doc = Document();
    Zqo::SetLoadThreadLimit(threadLimit);
    const double rssBytes = StoreResidentBytes();
    std::vector<char> buffer;
    double storeBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        buffer.assign(doc.begin(), doc.end());
        auto* parser = new Zqo::DGroupParser;
        size_t heap0 = HeapInUse();
        state.ResumeTiming();

        int r = parser->LoadBuffer(buffer.data(), static_cast<int>(buffer.size()), 0);
        benchmark::DoNotOptimize(r);

        state.PauseTiming();
        if (r != 0)
            state.SkipWithError("LoadBuffer failed");
        storeBytes = static_cast<double>(HeapInUse() - heap0);
        if (parser->GetDevIdCount() != orgbench::OrgSize().devices)
            state.SkipWithError("store does not hold every device");
        delete parser;
        state.ResumeTiming();
    }
    Zqo::SetLoadThreadLimit(0);
    state.counters["store_heap_bytes"] = storeBytes;
    state.counters["store_rss_bytes"] = rssBytes;
    state.counters["doc_bytes"] = static_cast<double>(doc.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}

void BM_OrgLoad_Ours(benchmark::State& state)
{
    LoadOurs(state, 0);
}

// The same load held to one thread: what the threads add.
void BM_OrgLoad_OursOneThread(benchmark::State& state)
{
    LoadOurs(state, 1);
}

void BM_OrgLoad_PugiParse(benchmark::State& state)
{
    const std::string& doc = Document();
    std::vector<char> buffer;
    for (auto _ : state) {
        state.PauseTiming();
        buffer.assign(doc.begin(), doc.end());
        auto* xml = new pugi::xml_document;
        state.ResumeTiming();

        pugi::xml_parse_result r =
            xml->load_buffer_inplace(buffer.data(), buffer.size(), pugi::parse_default, pugi::encoding_auto);
        benchmark::DoNotOptimize(r);

        state.PauseTiming();
        if (!r)
            state.SkipWithError("pugixml parse failed");
        delete xml;
        state.ResumeTiming();
    }
    state.counters["doc_bytes"] = static_cast<double>(doc.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}

} // namespace

// Wall-clock rate: the load's own threads work while the caller's waits.
BENCHMARK(BM_OrgLoad_Ours)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_OrgLoad_OursOneThread)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MeasureProcessCPUTime();
BENCHMARK(BM_OrgLoad_PugiParse)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MeasureProcessCPUTime();

BENCHMARK_MAIN();
