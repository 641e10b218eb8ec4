#pragma once
// The device-information component's facade: one reference of the engine,
// every operation forwarded to it.
#include "control/WynData/IDeviceInfoComponent.h"

namespace Zqo {
struct ChannelInfo;
struct DeviceInfo;
} // namespace Zqo

namespace Wyn {

class CDeviceInfo;

class CDeviceInfoOper : public IDeviceInfoComponent {
public:
    CDeviceInfoOper();
    ~CDeviceInfoOper() override;
    CDeviceInfoOper(const CDeviceInfoOper&) = delete;
    CDeviceInfoOper& operator=(const CDeviceInfoOper&) = delete;

    int Attach(const HubComponents& hub) override;
    void Detach() override;

    int SetIPavoEntity(Pavo::IPavoEntity* entity) override;
    int SetInitCallback(IInitCallback* callback) override;
    int AddListener(IDeviceInfoListener* listener) override;
    int RemoveListener(IDeviceInfoListener* listener) override;
    int GetOrgFromSvr() override;
    int ClearStatus() override;
    int GetChnlStatus(const char* channelId, int* flags) override;
    bool IsRight(const char* channelId, int right, int unitType) override;
    int GetDeviceInfo(const char* devId, DeviceInfo* out) override;
    int GetDeviceStatus(const char* devId, int* state) override;
    int GetDeviceIdOfChannel(const std::string& channelId, std::string* devId) override;
    int GetChannelInfo(const char* channelId, EncChannelInfo* out, int* size) override;
    int GetBayChannelInfo(const char* channelId, BayChannel_Info* out, int* size) override;
    int GetUnitCount(const char* devId, int unitType, int* count) override;
    int GetChannelCount(const char* devId, int unitType, int unitIndex) override;
    int GetChannelInfoByIndex(const char* devId, int unitType, int unitIndex, int channelIndex, std::string* id,
                              std::string* name) override;
    int GetDeviceInfoByChannel(const char* channelId, DeviceInfo* out) override;
    int GetUnitStreamCount(const char* devId, int unitIndex, int* count) override;
    bool IsChannelInOrg(const char* depCode, const char* channelId, bool underDep) override;
    int IsOrgLoaded() override { return IsGroupLoaded(); }
    int GetChannelExtension(const char* channelId, std::string* out) override;

    int UnInit();
    int IsGroupLoaded();
    bool IsDeviceRight(const char* devId, int right, int kind);
    // The organisation store's own records.
    int GetDeviceRecord(const char* devId, Zqo::DeviceInfo* out);
    int GetChnlRecord(const char* channelId, Zqo::ChannelInfo* out);

    CDeviceInfo* Engine() const { return m_engine; }

private:
    CDeviceInfo* m_engine;
};

} // namespace Wyn
