// Importing a task file of one task with 256 windows of 36 channels each,
// against a bare TinyXML parse of the same bytes.
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>
#include <tinyxml.h>
#include <unistd.h>

#include "components/Task/Task.h"

namespace {

std::string TaskFile()
{
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<MonitorScheme>\n    <Tasks idCreator=\"1\">\n"
                      "        <Task id=\"1\" name=\"Wall\" windows=\"256\" right=\"0\">\n";
    for (int w = 1; w <= 256; ++w) {
        doc += "            <Window wndNO=\"" + std::to_string(w) + "\">\n";
        for (int c = 1; c <= 36; ++c)
            doc += "                <Channel id=\"" + std::to_string(1000000 + w) + "$1$0$" + std::to_string(c) +
                   "\" subStream=\"1\" timeSpan=\"15\" presetPos=\"0\" rotateDegree=\"0\" text=\"Camera " +
                   std::to_string(c) + "\" nodeType=\"0\" />\n";
        doc += "            </Window>\n";
    }
    doc += "        </Task>\n    </Tasks>\n</MonitorScheme>\n";
    return doc;
}

const std::string& Path()
{
    static const std::string path = [] {
        const std::string p = "/tmp/bench_task_import_" + std::to_string(getpid()) + ".xml";
        const std::string doc = TaskFile();
        FILE* f = fopen(p.c_str(), "wb");
        if (f) {
            fwrite(doc.data(), 1, doc.size(), f);
            fclose(f);
        }
        return p;
    }();
    return path;
}

void BareTinyXmlParse(benchmark::State& state)
{
    const std::string doc = TaskFile();
    for (auto _ : state) {
        TiXmlDocument parsed;
        parsed.Parse(doc.c_str(), nullptr, TIXML_ENCODING_UTF8);
        benchmark::DoNotOptimize(parsed.RootElement());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(doc.size()));
}

void ImportTask(benchmark::State& state)
{
    Wyn::Task engine(nullptr, false);
    const std::string& path = Path();
    for (auto _ : state) {
        if (engine.ImportTask(path.c_str()) != 0)
            state.SkipWithError("import failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(TaskFile().size()));
}

BENCHMARK(BareTinyXmlParse)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportTask)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    remove(Path().c_str());
    return 0;
}
