#pragma once
// A device-information component over a small table of devices and channels,
// and helpers that build the SDK's notices as the general module delivers them.
#include <map>
#include <string>

#include <QString>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "sdk/Src/PavoRecordsGeneral.h"
#include "sdk/Src/PavoRecordsUsers.h"

namespace sharetest {

class FakeDeviceInfo : public Wyn::DeviceInfoFake {
public:
    struct Device {
        std::string name;
        int type;
    };
    // Channels "DEV$1$0$N" name their device DEV.
    std::map<std::string, Device> devices;
    std::map<std::string, std::string> channelNames;    // ordinary channel records
    std::map<std::string, std::string> checkpointNames; // checkpoint-channel records

    bool IsRight(const char*, int, int) override { return true; }
    int GetDeviceInfo(const char* devId, Wyn::DeviceInfo* out) override;
    int GetDeviceStatus(const char*, int* state) override
    {
        *state = 1;
        return 0;
    }
    int GetDevIdOfChnl(const std::string& channelId, std::string* devId) override;
    int GetChnlInfo(const char* channelId, Wyn::ChannelInfo* out, int kind) override;
    int GetBayChnlInfo(const char* channelId, Wyn::BayChannelInfo* out) override;
    int GetChnlDeviceInfo(const char* channelId, Wyn::DeviceInfo* out) override;
    bool IsIdInDep(const char*, const char* channelId, bool) override
    {
        return channelId && channelNames.count(channelId);
    }
    int IsGroupLoaded() override { return 1; }
};

// A share notice (24) of records "id/type/plan" as the SDK hands it to callbacks.
struct ShareItem {
    const char* id;
    int type;
    int plan;
};
Pavo::ShareVideoNotifyMsg* NewShareNotice(std::initializer_list<ShareItem> items, const char* sender, const char* text);
Pavo::UserOrgInfoMsg* NewUserOrgNotice(const std::string& xml);
Pavo::UserStateNotifyMsg* NewUserStateNotice(int userId, int state);

// The document of three users below one organisation: 1002 online, 1003 offline, 1004 online.
std::string UserOrgDocument();

} // namespace sharetest
