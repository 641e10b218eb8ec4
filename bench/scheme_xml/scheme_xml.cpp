// A 2 MiB scheme document of 500 sources: our parse and print against
// pugixml's own load and print of the same text.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/alarm_storm/SchemeMaker.h"
#include "qbx/DXml.h"

namespace {

const std::string& Text()
{
    static const std::string text = benchalarm::MakeScheme(4242, "Large", 500, 88, "BENCH");
    return text;
}

void BM_SchemeXmlParse(benchmark::State& state)
{
    const std::string& text = Text();
    for (auto _ : state) {
        AlarmSchemeData d;
        benchmark::DoNotOptimize(XMLAlarmParser(&d).ParseBuffer(text.data(), int(text.size()), false));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.counters["bytes"] = double(text.size());
}

void BM_SchemeXmlPrint(benchmark::State& state)
{
    const std::string& text = Text();
    AlarmSchemeData d;
    XMLAlarmParser parser(&d);
    parser.ParseBuffer(text.data(), int(text.size()), false);
    std::vector<char> buffer(text.size() * 2);
    for (auto _ : state) {
        int length = 0;
        benchmark::DoNotOptimize(parser.SaveBuffer(buffer.data(), unsigned(buffer.size()), length, ALARM_SECTION_ALL));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_PugixmlLoad(benchmark::State& state)
{
    const std::string& text = Text();
    for (auto _ : state) {
        qbx::pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_PugixmlPrint(benchmark::State& state)
{
    const std::string& text = Text();
    qbx::pugi::xml_document doc;
    doc.load_buffer(text.data(), text.size());
    std::vector<char> buffer(text.size() * 2);
    for (auto _ : state) {
        qbx::pugi::xml_memory_writer writer(buffer.data(), buffer.size());
        doc.save(writer, "\t", qbx::pugi::format_default, qbx::pugi::encoding_utf8);
        benchmark::DoNotOptimize(writer.written_size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

} // namespace

BENCHMARK(BM_SchemeXmlParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchemeXmlPrint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlPrint)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
