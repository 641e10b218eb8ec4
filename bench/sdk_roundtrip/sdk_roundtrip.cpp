// Round trips through the SDK: a request posted to a server module, answered
// there with Reply, delivered by the callback module to a registered callback.
// The plain pattern makes the same two hops over two std::mutex +
// std::condition_variable queues. Each iteration sends a batch of requests
// (the argument: 1 is one request at a time) and waits until the last answer
// arrived; items per second are round trips. Both senders wake the server
// thread at a batch's first request and at its end (a burst on our side).
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoModule.h"
#include <benchmark/benchmark.h>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Counts delivered answers and wakes the sender at the batch's end.
struct Completion {
    explicit Completion(int n) : batch(n) {}
    const int batch;
    std::mutex mutex;
    std::condition_variable cv;
    int done = 0;
    void Add()
    {
        std::lock_guard<std::mutex> l(mutex);
        if (++done == batch)
            cv.notify_one();
    }
    void WaitAndReset()
    {
        std::unique_lock<std::mutex> l(mutex);
        cv.wait(l, [&] { return done == batch; });
        done = 0;
    }
};

class AnsweringModule : public Pavo::PavoModule {
public:
    AnsweringModule() : Pavo::PavoModule(Pavo::PAVO_MDL_CMS, nullptr) {}

protected:
    ~AnsweringModule() override { Stop(); }
    int DealWithOneRequest(Pavo::PavoMessage* msg) override
    {
        msg->Reply(0);
        return 0;
    }
};

int OnAnswer(int, Pavo::PavoCBMessage*, void* user)
{
    static_cast<Completion*>(user)->Add();
    return 0;
}

void BM_SdkRoundTrip(benchmark::State& state)
{
    const int batch = int(state.range(0));
    Completion completion(batch);
    auto callback = qbx::DRef<Pavo::MsgCallbackModule>::adopt(new Pavo::MsgCallbackModule(nullptr));
    auto server = qbx::DRef<AnsweringModule>::adopt(new AnsweringModule());
    callback->AddCallbackInfo(Pavo::PAVO_FUNC_GENERAL, &OnAnswer, &completion);
    callback->Start();
    server->Start();
    int sequence = 0;
    for (auto _ : state) {
        {
            qbx::DMessageQueue::Burst burst;
            for (int i = 0; i < batch; ++i) {
                Pavo::PavoMessagePtr msg = Pavo::PavoMessage::Create(16);
                msg->GetInnerMsg()->nSequence = ++sequence;
                if (msg->SendTo(callback.get(), server.get(), false) != 0)
                    state.SkipWithError("SendTo refused");
            }
        }
        completion.WaitAndReset();
    }
    server->Stop();
    callback->Stop();
    state.SetItemsProcessed(state.iterations() * batch);
}

// Plain pattern.

struct PlainMsg {
    int cmd = 16;
    int sequence = 0;
    int result = -1;
};

class PlainQueue {
public:
    explicit PlainQueue(std::function<void(std::unique_ptr<PlainMsg>)> handler) : m_handler(std::move(handler))
    {
        m_thread = std::thread([this] { Run(); });
    }
    ~PlainQueue()
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_stop = true;
        }
        m_cv.notify_one();
        m_thread.join();
    }
    // wake false leaves the thread asleep until a later Push or Wake.
    void Push(std::unique_ptr<PlainMsg> msg, bool wake = true)
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_items.push_back(std::move(msg));
        }
        if (wake)
            m_cv.notify_one();
    }
    void Wake() { m_cv.notify_one(); }

private:
    void Run()
    {
        for (;;) {
            std::unique_ptr<PlainMsg> msg;
            {
                std::unique_lock<std::mutex> l(m_mutex);
                m_cv.wait(l, [&] { return m_stop || !m_items.empty(); });
                if (m_stop)
                    return;
                msg = std::move(m_items.front());
                m_items.pop_front();
            }
            m_handler(std::move(msg));
        }
    }
    std::function<void(std::unique_ptr<PlainMsg>)> m_handler;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::unique_ptr<PlainMsg>> m_items;
    bool m_stop = false;
    std::thread m_thread;
};

void BM_StdRoundTrip(benchmark::State& state)
{
    const int batch = int(state.range(0));
    Completion completion(batch);
    PlainQueue callback([&](std::unique_ptr<PlainMsg>) { completion.Add(); });
    PlainQueue server([&](std::unique_ptr<PlainMsg> msg) {
        msg->result = 0;
        callback.Push(std::move(msg));
    });
    int sequence = 0;
    for (auto _ : state) {
        // Woken as the burst wakes a queue: at the first message and at the end.
        for (int i = 0; i < batch; ++i) {
            std::unique_ptr<PlainMsg> msg(new PlainMsg);
            msg->sequence = ++sequence;
            server.Push(std::move(msg), i == 0);
        }
        server.Wake();
        completion.WaitAndReset();
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

} // namespace

BENCHMARK(BM_SdkRoundTrip)->Arg(1)->Arg(256)->UseRealTime();
BENCHMARK(BM_StdRoundTrip)->Arg(1)->Arg(256)->UseRealTime();
BENCHMARK_MAIN();
