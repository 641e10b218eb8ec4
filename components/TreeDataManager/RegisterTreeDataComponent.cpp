// The tree data manager joins the hub.
// The hub's slot is its holder: the hub creates it at Init and deletes it at UnInit.
#include "components/TreeDataManager/CTreeDataManager.h"

namespace {

Wyn::IHubComponent* NewTreeData()
{
    return new Wyn::CTreeDataManager();
}

} // namespace

void RegisterTreeDataComponent()
{
    Wyn::RegisterHubComponent(Wyn::HUB_TREE_DATA, &NewTreeData);
}
