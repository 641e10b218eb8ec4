// The tree data manager joins the hub.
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
