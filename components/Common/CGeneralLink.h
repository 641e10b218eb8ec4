#pragma once
// A component that works through the SDK's general module: the module taken
// from the entity, the component's queue thread and its callback registered
// with the module. Close drops the registration, then stops the thread.
#include <functional>
#include <string>

#include "components/Common/CSdkCallback.h"
#include "components/Common/CTaskThread.h"

namespace Pavo {
class IPavoEntity;
class IPavoGeneral;
} // namespace Pavo

namespace Wyn {

class CGeneralLink {
public:
    CGeneralLink(const char* name, Pavo::PavoCallback callback, void* user);

    // The entity's general module, with the thread running and the callback
    // registered there (once, however often it is opened); null, logged, when
    // the entity has none or the thread does not start.
    Pavo::IPavoGeneral* Open(Pavo::IPavoEntity* entity);
    void Close();
    // 0, or -1 when closed.
    int Post(std::function<void()> task) { return m_thread.Post(std::move(task)); }

private:
    std::string m_name;
    CTaskThread m_thread;
    CSdkCallback m_callback;
};

} // namespace Wyn
