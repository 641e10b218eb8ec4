#include "ui/RealMonitor/QRealMonitorIVSPC.h"

#include "components/Login/IClientInitComponent.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

QRealMonitorIVSPC::QRealMonitorIVSPC(QWidget* parent) : QRealMonitorCtrl(parent)
{
    resize(400, 300);
    setWindowTitle(tr("QRealMonitorIVSPC"));
    setObjectName(QStringLiteral("QRealMonitorIVSPC"));
    QString sheet;
    if (QCommon::ReadFileToString(
            QStringLiteral("skin/theme/QRealMonitorCtrl/") + objectName() + QStringLiteral(".qss"), sheet))
        setStyleSheet(sheet);
}

QIvsVariantKit::Masks QRealMonitorIVSPC::TreeMasks()
{
    return QIvsVariantKit::MasksOf({405, 407});
}

void QRealMonitorIVSPC::InitIvsLayout()
{
    HideBarTaskControls();
    HideBarTvWallControls();
    HideBarWidget();
}

void QRealMonitorIVSPC::InitTrees()
{
    QIvsVariantKit::InitTrees({m_pOrgTree, favTree, hisTree, m_pTreeWorker, m_pClientInit}, 10, TreeMasks(), {25},
                              "IVSPC");
}

int QRealMonitorIVSPC::OnDeviceChange(const char* devId, int changeType)
{
    QRealMonitorCtrl::OnDeviceChange(devId, changeType);
    return QIvsVariantKit::RecheckWindows(Grid(), m_pDeviceInfo, m_pOrgTree, TreeMasks(), changeType);
}

} // namespace Wyn
