#pragma once
// The device tree module as the hub reaches it.
#include <QWidget>

namespace Wyn {

class QDeviceTreeWnd;

class IDeviceTree {
public:
    virtual ~IDeviceTree() = default;
    // The organisation tree window the module shows.
    virtual QDeviceTreeWnd* OrgTreeWindow() = 0;
    // The window of the second organisation tree, shown below the first while
    // the organisation has one.
    virtual QDeviceTreeWnd* SecondOrgTreeWindow() = 0;
    // The favourites and history tree windows shown beside it.
    virtual QDeviceTreeWnd* FavTreeWindow() = 0;
    virtual QDeviceTreeWnd* HistoryTreeWindow() = 0;
    // Builds the three trees from the tree data manager; 0, or -1 without one.
    virtual int LoadTree() = 0;
    // The local setting ShowDepWithoutDev: whether departments without devices are shown.
    virtual void SetShowEmptyDepartments(bool on) = 0;
};

} // namespace Wyn
