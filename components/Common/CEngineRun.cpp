#include "components/Common/CEngineRun.h"

namespace Wyn {

CEngineRun::CEngineRun(const char* name, Pavo::PavoCallback callback, void* user)
    : m_callback(callback), m_user(user), m_thread(name)
{
}

int CEngineRun::Start(std::initializer_list<Pavo::IPavoFuncBase*> modules)
{
    if (m_thread.IsRunning())
        return 0;
    if (m_thread.Start() != 0)
        return -1;
    for (Pavo::IPavoFuncBase* module : modules) {
        if (!module)
            continue;
        m_registrations.push_back(std::make_unique<CSdkCallback>(m_callback, m_user));
        m_registrations.back()->Set(module);
    }
    return 0;
}

void CEngineRun::Stop(const std::function<void()>& endAll)
{
    if (!m_thread.IsRunning())
        return;
    m_registrations.clear();
    if (endAll)
        endAll();
    m_thread.Stop();
}

} // namespace Wyn
