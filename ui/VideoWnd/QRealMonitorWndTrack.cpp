// Speed-dome tracking of a target drawn in a live window.
#include <QRect>

#include "sdk/Src/IPavoIntelligent.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"

namespace Wyn {

int QRealMonitorWnd::TrackTargetByRange(Pavo::IPavoIntelligent* ivs, int window, int left, int top, int right,
                                        int bottom)
{
    if (!ivs || window < 0 || window >= 64 || left == right || top == bottom)
        return -1;
    RealWndInfo* info = Real(window);
    QRect rect;
    QPoint origin;
    if (!info || info->strCameraId.isEmpty() || GetWndRect(window, &rect, &origin) != 0 || rect.width() <= 0 ||
        rect.height() <= 0)
        return -1;
    // QRect's width and height count both edges.
    auto scale = [](int v, int size) { return int(qint64(v) * 8192 / size); };
    const QByteArray camera = info->strCameraId.toUtf8();
    ivs->IntelligentManualTrack(camera.constData(), -1, scale(left, rect.width()), scale(top, rect.height()),
                                scale(right, rect.width()), scale(bottom, rect.height()));
    return 0;
}

} // namespace Wyn
