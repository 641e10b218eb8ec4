#include "ui/RealMonitor/LiveStreamPolicy.h"

#include <QCoreApplication>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"

namespace Wyn {

namespace {
int ManufacturerCode(const char* text)
{
    return QString::fromUtf8(text).trimmed().toInt();
}
} // namespace

bool LiveStreamPolicy::ReadStreamCount(const QString& cameraId, DeviceInfo* device, int* count) const
{
    *count = 0;
    if (!m_pDeviceInfo)
        return false;
    const QByteArray id = cameraId.toUtf8();
    if (m_pDeviceInfo->GetDeviceInfoByChannel(id.constData(), device) != 0)
        return false;
    EncChannelInfo channel;
    if (m_pDeviceInfo->GetChannelInfoById(id.constData(), &channel) == 0)
        m_pDeviceInfo->GetUnitStreamCount(device->strDeviceId.c_str(), channel.nUnitIndex, count);
    return true;
}

QString LiveStreamPolicy::NoStreamNotice(const DeviceInfo& device, StreamNotice notice)
{
    const char* what = notice == NOTICE_NO_ASSIST ? QT_TRANSLATE_NOOP("QRealMonitorCtrl", "No AssisStream Right")
                                                  : QT_TRANSLATE_NOOP("QRealMonitorCtrl", "No ThirdStream Right");
    return QStringLiteral("%1 %2(ID:%3) %4")
        .arg(QCoreApplication::translate("QRealMonitorCtrl", "Device"), QString::fromStdString(device.strName),
             QString::fromStdString(device.strDeviceId), QCoreApplication::translate("QRealMonitorCtrl", what));
}

void LiveStreamPolicy::ApplyStreamPolicy(QRealMonitorWnd* grid, bool autoAdapt, int streamType,
                                         const std::function<void(const QString&)>& notify) const
{
    if (!grid)
        return;
    const int split = grid->GetSplitNum();
    for (int i = 0; i < split && i < 64; ++i) {
        RealWndInfo info;
        if (grid->GetWndInfo(i, &info) != 0 || info.nVideoState != RealWndInfo::VideoShown)
            continue;
        // Windows that need no lookup are decided first.
        StreamChoice quick = StreamPolicy::AfterSplit(autoAdapt, split, streamType, info.nStreamType, 3);
        if (quick.type == 0)
            continue;
        if (quick.type == 1) {
            grid->SwitchStreamType(i, 1);
            continue;
        }
        DeviceInfo device;
        int count = 0;
        if (!ReadStreamCount(info.strCameraId, &device, &count))
            continue;
        const StreamChoice c = StreamPolicy::AfterSplit(autoAdapt, split, streamType, info.nStreamType, count);
        if (c.notice != NOTICE_NONE && notify)
            notify(NoStreamNotice(device, c.notice));
        if (c.type != 0)
            grid->SwitchStreamType(i, c.type);
    }
}

QList<TreeItem*> LiveStreamPolicy::OpenTreeItem(QRealMonitorWnd* grid, TreeItem* item, int* window, bool autoAdapt,
                                                int streamType, const std::function<void(const QString&)>& notify) const
{
    QList<TreeItem*> opened;
    if (!grid || !item)
        return opened;
    if (item->GetTypeMask().Test(KIND_VIDEO_CHANNEL) && !item->GetId().isEmpty()) {
        if (*window >= grid->GetSplitNum() || !m_pDeviceInfo)
            return opened;
        const QString cameraId = item->GetId();
        DeviceInfo device;
        int count = 0;
        if (!ReadStreamCount(cameraId, &device, &count)) {
            QBX_ERROR("QRealMonitorCtrl", "channel %s: its device cannot be read, not opened",
                      cameraId.toUtf8().constData());
            return opened;
        }
        const int manufacturer = item->GetProvider().isEmpty() ? ManufacturerCode(device.strManufacturer.c_str())
                                                               : item->GetProvider().toInt();
        const StreamChoice c = StreamPolicy::TreeOpen(autoAdapt, grid->GetSplitNum(), streamType, count);
        if (c.notice != NOTICE_NONE && notify)
            notify(NoStreamNotice(device, c.notice));
        grid->OpenVideo(cameraId, c.type, manufacturer, *window, 1);
        const int old = *window;
        ++*window;
        grid->SelectNextWnd(old);
        opened << item;
        return opened;
    }
    for (int i = 0; i < item->childCount(); ++i)
        opened << OpenTreeItem(grid, item->child(i), window, autoAdapt, streamType, notify);
    return opened;
}

} // namespace Wyn
