#pragma once
// The device-information component as the hub uses it, its listener and the
// records the hub reads.
#include <string>
#include <vector>

#include "control/WynData/IInitCallback.h"
#include "control/WynData/IHubComponent.h"

namespace Wyn {

struct DeviceInfo {
    char name[256] = {};
    int type = 0; // 508: entrance/exit checkpoint device
    char id[64] = {};
    char manufacturer[64] = {}; // decimal manufacturer code
    char ip[64] = {};
    int port = 0;
    char user[64] = {};
    char password[64] = {};
    char deviceIp[64] = {};
    int status = 0; // 1 online, 2 offline, 0 not known
};

struct EncChannelInfo {
    char name[256] = {};
    char id[64] = {};
    char deviceId[64] = {};
    int unitIndex = 0;
    int cameraType = 0;
};

struct BayChannel_Info {
    EncChannelInfo channel;
    char linkedChannel[4][64] = {};
    char text1[64] = {};
    char linkKind[16] = {}; // decimal; 1 = recordings kept on the device
};

// Called on the component's thread; texts are UTF-8, valid during the call.
class IDeviceInfoListener {
public:
    virtual int OnDevStatusChange(const char* id, int nodeType, int status) = 0;
    virtual int OnStatusChangeFromPCS(const char* id, int nodeType, int status) = 0;
    virtual int OnGroupChange(int type, const char* depCode) = 0;
    virtual int OnReserved3() { return 0; }
    virtual int OnDeviceChange(int type, const char* depCode, const char* devId, const char* devName,
                               const char* channels) = 0;
    virtual int OnDeviceDeleteBatch(const char* names) = 0;
    virtual int OnGrantChange() = 0;
    virtual int OnUserDelete(int type) = 0;
    virtual int OnBayBatDevStatusNotify() = 0;
    virtual int OnReserved9() { return 0; }
    // Linked resources of that id changed; null: the whole table was reloaded.
    virtual int OnLinkResourceChange(const char*) { return 0; }

protected:
    ~IDeviceInfoListener() = default;
};

class IDeviceInfoComponent : public IHubComponent {
public:
    // Registers with the SDK's function modules and starts the component's
    // thread; -7001 for null, -7003 when a module is missing.
    virtual int SetIPavoEntity(Pavo::IPavoEntity* entity) = 0;
    // The organisation answer is reported through it (type 2); -7001 for null.
    virtual int SetInitCallback(IInitCallback* callback) = 0;
    // Asks the central server for the organisation: the request's sequence or -1.
    virtual int GetOrgFromSvr() = 0;
    // Empties the session and status tables (the central server was lost).
    virtual int ClearStatus() = 0;
    // State flags of a channel; -1 when nothing is known of it.
    virtual int GetChnlStatus(const char* channelId, int* flags) = 0;
    // The channel of that unit type shares a bit with right.
    virtual bool IsRight(const char* channelId, int right, int unitType) = 0;
    // -7001 for null, else 0.
    virtual int AddListener(IDeviceInfoListener* listener) = 0;
    virtual int RemoveListener(IDeviceInfoListener* listener) = 0;
    virtual int GetDeviceInfo(const char* devId, DeviceInfo* out) = 0;
    // state 2 = offline; 0 when the device is known.
    virtual int GetDeviceStatus(const char* devId, int* state) = 0;
    virtual int GetDeviceIdOfChannel(const std::string& channelId, std::string* devId) = 0;
    virtual int GetChannelInfo(const char* channelId, EncChannelInfo* out, int* size) = 0;
    virtual int GetBayChannelInfo(const char* channelId, BayChannel_Info* out, int* size) = 0;
    // Lookups of the live view; a component without an organisation store answers as one that knows nothing.
    // The device that owns the channel; 0, or -1 without organisation, for an unknown device or a malformed id.
    virtual int GetDeviceInfoByChannel(const char*, DeviceInfo*) { return -1; }
    // Number of streams of an encoder unit of the device; 0, or -1 (count unchanged) when unknown.
    virtual int GetUnitStreamCount(const char*, int, int*) { return -1; }
    // Whether the channel is in the organisation; false without organisation or id.
    virtual bool IsChannelInOrg(const char*, const char*, bool) { return false; }
    // 1 when the organisation has been loaded, else 0.
    virtual int IsOrgLoaded() { return 0; }
    // The channel's extension text (XML); 0, or -1 for an unknown channel.
    virtual int GetChannelExtension(const char*, std::string*) { return -1; }
    // 0 and the number of units of that type of the device; -1 when unknown.
    virtual int GetUnitCount(const char*, int, int*) { return -1; }
    // Channels of one unit of the device; 0 when unknown.
    virtual int GetChannelCount(const char*, int, int) { return 0; }
    // Id and name of the channel with that index in one unit; 0 when found.
    virtual int GetChannelInfoByIndex(const char*, int, int, int, std::string*, std::string*) { return -1; }
    // Talk or alarm-host state of a device or talk target; acts only when
    // *status is 1 on entry (online). 0 when the table holds the id.
    virtual int GetDevTalkStatusEx(const char*, int*) { return -1; }
    // Copy of the resources linked to the id; -7001 when none.
    virtual int GetLinkResource(const char*, std::vector<std::string>*) { return -7001; }
};

} // namespace Wyn
