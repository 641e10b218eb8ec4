#pragma once
// The operation-log component the hub creates: uploads go through the SDK's
// general module; answers reach the listeners on the component's thread.
#include <map>
#include <mutex>

#include "components/Common/CGeneralLink.h"
#include "components/Common/ListenerSet.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "hub/IHubComponent.h"

namespace Pavo {
class IPavoGeneral;
class PavoCBMessage;
} // namespace Pavo

namespace Wyn {

class COprLogHandle : public IOprLogHandleComponent, public IHubComponent {
public:
    COprLogHandle();
    ~COprLogHandle() override;

    int Attach(const HubComponents& hub) override;
    void Detach() override;

    int Init(Pavo::IPavoEntity* entity) override;
    void DetachComponent() override;
    int AddListen(IOprLogHandleListener* listener) override;
    int DeleteListen(IOprLogHandleListener* listener) override;
    int UploadOprLog(int type, int64_t timeMs, const char* channelId, const char* description, int userValue) override;
    int UploadLog(int type, int64_t timeMs, const char* channelId, const char* description, int userValue) override;

private:
    static int OnSdk(int reserved, Pavo::PavoCBMessage* msg, void* user);

    std::mutex m_lock;
    Pavo::IPavoGeneral* m_general = nullptr;
    std::map<int, int> m_userValues; // sequence -> user value
    ListenerSet<IOprLogHandleListener*> m_listeners;
    CGeneralLink m_link;
};

} // namespace Wyn
