// The pool thread's numbering and the hand-over of records to listeners.
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "components/ANPRMonitor/CCarPicInfo.h"
#include "components/ANPRMonitor/CCarPicInfoPool.h"
#include "components/ANPRMonitor/CPicPoolThread.h"
#include "components/ANPRMonitor/IANPRMonitorListener.h"

namespace {

struct Listener : Wyn::IANPRMonitorListener {
    explicit Listener(bool keep) : keep(keep) {}
    int OnGetANPRMonitorResult(int, long, long) override { return 0; }
    int OnCloseANPRMonitorResult(int, long, long) override { return 0; }
    int OnANPRMonitorRtpState(int, long, long) override { return 0; }
    int OnPushANPRData(int, const char*, Wyn::ICCarPicInfo* record) override
    {
        std::lock_guard<std::mutex> g(m);
        numbers.push_back(record->GetPicNo());
        if (keep)
            kept.push_back(record);
        return keep ? 1 : 0;
    }
    int OnPCSClose(int) override { return 0; }
    int OnPCSLogin(int) override { return 0; }
    int OnDpalarmNotify(void*) override { return 0; }
    int OnWantedNotify(void*) override { return 0; }
    int OnGetEmapIpAddress(char*, int) override { return 0; }
    size_t Count()
    {
        std::lock_guard<std::mutex> g(m);
        return numbers.size();
    }
    bool keep;
    std::mutex m;
    std::vector<int> numbers;
    std::vector<Wyn::ICCarPicInfo*> kept;
};

bool WaitFor(const std::function<bool()>& done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
}

struct PoolThreadFixture : ::testing::Test {
    Wyn::CCarPicInfoPool pool;
    qbx::DMutex lock;
    Wyn::CPicPoolThread* thread = new Wyn::CPicPoolThread;
    ~PoolThreadFixture() override
    {
        thread->Stop();
        thread->release();
    }
    void Push(int n)
    {
        for (int i = 0; i < n; ++i) {
            Wyn::CCarPicInfo* r = pool.Take();
            r->SetPool(&pool, &lock);
            auto* msg = new Wyn::CPushPicDataMsg(1, "c", r);
            while (thread->PushMsg(msg) != 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            msg->release();
        }
    }
};

TEST_F(PoolThreadFixture, TheHundredFirstSetIsNumberedZero)
{
    Listener keeper(true), other(false), filtered(true);
    thread->AddListener(&keeper, -1);
    thread->AddListener(&other, -1);
    thread->AddListener(&filtered, 5);
    Push(101);
    // Both listeners have had the last set: they are called one after the other.
    ASSERT_TRUE(WaitFor([&] { return keeper.Count() == 101 && other.Count() == 101; }));
    EXPECT_EQ(0, keeper.numbers[0]);
    EXPECT_EQ(99, keeper.numbers[99]);
    EXPECT_EQ(0, keeper.numbers[100]);
    EXPECT_EQ(keeper.numbers, other.numbers);
    EXPECT_EQ(0u, filtered.Count());
    for (auto* r : keeper.kept)
        r->Release();
    EXPECT_EQ(101, pool.FreeCount());
}

TEST_F(PoolThreadFixture, RecordsThatNoListenerKeepsGoBackToThePool)
{
    Listener ignoring(false);
    thread->AddListener(&ignoring, -1);
    Push(10);
    ASSERT_TRUE(WaitFor([&] { return pool.FreeCount() == 10; }));
    thread->DelListener(&ignoring);
    Push(5);
    ASSERT_TRUE(WaitFor([&] { return pool.FreeCount() == 10; }));
    EXPECT_EQ(10u, ignoring.Count());
}

} // namespace
