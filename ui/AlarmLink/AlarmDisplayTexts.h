#pragma once
// Texts the alarm windows show or speak: handling states, channel display
// names and the sentence spoken for an alarm. Translated in the context "QObject".
#include <QString>
#include <string>

#include "components/DeviceInfo/DeviceInfoRecords.h"

namespace Wyn {

class IDeviceInfoComponent;

// 0 "Pending", 1 "Reslove", 2 "Suggestted", 3 "Ignored", 4 "UnProcessed", else "Unknow".
QString AlarmStateText(int state);
// The same texts, as the alarm list names them.
QString AlarmDealWithStateText(int state);

// keep: a channel name that already holds device + "_" or device + "-" stays as it is,
// else device + "_" + channel; without keep always device + "-" + channel.
std::string MakeChannelDisplayName(const std::string& device, const std::string& channel, bool keep);

// The alarm sources' name: the channel name alone when it already holds the device name
// followed by "_" or "-", else device, "_" (underscore) or "-", and channel; bytewise.
std::string JoinSourceName(const std::string& device, const std::string& channel, bool underscore);

// The display name of channel index of the device into out; 0 found, -1 not found.
int GetChannelDisplayName(DeviceInfo device, int index, bool keep, IDeviceInfoComponent* deviceInfo, std::string* out);

// "Channel" + source + "happen" + the alarm type's name, run together.
QString AlarmSpeechText(int alarmType, const char* sourceName);
// The sound text an alarm source has by default: the same sentence for its display name.
QString DefaultAlarmSoundText(int alarmType, const char* displayName);

} // namespace Wyn
