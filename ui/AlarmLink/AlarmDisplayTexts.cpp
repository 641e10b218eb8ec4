#include "ui/AlarmLink/AlarmDisplayTexts.h"

#include <QObject>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/common/QCommonNames.h"

namespace Wyn {

QString AlarmStateText(int state)
{
    switch (state) {
    case 0: return QObject::tr("Pending");
    case 1: return QObject::tr("Reslove");
    case 2: return QObject::tr("Suggestted");
    case 3: return QObject::tr("Ignored");
    case 4: return QObject::tr("UnProcessed");
    default: return QObject::tr("Unknow");
    }
}

QString AlarmDealWithStateText(int state)
{
    return AlarmStateText(state);
}

std::string JoinSourceName(const std::string& device, const std::string& channel, bool underscore)
{
    if (channel.find(device + "_") != std::string::npos || channel.find(device + "-") != std::string::npos)
        return channel;
    return device + (underscore ? "_" : "-") + channel;
}

std::string MakeChannelDisplayName(const std::string& device, const std::string& channel, bool keep)
{
    return keep ? JoinSourceName(device, channel, true) : device + "-" + channel;
}

namespace {
template <typename T>
bool FindByIndex(IDeviceInfoComponent* info, const std::string& devId, int unitType, int unitIndex, int index,
                 std::string* name, int* result)
{
    T record;
    *result = info->GetChannelInfoByIndex(devId.c_str(), unitType, unitIndex, index, &record);
    if (*result != 0 || record.nChannelIndex != index)
        return false;
    *name = record.strName;
    return true;
}
} // namespace

int GetChannelDisplayName(DeviceInfo device, int index, bool keep, IDeviceInfoComponent* deviceInfo, std::string* out)
{
    if (!out || !deviceInfo)
        return -1;
    const std::string& devId = device.strDeviceId;
    std::string name;
    bool found = false;
    int result = -1;
    switch (device.nType) {
    case 501: {
        BayChannel_Info bay;
        result = deviceInfo->GetBayChannelInfo(devId.c_str(), 1, index, &bay);
        found = result == 0 && bay.nChannelIndex == index;
        name = bay.strName;
        break;
    }
    case 701: found = FindByIndex<DoorCtrlChannelInfo>(deviceInfo, devId, 7, 0, index, &name, &result); break;
    case 801: {
        int units = 0;
        if (deviceInfo->GetUnitCount(devId.c_str(), 10, &units) != 0)
            units = 0;
        for (int unit = 0; unit < units && !found; ++unit) {
            if (deviceInfo->GetUnitChannelCount(devId.c_str(), 10, unit) > 0)
                found = FindByIndex<DynChannelInfo>(deviceInfo, devId, 10, unit, index, &name, &result);
        }
        break;
    }
    default: found = FindByIndex<EncChannelInfo>(deviceInfo, devId, 1, 0, index, &name, &result); break;
    }
    if (!found)
        return result == 0 ? -1 : result;
    *out = MakeChannelDisplayName(device.strName, name, keep);
    return 0;
}

QString AlarmSpeechText(int alarmType, const char* sourceName)
{
    return QStringLiteral("%1%2%3%4")
        .arg(QObject::tr("Channel"), QString::fromLocal8Bit(sourceName ? sourceName : ""), QObject::tr("happen"),
             QCommon::CovertAlarmNameByType(alarmType));
}

QString DefaultAlarmSoundText(int alarmType, const char* displayName)
{
    return AlarmSpeechText(alarmType, displayName);
}

} // namespace Wyn
