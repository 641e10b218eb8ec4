#pragma once
// Small modules and helpers shared by the SDK core tests.
#include "sdk/Src/PavoModule.h"
#include "sdk/Src/PavoMessage.h"
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sdktest {

// A module whose handlers are set by the test before Start; it records the
// thread that ran each handler.
class ProbeModule : public Pavo::PavoModule {
public:
    explicit ProbeModule(int type = Pavo::PAVO_MDL_CMS, Pavo::PavoEntityImpl* entity = nullptr)
        : Pavo::PavoModule(type, entity)
    {
    }

    std::function<int(Pavo::PavoMessage*)> onRequest;
    std::function<int(Pavo::PavoMessage*)> onResponse;
    std::function<int(Pavo::PavoMessage*)> onNotify;
    std::function<int(Pavo::PavoMessage*)> onSendJson;

    using Pavo::PavoModule::OnMessage;

protected:
    ~ProbeModule() override { Stop(); }
    int DealWithOneRequest(Pavo::PavoMessage* m) override { return onRequest ? onRequest(m) : 0; }
    int DealWithOneResponse(Pavo::PavoMessage* m) override { return onResponse ? onResponse(m) : 0; }
    int DealWithOneNotify(Pavo::PavoMessage* m) override { return onNotify ? onNotify(m) : 0; }
    int DealWithSendJson(Pavo::PavoMessage* m) override { return onSendJson ? onSendJson(m) : -1; }
};

inline qbx::DRef<ProbeModule> NewProbe(int type = Pavo::PAVO_MDL_CMS, Pavo::PavoEntityImpl* entity = nullptr)
{
    return qbx::DRef<ProbeModule>::adopt(new ProbeModule(type, entity));
}

// Collects values handed over from other threads.
template <class T>
class Mailbox {
public:
    void Put(const T& v)
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_items.push_back(v);
        m_cv.notify_all();
    }
    // Waits until count items arrived (at most 10 s); true when they did.
    bool WaitFor(size_t count)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        return m_cv.wait_for(l, std::chrono::seconds(10), [&] { return m_items.size() >= count; });
    }
    std::vector<T> Items()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_items;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<T> m_items;
};

} // namespace sdktest
