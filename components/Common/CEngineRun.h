#pragma once
// What a stream engine starts and stops together: its queue thread and the
// registrations of its SDK callback. Start makes both, Stop drops the
// registrations first, then lets the engine end what it opened, then stops
// the thread.
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "components/Common/CSdkCallback.h"
#include "components/Common/CTaskThread.h"

namespace Wyn {

class CEngineRun {
public:
    CEngineRun(const char* name, Pavo::PavoCallback callback, void* user);

    // 0 when running (already or now: the callback registered with each
    // module given that is not null); -1 when the thread cannot start.
    int Start(std::initializer_list<Pavo::IPavoFuncBase*> modules);
    // When running: drops the registrations, calls endAll and stops the thread.
    void Stop(const std::function<void()>& endAll);
    CTaskThread& Thread() { return m_thread; }
    bool IsRunning() const { return m_thread.IsRunning(); }

private:
    Pavo::PavoCallback m_callback;
    void* m_user;
    std::vector<std::unique_ptr<CSdkCallback>> m_registrations;
    CTaskThread m_thread;
};

} // namespace Wyn
