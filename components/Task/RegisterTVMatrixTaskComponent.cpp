// The TV-wall task component's holder at the hub's registration point.
#include "components/Task/CTVMatrixTaskInstance.h"

namespace Wyn {
namespace {
IHubComponentHolder* NewTVMatrixTaskHolder()
{
    return new CTVMatrixTaskInstance();
}
} // namespace
} // namespace Wyn

void RegisterTVMatrixTaskComponent()
{
    Wyn::RegisterHubComponentHolder(Wyn::HUB_TVWALL_TASK, &Wyn::NewTVMatrixTaskHolder);
}
