// Message-queue throughput: one producer (the benchmark thread) and the queue
// thread, against a plain mutex + condition-variable queue carrying the same
// counted messages; and the CPU an idle queue thread uses.
#include "qbx/DMessageQueue.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <thread>

namespace {

const int kBatch = 10000;

struct Counter {
    std::atomic<long> done{0};
    void waitFor(long n) const
    {
        while (done.load(std::memory_order_acquire) < n)
            std::this_thread::yield();
    }
};

class CountingQueue : public qbx::DMessageQueue {
public:
    explicit CountingQueue(Counter* c) : qbx::DMessageQueue(1, 0), m_counter(c) {}

protected:
    void OnMessage(qbx::DMessage*) override { m_counter->done.fetch_add(1, std::memory_order_release); }

private:
    Counter* m_counter;
};

// The plain queue: every push locks and notifies, the thread waits on the
// condition variable; messages are counted the same way as in DMessageQueue.
class StdQueue {
public:
    explicit StdQueue(Counter* c) : m_counter(c), m_thread([this] { run(); }) {}
    ~StdQueue()
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_stop = true;
        }
        m_cv.notify_one();
        m_thread.join();
    }
    void push(qbx::DMessage* m)
    {
        m->addref();
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_items.push_back(m);
        }
        m_cv.notify_one();
    }

private:
    void run()
    {
        for (;;) {
            qbx::DMessage* m;
            {
                std::unique_lock<std::mutex> l(m_mutex);
                m_cv.wait(l, [this] { return m_stop || !m_items.empty(); });
                if (m_stop)
                    return;
                m = m_items.front();
                m_items.pop_front();
            }
            m_counter->done.fetch_add(1, std::memory_order_release);
            m->release();
        }
    }
    Counter* m_counter;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<qbx::DMessage*> m_items;
    bool m_stop = false;
    std::thread m_thread;
};

void BM_QbxQueue_PushPop(benchmark::State& state)
{
    Counter counter;
    CountingQueue* q = new CountingQueue(&counter);
    q->Start();
    qbx::DMessage* msg = new qbx::DMessage(1);
    long total = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            q->PushMsg(msg);
        total += kBatch;
        counter.waitFor(total);
    }
    state.SetItemsProcessed(total);
    q->Stop();
    q->release();
    msg->release();
}
BENCHMARK(BM_QbxQueue_PushPop)->UseRealTime();

void BM_StdQueue_PushPop(benchmark::State& state)
{
    Counter counter;
    qbx::DMessage* msg = new qbx::DMessage(1);
    long total = 0;
    {
        StdQueue q(&counter);
        for (auto _ : state) {
            for (int i = 0; i < kBatch; ++i)
                q.push(msg);
            total += kBatch;
            counter.waitFor(total);
        }
    }
    state.SetItemsProcessed(total);
    msg->release();
}
BENCHMARK(BM_StdQueue_PushPop)->UseRealTime();

double processCpuMs()
{
    struct timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// CPU time of the process over one second while a started queue has nothing
// to do and the benchmark thread sleeps: what the idle queue thread burns.
void BM_QbxQueue_IdleCpu(benchmark::State& state)
{
    Counter counter;
    double idleMs = 0;
    for (auto _ : state) {
        CountingQueue* q = new CountingQueue(&counter);
        q->Start();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        double before = processCpuMs();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        idleMs = processCpuMs() - before;
        q->Stop();
        q->release();
    }
    state.counters["idle_cpu_ms_per_s"] = idleMs;
}
BENCHMARK(BM_QbxQueue_IdleCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
