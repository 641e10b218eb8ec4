#pragma once
// A PTZ page's component and the page's listener, which is registered with
// the component while the page has one.
#include "components/Common/Subscription.h"

namespace Wyn {

class IPtzComponent;
class QPtzListener;

class PtzPageLink {
public:
    // The page's listener (a child of the page).
    void Adopt(QPtzListener* listener) { m_listener = listener; }
    // -1 for a null component; the same one again keeps the registration.
    int Set(IPtzComponent* ptz);
    // Unregisters, forgets the component and deletes the listener.
    void Release();
    IPtzComponent* Ptz() const { return m_ptz; }
    QPtzListener* Listener() const { return m_listener; }

private:
    IPtzComponent* m_ptz = nullptr;
    QPtzListener* m_listener = nullptr;
    Subscription m_listening;
};

} // namespace Wyn
