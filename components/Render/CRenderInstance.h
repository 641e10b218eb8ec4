#pragma once
// Creator of the render component, registered at the hub.
#include "components/Render/IRenderComponent.h"

namespace Wyn {
class CRenderInstance {
public:
    static IRenderComponent* CreateRenderInstance();
};
} // namespace Wyn

void RegisterRenderComponent();
