// Building the organisation tree of 100,000 channels and taking a status
// change of 10,000 channels at once, each with the longest time the
// user-interface thread's event loop was blocked (max_block_ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdlib>

#include "OrgGenerator.h"
#include "model/DGroupParser.h"
#include "tests/ui_tree/GeneratedTree.h"
#include "tests/ui_tree/OrgWorker.h"
#include "ui/DeviceTree/CTreeXmlBuilder.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"

namespace {

// Runs the event loop until done holds; the longest single turn in ms.
double RunUntil(const std::function<bool()>& done)
{
    double longest = 0;
    QElapsedTimer turn;
    while (!done()) {
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        longest = std::max(longest, turn.nsecsElapsed() / 1e6);
    }
    return longest;
}

// channels / 10 devices of 10 channels in departments of 100 devices, as the
// organisation text of a worker's store.
std::string Generate(int channels)
{
    const int devices = channels / 10;
    return treetest::GeneratedOrgText(std::max(1, devices / 100), std::min(100, devices), 10);
}

// Departments, devices, channels and every device and channel kind.
Wyn::NodeTypeMask AllOrgKinds()
{
    Wyn::NodeTypeMask kinds = Wyn::NodeTypeMask::Bits({Wyn::KIND_DEPARTMENT, Wyn::KIND_DEVICE, Wyn::KIND_CHANNEL});
    for (int b = 4; b < 96; ++b)
        if (b != Wyn::KIND_FOLDER)
            kinds.Set(b);
    return kinds;
}

// An organisation control with counts registered with the worker; 0 once asked for the tree.
int Init(Wyn::QDeviceTreeCtrl& ctrl, Wyn::CTreeMsgTransfer* worker)
{
    ctrl.SetTreeMsgTransfer(worker);
    return ctrl.InitDeviceTreeCtrl(AllOrgKinds(), false, true, 1, 0xF, 0, false, qbx::DStr(), 0);
}

void BM_TreeBuild(benchmark::State& state)
{
    treetest::OrgWorker org(Generate(int(state.range(0))));
    Wyn::QDeviceTreeCtrl ctrl(nullptr, 1);
    double worst = 0;
    bool first = true;
    for (auto _ : state) {
        int loads = 0;
        auto link = QObject::connect(&ctrl.m_loadNotice, &Wyn::TreeLoadNotice::sgnTreeLoaded, [&] { ++loads; });
        QElapsedTimer t;
        t.start();
        if (first)
            Init(ctrl, org.worker);
        else
            ctrl.RequestTree();
        first = false;
        worst = std::max(worst, RunUntil([&] { return loads > 0; }));
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        QObject::disconnect(link);
    }
    state.counters["max_block_ms"] = worst;
    ctrl.UnregisterListener();
}
BENCHMARK(BM_TreeBuild)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TreeStatusBurst(benchmark::State& state)
{
    // Device-level status documents of the worker: each device and its 10 channels at once.
    treetest::OrgWorker org(Generate(100000));
    Wyn::QDeviceTreeCtrl ctrl(nullptr, 1);
    bool loaded = false;
    QObject::connect(&ctrl.m_loadNotice, &Wyn::TreeLoadNotice::sgnTreeLoaded, [&] { loaded = true; });
    Init(ctrl, org.worker);
    RunUntil([&] { return loaded; });
    const int devices = int(state.range(0)) / 10;
    std::vector<std::string> docs[2];
    std::string lastId;
    for (int s01 = 0; s01 < 2; ++s01)
        for (int i = 0; i < devices; ++i) {
            const std::string id = "D" + std::to_string(i / 100) + "-" + std::to_string(i % 100);
            std::string doc = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Device id=\"" + id + "\" status=\"" +
                              std::to_string(s01) + "\">";
            for (int c = 0; c < 10; ++c)
                doc +=
                    "<Channel id=\"" + id + "$1$0$" + std::to_string(c) + "\" status=\"" + std::to_string(s01) + "\"/>";
            docs[s01].push_back(doc + "</Device>\n");
            lastId = id + "$1$0$9";
        }
    Wyn::TreeItem* last = ctrl.FindItemById(lastId);
    double worst = 0;
    int state01 = 0;
    for (auto _ : state) {
        state01 ^= 1;
        QElapsedTimer t;
        t.start();
        for (const std::string& doc : docs[state01])
            ctrl.NotifyStatusChange(0, doc);
        worst = std::max(worst, RunUntil([&] { return last && last->GetStatus() == state01; }));
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["max_block_ms"] = worst;
    ctrl.UnregisterListener();
}
BENCHMARK(BM_TreeStatusBurst)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The tree message worker's document of a store of 100,000 channels (20,000
// devices of four video channels and an alarm input), printed as its text.
void BM_TreeXmlDocument(benchmark::State& state)
{
    orgbench::OrgSize size;
    size.devices = int(state.range(0)) / 5;
    size.departments = std::max(1, size.devices / 20);
    std::string text = orgbench::GenerateOrganisation(size);
    Zqo::DGroupParser store;
    store.LoadBuffer(text.data(), int(text.size()), 0);
    size_t bytes = 0;
    for (auto _ : state) {
        store.Lock();
        Wyn::CTreeXmlBuilder builder;
        builder.BuildOrgTree(&store, false);
        store.Unlock();
        qbx::DStr out;
        builder.ToString(out);
        bytes = out.length();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_TreeXmlDocument)->Arg(100000)->Unit(benchmark::kMillisecond);

// The worker's document of 200,000 channels read into an organisation tree on
// the user-interface thread, as the message pump does: the longest blocked turn
// is the reading itself.
void BM_TreeXmlRead(benchmark::State& state)
{
    orgbench::OrgSize size;
    size.devices = int(state.range(0)) / 5;
    size.departments = std::max(1, size.devices / 20);
    std::string text = orgbench::GenerateOrganisation(size);
    Zqo::DGroupParser store;
    store.LoadBuffer(text.data(), int(text.size()), 0);
    Wyn::CTreeXmlBuilder builder;
    builder.BuildOrgTree(&store, false);
    qbx::DStr doc;
    builder.ToString(doc);
    Wyn::QDeviceTreeCtrl ctrl(nullptr, 1);
    ctrl.Options().m_bShowCount = true;
    ctrl.Options().m_filter.typeMask = Wyn::NodeTypeMask::Bits({0, 1, 2, 4, 5, 6, 7, 8, 14, 15, 16, 18, 19});
    double worst = 0;
    for (auto _ : state) {
        int loads = 0;
        auto link = QObject::connect(&ctrl.m_loadNotice, &Wyn::TreeLoadNotice::sgnTreeLoaded, [&] { ++loads; });
        QElapsedTimer t;
        t.start();
        ctrl.NotifySecondTree(0);
        ctrl.NotifyReCreateTree(doc, qbx::DStr());
        worst = std::max(worst, RunUntil([&] { return loads > 0; }));
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        QObject::disconnect(link);
    }
    state.counters["max_block_ms"] = worst;
}
BENCHMARK(BM_TreeXmlRead)->Arg(200000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// 10,000 channel status documents of the worker reaching one organisation tree.
void BM_TreeStatusDocBurst(benchmark::State& state)
{
    treetest::OrgWorker org(Generate(100000));
    Wyn::QDeviceTreeCtrl ctrl(nullptr, 1);
    bool loaded = false;
    QObject::connect(&ctrl.m_loadNotice, &Wyn::TreeLoadNotice::sgnTreeLoaded, [&] { loaded = true; });
    Init(ctrl, org.worker);
    RunUntil([&] { return loaded; });
    std::vector<std::string> ids;
    for (int i = 0; int(ids.size()) < state.range(0); ++i)
        for (int c = 0; c < 10 && int(ids.size()) < state.range(0); ++c)
            ids.push_back("D" + std::to_string(i / 100) + "-" + std::to_string(i % 100) + "$1$0$" + std::to_string(c));
    Wyn::TreeItem* last = ctrl.FindItemById(ids.back());
    double worst = 0;
    int status = 1;
    for (auto _ : state) {
        status = status == 1 ? 3 : 1; // live video opened and closed
        QElapsedTimer t;
        t.start();
        for (const std::string& id : ids)
            ctrl.NotifyStatusChange(1, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Channel id=\"" + id +
                                           "\" status=\"" + std::to_string(status) + "\" />\n");
        worst = std::max(worst, RunUntil([&] { return last && last->GetStatus() == status; }));
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["max_block_ms"] = worst;
    ctrl.UnregisterListener();
}
BENCHMARK(BM_TreeStatusDocBurst)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
