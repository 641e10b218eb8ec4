#pragma once
// Creator of the record-query component, registered at the hub.
#include "components/Query/IQueryComponent.h"

namespace Wyn {
class CQueryInstance {
public:
    static IQueryComponent* CreateQueryInstance();
};
} // namespace Wyn

void RegisterQueryComponent();
