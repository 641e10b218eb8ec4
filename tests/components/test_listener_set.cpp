// The components' listener plumbing: the listener set (null refused, one
// entry per listener, delivery on a snapshot, the removal barrier), the SDK
// callback registration and the engines' run state. Built with the
// concurrency tests, so it also runs under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "components/Common/CEngineRun.h"
#include "components/Common/CSdkCallback.h"
#include "components/Common/ListenerSet.h"
#include "components/Common/Subscription.h"

namespace {

using namespace std::chrono_literals;

struct Listener {
    std::atomic<int> calls{0};
};

// A one-shot gate between two threads.
class Gate {
public:
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_open = true;
        m_cv.notify_all();
    }
    bool Wait(std::chrono::milliseconds limit = 20000ms)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_cv.wait_for(lock, limit, [this] { return m_open; });
    }
    bool IsOpen()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_open;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    bool m_open = false;
};

TEST(ListenerSet, RefusesNullAndKeepsOneEntryPerListener)
{
    Wyn::ListenerSet<Listener*> set;
    Listener a, b;
    EXPECT_FALSE(set.Add(nullptr));
    EXPECT_TRUE(set.Add(&a));
    EXPECT_TRUE(set.Add(&a));
    EXPECT_TRUE(set.Add(&b));
    std::vector<Listener*> order;
    set.Deliver([&](Listener* l) { order.push_back(l); });
    EXPECT_EQ(order, (std::vector<Listener*>{&a, &b}));
    EXPECT_TRUE(set.Remove(&a));
    EXPECT_FALSE(set.Remove(&a));
    EXPECT_FALSE(set.Remove(nullptr));
    order.clear();
    set.Deliver([&](Listener* l) { order.push_back(l); });
    EXPECT_EQ(order, (std::vector<Listener*>{&b}));
}

// An entry equal to one there replaces it: a listener's settings travel with it.
struct Flagged {
    Listener* listener;
    int flag;
    bool operator==(const Flagged& o) const { return listener == o.listener; }
    explicit operator bool() const { return listener != nullptr; }
};

TEST(ListenerSet, AnEqualEntryReplacesTheOneThereAndPickChooses)
{
    Wyn::ListenerSet<Flagged> set;
    Listener a, b;
    EXPECT_FALSE(set.Add({nullptr, 1}));
    set.Add({&a, 0});
    set.Add({&b, 1});
    set.Add({&a, 1});
    std::vector<int> flags;
    set.Deliver([&](const Flagged& f) { flags.push_back(f.flag); });
    EXPECT_EQ(flags, (std::vector<int>{1, 1}));
    set.Add({&a, 0});
    std::vector<Listener*> picked;
    set.DeliverIf([](const Flagged& f) { return f.flag == 1; },
                  [&](const Flagged& f) { picked.push_back(f.listener); });
    EXPECT_EQ(picked, (std::vector<Listener*>{&b}));
}

TEST(ListenerSet, DeliveryRunsOnTheSnapshotAndSkipsWhatWasRemovedMeanwhile)
{
    Wyn::ListenerSet<Listener*> set;
    Listener a, b, late;
    set.Add(&a);
    set.Add(&b);
    std::vector<Listener*> called;
    set.Deliver([&](Listener* l) {
        called.push_back(l);
        if (l == &a) {
            // Removed from inside the delivery: no wait, and b is skipped.
            EXPECT_TRUE(set.Remove(&b));
            set.WaitDeliveries();
            set.Add(&late); // not in this delivery's snapshot
        }
    });
    EXPECT_EQ(called, (std::vector<Listener*>{&a}));
    called.clear();
    set.Deliver([&](Listener* l) { called.push_back(l); });
    EXPECT_EQ(called, (std::vector<Listener*>{&a, &late}));
}

TEST(ListenerSet, WaitDeliveriesReturnsOnlyWhenTheDeliveryUnderWayIsDone)
{
    Wyn::ListenerSet<Listener*> set;
    Listener a;
    set.Add(&a);
    Gate inside, release;
    std::atomic<bool> deliveryDone{false};
    std::thread deliverer([&] {
        set.Deliver([&](Listener* l) {
            inside.Open();
            release.Wait();
            l->calls++;
        });
        deliveryDone = true;
    });
    ASSERT_TRUE(inside.Wait());
    std::atomic<bool> removed{false};
    std::thread remover([&] {
        set.Remove(&a);
        set.WaitDeliveries();
        removed = true;
    });
    // The remover waits for the call under way; nothing else lets it go.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(removed.load());
    release.Open();
    remover.join();
    deliverer.join();
    EXPECT_TRUE(removed.load());
    EXPECT_TRUE(deliveryDone.load());
    EXPECT_EQ(a.calls.load(), 1);
}

// Many deliverers and listeners that come and go: once a listener's removal
// has returned, no call reaches it.
TEST(ListenerSet, NoCallReachesAListenerAfterItsRemovalReturned)
{
    struct Guarded {
        std::atomic<bool> gone{false};
        std::atomic<int> callsAfterGone{0};
    };
    Wyn::ListenerSet<Guarded*> set;
    std::atomic<bool> stop{false};
    std::vector<std::thread> deliverers;
    for (int i = 0; i < 3; ++i)
        deliverers.emplace_back([&] {
            while (!stop) {
                set.Deliver([](Guarded* g) {
                    if (g->gone)
                        g->callsAfterGone++;
                });
                std::this_thread::yield();
            }
        });
    int afterGone = 0;
    for (int round = 0; round < 300; ++round) {
        auto* g = new Guarded;
        set.Add(g);
        std::this_thread::yield();
        set.Remove(g);
        set.WaitDeliveries();
        g->gone = true;
        std::this_thread::yield();
        afterGone += g->callsAfterGone;
        delete g; // a late call would now touch freed memory
    }
    stop = true;
    for (auto& t : deliverers)
        t.join();
    EXPECT_EQ(afterGone, 0);
}

// A function module that counts the registrations of its callback.
class CountingModule : public Pavo::IPavoFuncBase {
public:
    int GetModuleType() override { return Pavo::PAVO_FUNC_GENERAL; }
    int AddCallbackInfo(Pavo::PavoCallback callback, void* user) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (auto& r : m_registered)
            if (r.first == callback && r.second == user)
                return -1;
        m_registered.emplace_back(callback, user);
        ++adds;
        return 0;
    }
    int DelCallbackInfo(Pavo::PavoCallback callback, void* user) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (auto it = m_registered.begin(); it != m_registered.end(); ++it)
            if (it->first == callback && it->second == user) {
                m_registered.erase(it);
                ++dels;
                return 0;
            }
        return -1;
    }
    size_t Registered()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_registered.size();
    }
    int adds = 0;
    int dels = 0;

private:
    std::mutex m_lock;
    std::vector<std::pair<Pavo::PavoCallback, void*>> m_registered;
};

int Ignore(int, Pavo::PavoCBMessage*, void*)
{
    return 0;
}

TEST(SdkCallback, RegistersOncePerModuleMovesAndDropsWithItsOwner)
{
    CountingModule one, two;
    int user = 0;
    {
        Wyn::CSdkCallback cb(&Ignore, &user);
        cb.Set(&one);
        cb.Set(&one);
        EXPECT_EQ(one.adds, 1);
        EXPECT_EQ(one.dels, 0);
        cb.Set(&two);
        EXPECT_EQ(one.Registered(), 0u);
        EXPECT_EQ(two.Registered(), 1u);
        cb.Reset();
        EXPECT_EQ(two.Registered(), 0u);
        cb.Reset();
        EXPECT_EQ(two.dels, 1);
        cb.Set(&one);
    }
    EXPECT_EQ(one.Registered(), 0u);
    EXPECT_EQ(one.adds, 2);
    EXPECT_EQ(one.dels, 2);
}

TEST(EngineRun, StartRegistersOnceAndStopEndsBeforeTheThreadStops)
{
    CountingModule sdk, general;
    int user = 0;
    Wyn::CEngineRun run("er test", &Ignore, &user);
    bool ended = false;
    run.Stop([&] { ended = true; });
    EXPECT_FALSE(ended); // not running: nothing to end
    ASSERT_EQ(run.Start({&sdk, nullptr, &general}), 0);
    ASSERT_EQ(run.Start({&sdk, &general}), 0);
    EXPECT_EQ(sdk.adds, 1);
    EXPECT_EQ(general.adds, 1);
    Gate ran;
    ASSERT_EQ(run.Thread().Post([&] { ran.Open(); }), 0);
    ASSERT_TRUE(ran.Wait());
    run.Stop([&] {
        // The registrations are gone and the thread still takes tasks.
        EXPECT_EQ(sdk.Registered(), 0u);
        EXPECT_EQ(general.Registered(), 0u);
        EXPECT_TRUE(run.IsRunning());
        ended = true;
    });
    EXPECT_TRUE(ended);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(run.Thread().Post([] {}), -1);
    ASSERT_EQ(run.Start({&sdk}), 0);
    EXPECT_EQ(sdk.Registered(), 1u);
    run.Stop(nullptr);
    EXPECT_EQ(sdk.Registered(), 0u);
}

// A source of both registration kinds that logs what it is asked.
struct Source {
    int AddListen(Listener* l)
    {
        log.push_back("add");
        return l == refused ? -1 : 0;
    }
    int DeleteListen(Listener*)
    {
        log.push_back("delete");
        return 0;
    }
    int AddListen(Listener* l, int flag)
    {
        log.push_back("add " + std::to_string(flag));
        return l == refused ? -1 : 0;
    }
    int DeleteListen(Listener*, int flag)
    {
        log.push_back("delete " + std::to_string(flag));
        return 0;
    }
    int AddListener(Listener* l, int* id)
    {
        log.push_back("add");
        *id = ++ids;
        return l == refused ? -1 : 0;
    }
    int DelListener(int id)
    {
        log.push_back("del " + std::to_string(id));
        return 0;
    }
    Listener* refused = nullptr;
    int ids = 0;
    std::vector<std::string> log;
};

TEST(Subscription, UndoneOnceByResetByTakingAnotherAndWithItsOwner)
{
    Source source, other;
    Listener a, b;
    {
        Wyn::Subscription s = Wyn::Listen(&source, &a);
        ASSERT_TRUE(s);
        s.Reset();
        s.Reset();
        EXPECT_FALSE(s);
        s = Wyn::ListenById(&source, &a);
        Wyn::Subscription moved(std::move(s));
        EXPECT_FALSE(s);
        s = Wyn::ListenById(&source, &b);
        moved = std::move(s); // the registration moved holds is undone
        EXPECT_FALSE(s);
        EXPECT_TRUE(moved.Through(&source));
        EXPECT_FALSE(s.Through(&source));
        Wyn::Subscription flagged = Wyn::ListenWithFlag(&source, &a, -1);
        EXPECT_TRUE(flagged.Through(&source));
        EXPECT_FALSE(flagged.Through(&other));
        flagged.Reset();
        EXPECT_FALSE(flagged.Through(&source));
    }
    EXPECT_EQ(source.log,
              (std::vector<std::string>{"add", "delete", "add", "add", "del 1", "add -1", "delete -1", "del 2"}));

    // Nothing to undo for a null end or a refusal.
    source.log.clear();
    source.refused = &b;
    const struct {
        Source* source;
        Listener* listener;
        size_t asked;
    } empty[] = {{nullptr, &a, 0}, {&source, nullptr, 0}, {&source, &b, 1}};
    for (const auto& e : empty) {
        source.log.clear();
        EXPECT_FALSE(Wyn::Listen(e.source, e.listener));
        EXPECT_FALSE(Wyn::ListenById(e.source, e.listener));
        EXPECT_FALSE(Wyn::ListenWithFlag(e.source, e.listener, 3));
        EXPECT_EQ(source.log.size(), 3 * e.asked);
    }
}

// A source that takes a flag when adding but none when deleting (playback, download).
struct FlagOnAdd {
    int AddListen(Listener*, int flag)
    {
        log.push_back("add " + std::to_string(flag));
        return 0;
    }
    int DeleteListen(Listener*)
    {
        log.push_back("delete");
        return 0;
    }
    std::vector<std::string> log;
};

TEST(Subscription, FlaggedRegistrationUndoneByTheDeletionTheSourceHas)
{
    FlagOnAdd source;
    Listener a;
    {
        Wyn::Subscription s = Wyn::ListenWithFlag(&source, &a, 0);
        EXPECT_TRUE(s.Through(&source));
    }
    EXPECT_EQ(source.log, (std::vector<std::string>{"add 0", "delete"}));
}

} // namespace
