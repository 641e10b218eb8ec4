#include "ui/RealMonitor/QRealMonitorIVSF.h"

#include "components/Login/IClientInitComponent.h"
#include "ui/RealMonitor/LiveChannelNames.h"
#include "ui/RealMonitor/QRealMonitorBar.h"
#include "protocol/CFLIvsAlarmTypes.h"
#include "ui/RealMonitor/QRealMonitorIVSTOOL.h"
#include "ui/RealMonitor/face/CIvsFDlg.h"

namespace Wyn {

QRealMonitorIVSF::QRealMonitorIVSF(QWidget* parent) : QRealMonitorCtrl(parent)
{
    resize(1022, 747);
    setWindowTitle(tr("QRealMonitorIVSF"));
    m_pFaceDlg = new CIvsFDlg(this);
}

QRealMonitorIVSF::~QRealMonitorIVSF()
{
    delete m_pIvsTool;
    delete m_pFaceDlg;
}

QIvsVariantKit::Masks QRealMonitorIVSF::TreeMasks()
{
    return QIvsVariantKit::MasksOf({404});
}

void QRealMonitorIVSF::InitIvsLayout()
{
    if (!m_pIvsTool) {
        m_pIvsTool = new QRealMonitorIVSTOOL(this);
        connect(m_pIvsTool, &QRealMonitorIVSTOOL::FaceDectionBtnClicked, this, &QRealMonitorIVSF::OnClickFaceDection);
        m_pIvsTool->ShowFaceMode();
        m_pIvsTool->show();
    }
    HideBarTaskControls();
    HideBarTvWallControls();
    HideBarWidget();
    PlaceToolBar();
}

void QRealMonitorIVSF::InitTrees()
{
    QIvsVariantKit::InitTrees({m_pOrgTree, favTree, hisTree, m_pTreeWorker, m_pClientInit}, 8, TreeMasks(), {30},
                              "IVSF");
}

int QRealMonitorIVSF::OnDeviceChange(const char* devId, int changeType)
{
    QRealMonitorCtrl::OnDeviceChange(devId, changeType);
    return QIvsVariantKit::RecheckWindows(Grid(), m_pDeviceInfo, m_pOrgTree, TreeMasks(), changeType);
}

void QRealMonitorIVSF::OnClickFaceDection()
{
    if (m_pFaceDlg)
        m_pFaceDlg->show();
}

int QRealMonitorIVSF::OnAlarmIvsNotify(QString strCameraId, int nAlarmType, int nEvenType, QString strChannelName,
                                       QString strDeviceName, long long nTime, QString strMessage, char* pAlarmData,
                                       int nAlarmDataLen, char* pPicData, int nPicDataLen)
{
    if (nAlarmType != IVS_ALARM_FACE)
        return QRealMonitorCtrl::OnAlarmIvsNotify(strCameraId, nAlarmType, nEvenType, strChannelName, strDeviceName,
                                                  nTime, strMessage, pAlarmData, nAlarmDataLen, pPicData, nPicDataLen);
    if (m_pFaceDlg) {
        // The organisation's names of a channel it knows; the alarm's own otherwise.
        QString device, channel;
        LookUpChannelNames(m_pDeviceInfo, strCameraId, false, device, channel);
        m_pFaceDlg->AddFacePic(strCameraId, nAlarmType, nEvenType, channel.isEmpty() ? strChannelName : channel,
                               device.isEmpty() ? strDeviceName : device, nTime, strMessage, pAlarmData, nAlarmDataLen,
                               pPicData, nPicDataLen);
    }
    delete[] pAlarmData;
    delete[] pPicData;
    return 0;
}

void QRealMonitorIVSF::PlaceToolBar()
{
    QRealMonitorBar* bar = m_pBar;
    if (!m_pIvsTool || !bar)
        return;
    const QRect split = bar->GetSplitGroupGeometry();
    const int r = bar->mapTo(this, split.topRight()).x();
    const int h = height();
    m_pIvsTool->setGeometry(QRect(QPoint(r + 51, h - 47), QPoint(r + 88, h - 10)));
    m_pIvsTool->raise();
}

void QRealMonitorIVSF::resizeEvent(QResizeEvent* event)
{
    QRealMonitorCtrl::resizeEvent(event);
    PlaceToolBar();
}

void QRealMonitorIVSF::showEvent(QShowEvent* event)
{
    PlaceToolBar();
    QRealMonitorCtrl::showEvent(event);
}

} // namespace Wyn
