#include "components/DeviceInfo/CDeviceInfoImp.h"

#include "components/DeviceInfo/CDeviceInfoOper.h"

namespace Wyn {

CDeviceInfoImp::~CDeviceInfoImp()
{
    delete m_component;
}

IDeviceInfoComponent* CDeviceInfoImp::GetComponent()
{
    if (!m_component)
        m_component = new CDeviceInfoOper();
    return m_component;
}

IHubComponent* CDeviceInfoImp::GetHubComponent()
{
    return GetComponent();
}

} // namespace Wyn
