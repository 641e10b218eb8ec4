// The task component's creator at the hub's registration point.
#include "components/Task/CTaskOperation.h"

namespace Wyn {
namespace {
IHubComponent* NewTaskComponent()
{
    return new CTaskOperation();
}
} // namespace
} // namespace Wyn

void RegisterTaskComponent()
{
    Wyn::RegisterHubComponent(Wyn::HUB_TASK, &Wyn::NewTaskComponent);
}
