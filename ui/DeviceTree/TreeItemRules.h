#pragma once
// What the organisation reader and the change handlers decide about single
// items: labels by name mode, which items count as devices of a department,
// which modules keep devices without channels, and the status an item shows.
#include <QString>
#include <initializer_list>

#include "ui/DeviceTree/TreeItem.h"
#include "ui/DeviceTree/TreeNodeFilter.h"

namespace Wyn {

inline bool IsDepartmentKindItem(const TreeItem* item)
{
    return item->GetTypeMask().Test(KIND_DEPARTMENT) || item->GetTypeMask().Test(KIND_TOP_DEPARTMENT);
}

// A device item, or a channel standing for its device directly under a department.
inline bool CountsAsDevice(const TreeItem* item)
{
    return item->IsDevice() || (item->IsChannel() && item->parent() && IsDepartmentKindItem(item->parent()));
}

// Module 15 passes every device and none of its cameras: its tree lists the devices alone.
inline bool KeepsEmptyDevices(int module)
{
    return module == 15;
}

// Name mode 1: the address (the name where there is none); otherwise the name.
inline QString DeviceLabel(const TreeItem* device, int nameMode)
{
    return nameMode == 1 && !device->GetIp().isEmpty() ? device->GetIp() : device->GetName();
}

// A channel standing for its single-channel camera shows the camera's address in name mode 1.
inline QString ChannelLabel(const TreeItem* channel, int nameMode, const TreeNodeFilter& filter)
{
    const bool address = nameMode == 1 && !channel->GetChnlDevIp().isEmpty() &&
                         IsSingleIpcMatch(channel->GetKindMask(), filter.typeMask, filter.m_bTypeFilter);
    return address ? channel->GetChnlDevIp() : channel->GetName();
}

// An attribute's text for an item: the null text when empty, else the first
// of the given texts that holds the same characters (shared, not copied),
// else a new text.
QString SharedText(const char* utf8, std::initializer_list<const QString*> same);

// The status value shown for a manager item type and state.
int StatusOf(int itemType, int state);
// The label of a department without its counts.
QString PlainLabel(const QString& label);

} // namespace Wyn
