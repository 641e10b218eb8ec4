#include "ui/RealMonitor/QRealMonitorIVSB.h"

#include "components/Login/IClientInitComponent.h"

namespace Wyn {

QRealMonitorIVSB::QRealMonitorIVSB(QWidget* parent) : QRealMonitorCtrl(parent)
{
    resize(1022, 747);
    setWindowTitle(tr("QRealMonitorIVSB"));
}

QIvsVariantKit::Masks QRealMonitorIVSB::TreeMasks()
{
    return QIvsVariantKit::MasksOf({402, 408, 12, 14});
}

void QRealMonitorIVSB::InitIvsLayout()
{
    HideBarTaskControls();
    HideBarTvWallControls();
    HideBarWidget();
}

void QRealMonitorIVSB::InitTrees()
{
    QIvsVariantKit::InitTrees({m_pOrgTree, favTree, hisTree, m_pTreeWorker, m_pClientInit}, 7, TreeMasks(),
                              {28, 49, 50}, "IVSB");
}

int QRealMonitorIVSB::OnDeviceChange(const char* devId, int changeType)
{
    QRealMonitorCtrl::OnDeviceChange(devId, changeType);
    return QIvsVariantKit::RecheckWindows(Grid(), m_pDeviceInfo, m_pOrgTree, TreeMasks(), changeType);
}

} // namespace Wyn
