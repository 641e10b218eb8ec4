#include "components/TreeDataManager/TreeItems.h"

namespace Wyn {

namespace {

template <class T>
T* CopyAs(const Device_Tree_Item& item)
{
    T* out = new T();
    SetTreeItem(*out, item);
    return out;
}

} // namespace

Device_Tree_Item* CopyTreeItem(const Device_Tree_Item& item)
{
    if (item.nType == TREE_ITEM_DEP)
        return CopyAs<Device_Tree_Item_Dep>(item);
    if (item.nType == TREE_ITEM_DIR)
        return CopyAs<Device_Tree_Item_Dir>(item);
    if (IsDeviceItemType(item.nType))
        return CopyAs<Device_Tree_Item_Dev>(item);
    if (IsChannelItemType(item.nType))
        return CopyAs<Device_Tree_Item_Chnl>(item);
    return CopyAs<Device_Tree_Item>(item);
}

void SetTreeItem(Device_Tree_Item& dst, const Device_Tree_Item& src)
{
    dst.nType = src.nType;
    dst.nState = src.nState;
    dst.strName = src.strName;
    dst.nSortValue = src.nSortValue;
    if (auto* d = dynamic_cast<Device_Tree_Item_Dep*>(&dst)) {
        if (auto* s = dynamic_cast<const Device_Tree_Item_Dep*>(&src))
            d->strDepCode = s->strDepCode;
    } else if (auto* d = dynamic_cast<Device_Tree_Item_Dir*>(&dst)) {
        if (auto* s = dynamic_cast<const Device_Tree_Item_Dir*>(&src))
            d->strDirId = s->strDirId;
    } else if (auto* d = dynamic_cast<Device_Tree_Item_Dev*>(&dst)) {
        if (auto* s = dynamic_cast<const Device_Tree_Item_Dev*>(&src)) {
            d->strIp = s->strIp;
            d->bStatusFlag = s->bStatusFlag;
            d->strDeviceId = s->strDeviceId;
            d->strManufacturer = s->strManufacturer;
            d->strDeviceSN = s->strDeviceSN;
        }
    } else if (auto* d = dynamic_cast<Device_Tree_Item_Chnl*>(&dst)) {
        if (auto* s = dynamic_cast<const Device_Tree_Item_Chnl*>(&src)) {
            d->nChannelIndex = s->nChannelIndex;
            d->nUnitIndex = s->nUnitIndex;
            d->bReserved1 = s->bReserved1;
            d->bReserved2 = s->bReserved2;
            d->strChannelId = s->strChannelId;
        }
    }
}

} // namespace Wyn
