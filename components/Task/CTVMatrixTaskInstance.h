#pragma once
// Holder of the TV-wall task component: makes it on the first call, and at
// its own end shuts it down and deletes it. The hub keeps it from login to logout.
#include <mutex>

#include "hub/IHubComponent.h"

namespace Wyn {

class TVMatrixTask;

class CTVMatrixTaskInstance : public IHubComponentHolder {
public:
    CTVMatrixTaskInstance() = default;
    ~CTVMatrixTaskInstance() override;
    CTVMatrixTaskInstance(const CTVMatrixTaskInstance&) = delete;
    CTVMatrixTaskInstance& operator=(const CTVMatrixTaskInstance&) = delete;

    // Created on the first call; the same one afterwards.
    TVMatrixTask* CreateTVMatrixTaskInstance();
    IHubComponent* GetHubComponent() override;

private:
    std::mutex m_mutex;
    TVMatrixTask* m_pTVMatrixTask = nullptr;
};

} // namespace Wyn
