#include "components/Ptz/CPtzInstance.h"

#include "components/Ptz/CPtzOperation.h"

namespace Wyn {

CPtzInstance::~CPtzInstance()
{
    delete m_component;
}

IPtzComponent* CPtzInstance::GetComponent()
{
    if (!m_component)
        m_component = new CPtzOperation();
    return m_component;
}

IHubComponent* CPtzInstance::GetHubComponent()
{
    GetComponent();
    return m_component;
}

} // namespace Wyn
