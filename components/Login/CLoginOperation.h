#pragma once
// The login component's facade: holds one reference of the engine and
// forwards every operation to it.
#include <string>

#include "components/Login/IClientInitComponent.h"

namespace Wyn {

class CLogin;
class ITreeDataMgrComponent;

class CLoginOperation : public IClientInitComponent {
public:
    CLoginOperation();
    ~CLoginOperation() override;
    CLoginOperation(const CLoginOperation&) = delete;
    CLoginOperation& operator=(const CLoginOperation&) = delete;

    // Hub: the entity first, the other components through the setters.
    int Attach(const HubComponents& hub) override;
    void Detach() override;

    int SetIPavoEntity(Pavo::IPavoEntity* entity);
    int SetIDeviceInfoComponent(IDeviceInfoComponent* component) override;
    int SetAlarmAnalyse(IAlarmAnalyseComponent* component) override;
    int SetITreeDataMgrComponent(IHubComponent* component) override;
    int SetIPtzComponent(IHubComponent* component) override;
    int SetListener(IClientInitListener* listener) override;
    int RemoveListener(IClientInitListener* listener);
    // Non-zero: finish right after the login answer.
    int SetLoginOption(int option) override;
    int Login(const char* szIP, int nPort, const char* szUsername, const char* szPassword) override;
    int ReLogin();
    int Logout();
    int CancelLogin();
    int GetLoginStatus(int* progress, char* text, int size);
    int GetClientInfo(ClientInfo* out) override;
    int DetachComponent();
    int GetLoginState();
    int SetCheckVersion(bool on);
    int ChangeUserPassword(int userId, const char* oldPassword, const char* newPassword);
    int CmsDisconnect();
    int GetWebUrl(std::string* out);

    CLogin* Engine() const { return m_engine; }

private:
    CLogin* m_engine;
};

} // namespace Wyn
