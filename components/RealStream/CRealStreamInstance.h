#pragma once
// Creator of the live-stream component, registered at the hub.
#include "components/RealStream/IRealStreamComponent.h"

namespace Wyn {
class CRealStreamInstance {
public:
    static IRealStreamComponent* CreateRealStreamInstance();
};
} // namespace Wyn

void RegisterRealStreamComponent();
