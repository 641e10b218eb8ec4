// The tree data manager joins the hub through its holder: the hub keeps the
// holder from Init to UnInit, and the holder owns the component.
#include "components/TreeDataManager/CTreeDataMgrImp.h"

namespace {

Wyn::IHubComponentHolder* NewTreeDataHolder()
{
    return new Wyn::CTreeDataMgrImp();
}

} // namespace

void RegisterTreeDataComponent()
{
    Wyn::RegisterHubComponentHolder(Wyn::HUB_TREE_DATA, &NewTreeDataHolder);
}
