#pragma once
// The hub's device tree module: the organisation tree window with department
// counts, fed by the hub's tree data manager.
#include <QWidget>

#include "control/WynData/IModuleComponent.h"
#include "ui/DeviceTree/IDeviceTree.h"

namespace Wyn {

class ITreeDataMgrComponent;

class QDeviceTreeModule : public QWidget, public IModuleComponent, public IDeviceTree {
    Q_OBJECT
public:
    QDeviceTreeModule(QWidget* parent, ITreeDataMgrComponent* manager);

    QDeviceTreeWnd* OrgTreeWindow() override { return m_pOrg; }
    int LoadTree() override;

    int UnInitModule() override;
    int OnCmsDisconnected() override { return 0; }
    int OnLoginComplete() override { return LoadTree(); }
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnDevStatusChange(const char*, int, int) override { return 0; }
    int OnGroupChange(int, QString) override { return 0; }

private:
    ITreeDataMgrComponent* m_pManager;
    QDeviceTreeWnd* m_pOrg;
};

} // namespace Wyn
