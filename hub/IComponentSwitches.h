#pragma once
// The single settings the hub hands to some components.
#include "hub/IHubComponent.h"

namespace Wyn {

class ITreeMsgTransfer : public IHubComponent {
public:
    virtual int SetShowDepWithoutDev(bool show) = 0;
};

} // namespace Wyn
