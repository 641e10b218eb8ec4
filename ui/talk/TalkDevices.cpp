#include "ui/talk/TalkDevices.h"

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "model/ChannelInfo.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"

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

bool TalkDevices::IsAcceptedChannel(TreeItem* item, const QDeviceTreeWnd* broadcastTree)
{
    return item && broadcastTree && item->IsChannel() && broadcastTree->IsChannelShown(item);
}

QString TalkDevices::DeviceIdOf(TreeItem* item, const QDeviceTreeWnd* broadcastTree)
{
    if (!item || item->IsTypeUnset())
        return QString();
    if (item->IsDevice())
        return item->GetId();
    if (IsAcceptedChannel(item, broadcastTree))
        return item->GetChnlDevId();
    return QString();
}

} // namespace Wyn
