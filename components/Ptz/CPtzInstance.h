#pragma once
// Holder of the PTZ component: creates the facade on first use and owns it.
#include "components/Ptz/IPtzComponent.h"
#include "hub/IHubComponent.h"

namespace Wyn {

class CPtzOperation;

class CPtzInstance : public IHubComponentHolder {
public:
    CPtzInstance() = default;
    ~CPtzInstance() override;
    CPtzInstance(const CPtzInstance&) = delete;
    CPtzInstance& operator=(const CPtzInstance&) = delete;

    // Not guarded: called once on the user-interface thread.
    IPtzComponent* GetComponent();
    IHubComponent* GetHubComponent() override;

private:
    CPtzOperation* m_component = nullptr;
};

} // namespace Wyn
