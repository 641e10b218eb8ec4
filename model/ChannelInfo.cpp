#include "model/ChannelInfo.h"

namespace Zqo {

ChannelInfo* NewChannelInfo(int unitType)
{
    switch (unitType) {
    case 1: return new EncChannelInfo();
    case 2: return new DecChannelInfo();
    case 3: return new AlarmInChannelInfo();
    case 4: return new AlarmOutChannelInfo();
    case 5: return new TvWallInChannelInfo();
    case 6: return new TvWallOutChannelInfo();
    case 7: return new DoorCtrlChannelInfo();
    case 8: return new VoiceChannelInfo();
    case 10: return new DynChannelInfo();
    case 14: return new RoadGateChannelInfo();
    default: return nullptr;
    }
}

} // namespace Zqo
