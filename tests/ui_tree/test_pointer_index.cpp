// The flat pointer index of the tree control against a standard map: every
// key of a pool looked up after each step of long runs of inserts, changes
// and removals, so that removals inside probe chains (also across the
// table's end) keep every other key findable.
#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

#include "ui/DeviceTree/PointerIndex.h"

namespace {

struct Node {
    int n = 0;
};

using Index = Wyn::PointerIndex<Node, Node>;

// Whether every key of the pool gives in the index what it gives in the model.
::testing::AssertionResult SameAs(const Index& index, const std::unordered_map<const Node*, Node*>& model,
                                  const std::vector<Node>& pool)
{
    if (index.size() != model.size())
        return ::testing::AssertionFailure() << "size " << index.size() << " against " << model.size();
    for (const Node& k : pool) {
        auto it = model.find(&k);
        Node* want = it == model.end() ? nullptr : it->second;
        if (index.value(&k) != want || index.contains(&k) != (want != nullptr))
            return ::testing::AssertionFailure() << "key " << k.n;
    }
    size_t seen = 0;
    bool match = true;
    index.ForEach([&](const Node* k, Node* v) {
        ++seen;
        auto it = model.find(k);
        match = match && it != model.end() && it->second == v;
    });
    if (!match || seen != model.size())
        return ::testing::AssertionFailure() << "the walk gave " << seen << " entries";
    return ::testing::AssertionSuccess();
}

TEST(PointerIndex, RunsOfChangesKeepEveryKeyFindable)
{
    struct Run {
        const char* what;
        int keys;
        int steps;
        int removeOneIn; // a step removes with probability 1/removeOneIn
    };
    const Run runs[] = {
        {"a few keys, removals often", 12, 4000, 2},
        {"thousands of keys growing the table", 5000, 40000, 4},
        {"a full table emptied and filled again", 700, 30000, 2},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.what);
        std::vector<Node> pool(size_t(r.keys));
        for (int i = 0; i < r.keys; ++i)
            pool[size_t(i)].n = i;
        std::vector<Node> values(8);
        Index index;
        std::unordered_map<const Node*, Node*> model;
        std::mt19937 random(7);
        for (int step = 0; step < r.steps; ++step) {
            const Node* key = &pool[random() % pool.size()];
            if (int(random() % unsigned(r.removeOneIn)) == 0) {
                EXPECT_EQ(model.erase(key) == 1, index.remove(key)) << step;
            } else {
                Node* value = &values[random() % values.size()];
                index.insert(key, value);
                model[key] = value;
            }
            if (step % 97 == 0 || r.keys < 100) {
                ASSERT_TRUE(SameAs(index, model, pool)) << "step " << step;
            }
        }
        ASSERT_TRUE(SameAs(index, model, pool));
        // Emptied key by key.
        for (const Node& k : pool) {
            index.remove(&k);
            model.erase(&k);
        }
        ASSERT_TRUE(SameAs(index, model, pool));
    }
}

TEST(PointerIndex, NullKeysAndValuesAreNoEntries)
{
    Node a, b;
    Index index;
    EXPECT_EQ(nullptr, index.value(&a));
    EXPECT_FALSE(index.remove(&a));
    index.insert(nullptr, &b);
    EXPECT_EQ(0u, index.size());
    EXPECT_EQ(nullptr, index.value(nullptr));
    index.insert(&a, &b);
    EXPECT_EQ(&b, index.value(&a));
    // A null value removes the key.
    index.insert(&a, nullptr);
    EXPECT_EQ(0u, index.size());
    EXPECT_FALSE(index.contains(&a));
    // Swapped whole.
    Index other;
    index.insert(&a, &a);
    other.swap(index);
    EXPECT_EQ(&a, other.value(&a));
    EXPECT_EQ(0u, index.size());
    EXPECT_EQ(nullptr, index.value(&a));
}

} // namespace
