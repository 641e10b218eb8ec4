// Loading a large organisation document into the store, against pugixml
// parsing the same text into a document only. The pair is
// BM_OrgLoad_OursOneThread against BM_OrgLoad_PugiParse, both on one thread
// and timed in process CPU; BM_OrgLoad_Ours is the load as the console runs
// it, in wall-clock time (its CPU column counts every thread): a document
// this large is read run by run, its department trees beside the devices.
// BM_OrgLoad_PugiParseWalk is the stronger peer: pugixml's parse and a walk
// of the document into maps that hold what the store holds (departments by
// code, devices by id with their units and channels, channels by id, rights).
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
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

// The peer's store: every attribute kept as a name and value.
using Attrs = std::vector<std::pair<std::string, std::string>>;

struct PeerChannel {
    Attrs attrs;
};

struct PeerUnit {
    Attrs attrs;
    std::vector<PeerChannel> channels;
};

struct PeerDevice {
    Attrs attrs;
    std::vector<PeerUnit> units;
    std::string right;
};

struct PeerDep {
    Attrs attrs;
    std::string parent;
    std::vector<std::string> children;
    std::vector<std::string> devices;
    std::vector<std::string> channels;
};

struct PeerStore {
    std::map<std::string, PeerDep> departments;
    std::map<std::string, PeerDevice> devices;
    // Channel id to its device's id.
    std::unordered_map<std::string, std::string> channels;
};

Attrs ReadAttrs(pugi::xml_node e)
{
    Attrs out;
    for (pugi::xml_attribute a = e.first_attribute(); a; a = a.next_attribute())
        out.emplace_back(a.name(), a.value());
    return out;
}

void WalkDep(PeerStore& store, pugi::xml_node e, const std::string& parent)
{
    const std::string code = e.attribute("coding").value();
    PeerDep& dep = store.departments[code];
    dep.attrs = ReadAttrs(e);
    dep.parent = parent;
    for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling()) {
        const char* name = c.name();
        if (!strcmp(name, "Device")) {
            dep.devices.emplace_back(c.attribute("id").value());
        } else if (!strcmp(name, "Channel")) {
            dep.channels.emplace_back(c.attribute("id").value());
        } else if (!strcmp(name, "Department")) {
            dep.children.emplace_back(c.attribute("coding").value());
            WalkDep(store, c, code);
        }
    }
}

void Walk(PeerStore& store, const pugi::xml_document& xml)
{
    pugi::xml_node org = xml.child("Organization");
    for (pugi::xml_node d = org.child("Department"); d; d = d.next_sibling("Department"))
        WalkDep(store, d, std::string());
    for (pugi::xml_node e = org.child("Devices").first_child(); e; e = e.next_sibling()) {
        const std::string id = e.attribute("id").value();
        PeerDevice& dev = store.devices[id];
        dev.attrs = ReadAttrs(e);
        for (pugi::xml_node u = e.first_child(); u; u = u.next_sibling()) {
            dev.units.push_back({ReadAttrs(u), {}});
            for (pugi::xml_node c = u.first_child(); c; c = c.next_sibling()) {
                dev.units.back().channels.push_back({ReadAttrs(c)});
                store.channels.emplace(c.attribute("id").value(), id);
            }
        }
    }
    for (pugi::xml_node r = org.child("ChannelRight").first_child(); r; r = r.next_sibling()) {
        auto it = store.devices.find(r.attribute("id").value());
        if (it != store.devices.end())
            it->second.right = r.attribute("right").value();
    }
}

void BM_OrgLoad_PugiParseWalk(benchmark::State& state)
{
    const std::string& doc = Document();
    std::vector<char> buffer;
    for (auto _ : state) {
        state.PauseTiming();
        buffer.assign(doc.begin(), doc.end());
        auto* xml = new pugi::xml_document;
        auto* store = new PeerStore;
        state.ResumeTiming();

        pugi::xml_parse_result r =
            xml->load_buffer_inplace(buffer.data(), buffer.size(), pugi::parse_default, pugi::encoding_auto);
        if (r)
            Walk(*store, *xml);
        benchmark::DoNotOptimize(store->devices.size());

        state.PauseTiming();
        if (!r)
            state.SkipWithError("pugixml parse failed");
        if (store->devices.size() != size_t(orgbench::OrgSize().devices))
            state.SkipWithError("the walk does not hold every device");
        delete store;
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
BENCHMARK(BM_OrgLoad_PugiParseWalk)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MeasureProcessCPUTime();

BENCHMARK_MAIN();
