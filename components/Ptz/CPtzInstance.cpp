#include "components/Ptz/CPtzInstance.h"

#include "components/Ptz/CPtzOperation.h"

namespace Wyn {

CPtzInstance::~CPtzInstance()
{
    delete m_component;
}

IPtzComponent* CPtzInstance::GetComponent()
{
    if (!m_component)
        m_component = new CPtzOperation();
    return m_component;
}

namespace {

// The hub's slot holds the facade itself and deletes it at logout.
IHubComponent* NewPtz()
{
    return new CPtzOperation();
}

} // namespace

} // namespace Wyn

void RegisterPtzComponent()
{
    Wyn::RegisterHubComponent(Wyn::HUB_PTZ, &Wyn::NewPtz);
}
