// The channel check of the SDK entity against its second organisation store.
#include "model/ChannelInfo.h"
#include "model/ZqoId.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRet.h"
#include <memory>

namespace Pavo {

namespace {

std::unique_ptr<Zqo::ChannelInfo> RecordOfUnitType(int unitType)
{
    switch (unitType) {
    case 1: return std::unique_ptr<Zqo::ChannelInfo>(new Zqo::EncChannelInfo);
    case 2: return std::unique_ptr<Zqo::ChannelInfo>(new Zqo::DecChannelInfo);
    case 3: return std::unique_ptr<Zqo::ChannelInfo>(new Zqo::AlarmInChannelInfo);
    case 4: return std::unique_ptr<Zqo::ChannelInfo>(new Zqo::AlarmOutChannelInfo);
    case 5: return std::unique_ptr<Zqo::ChannelInfo>(new Zqo::TvWallInChannelInfo);
    case 6: return std::unique_ptr<Zqo::ChannelInfo>(new Zqo::TvWallOutChannelInfo);
    case 7: return std::unique_ptr<Zqo::ChannelInfo>(new Zqo::DoorCtrlChannelInfo);
    case 8: return std::unique_ptr<Zqo::ChannelInfo>(new Zqo::VoiceChannelInfo);
    default: return nullptr;
    }
}

} // namespace

int PavoEntityImpl::CheckChannelRight(const char* channelId, PavoEntityImpl* entity, int rightMask, bool checkOnline)
{
    if (!channelId || !*channelId)
        return PAVO_RET_CHANNEL_EMPTY;
    if (!entity)
        return -1;
    Zqo::DGroupParser* store = entity->GetGroupParser(2);
    int unitType = 0;
    if (!Zqo::GetChnlIdField(channelId, 3, unitType))
        return PAVO_RET_UNKNOW_CHANNEL;
    std::unique_ptr<Zqo::ChannelInfo> record;
    int read = -1;
    if (unitType == 1 && store->IsExistInSecondList(channelId, 0)) {
        record.reset(new Zqo::BayChannelInfo);
        read = store->GetSecondChnlInfoById(channelId, record.get(), int(sizeof(Zqo::BayChannelInfo)));
    } else {
        record = RecordOfUnitType(unitType);
        if (!record)
            return PAVO_RET_UNKNOW_CHANNEL;
        read = store->GetChnlInfo(record.get(), channelId);
    }
    if (read != 0)
        return PAVO_RET_UNKNOW_CHANNEL;
    if (rightMask != -1 && (uint64_t(int64_t(rightMask)) & record->nRights) == 0)
        return PAVO_RET_NODE_NO_RIGHT;
    if (checkOnline) {
        int status = 0;
        if (store->GetDeviceStatus(record->strDeviceId.c_str(), &status) != 0 || status != 1)
            return PAVO_RET_DEVICE_OFFLINE;
    }
    return 0;
}

} // namespace Pavo
