#pragma once
// The login component as the hub uses it.
#include "hub/ClientInfo.h"
#include "hub/ComponentResult.h"
#include "hub/IHubComponent.h"

#include <string>

namespace Pavo {
class IPavoEntity;
}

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

// The login component. Results are 0 for success, negative codes otherwise;
// the slots after Login answer COMP_NOT_INITIALISED unless implemented.
class IClientInitComponent : public IHubComponent, public IClientInfoSource {
public:
    virtual int SetIDeviceInfoComponent(IDeviceInfoComponent* component) = 0;
    virtual int SetAlarmAnalyse(IAlarmAnalyseComponent* component) = 0;
    virtual int SetITreeDataMgrComponent(IHubComponent* component) = 0;
    virtual int SetIPtzComponent(IHubComponent* component) = 0;
    virtual int SetListener(IClientInitListener* listener) = 0;
    // True: the run ends right after the login answer (the hub passes false).
    virtual int SetLoginOnly(bool on) = 0;
    // Starts the login step machine; 0 when started.
    virtual int Login(const char* szIP, int nPort, const char* szUsername, const char* szPassword) = 0;

    virtual int SetIPavoEntity(Pavo::IPavoEntity*) { return COMP_NOT_INITIALISED; }
    virtual int RemoveListener(IClientInitListener*) { return COMP_NOT_INITIALISED; }
    // Logs out and in again with the stored address, port, user and password.
    virtual int ReLogin() { return COMP_NOT_INITIALISED; }
    virtual int Logout() { return COMP_NOT_INITIALISED; }
    // Ends an unfinished run; nothing once the client is initialised.
    virtual int CancelLogin() { return COMP_NOT_INITIALISED; }
    // Progress and the step's text (bounded, terminated).
    virtual int GetLoginStatus(int*, char*, int) { return COMP_NOT_INITIALISED; }
    // Stops the engine's thread and forgets every collaborator.
    virtual int DetachComponent() { return COMP_NOT_INITIALISED; }
    // -1 before the login answer, -2 loading device information, -3 timed
    // out, 0 once past the device information.
    virtual int GetLoginState() { return COMP_NOT_INITIALISED; }
    virtual int SetCheckVersion(bool) { return COMP_NOT_INITIALISED; }
    // Only once the client is initialised; the answer comes as OnUserNotify.
    virtual int ChangeUserPassword(int, const char*, const char*) { return COMP_NOT_INITIALISED; }
    virtual int CmsDisconnect() { return COMP_NOT_INITIALISED; }
    virtual int Reserved(int, int) { return 0; }
    // "address:port" of the platform's web server, empty before a login.
    virtual int GetWebUrl(std::string*) { return COMP_NOT_INITIALISED; }
};

} // namespace Wyn
