#include "components/Login/CLoginOperation.h"

#include "components/Login/CLogin.h"
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "hub/ComponentResult.h"

namespace Wyn {

CLoginOperation::CLoginOperation() : m_engine(new CLogin()) {}

CLoginOperation::~CLoginOperation()
{
    m_engine->DetachComponent();
    m_engine->release();
}

int CLoginOperation::Attach(const HubComponents& hub)
{
    return SetIPavoEntity(hub.entity);
}

void CLoginOperation::Detach()
{
    m_engine->Logout();
    DetachComponent();
}

int CLoginOperation::SetIPavoEntity(Pavo::IPavoEntity* entity)
{
    return m_engine->SetIPavoEntity(entity);
}
int CLoginOperation::SetIDeviceInfoComponent(IDeviceInfoComponent* c)
{
    return m_engine->SetIDeviceInfoComponent(c);
}
int CLoginOperation::SetAlarmAnalyse(IAlarmAnalyseComponent* c)
{
    return m_engine->SetAlarmAnalyse(c);
}

int CLoginOperation::SetITreeDataMgrComponent(IHubComponent* c)
{
    return m_engine->SetITreeDataMgrComponent(dynamic_cast<ITreeDataMgrComponent*>(c));
}

int CLoginOperation::SetIPtzComponent(IHubComponent* c)
{
    return m_engine->SetIPtzComponent(c);
}
int CLoginOperation::SetListener(IClientInitListener* l)
{
    return m_engine->SetListener(l);
}
int CLoginOperation::RemoveListener(IClientInitListener* l)
{
    return m_engine->RemoveListener(l);
}
int CLoginOperation::SetLoginOnly(bool on)
{
    return m_engine->SetLoginOnly(on);
}

int CLoginOperation::Login(const char* szIP, int nPort, const char* szUsername, const char* szPassword)
{
    return m_engine->Login(szIP, nPort, szUsername, szPassword);
}

int CLoginOperation::ReLogin()
{
    return m_engine->ReLogin();
}
int CLoginOperation::Logout()
{
    return m_engine->Logout();
}
int CLoginOperation::CancelLogin()
{
    return m_engine->CancelLogin();
}
int CLoginOperation::GetLoginStatus(int* p, char* t, int n)
{
    return m_engine->GetLoginStatus(p, t, n);
}
int CLoginOperation::GetClientInfo(ClientInfo* out)
{
    return m_engine->GetClientInfo(out);
}
int CLoginOperation::DetachComponent()
{
    return m_engine->DetachComponent();
}
int CLoginOperation::GetLoginState()
{
    return m_engine->GetLoginState();
}

int CLoginOperation::SetCheckVersion(bool on)
{
    m_engine->SetCheckVersion(on);
    return 0;
}

int CLoginOperation::ChangeUserPassword(int userId, const char* oldPassword, const char* newPassword)
{
    return m_engine->ChangeUserPassword(userId, oldPassword, newPassword);
}

int CLoginOperation::CmsDisconnect()
{
    return m_engine->CmsDisconnect();
}

int CLoginOperation::GetWebUrl(std::string* out)
{
    if (!out)
        return COMP_BAD_ARGUMENT;
    *out = m_engine->GetWebUrl();
    return 0;
}

} // namespace Wyn
