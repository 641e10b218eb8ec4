#include "ShareFakes.h"

#include "qbx/DStr.h"

namespace sharetest {

int FakeDeviceInfo::GetDeviceInfo(const char* devId, Wyn::DeviceInfo* out)
{
    auto it = devices.find(devId ? devId : "");
    if (it == devices.end() || !out)
        return -1;
    out->strName = it->second.name;
    out->nType = it->second.type;
    return 0;
}

int FakeDeviceInfo::GetDevIdOfChnl(const std::string& channelId, std::string* devId)
{
    size_t cut = channelId.find('$');
    if (cut == std::string::npos || !devId)
        return -1;
    *devId = channelId.substr(0, cut);
    return 0;
}

int FakeDeviceInfo::GetChnlDeviceInfo(const char* channelId, Wyn::DeviceInfo* out)
{
    std::string device;
    if (!channelId || GetDevIdOfChnl(channelId, &device) != 0)
        return -1;
    return GetDeviceInfo(device.c_str(), out);
}

int FakeDeviceInfo::GetChnlInfo(const char* channelId, Wyn::ChannelInfo* out, int)
{
    auto it = channelNames.find(channelId ? channelId : "");
    if (it == channelNames.end() || !out)
        return -1;
    out->strName = it->second;
    return 0;
}

int FakeDeviceInfo::GetBayChnlInfo(const char* channelId, Wyn::BayChannelInfo* out)
{
    auto it = checkpointNames.find(channelId ? channelId : "");
    if (it == checkpointNames.end() || !out)
        return -1;
    out->strName = it->second;
    return 0;
}

Pavo::ShareVideoNotifyMsg* NewShareNotice(std::initializer_list<ShareItem> items, const char* sender, const char* text)
{
    auto* m = new Pavo::ShareVideoNotifyMsg;
    for (const ShareItem& i : items) {
        Pavo::ShareVideoInfo info;
        qbx::DStr::strcpy_x(info.channelId, sizeof info.channelId, i.id);
        info.shareParam1 = i.type;
        info.shareParam4 = i.plan;
        m->shareItems.push_back(info);
    }
    m->shareCount = int32_t(m->shareItems.size());
    qbx::DStr::strcpy_x(m->senderName, sizeof m->senderName, sender);
    qbx::DStr::strcpy_x(m->shareText, sizeof m->shareText, text);
    m->senderId = 1002;
    return m;
}

Pavo::UserOrgInfoMsg* NewUserOrgNotice(const std::string& xml)
{
    auto* m = new Pavo::UserOrgInfoMsg;
    m->data.assign(xml.begin(), xml.end());
    m->data.push_back('\0');
    m->dataLen = int32_t(m->data.size());
    return m;
}

Pavo::UserStateNotifyMsg* NewUserStateNotice(int userId, int state)
{
    auto* m = new Pavo::UserStateNotifyMsg;
    m->userId = userId;
    m->userState = state;
    return m;
}

std::string UserOrgDocument()
{
    return "<?xml version=\"1.0\"?><UserOrgTree><Organization Name=\"North Depot\" Coding=\"001\">"
           "<User loginName=\"anna\" status=\"1\" id=\"1002\"/>"
           "<Organization Name=\"Night Desk\" Coding=\"001001\">"
           "<User loginName=\"ben\" status=\"2\" id=\"1003\"/>"
           "<User loginName=\"cleo\" status=\"1\" id=\"1004\"/>"
           "</Organization></Organization></UserOrgTree>";
}

} // namespace sharetest
