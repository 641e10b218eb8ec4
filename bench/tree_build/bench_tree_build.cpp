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
#include "ui/DeviceTree/CTreeXmlBuilder.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/TreeItemRules.h"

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

// channels / 10 devices of 10 channels in departments of 100 devices.
void Generate(treetest::GeneratedTree& tree, int channels)
{
    const int devices = channels / 10;
    tree.Generate(std::max(1, devices / 100), std::min(100, devices), 10);
}

void BM_TreeBuild(benchmark::State& state)
{
    treetest::GeneratedTree tree;
    Generate(tree, int(state.range(0)));
    Wyn::QDeviceTreeCtrl ctrl(nullptr, 1);
    ctrl.SetShowCount(true);
    double worst = 0;
    bool first = true;
    for (auto _ : state) {
        int loads = 0;
        auto link = QObject::connect(&ctrl, &Wyn::QDeviceTreeCtrl::sgnTreeLoaded, [&] { ++loads; });
        QElapsedTimer t;
        t.start();
        if (first)
            ctrl.InitDeviceTreeCtrl(&tree, 0x7, 0, 1);
        else
            ctrl.RequestTree();
        first = false;
        worst = std::max(worst, RunUntil([&] { return loads > 0; }));
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        QObject::disconnect(link);
    }
    state.counters["max_block_ms"] = worst;
    ctrl.UnregisterTreeListener();
}
BENCHMARK(BM_TreeBuild)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TreeStatusBurst(benchmark::State& state)
{
    treetest::GeneratedTree tree;
    Generate(tree, 100000);
    Wyn::QDeviceTreeCtrl ctrl(nullptr, 1);
    ctrl.SetShowCount(true);
    bool loaded = false;
    QObject::connect(&ctrl, &Wyn::QDeviceTreeCtrl::sgnTreeLoaded, [&] { loaded = true; });
    ctrl.InitDeviceTreeCtrl(&tree, 0x7, 0, 1);
    RunUntil([&] { return loaded; });
    std::vector<Wyn::TreeDataNode*> channels;
    for (Wyn::TreeDataNode* d = tree.Root()->pFirstChild; d && int(channels.size()) < state.range(0);
         d = d->pNextSibling)
        for (Wyn::TreeDataNode* v = d->pFirstChild; v && int(channels.size()) < state.range(0); v = v->pNextSibling)
            for (Wyn::TreeDataNode* c = v->pFirstChild; c && int(channels.size()) < state.range(0); c = c->pNextSibling)
                channels.push_back(c);
    Wyn::TreeItem* last = ctrl.ItemOfNode(channels.back());
    double worst = 0;
    int state01 = 0;
    for (auto _ : state) {
        state01 ^= 1;
        const int want = Wyn::StatusOf(44, state01);
        QElapsedTimer t;
        t.start();
        tree.SetStates(channels, state01);
        worst = std::max(worst, RunUntil([&] { return last->GetStatus() == want; }));
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
    state.counters["max_block_ms"] = worst;
    ctrl.UnregisterTreeListener();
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
    ctrl.SetShowCount(true);
    ctrl.SetTypeMask(Wyn::NodeTypeMask::Bits({0, 1, 2, 4, 5, 6, 7, 8, 14, 15, 16, 18, 19}));
    double worst = 0;
    for (auto _ : state) {
        int loads = 0;
        auto link = QObject::connect(&ctrl, &Wyn::QDeviceTreeCtrl::sgnTreeLoaded, [&] { ++loads; });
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
    treetest::GeneratedTree tree;
    Generate(tree, 100000);
    Wyn::QDeviceTreeCtrl ctrl(nullptr, 1);
    bool loaded = false;
    QObject::connect(&ctrl, &Wyn::QDeviceTreeCtrl::sgnTreeLoaded, [&] { loaded = true; });
    ctrl.InitDeviceTreeCtrl(&tree, 0x7, 0, 1);
    RunUntil([&] { return loaded; });
    std::vector<std::string> ids;
    for (Wyn::TreeDataNode* d = tree.Root()->pFirstChild; d && int(ids.size()) < state.range(0); d = d->pNextSibling)
        for (Wyn::TreeDataNode* v = d->pFirstChild; v && int(ids.size()) < state.range(0); v = v->pNextSibling)
            for (Wyn::TreeDataNode* c = v->pFirstChild; c && int(ids.size()) < state.range(0); c = c->pNextSibling)
                ids.push_back(static_cast<const Wyn::Device_Tree_Item_Chnl*>(c->pItem)->strChannelId);
    Wyn::TreeItem* last = ctrl.FirstItemOfId(QString::fromStdString(ids.back()));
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
    ctrl.UnregisterTreeListener();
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
