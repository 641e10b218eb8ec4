#include "components/TreeDataManager/CTreeDataMgrImp.h"

#include "components/TreeDataManager/CTreeDataManager.h"

namespace Wyn {

CTreeDataMgrImp::~CTreeDataMgrImp()
{
    delete m_component;
}

ITreeDataMgrComponent* CTreeDataMgrImp::GetComponent()
{
    if (!m_component)
        m_component = new CTreeDataManager();
    return m_component;
}

IHubComponent* CTreeDataMgrImp::GetHubComponent()
{
    return GetComponent();
}

} // namespace Wyn
