// TV-wall playback of the playback windows: a window's stream is forwarded
// by the renderer to a decoder device, which is told the port and the speed
// through the TV-wall task component.
#include <QMetaObject>

#include "components/Render/IRenderComponent.h"
#include "components/Task/ITVMatrixTaskComponent.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"

namespace Wyn {

namespace {
const int kNormalSpeed = 1024;
} // namespace

int QTimePlayBackWnd::SendToMatrix(int window, const QString& decoderDeviceId, const QString& decoderChannelId,
                                   int forward)
{
    BaseWndInfo* info = Info(window);
    if (!info)
        return COMP_BAD_ARGUMENT;
    const QByteArray device = decoderDeviceId.toUtf8();
    if (!m_pRender || !m_pDeviceInfo || !m_pTVMatrix || info->nPlayState == PLAY_IDLE || info->nPort <= 0 ||
        device.isEmpty() || decoderChannelId.isEmpty() || forward <= 0 || forward > 65535) {
        QBX_ERROR("videownd", "window %d not sent to decoder %s: %s", window, device.constData(),
                  info->nPort <= 0 ? "it plays nothing" : "missing component or bad argument");
        return -1;
    }
    DeviceInfo decoder;
    if (m_pDeviceInfo->GetDeviceInfo(device.constData(), &decoder) != 0 || decoder.strIp.empty()) {
        QBX_ERROR("videownd", "window %d not sent: decoder %s has no address", window, device.constData());
        return -1;
    }
    if (info->bOnMatrix)
        StopMatrixPlayback(window);
    if (m_pRender->SetPortForward(info->nPort, decoder.strIp.c_str(), forward) != 0) {
        QBX_ERROR("videownd", "window %d not sent: no forward to %s:%d", window, decoder.strIp.c_str(), forward);
        return -1;
    }
    if (m_pTVMatrix->SetPlayPort(device.constData(), forward, float(info->nSpeed) / kNormalSpeed) != 0) {
        m_pRender->StopPortForward(info->nPort);
        QBX_ERROR("videownd", "window %d not sent: decoder %s not told its port", window, device.constData());
        return -1;
    }
    info->bOnMatrix = true;
    info->strMatrixDevice = decoderDeviceId;
    info->strMatrixChannel = decoderChannelId;
    info->nMatrixForward = forward;
    QBX_INFO("videownd", "window %d on decoder %s channel %s (%s:%d)", window, device.constData(),
             decoderChannelId.toUtf8().constData(), decoder.strIp.c_str(), forward);
    return 0;
}

int QTimePlayBackWnd::StopMatrixPlayback(int window)
{
    BaseWndInfo* info = Info(window);
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (!info->bOnMatrix)
        return -1;
    if (m_pRender && info->nPort > 0)
        m_pRender->StopPortForward(info->nPort);
    info->bOnMatrix = false;
    info->strMatrixDevice.clear();
    info->strMatrixChannel.clear();
    info->nMatrixForward = 0;
    return 0;
}

int QTimePlayBackWnd::RequestPlaybackMatrix(int window)
{
    const BaseWndInfo* info = Info(window);
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (!CanSendToMatrix() || (info->nPlayState == PLAY_IDLE && !info->bOnMatrix))
        return -1;
    emit sgnPlaybackMatrix(window);
    return 0;
}

int QTimePlayBackWnd::OnRenderMsg(int, RenderMsg* msg, void* user)
{
    auto* self = static_cast<QTimePlayBackWnd*>(user);
    if (!self || !msg || msg->nKind != RENDER_MSG_FORWARD)
        return 0;
    const auto* end = static_cast<ForwardMsg*>(msg);
    const int port = end->nPort, result = end->nResult;
    // Renderer's thread: the report goes to the window's thread.
    QMetaObject::invokeMethod(
        self, [self, port, result] { emit self->sgnNotifyMatrixRet(port, result); }, Qt::QueuedConnection);
    return 0;
}

} // namespace Wyn
