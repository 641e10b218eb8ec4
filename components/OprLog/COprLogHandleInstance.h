#pragma once
// Creator of the operation-log component, registered at the hub.
#include "components/OprLog/IOprLogHandleComponent.h"

namespace Wyn {
class COprLogHandleInstance {
public:
    static IOprLogHandleComponent* CreateOprLogHandleInstance();
};
} // namespace Wyn

void RegisterOprLogComponent();
