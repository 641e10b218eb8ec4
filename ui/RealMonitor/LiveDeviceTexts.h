#pragma once
// Texts of the live view's device windows: channel extension information,
// device information and status answers, device-operation results, and the
// command line of the device configuration program.
#include <QString>
#include <QStringList>

#include "components/Ptz/PtzRecords.h"

namespace Wyn {

struct DeviceInfo;

// The texts of a channel's extension element; the last one stays empty.
struct ChnlExtInfo {
    QString ResType, ResSubType, TargetType, Status, DecoderTag, Manfac, Model, User, Password, IP, Port, Longitude,
        Latitude, Reserved;
};

namespace LiveDeviceTexts {

// The "CascadeExtension" elements of a channel's extension text, a later one
// overwriting an earlier one; false (and the cursor's error) when it cannot be read.
bool ReadChnlExtInfo(const QString& extension, ChnlExtInfo* info, QString* error);
// Label/value list of a channel's extension text; false (and the cursor's error) when it cannot be read.
bool ChannelInfoList(const QString& extension, QStringList* list, QString* error);
QStringList DeviceInfoList(const DeviceInfoMsg_s& record);
QStringList DeviceStatusList(const DeviceStatusInfoMsg_s& record);
// Message for a device-operation answer; empty for an operation outside 1-7.
QString OperResultText(int oper, int result);
// DevType the configuration program takes for a device type.
int ConfigDevType(int deviceType);
// The single argument "DevIP:... DevPort:... UserName:... Password:... DevType:...".
QString ConfigArgument(const DeviceInfo& device);

} // namespace LiveDeviceTexts
} // namespace Wyn
