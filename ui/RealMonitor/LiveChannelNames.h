#pragma once
// The names the organisation gives a channel and its device.
#include <QString>

namespace Wyn {

class IDeviceInfoComponent;

// The device's and the channel's names of cameraId; a look-up that fails
// leaves its name empty. With the checkpoint rule the channel of a checkpoint
// device (types 501 to 513) is named by its checkpoint-channel record.
void LookUpChannelNames(IDeviceInfoComponent* deviceInfo, const QString& cameraId, bool checkpointRule, QString& device,
                        QString& channel);

} // namespace Wyn
