#include "ui/RealMonitor/LiveStreamLookup.h"

#include <QCoreApplication>

#include "components/DeviceInfo/IDeviceInfoComponent.h"

namespace Wyn {

bool LiveStreamLookup::ReadStreamCount(const QString& cameraId, DeviceInfo* device, int* count) const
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

QString LiveStreamLookup::NoStreamNotice(const DeviceInfo& device, StreamNotice notice)
{
    const char* what = notice == NOTICE_NO_ASSIST ? QT_TRANSLATE_NOOP("QRealMonitorCtrl", "No AssisStream Right")
                                                  : QT_TRANSLATE_NOOP("QRealMonitorCtrl", "No ThirdStream Right");
    return QStringLiteral("%1 %2(ID:%3) %4")
        .arg(QCoreApplication::translate("QRealMonitorCtrl", "Device"), QString::fromStdString(device.strName),
             QString::fromStdString(device.strDeviceId), QCoreApplication::translate("QRealMonitorCtrl", what));
}

} // namespace Wyn
