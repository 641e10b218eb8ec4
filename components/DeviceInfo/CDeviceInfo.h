#pragma once
// The device-information engine: receives the SDK's answers and notices on
// its own queue thread, keeps the live state of devices and channels, loads
// the organisation at login and answers organisation and rights questions.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "control/WynData/IDeviceInfoComponent.h"
#include "sdk/toolkit/XMLLinkResource.h"
#include "qbx/DMessageQueue.h"
#include "qbx/DMutex.h"
#include "sdk/Src/PavoCBMessage.h"

namespace Pavo {
class IPavoEntity;
class IPavoFuncBase;
class IPavoGeneral;
} // namespace Pavo

namespace Zqo {
class DGroupParser;
struct ChannelInfo;
struct DeviceInfo;
} // namespace Zqo

namespace Wyn {

// Channel state flags.
enum ChnlStateFlag {
    CHNL_STATE_LIVE = 0x2,
    CHNL_STATE_PLAYBACK = 0x4,
    CHNL_STATE_OFFLINE = 0x8,
    CHNL_STATE_ALARM = 0x10,
    CHNL_STATE_PICTURE = 0x20,
};

struct ChnlUseState {
    int flags = 0;
    int liveCount = 0;
    int playbackCount = 0;
    int reserved = 0;
};

// Copy of one SDK record the engine handles later on its thread.
class CPavoMessage : public qbx::DMessage {
public:
    explicit CPavoMessage(int cmd) : qbx::DMessage(cmd), nCmd(cmd) {}
    int nCmd;
    int nKind = 0;
    int nSequence = 0;
    int nResult = 0;
    std::string id; // device or channel id
    int status = 0;
    int source = 1;
    int changeType = 0;                        // command 8
    int flag = 0;                              // command 8
    std::string text;                          // command 8
    std::string deletedNames, deletedChannels; // command 8, type 3
    long long param1 = 0;                      // command 27
    int sessionId = 0;                         // media sessions
    int sessionKind = 0;                       // command 83
    int talkType = 0;                          // commands 402, 403, 406
    int level = 0;                             // command 564
    int zoneState = 0;                         // command 564
    int alarmType = 0;                         // command 459

    struct Zone {
        std::string id;
        int alarmType1 = 0, alarmType2 = 0;
        int armed = 0, bypass = 0;
    };
    struct Door {
        std::string id;
        int state = 0;
    };
    std::vector<Zone> zones; // command 556
    std::vector<Door> doors; // command 557

protected:
    ~CPavoMessage() override = default;
};

class CDeviceInfo : public qbx::DMessageQueue {
public:
    CDeviceInfo();

    int SetIPavoEntity(Pavo::IPavoEntity* entity);
    int SetInitCallback(IInitCallback* callback);
    int AddListen(IDeviceInfoListener* listener);
    int DeleteListen(IDeviceInfoListener* listener);
    int ClearStatus();
    int UnInit();
    int GetOrgFromSvr();
    int IsGroupLoaded();

    int GetDeviceInfo(const char* devId, Zqo::DeviceInfo* out);
    int GetDeviceStatus(const char* devId, int* status);
    int GetChnlStatus(const char* channelId, int* flags);
    int GetDevTalkStatusEx(const char* id, int* status);
    int GetLinkResource(const char* id, std::vector<std::string>* out);
    int GetDevIdOfChnl(const std::string& channelId, std::string* devId);
    // Fills a record of the channel's kind; -1 for an unknown channel or kind.
    int GetChnlInfo(const char* channelId, Zqo::ChannelInfo* out);
    bool IsRight(const char* channelId, int right, int unitType);
    // Streams of an encoder unit; -1 (count unchanged) when unknown.
    int GetUnitStreamCount(const char* devId, int unitIndex, int* count);
    bool IsDeviceRight(const char* devId, int right, int kind);
    int GetUnitCount(const char* devId, int unitType, int* count);
    int GetChannelCount(const char* devId, int unitType, int unitIndex);
    int GetChannelInfoByIndex(const char* devId, int unitType, int unitIndex, int channelIndex, std::string* id,
                              std::string* name);

    static int PavoCallback(int reserved, Pavo::PavoCBMessage* msg, void* user);

protected:
    ~CDeviceInfo() override;
    void OnMessage(qbx::DMessage* msg) override;

private:
    Zqo::DGroupParser* Parser();
    void OnGetGroupXmlResult(CPavoMessage* m);
    void OnOrgChange(CPavoMessage* m);
    void OnStatusNotify(CPavoMessage* m);
    int OnDeviceOnlined(const std::string& devId);
    void CollectDeleted(CPavoMessage* m);
    void HandleDeviceChange(CPavoMessage* m);
    void HandleDepChange(CPavoMessage* m);
    // Purge of a device gone offline; fromPec: reported by the peripheral server.
    void PurgeDevice(const std::string& devId, bool fromPec);
    void NotifyStatusChange(const std::string& id, int nodeType, int status);
    void NotifyStatusChangeFromPcs(const std::string& id, int nodeType, int status);
    void NotifyLinkResourceChange(const char* id);
    // Reports the id, as offline when the store holds it offline.
    void NotifyEnding(const std::string& id, int nodeType, int status);
    // Remaining use count after the command, or -1.
    int UpdateChnlUseStatus(int cmd, const std::string& cameraId);
    bool UpdateAlarmSet(const std::string& channelId, const CPavoMessage* m, int* flags);
    bool HasAlarm(const std::string& channelId) const;
    // Ends the talk state of a target; device-state lock taken here.
    void EndTalkState(const std::string& target);
    void OnSessionOpen(CPavoMessage* m);
    void OnSessionClose(CPavoMessage* m, int sessionId);
    void OnVideoException(CPavoMessage* m);
    void OnRtspDisconnect(CPavoMessage* m);
    void OnTalk(CPavoMessage* m);
    void OnPecDeviceStatus(CPavoMessage* m);
    void OnAlarmHostReport(CPavoMessage* m);
    void OnDoorReport(CPavoMessage* m);
    void OnZoneList(CPavoMessage* m);
    void OnDoorList(CPavoMessage* m);
    void OnAlarmReport(CPavoMessage* m);
    void OnLinkAnswer(CPavoMessage* m);
    void OnLinkNotice(CPavoMessage* m);

    qbx::DMutex m_listenerLock;
    std::vector<IDeviceInfoListener*> m_listeners;
    qbx::DMutex m_sdkLock;
    Pavo::IPavoEntity* m_entity = nullptr;
    Pavo::IPavoGeneral* m_general = nullptr;
    std::vector<Pavo::IPavoFuncBase*> m_modules; // registered, in order
    IInitCallback* m_initCallback = nullptr;
    Zqo::DGroupParser* m_parser = nullptr;

    qbx::DMutex m_sessionLock;
    std::map<int, std::string> m_liveSessions;
    std::map<int, std::string> m_playbackSessions;
    std::map<int, std::string> m_talkSessions;
    qbx::DMutex m_useLock;
    std::map<std::string, ChnlUseState> m_chnlStates;
    qbx::DMutex m_devStateLock;
    std::map<std::string, int> m_devStates;
    // Active alarm types per channel; queue thread only.
    std::map<std::string, std::map<int, int>> m_alarms;
    PavoToolKit::XMLLinkResource m_linkCodec;
    qbx::DMutex m_linkLock;
    std::map<std::string, std::vector<std::string>> m_links;

    std::map<std::string, int> m_mapOnLineTemp;
    std::map<std::string, int> m_pendingChannels;
    bool m_groupLoaded = false;
    // Sequence of the organisation request the login waits for; -1 none.
    int m_orgSequence = -1;
};

} // namespace Wyn
