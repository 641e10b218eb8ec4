#pragma once
// Holder of the login component: creates the facade on first demand and deletes it.
#include "components/Login/IClientInitComponent.h"

namespace Wyn {

class CLoginOperation;

class CClientInitInstance : public IHubComponentHolder {
public:
    CClientInitInstance() = default;
    ~CClientInitInstance() override;
    CClientInitInstance(const CClientInitInstance&) = delete;
    CClientInitInstance& operator=(const CClientInitInstance&) = delete;

    // Not guarded: the hub asks on the user-interface thread.
    IClientInitComponent* GetComponent();
    IHubComponent* GetHubComponent() override;

private:
    CLoginOperation* m_component = nullptr;
};

} // namespace Wyn
