#pragma once
// Holder of the tree data manager: creates the manager on first demand and deletes it.
#include "components/TreeDataManager/ITreeDataMgrComponent.h"

namespace Wyn {

class CTreeDataManager;

class CTreeDataMgrImp : public IHubComponentHolder {
public:
    CTreeDataMgrImp() = default;
    ~CTreeDataMgrImp() override;
    CTreeDataMgrImp(const CTreeDataMgrImp&) = delete;
    CTreeDataMgrImp& operator=(const CTreeDataMgrImp&) = delete;

    // Not guarded: the hub asks on the user-interface thread.
    ITreeDataMgrComponent* GetComponent();
    IHubComponent* GetHubComponent() override;

private:
    CTreeDataManager* m_component = nullptr;
};

} // namespace Wyn
