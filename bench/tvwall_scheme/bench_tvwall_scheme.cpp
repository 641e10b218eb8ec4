// The TV-wall scheme document: reading and printing a 1 MiB scheme against
// a bare pugixml load and print of the same bytes, and the sends of one
// scheme to 16 decoders against 16 whole prints.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "components/Task/TVMatrixTask.h"
#include "components/Task/TVWallScheme.h"
#include "tests/fakes/DeviceInfoFake.h"

namespace {

const int kDecoders = 16;

// One task with a screen per decoder, each of 16 windows of 4 channels,
// repeated until the print reaches about 1 MiB.
std::string Scheme(int tasks)
{
    Wyn::TVWallScheme s;
    for (int t = 0; t < tasks; ++t) {
        Wyn::TVWallTask_Info* task = s.AddTask(("task " + std::to_string(t)).c_str(), kDecoders, 1);
        for (int d = 0; d < kDecoders; ++d) {
            Wyn::TVWallTaskScreen_t info;
            info.decodeId = "dec-" + std::to_string(d);
            info.splitNum = 16;
            info.screenId = d;
            info.name = "Screen";
            Wyn::TVWallTaskScreen_Info* screen = task->GetScreen(d);
            screen->SetInfo(info);
            screen->CreateSubTvs(16);
            for (int w = 0; w < 16; ++w)
                for (int c = 0; c < 4; ++c)
                    screen->GetSubTv(w)->AddChannel(("1000001$1$0$" + std::to_string(c)).c_str(), "1000001", c, 1, 10,
                                                    -1, 0, 701, "osd", true, -1);
        }
    }
    for (int c = 0; c < 4; ++c)
        s.AddChnlExtern(("1000001$1$0$" + std::to_string(c)).c_str(), "127.0.0.1", 37777, "", "", c, 0, 4);
    std::vector<char> buf(static_cast<size_t>(Wyn::kTVWallPrintWindow));
    int len = 0;
    s.ToString(buf.data(), &len);
    // A print that did not fit gives nothing.
    return len < Wyn::kTVWallPrintWindow ? std::string(buf.data(), size_t(len)) : std::string();
}

const std::string& Document()
{
    static const std::string doc = [] {
        int tasks = 1;
        while (!Scheme(tasks + 1).empty())
            ++tasks;
        return Scheme(tasks);
    }();
    return doc;
}

void BareParseAndPrint(benchmark::State& state)
{
    const std::string& doc = Document();
    std::vector<char> out(static_cast<size_t>(Wyn::kTVWallPrintWindow));
    for (auto _ : state) {
        pugi::xml_document d;
        d.load_string(doc.c_str());
        pugi::xml_memory_writer w(out.data(), out.size());
        d.save(w, "\t", pugi::format_indent, pugi::encoding_auto);
        benchmark::DoNotOptimize(w.written_size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(doc.size()));
}

void ParseDataPlusToString(benchmark::State& state)
{
    const std::string& doc = Document();
    std::vector<char> out(static_cast<size_t>(Wyn::kTVWallPrintWindow));
    for (auto _ : state) {
        Wyn::TVWallScheme s;
        s.ParseData(doc.c_str());
        int len = 0;
        s.ToString(out.data(), &len);
        benchmark::DoNotOptimize(len);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(doc.size()));
}

// Every decoder online; the component has no TV-wall module, so the sends stop at the print.
struct Online : Wyn::DeviceInfoFake {
    int GetDeviceStatus(const char*, int* status) override
    {
        *status = 1;
        return 0;
    }
};

void SendSchemeToDecoders(benchmark::State& state)
{
    Wyn::TVWallScheme s;
    s.ParseData(Document().c_str());
    Online online;
    Wyn::MapToTvWallParam param;
    for (auto _ : state)
        benchmark::DoNotOptimize(Wyn::TVMatrixTask::SendSchemeToDecoders(s, param, &online, nullptr));
}

void WholePrints16(benchmark::State& state)
{
    Wyn::TVWallScheme s;
    s.ParseData(Document().c_str());
    std::vector<char> out(static_cast<size_t>(Wyn::kTVWallPrintWindow));
    for (auto _ : state)
        for (int i = 0; i < kDecoders; ++i) {
            int len = 0;
            s.ToString(out.data(), &len);
            benchmark::DoNotOptimize(len);
        }
}

} // namespace

BENCHMARK(BareParseAndPrint)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(ParseDataPlusToString)->Name("ParseData plus ToString")->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(WholePrints16)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(SendSchemeToDecoders)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
