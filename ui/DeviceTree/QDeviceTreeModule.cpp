#include "ui/DeviceTree/QDeviceTreeModule.h"

#include <QVBoxLayout>

#include "components/TreeDataManager/ShowMask.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"

namespace Wyn {

QDeviceTreeModule::QDeviceTreeModule(QWidget* parent, ITreeDataMgrComponent* manager)
    : QWidget(parent), m_pManager(manager), m_pOrg(new QDeviceTreeWndOrg(this))
{
    setObjectName(QStringLiteral("QDeviceTreeModule"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pOrg);
    m_pOrg->SetTreeDataManager(manager);
    m_pOrg->SetShowCount(true);
    connect(m_pOrg, &QDeviceTreeWnd::sgnTreeLoaded, this, [this] {
        // Departments and devices open; channels show under their device.
        m_pOrg->TreeCtrl()->expandToDepth(2);
    });
}

int QDeviceTreeModule::LoadTree()
{
    if (!m_pManager)
        return -1;
    m_pOrg->InitDeviceTreeCtrl(SHOW_DEP | SHOW_DEV | SHOW_CHNL, 0, 1);
    return 0;
}

int QDeviceTreeModule::UnInitModule()
{
    m_pOrg->UnregisterTreeListener();
    return 0;
}

} // namespace Wyn
