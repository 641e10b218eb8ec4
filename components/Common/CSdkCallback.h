#pragma once
// One registration of a component's callback with an SDK function module:
// made once per module, moved when another module is given, and dropped by
// Reset or with its owner.
#include <mutex>

#include "sdk/Src/IPavoFuncBase.h"

namespace Wyn {

class CSdkCallback {
public:
    CSdkCallback(Pavo::PavoCallback callback, void* user) : m_callback(callback), m_user(user) {}
    ~CSdkCallback() { Reset(); }
    CSdkCallback(const CSdkCallback&) = delete;
    CSdkCallback& operator=(const CSdkCallback&) = delete;

    // Registers with module (kept when it is the one registered already);
    // a null module only drops the registration there is.
    void Set(Pavo::IPavoFuncBase* module)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (module == m_module)
            return;
        if (m_module)
            m_module->DelCallbackInfo(m_callback, m_user);
        m_module = module;
        if (m_module)
            m_module->AddCallbackInfo(m_callback, m_user);
    }
    void Reset() { Set(nullptr); }

private:
    std::mutex m_lock;
    Pavo::PavoCallback m_callback;
    void* m_user;
    Pavo::IPavoFuncBase* m_module = nullptr;
};

} // namespace Wyn
