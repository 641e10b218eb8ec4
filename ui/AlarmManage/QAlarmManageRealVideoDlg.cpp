#include "ui/AlarmManage/QAlarmManageRealVideoDlg.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <cstdlib>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/AlarmLink/QAlarmLinkRMRClickAction.h"
#include "ui/AlarmManage/QAlarmManageRealVideoBtn.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"

namespace Wyn {

QAlarmManageRealVideoDlg::QAlarmManageRealVideoDlg(QWidget* parent)
    : QWidget(parent), m_pPlayerWnd(new QRealMonitorWnd(this)), m_pBtnMgr(nullptr), m_pRClickAction(nullptr)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmManageRealVideoDlg"));
    resize(515, 415);
    setMinimumSize(515, 415);
    setMaximumSize(700, 700);
    setWindowTitle(QCoreApplication::translate("QAlarmManageRealVideoDlg", "QAlarmManageRealVideoDlg"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pPlayerWnd->setObjectName(QStringLiteral("m_pPlayerWnd"));
    layout->addWidget(m_pPlayerWnd);
    m_pBtnMgr = new QAlarmManageRealVideoBtn(this);
    m_pBtnMgr->CreateButtons();
    m_pPlayerWnd->SetBtnMgr(m_pBtnMgr);
    m_pPlayerWnd->CreateWnds(1);
    m_pRClickAction = new QAlarmLinkRMRClickAction(this, nullptr);
    m_pRClickAction->SetWnd(m_pPlayerWnd);
    m_pPlayerWnd->OnSWRClick(true, m_pRClickAction);
}

void QAlarmManageRealVideoDlg::Init(IRealStreamComponent* live, IRenderComponent* render, ITalkStreamComponent* talk,
                                    IDeviceInfoComponent* deviceInfo, IRecordAccessComponent* record,
                                    IPtzComponent* ptz, ISnapPic* snap, IIvsDrawComponent* ivsDraw)
{
    if (!m_pPlayerWnd || !live || !render || !talk || !deviceInfo || !record || !ptz || !ivsDraw)
        return;
    m_pDeviceInfo = deviceInfo;
    m_pPlayerWnd->SetStreamComponents(live, render);
    m_pPlayerWnd->SetDeviceInfoComponent(deviceInfo);
    m_pPlayerWnd->SetRecordComponent(record);
    m_pPlayerWnd->SetTalkStreamComponent(talk);
    m_pPlayerWnd->SetPtzComponent(ptz);
    m_pPlayerWnd->SetSnapPic(snap);
    m_pPlayerWnd->SetIvsDrawComponent(ivsDraw);
}

namespace {
const int kNodeDevice = 1;
const int kDeviceOffline = 2;
QString DeletedText()
{
    return QCoreApplication::translate("Wyn::QAlarmManageRealVideoDlg", "device is delete!");
}
} // namespace

int QAlarmManageRealVideoDlg::OpenRealVideo(const std::string& cameraId, int streamType)
{
    (void)streamType;
    if (!m_pDeviceInfo || !m_pPlayerWnd)
        return -1;
    DeviceInfo device;
    if (m_pDeviceInfo->GetChnlDeviceInfo(cameraId.c_str(), &device) != 0) {
        m_pPlayerWnd->CloseVideoByWnd(0);
        m_pPlayerWnd->ResetWnd(0, DeletedText());
        return -1;
    }
    return m_pPlayerWnd->OpenVideo(QString::fromStdString(cameraId), 1, std::atoi(device.strManufacturer.c_str()), -1,
                                   1);
}

int QAlarmManageRealVideoDlg::CloseRealVideo()
{
    return m_pPlayerWnd->CloseVideoByWnd(0);
}

void QAlarmManageRealVideoDlg::StopVideo()
{
    m_pPlayerWnd->CloseAllVideo(0);
}

int QAlarmManageRealVideoDlg::SendChangeGrantMsg()
{
    m_pPlayerWnd->CloseAllVideo(1);
    return m_pPlayerWnd->ReOpenAllVideo(1);
}

void QAlarmManageRealVideoDlg::DeviceDeleted(const QString& deviceId)
{
    if (!m_pPlayerWnd || deviceId.isEmpty())
        return;
    m_pPlayerWnd->OnDeviceOffline(deviceId, 1);
    m_pPlayerWnd->ResetWnd(0, DeletedText());
}

void QAlarmManageRealVideoDlg::DeviceStatusChange(const QString& deviceId, int nodeType)
{
    if (!m_pPlayerWnd || !m_pDeviceInfo || deviceId.isEmpty() || nodeType != kNodeDevice)
        return;
    int status = 0;
    if (m_pDeviceInfo->GetDeviceStatus(deviceId.toUtf8().constData(), &status) != 0)
        return;
    if (status == kDeviceOffline)
        m_pPlayerWnd->OnDeviceOffline(deviceId, 0);
    else
        m_pPlayerWnd->ReOpenDeviceVideo(deviceId);
}

void QAlarmManageRealVideoDlg::UnInit()
{
    m_pPlayerWnd->CloseAllVideo(0);
    m_pPlayerWnd->UnInit();
    m_pDeviceInfo = nullptr;
}

} // namespace Wyn
