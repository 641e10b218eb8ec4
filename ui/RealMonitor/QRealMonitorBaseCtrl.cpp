#include "ui/RealMonitor/QRealMonitorBaseCtrl.h"

#include <QCoreApplication>

#include "ui/VideoWnd/QRealMonitorWnd.h"

namespace Wyn {

QRealMonitorBaseCtrl::QRealMonitorBaseCtrl(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QRealMonitorBaseCtrl"));
    resize(400, 300);
    setWindowTitle(QCoreApplication::translate("QRealMonitorBaseCtrl", "QRealMonitorBaseCtrl"));
}

QRealMonitorBaseCtrl::~QRealMonitorBaseCtrl() = default;

void QRealMonitorBaseCtrl::InitVideoWnd(ITreeDataMgrComponent* transfer, int useRClickAction,
                                        QWndRClickAction* rclickAction, int parentFlag)
{
    if (!m_pPlayerWnd)
        m_pPlayerWnd = new QRealMonitorWnd(this, parentFlag);
    m_pPlayerWnd->CreateWnds(64);
    m_pPlayerWnd->OnSWRClick(useRClickAction != 0, rclickAction);
    m_pTreeMsgTransfer = transfer;
    InitConnections();
}

int QRealMonitorBaseCtrl::SetDeviceInfoComponent(IDeviceInfoComponent* deviceInfo)
{
    if (!m_pPlayerWnd || !deviceInfo)
        return -1;
    m_pDeviceInfo = deviceInfo;
    m_pPlayerWnd->SetDeviceInfoComponent(deviceInfo);
    return 0;
}

} // namespace Wyn
