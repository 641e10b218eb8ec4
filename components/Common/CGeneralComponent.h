#pragma once
// The frame of a component whose requests go through the SDK's general
// module and whose answers reach its listeners on its queue thread: the hub's
// attach and detach, Init, DetachComponent and the listeners. The component
// keeps its open requests under m_lock and forgets them in ForgetRequests.
#include <mutex>

#include "components/Common/CGeneralLink.h"
#include "components/Common/ListenerSet.h"
#include "hub/ComponentResult.h"
#include "hub/IHubComponent.h"

namespace Wyn {

template <class Interface, class Listener>
class CGeneralComponent : public Interface, public IHubComponent {
public:
    int Attach(const HubComponents& hub) override { return Init(hub.entity); }
    void Detach() override { DetachComponent(); }

    int Init(Pavo::IPavoEntity* entity) override
    {
        Pavo::IPavoGeneral* general = m_link.Open(entity);
        if (!general)
            return -1;
        std::lock_guard<std::mutex> lock(m_lock);
        m_general = general;
        return 0;
    }
    void DetachComponent() override
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_general = nullptr;
            ForgetRequests();
        }
        m_listeners.Clear();
        m_link.Close();
    }
    int AddListen(Listener* listener) override { return m_listeners.Add(listener) ? 0 : COMP_BAD_ARGUMENT; }
    // A delivery under way finishes before the listener may go.
    int DeleteListen(Listener* listener) override
    {
        if (!m_listeners.Remove(listener))
            return COMP_BAD_ARGUMENT;
        m_listeners.WaitDeliveries();
        return 0;
    }

protected:
    // name: the thread's and the log's; callback gets user.
    CGeneralComponent(const char* name, Pavo::PavoCallback callback, void* user) : m_link(name, callback, user) {}
    // The derived component's destructor calls DetachComponent.
    ~CGeneralComponent() override = default;
    // With m_lock held.
    virtual void ForgetRequests() = 0;

    std::mutex m_lock;
    Pavo::IPavoGeneral* m_general = nullptr; // under m_lock; null before Init
    ListenerSet<Listener*> m_listeners;
    CGeneralLink m_link;
};

} // namespace Wyn
