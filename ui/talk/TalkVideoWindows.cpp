#include "ui/talk/TalkVideoWindows.h"

#include <QString>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "model/ChannelInfo.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/common/QCommonDevice.h"

namespace Wyn {

bool TalkVideoWindows::BelongsTo(const QString& cameraId, const QString& devId)
{
    std::string dev;
    QCommon::GetDeviceIdFromChannelId(cameraId.toStdString(), dev);
    return !cameraId.isEmpty() && QString::fromStdString(dev) == devId;
}

void TalkVideoWindows::OpenItemVideo(QRealMonitorWnd* wnd, TreeItem* item, int& window, bool moveFocus,
                                     IDeviceInfoComponent* deviceInfo, int streamType)
{
    if (!wnd || !item)
        return;
    if (item->IsVideoChannel() && item->GetStatus() != 0) {
        if (window >= wnd->GetSplitNum() || !deviceInfo)
            return;
        DeviceInfo dev;
        const QByteArray id = item->GetId().toUtf8();
        if (deviceInfo->GetChnlDeviceInfo(id.constData(), &dev) != 0)
            return;
        wnd->OpenVideo(item->GetId(), streamType, QString::fromStdString(dev.strManufacturer).toInt(), window, 1);
        if (moveFocus)
            wnd->SelectNextWnd(window);
        ++window;
        return;
    }
    for (int i = 0; i < item->childCount(); ++i)
        OpenItemVideo(wnd, item->child(i), window, moveFocus, deviceInfo, streamType);
}

void TalkVideoWindows::CloseDeviceVideos(QRealMonitorWnd* wnd, const QString& devId)
{
    if (!wnd)
        return;
    for (int i = 0; i < wnd->WndCount(); ++i) {
        RealWndInfo info;
        if (wnd->GetWndInfo(i, &info) == 0 && BelongsTo(info.strCameraId, devId) &&
            info.nVideoState == RealWndInfo::VideoShown)
            wnd->CloseVideoByWnd(i);
    }
}

} // namespace Wyn
