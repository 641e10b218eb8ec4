#include "qbx/DAtomic.h"
#include "qbx/DMutex.h"
#include "qbx/DRefObj.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace qbx;

TEST(DMutex, SameThreadTakesItTwice)
{
    DMutex m;
    DMutexGuard outer(m);
    {
        DMutexGuard inner(&m); // would deadlock on a plain mutex
        EXPECT_TRUE(m.TryLock());
        m.Unlock();
    }
    bool otherGot = true;
    std::thread t([&] {
        otherGot = m.TryLock();
        if (otherGot)
            m.Unlock();
    });
    t.join();
    EXPECT_FALSE(otherGot);
}

TEST(DMutex, GuardOfNullAndExclusion)
{
    DMutexGuard none(static_cast<DMutex*>(nullptr));
    DMutex m;
    long counter = 0;
    std::vector<std::thread> ts;
    for (int i = 0; i < 4; ++i)
        ts.emplace_back([&] {
            for (int k = 0; k < 20000; ++k) {
                DMutexGuard g(m);
                DMutexGuard again(m);
                ++counter;
            }
        });
    for (auto& t : ts)
        t.join();
    EXPECT_EQ(counter, 80000);
}

namespace {
struct Counted : DRefObj {
    static std::atomic<int> deleted;
    ~Counted() override { ++deleted; }
};
std::atomic<int> Counted::deleted{0};
} // namespace

TEST(DRefObj, DeletedByLastReleaseAcrossThreads)
{
    Counted::deleted = 0;
    Counted* c = new Counted;
    std::vector<std::thread> ts;
    for (int i = 0; i < 4; ++i)
        ts.emplace_back([c] {
            for (int k = 0; k < 10000; ++k) {
                c->addref();
                c->release();
            }
        });
    for (auto& t : ts)
        t.join();
    EXPECT_EQ(c->refcount(), 1);
    {
        DRef<Counted> r(c);                              // takes a reference
        DRef<Counted> adopted = DRef<Counted>::adopt(c); // adopts the creation reference
        EXPECT_EQ(c->refcount(), 2);
    }
    EXPECT_EQ(Counted::deleted.load(), 1);

    DAtomic a;
    EXPECT_EQ(a.Inc(), 1);
    EXPECT_EQ(a.Add(5), 6);
    EXPECT_EQ(a.Dec(), 5);
}
