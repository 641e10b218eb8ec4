#include "components/Render/CRenderInstance.h"

#include "components/Render/Render.h"

namespace Wyn {

IRenderComponent* CRenderInstance::CreateRenderInstance()
{
    return new Render();
}

static IHubComponent* NewRender()
{
    return new Render();
}

} // namespace Wyn

void RegisterRenderComponent()
{
    Wyn::RegisterHubComponent(Wyn::HUB_RENDER, &Wyn::NewRender);
}
