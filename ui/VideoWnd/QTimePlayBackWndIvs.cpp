// The playback grid's intelligent-video overlay: ports of windows playing a
// channel of an intelligent device are bound to the overlay component, which
// draws the recording's rules and objects over the picture.
#include <QPainter>

#include <string>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/IvsDraw/IIvsDrawComponent.h"
#include "components/Render/IRenderComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/common/QCommonDevice.h"

namespace Wyn {

int QTimePlayBackWnd::SetIvsDraw(IIvsDrawComponent* ivsDraw)
{
    if (!ivsDraw)
        return -1;
    m_pIvsDraw = ivsDraw;
    return 0;
}

bool QTimePlayBackWnd::HasIvsOverlay(int window) const
{
    if (window < 0 || window >= m_infos.size() || !m_infos[window])
        return false;
    const int port = m_infos[window]->nPort;
    return port > 0 && m_ivsPorts.count(port) > 0;
}

void QTimePlayBackWnd::AttachPortOverlay(const BaseWndInfo& info, int window, int port)
{
    if (!m_pIvsDraw || !m_pDeviceInfo || !m_pRender || port <= 0)
        return;
    std::string deviceId;
    DeviceInfo device;
    const QByteArray channel = info.strChannelId.toUtf8();
    if (m_pDeviceInfo->GetDevIdOfChnl(channel.constData(), &deviceId) != 0 ||
        m_pDeviceInfo->GetDeviceInfo(deviceId.c_str(), &device) != 0 || !QCommon::IsIntelligentDevice(device.nType))
        return;
    PlayerAX* player = m_pRender->GetPortPlayer(port);
    if (!player || m_pIvsDraw->AddPort(port, m_pSmartWnd->GetWndHandle(window), player, device.nType) != 0) {
        QBX_ERROR("videownd", "overlay of playback port %d for %s not bound", port, channel.constData());
        return;
    }
    m_pRender->SetPortIvsCallback(port, m_pIvsDraw->GetIvsDataCallback(), m_pIvsDraw->GetPortContext(port));
    m_pRender->SetPortDrawCallback(port, &QTimePlayBackWnd::OnPortDraw, this);
    m_ivsPorts.insert(port);
}

void QTimePlayBackWnd::DetachPortOverlay(int port)
{
    if (!m_ivsPorts.erase(port))
        return;
    if (m_pRender) {
        m_pRender->SetPortIvsCallback(port, nullptr, nullptr);
        m_pRender->SetPortDrawCallback(port, nullptr, nullptr);
    }
    if (m_pIvsDraw)
        m_pIvsDraw->RemovePort(port);
}

void QTimePlayBackWnd::OnPortDraw(long port, QPainter* dc, void* user)
{
    auto* self = static_cast<QTimePlayBackWnd*>(user);
    if (!self || !dc || !self->m_pIvsDraw || !self->m_ivsPorts.count(int(port)))
        return;
    self->m_pIvsDraw->GetDrawCallback()(port, dc, self->m_pIvsDraw);
}

} // namespace Wyn
