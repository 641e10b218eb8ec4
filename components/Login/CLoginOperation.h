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

    int SetIPavoEntity(Pavo::IPavoEntity* entity) override;
    int SetIDeviceInfoComponent(IDeviceInfoComponent* component) override;
    int SetAlarmAnalyse(IAlarmAnalyseComponent* component) override;
    int SetITreeDataMgrComponent(IHubComponent* component) override;
    int SetIPtzComponent(IHubComponent* component) override;
    int SetListener(IClientInitListener* listener) override;
    int RemoveListener(IClientInitListener* listener) override;
    int SetLoginOnly(bool on) override;
    int Login(const char* szIP, int nPort, const char* szUsername, const char* szPassword) override;
    int ReLogin() override;
    int Logout() override;
    int CancelLogin() override;
    int GetLoginStatus(int* progress, char* text, int size) override;
    int GetClientInfo(ClientInfo* out) override;
    int DetachComponent() override;
    int GetLoginState() override;
    int SetCheckVersion(bool on) override;
    int ChangeUserPassword(int userId, const char* oldPassword, const char* newPassword) override;
    int CmsDisconnect() override;
    int GetWebUrl(std::string* out) override;

    CLogin* Engine() const { return m_engine; }

private:
    CLogin* m_engine;
};

} // namespace Wyn
