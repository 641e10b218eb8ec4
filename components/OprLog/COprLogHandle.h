#pragma once
// The operation-log component the hub creates: uploads go through the SDK's
// general module; answers reach the listeners on the component's thread.
#include <map>

#include "components/Common/CGeneralComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"

namespace Pavo {
class PavoCBMessage;
}

namespace Wyn {

class COprLogHandle : public CGeneralComponent<IOprLogHandleComponent, IOprLogHandleListener> {
public:
    COprLogHandle();
    ~COprLogHandle() override;

    int UploadOprLog(int type, int64_t timeMs, const char* channelId, const char* description, int userValue) override;
    int UploadLog(int type, int64_t timeMs, const char* channelId, const char* description, int userValue) override;

private:
    void ForgetRequests() override;
    static int OnSdk(int reserved, Pavo::PavoCBMessage* msg, void* user);

    std::map<int, int> m_userValues; // sequence -> user value
};

} // namespace Wyn
