#include "ui/RealMonitor/LiveChannelNames.h"

#include "components/DeviceInfo/IDeviceInfoComponent.h"

namespace Wyn {

void LookUpChannelNames(IDeviceInfoComponent* deviceInfo, const QString& cameraId, bool checkpointRule, QString& device,
                        QString& channel)
{
    device.clear();
    channel.clear();
    if (!deviceInfo)
        return;
    const QByteArray id = cameraId.toUtf8();
    DeviceInfo info;
    const bool haveDevice = deviceInfo->GetDeviceInfoByChannel(id.constData(), &info) == 0;
    if (haveDevice)
        device = QString::fromStdString(info.strName);
    if (checkpointRule && haveDevice && info.nType >= 501 && info.nType <= 513) {
        BayChannelInfo bay;
        if (deviceInfo->GetBayChannelInfo(id.constData(), &bay) == 0)
            channel = QString::fromStdString(bay.strName);
        return;
    }
    EncChannelInfo enc;
    if (deviceInfo->GetChannelInfoById(id.constData(), &enc) == 0)
        channel = QString::fromStdString(enc.strName);
}

} // namespace Wyn
