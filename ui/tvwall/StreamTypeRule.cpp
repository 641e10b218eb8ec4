#include "ui/tvwall/StreamTypeRule.h"

#include <QtGlobal>
#include <cstdlib>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/tvwall/DeviceAbility.h"

namespace Wyn {

StreamRule CheckStreamType(IDeviceInfoComponent* info, const std::string& channelId, int type,
                           const std::string& screenDecoder)
{
    DeviceInfo dev;
    if (!info || channelId.empty() || info->GetChnlDeviceInfo(channelId.c_str(), &dev) != 0)
        return StreamRule::Unknown;
    if (type != 1 && type != 2 && type != 3 && type != 5)
        return StreamRule::Unknown;
    if (info->GetUnitTypeOfChnl(channelId) == 1) {
        EncChannelInfo enc;
        if (info->GetChnlInfo(channelId.c_str(), &enc) != 0)
            return StreamRule::Unknown;
        const int remote = std::atoi(enc.strChannelRemoteType.c_str());
        int streams = 0;
        info->GetUnitStreamCount(dev.strDeviceId.c_str(), enc.nUnitIndex, &streams);
        if (type != 5 && !DeviceAbility::HasRemoteStream(dev.nType, remote))
            return StreamRule::NoStream;
        if (type == 2 && streams == 1)
            return StreamRule::NoAssist;
        if (type == 3 && streams != 3)
            return StreamRule::NoThird;
        if (type == 5 && !DeviceAbility::HasLocalSignal(dev.nType, remote))
            return StreamRule::NoLocalSignal;
        if (type == 5 && dev.strDeviceId != screenDecoder)
            return StreamRule::OtherDecoder;
        return StreamRule::Fits;
    }
    if (dev.nType != 101)
        return StreamRule::Unknown;
    // A TV-wall input channel: the local signal or a remote stream, by its remote type.
    TvWallInChannelInfo in;
    if (info->GetChnlInfo(channelId.c_str(), &in) != 0)
        return StreamRule::Unknown;
    const int remote = std::atoi(in.strChannelRemoteType.c_str());
    if (type == 5)
        return DeviceAbility::HasLocalSignal(101, remote) ? StreamRule::Fits : StreamRule::NoLocalSignal;
    return DeviceAbility::HasRemoteStream(101, remote) ? StreamRule::Fits : StreamRule::NoStream;
}

const char* StreamRuleText(StreamRule rule)
{
    switch (rule) {
    case StreamRule::NoStream: return QT_TRANSLATE_NOOP("QObject", "This device has no any Stream!");
    case StreamRule::NoAssist: return QT_TRANSLATE_NOOP("QObject", "This device has no AssisStream!");
    case StreamRule::NoThird: return QT_TRANSLATE_NOOP("QObject", "This device has no ThirdStream!");
    case StreamRule::NoLocalSignal:
    case StreamRule::OtherDecoder: return QT_TRANSLATE_NOOP("QObject", "Only K72 have Local signal!");
    default: return nullptr;
    }
}

} // namespace Wyn
