#include "components/Login/CClientInitInstance.h"

#include "components/Login/CLoginOperation.h"

namespace Wyn {

CClientInitInstance::~CClientInitInstance()
{
    delete m_component;
}

IClientInitComponent* CClientInitInstance::GetComponent()
{
    if (!m_component)
        m_component = new CLoginOperation();
    return m_component;
}

IHubComponent* CClientInitInstance::GetHubComponent()
{
    return GetComponent();
}

} // namespace Wyn
