// The TV-wall task component's creator at the hub's registration point.
#include "components/Task/TVMatrixTask.h"

namespace Wyn {
namespace {
IHubComponent* NewTVMatrixTask()
{
    return new TVMatrixTask();
}
} // namespace
} // namespace Wyn

void RegisterTVMatrixTaskComponent()
{
    Wyn::RegisterHubComponent(Wyn::HUB_TVWALL_TASK, &Wyn::NewTVMatrixTask);
}
