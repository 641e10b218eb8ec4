// The live window's mouse-simulated PTZ: the mouse's zone in a window steers
// its camera through the PTZ component, and each move is written to the
// operation log.
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/common/QNoDstDateTime.h"

namespace Wyn {

namespace {
// The PTZ component's direction code of a mouse zone: 1 up, 2 down, 3 left,
// 4 right, 5 left up, 6 left down, 7 right up, 8 right down; 0 none.
int DirectionCode(int zone)
{
    switch (zone) {
    case QSmartWnd::PtzUp: return 1;
    case QSmartWnd::PtzDown: return 2;
    case QSmartWnd::PtzLeft: return 3;
    case QSmartWnd::PtzRight: return 4;
    case QSmartWnd::PtzUpLeft: return 5;
    case QSmartWnd::PtzDownLeft: return 6;
    case QSmartWnd::PtzUpRight: return 7;
    case QSmartWnd::PtzDownRight: return 8;
    default: return 0;
    }
}

const char* DirectionWord(int code)
{
    switch (code) {
    case 2: return QT_TRANSLATE_NOOP("QRealMonitorWnd", "down");
    case 3: return QT_TRANSLATE_NOOP("QRealMonitorWnd", "left");
    case 4: return QT_TRANSLATE_NOOP("QRealMonitorWnd", "right");
    case 5: return QT_TRANSLATE_NOOP("QRealMonitorWnd", "leftup");
    case 6: return QT_TRANSLATE_NOOP("QRealMonitorWnd", "leftdown");
    case 7: return QT_TRANSLATE_NOOP("QRealMonitorWnd", "rightup");
    case 8: return QT_TRANSLATE_NOOP("QRealMonitorWnd", "rightdown");
    default: return QT_TRANSLATE_NOOP("QRealMonitorWnd", "up");
    }
}
} // namespace

int QRealMonitorWnd::SetPtzComponent(IPtzComponent* ptz)
{
    if (!ptz)
        return -1;
    m_pPtz = ptz;
    return 0;
}

QByteArray QRealMonitorWnd::PtzCamera(int window) const
{
    const RealWndInfo* info = Real(window);
    if (!m_pPtz || !info || info->strCameraId.isEmpty())
        return QByteArray();
    QByteArray camera = info->strCameraId.toUtf8();
    return m_pPtz->HasPtzRight(camera.constData()) > 0 ? camera : QByteArray();
}

void QRealMonitorWnd::OnMouseStep(int window, int step)
{
    const QByteArray camera = PtzCamera(window);
    if (!camera.isEmpty())
        m_pPtz->SetStep(camera.constData(), step);
    emit sgnPtzDirectStep(window, step);
}

void QRealMonitorWnd::OnMouseDirect(int window, int direction)
{
    const int code = DirectionCode(direction);
    const QByteArray camera = PtzCamera(window);
    if (!code || camera.isEmpty())
        return;
    m_mouseDirection[window] = code;
    m_pPtz->ControlDirection(camera.constData(), code, false);
    LogMouseMove(camera, code, false);
}

void QRealMonitorWnd::OnMouseStop(int window)
{
    const auto it = m_mouseDirection.find(window);
    if (it == m_mouseDirection.end())
        return;
    const int code = it->second;
    m_mouseDirection.erase(it);
    const QByteArray camera = PtzCamera(window);
    if (camera.isEmpty())
        return;
    m_pPtz->ControlDirection(camera.constData(), code, true);
    LogMouseMove(camera, code, true);
}

void QRealMonitorWnd::LogMouseMove(const QByteArray& camera, int code, bool stop)
{
    if (!m_pOprLog)
        return;
    const QString text = tr("Ptz Direction Operation:") + (stop ? tr("stop ") : tr("start ")) + tr(DirectionWord(code));
    m_pOprLog->UploadOprLog(4, QNoDstDateTime::currentDateTime().toMSecsSinceEpoch(), camera.constData(),
                            text.toUtf8().constData(), -1);
}

} // namespace Wyn
