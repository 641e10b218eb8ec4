// The task editor follows the device-information component: a decoder's state
// reaches the screens it drives, and the preview follows its encoder's streams.
#include <cstdlib>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/common/QCommonDevice.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "ui/tvwall/QTVWallScreenSwitchDlg.h"

namespace Wyn {

namespace {

bool IsDecoderType(int type)
{
    return type == 101 || (type >= 201 && type <= 205) || type == 301 || type == 302;
}

bool IsEncoderType(int type)
{
    return type >= 0 && type <= 19;
}

} // namespace

int QSetMatrixTaskDlg::OnStatusChange(QString id, int kind, int)
{
    if (m_state.CurTVWallId() < 0 || !m_pDeviceInfo || id.isEmpty() || kind != 1)
        return 0;
    return OnDeviceInfoChanged(id.toUtf8().constData());
}

int QSetMatrixTaskDlg::OnDeviceChange(int kind, QString, QString devId, QString, QString)
{
    if (m_state.CurTVWallId() < 0 || !m_pDeviceInfo || devId.isEmpty() || kind != 2)
        return 0;
    return OnDeviceInfoChanged(devId.toUtf8().constData());
}

int QSetMatrixTaskDlg::OnDeviceInfoChanged(const char* devId)
{
    DeviceInfo dev;
    if (!m_pDeviceInfo || !devId || m_pDeviceInfo->GetDeviceInfo(devId, &dev) != 0)
        return 0;
    if (IsDecoderType(dev.nType)) {
        int status = 0;
        const bool online = m_pDeviceInfo->GetDeviceStatus(devId, &status) == 0 && status == 1;
        m_pWndGraphicConfig->UpdateScreenState(devId, 1, online);
        if (m_pScreenSwitchDlg)
            m_pScreenSwitchDlg->UpdateScreenState(devId, 1, online, dev.nType);
        return 0;
    }
    if (!IsEncoderType(dev.nType))
        return 0;
    RealWndInfo info;
    if (m_pRealMonitorWnd->GetWndInfo(0, &info) != 0 || info.strCameraId.isEmpty())
        return 0;
    const std::string camera = info.strCameraId.toStdString();
    std::string cameraDevice;
    if (QCommon::GetDeviceIdFromChannelId(camera, cameraDevice) != 0 || cameraDevice != devId)
        return 0;
    EncChannelInfo enc;
    int count = 0;
    if (m_pDeviceInfo->GetChnlInfo(camera.c_str(), &enc) == 0 &&
        m_pDeviceInfo->GetUnitStreamCount(devId, enc.nUnitIndex, &count) != 0)
        count = 0;
    bool reopen = (info.nStreamType == 2 && count < 2) || (info.nStreamType == 3 && count < 3);
    if (!reopen && info.bMultiCast)
        reopen = info.strMultiCastIp != QString::fromStdString(enc.strMulticastIp) ||
                 info.nMultiCastPort != enc.nMulticastPort;
    if (reopen) {
        m_pRealMonitorWnd->CloseVideoByWnd(0);
        m_pRealMonitorWnd->OpenVideo(info.strCameraId, 1, info.nManufacturer, info.nWndIndex, 1);
    }
    return 0;
}

} // namespace Wyn
