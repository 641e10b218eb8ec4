// The live window's intelligent-video side: overlay binding of its ports,
// alarm rules, the drawing hook and target tracking.
#include <QPainter>

#include <string>

#include "components/IvsDraw/CIvsPortLink.h"
#include "components/IvsDraw/IIvsDrawComponent.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoIntelligent.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/common/QCommonDevice.h"

namespace Wyn {

int QRealMonitorWnd::SetIvsDrawComponent(IIvsDrawComponent* ivsDraw)
{
    if (!ivsDraw)
        return -1;
    m_pIvsDraw = ivsDraw;
    MakeIvsLink();
    return 0;
}

void QRealMonitorWnd::MakeIvsLink()
{
    if (!m_pIvsDraw || !m_pEntity)
        return;
    m_ivsLink.reset(new CIvsPortLink(m_pIvsDraw));
    m_ivsLink->SetEntity(m_pEntity);
}

int QRealMonitorWnd::SetDeviceInfoComponent(IDeviceInfoComponent* deviceInfo)
{
    if (!deviceInfo)
        return -1;
    m_pDeviceInfo = deviceInfo;
    return 0;
}

int QRealMonitorWnd::SetPtzAction(Pavo::IPavoEntity* entity)
{
    if (!entity)
        return -1;
    m_pEntity = entity;
    MakeIvsLink();
    return 0;
}

int QRealMonitorWnd::SetDrawCallBack(fWndDrawCallback callback, void* user)
{
    m_drawCallback = callback;
    m_drawUser = user;
    return 0;
}

void QRealMonitorWnd::AttachPortOverlay(int window, int port)
{
    RealWndInfo* info = Real(window);
    if (!m_pRender || !info || port <= 0)
        return;
    m_pRender->SetPortDrawCallback(port, &QRealMonitorWnd::OnPortDraw, this);
    if (!m_pIvsDraw || !m_pDeviceInfo)
        return;
    std::string deviceId;
    DeviceInfo device;
    const QByteArray camera = info->strCameraId.toUtf8();
    if (m_pDeviceInfo->GetDevIdOfChnl(camera.constData(), &deviceId) != 0 ||
        m_pDeviceInfo->GetDeviceInfo(deviceId.c_str(), &device) != 0 || !QCommon::IsIntelligentDevice(device.nType))
        return;
    PlayerAX* player = m_pRender->GetPortPlayer(port);
    if (!player || m_pIvsDraw->AddPort(port, m_pSmartWnd->GetWndHandle(window), player, device.nType) != 0) {
        QBX_ERROR("videownd", "overlay of port %d for %s not bound", port, camera.constData());
        return;
    }
    m_pRender->SetPortIvsCallback(port, m_pIvsDraw->GetIvsDataCallback(), m_pIvsDraw->GetPortContext(port));
    m_ivsPorts.insert(port);
    if (m_ivsLink)
        m_ivsLink->QueryRules(port, camera.constData());
}

void QRealMonitorWnd::DetachPortOverlay(int port)
{
    if (!m_ivsPorts.erase(port) || !m_pIvsDraw)
        return;
    if (m_ivsLink)
        m_ivsLink->ForgetPort(port);
    m_pIvsDraw->RemovePort(port);
}

void QRealMonitorWnd::OnPortDraw(long port, QPainter* dc, void* user)
{
    auto* self = static_cast<QRealMonitorWnd*>(user);
    if (!self || !dc)
        return;
    const RealWndInfo* shown = nullptr;
    for (int i = 0; i < self->m_infos.size() && !shown; ++i) {
        if (self->Real(i)->nPort == int(port))
            shown = self->Real(i);
    }
    // The title first: the overlays draw over it.
    if (shown)
        DrawTitle(shown->strTitle, dc);
    if (self->m_pIvsDraw && self->m_ivsPorts.count(int(port)))
        self->m_pIvsDraw->GetDrawCallback()(port, dc, self->m_pIvsDraw);
    if (self->m_bShowFps)
        self->DrawFps(int(port), dc,
                      shown && self->m_watches.count(shown->nLiveSession) &&
                          self->m_watches.at(shown->nLiveSession)->stalled);
    if (self->m_drawCallback && shown)
        self->m_drawCallback(shown->nLiveSession, dc, self->m_drawUser);
}

int QRealMonitorWnd::SetIvsInfo(const QString& cameraId, int alarmType, int, const QString&, const char* data,
                                int length)
{
    if (!m_pIvsDraw || !data || length <= 0 || cameraId.isEmpty())
        return -1;
    int hits = 0;
    for (int i = 0; i < m_infos.size(); ++i) {
        const RealWndInfo* info = Real(i);
        if (info->strCameraId != cameraId || !m_ivsPorts.count(info->nPort))
            continue;
        m_pIvsDraw->InputAlarmRule(info->nPort, alarmType, data, length);
        ++hits;
    }
    return hits ? 0 : -1;
}

int QRealMonitorWnd::TrackObjectAt(int window, int x, int y)
{
    const RealWndInfo* info = Real(window);
    if (!info || !m_ivsLink || !m_ivsPorts.count(info->nPort))
        return -1;
    const QByteArray camera = info->strCameraId.toUtf8();
    const int object = m_ivsLink->TrackObjectAt(info->nPort, camera.constData(), x, y);
    if (object >= 0)
        QBX_INFO("videownd", "window %d: object %d of %s tracked", window, object, camera.constData());
    return object;
}

bool QRealMonitorWnd::HasIvsOverlay(int window) const
{
    const RealWndInfo* info = Real(window);
    return info && info->nPort > 0 && m_ivsPorts.count(info->nPort);
}

bool QRealMonitorWnd::IsIvsChannel(const QString& cameraId) const
{
    if (!m_pDeviceInfo || cameraId.isEmpty())
        return false;
    std::string deviceId;
    DeviceInfo device;
    const QByteArray camera = cameraId.toUtf8();
    return m_pDeviceInfo->GetDevIdOfChnl(camera.constData(), &deviceId) == 0 &&
           m_pDeviceInfo->GetDeviceInfo(deviceId.c_str(), &device) == 0 && QCommon::IsIntelligentDevice(device.nType);
}

int QRealMonitorWnd::SetIvsRule(int window)
{
    return SwitchIvsShow(window, true);
}

int QRealMonitorWnd::SetIvsObj(int window)
{
    return SwitchIvsShow(window, false);
}

int QRealMonitorWnd::SwitchIvsShow(int window, bool rules)
{
    const int w = Resolve(window);
    RealWndInfo* info = Real(w);
    const char* what = rules ? "SetIvsRule" : "SetIvsObj";
    if (!info || w >= 64) {
        QBX_ERROR("videownd", "%s:%d out of index", what, window);
        return -1;
    }
    if (info->nVideoState != RealWndInfo::VideoShown) {
        QBX_ERROR("videownd", "%s:nWndIndex(%d) nPlayStatus(%d) is not Complete ", what, w, info->nVideoState);
        return -1;
    }
    if (!HasIvsOverlay(w) || !m_ivsLink) {
        QBX_ERROR("videownd", "%s:nWndIndex(%d) has no overlay", what, w);
        return -1;
    }
    int& flag = rules ? info->nRuleShown : info->nObjShown;
    flag = flag == 1 ? 0 : 1;
    const bool objects = info->nObjShown == 1;
    return m_ivsLink->SetShowSwitches(info->nPort, info->nRuleShown == 1, objects, objects);
}

int QRealMonitorWnd::TrackTargetByRange(int window, int left, int top, int right, int bottom)
{
    auto* ivs =
        m_pEntity ? dynamic_cast<Pavo::IPavoIntelligent*>(m_pEntity->GetFuncMdl(Pavo::PAVO_FUNC_INTELLIGENT)) : nullptr;
    if (!ivs || window < 0 || window >= 64 || left == right || top == bottom)
        return -1;
    const RealWndInfo* info = Real(window);
    QRect rect;
    if (!info || GetWndRect(window, &rect, nullptr) != 0 || rect.width() <= 0 || rect.height() <= 0) {
        QBX_ERROR("videownd", "TrackTargetByRange: window %d has no area", window);
        return -1;
    }
    // Width and height counted inclusively: right - left + 1.
    const int64_t w = int64_t(rect.right()) - rect.left() + 1, h = int64_t(rect.bottom()) - rect.top() + 1;
    const QByteArray camera = info->strCameraId.toUtf8();
    ivs->IntelligentManualTrack(camera.constData(), -1, int(left * 8192LL / w), int(top * 8192LL / h),
                                int(right * 8192LL / w), int(bottom * 8192LL / h));
    return 0;
}

} // namespace Wyn
