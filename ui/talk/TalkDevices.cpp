#include "ui/talk/TalkDevices.h"

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "model/ChannelInfo.h"

namespace Wyn {

bool TalkDevices::ReadDevice(const QString& devId, DeviceInfo* out) const
{
    if (!m_pDeviceInfo || devId.isEmpty())
        return false;
    const QByteArray id = devId.toUtf8();
    return m_pDeviceInfo->GetDeviceInfo(id.constData(), out) == 0;
}

QString TalkDevices::DeviceAddress(const DeviceInfo& dev)
{
    return QString::fromStdString(dev.strDeviceIp.empty() ? dev.strIp : dev.strDeviceIp);
}

bool TalkDevices::IsOnline(const QString& devId) const
{
    int status = 0;
    const QByteArray id = devId.toUtf8();
    if (!m_pDeviceInfo || m_pDeviceInfo->GetDeviceStatus(id.constData(), &status) != 0)
        return false;
    return status != 0 && status != 2;
}

bool TalkDevices::MakeEntry(const QString& devId, BroadcastDevInfo* out) const
{
    DeviceInfo dev;
    if (!ReadDevice(devId, &dev))
        return false;
    out->strDevId = devId;
    out->strDevName = QString::fromStdString(dev.strName);
    out->strLocation = DeviceAddress(dev);
    out->nDevType = dev.nType;
    return true;
}

} // namespace Wyn
