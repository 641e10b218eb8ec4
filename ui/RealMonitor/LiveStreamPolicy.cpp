#include "ui/RealMonitor/LiveStreamPolicy.h"

#include <QCoreApplication>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"

namespace Wyn {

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

} // namespace Wyn
