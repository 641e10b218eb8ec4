// Copying and ordering a record result as the query subscriber does, against
// a plain vector copy and stable sort of the same files.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "ui/query/QQuerySubsscriber.h"

namespace {

// 36 channels of 240 files each, begin times shuffled.
Wyn::QueryRecFileSet_t MakeSet()
{
    Wyn::QueryRecFileSet_t set;
    std::mt19937 random(7);
    set.lists.resize(36);
    for (size_t c = 0; c < set.lists.size(); ++c) {
        Wyn::RecordFileList& list = set.lists[c];
        snprintf(list.szChannelId, sizeof list.szChannelId, "1000%03zu$1$0$1", c);
        list.items.resize(240);
        for (size_t i = 0; i < list.items.size(); ++i) {
            list.items[i].nBeginTime = uint32_t(1740000000 + i * 360);
            list.items[i].nEndTime = list.items[i].nBeginTime + 300;
        }
        std::shuffle(list.items.begin(), list.items.end(), random);
        list.nCount = int(list.items.size());
    }
    set.nListCount = int(set.lists.size());
    return set;
}

void BM_SubscriberCopy(benchmark::State& state)
{
    const Wyn::QueryRecFileSet_t set = MakeSet();
    for (auto _ : state) {
        auto copy = Wyn::QQuerySubsscriber::CopyRecordSet(set);
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_SubscriberCopy);

void BM_PlainCopySort(benchmark::State& state)
{
    const Wyn::QueryRecFileSet_t set = MakeSet();
    for (auto _ : state) {
        std::vector<std::vector<Wyn::RecordFileItem>> copy;
        copy.reserve(set.lists.size());
        for (const auto& list : set.lists) {
            copy.push_back(list.items);
            std::stable_sort(
                copy.back().begin(), copy.back().end(),
                [](const Wyn::RecordFileItem& a, const Wyn::RecordFileItem& b) { return a.nBeginTime < b.nBeginTime; });
        }
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_PlainCopySort);

} // namespace

BENCHMARK_MAIN();
