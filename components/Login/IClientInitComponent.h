#pragma once
// The login component as the hub uses it.
#include "hub/ClientInfo.h"
#include "hub/IHubComponent.h"

namespace Wyn {

class IDeviceInfoComponent;
class IAlarmAnalyseComponent;

// Called by the login engine on its own thread.
class IClientInitListener {
public:
    virtual ~IClientInitListener() = default;
    // One login step: status 100 with "Client Init OK" when done, below 60
    // with a text containing "fail" or "timeout" on failures.
    virtual int OnInitStatus(void* context, int status, const char* text, int result) = 0;
    virtual int OnCmsDisconnect() = 0;
    virtual int OnReserved3() { return 0; }
    // kind 20: password changed (code 0); 21: password change refused (code = result).
    virtual int OnUserNotify(void* context, int kind, int code)
    {
        (void)context;
        (void)kind;
        (void)code;
        return 0;
    }
};

class IClientInitComponent : public IHubComponent, public IClientInfoSource {
public:
    virtual int SetIDeviceInfoComponent(IDeviceInfoComponent* component) = 0;
    virtual int SetAlarmAnalyse(IAlarmAnalyseComponent* component) = 0;
    virtual int SetITreeDataMgrComponent(IHubComponent* component) = 0;
    virtual int SetIPtzComponent(IHubComponent* component) = 0;
    virtual int SetListener(IClientInitListener* listener) = 0;
    // Integer option of the login engine (the hub passes 0 before Login).
    virtual int SetLoginOption(int option) = 0;
    // Starts the login step machine; 0 when started.
    virtual int Login(const char* szIP, int nPort, const char* szUsername, const char* szPassword) = 0;
};

} // namespace Wyn
