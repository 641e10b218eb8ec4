#pragma once
// The device-information engine: receives the SDK's answers and notices on
// its own queue thread, keeps the live state of devices and channels, loads
// the organisation at login and answers organisation and rights questions.
#include <atomic>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/DeviceInfo/PesLoginRetry.h"
#include "sdk/toolkit/XMLLinkResource.h"
#include "qbx/DMessageQueue.h"
#include "qbx/DMutex.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoCBMessage.h"
#include "sdk/Src/PavoRecordsLink.h"

namespace Pavo {
class IPavoEntity;
class IPavoFuncBase;
class IPavoGeneral;
class IPavoPec;
class IPavoPowerEnergy;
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

// Copy of an organisation change notice; a deletion also carries the
// channel ids and the names of the deleted devices, read from the store
// before it changed (comma-separated).
class OrgChangeMsgEx : public Pavo::OrgChangeMsg {
public:
    qbx::DStr strChannels;
    qbx::DStr strDevNames;

protected:
    ~OrgChangeMsgEx() override = default;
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
    int changeType = 0;            // command 568
    int flag = 0;                  // command 102
    std::string text;              // commands 316, 567, 568, 569
    qbx::DRef<OrgChangeMsgEx> org; // command 8
    long long param1 = 0;          // command 27
    int sessionId = 0;             // media sessions
    int sessionKind = 0;           // command 83
    int talkType = 0;              // commands 402, 403, 406
    int level = 0;                 // command 564
    int zoneState = 0;             // command 564
    int alarmType = 0;             // command 459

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

    int GetRootDepInfo(DepInfo* out);
    int GetDepInfo(const char* code, DepInfo* out);
    int GetParentDepCode(const char* code, std::string* out);
    int GetDepChildCount(const char* code, int kind);
    int GetSubDepInfo(const char* code, int index, DepInfo* out);
    int GetDepChildId(const char* code, int index, int kind, std::string* out);
    int GetDepMark(const char* code, char* out);
    int GetDepChildPos(const char* code, const char* memberId, int* out);
    int GetDepChildCount2(const char* code, int kind);
    int GetDepChildId2(const char* code, int index, int kind, std::string* out);
    int GetDepInfo2(const char* code, DepInfo* out);
    bool IsIdInDep(const char* depCode, const char* id, bool deep);
    bool HasSecondDepartmentTree();
    bool IsRight(const char* channelId, int right, int unitType);
    int GetDeviceInfo(const char* devId, DeviceInfo* out);
    int GetChnlDeviceInfo(const char* channelId, DeviceInfo* out);
    int GetEncUnitParam(const char* devId, int unitIndex, int* out);
    int GetDecUnitParam(const char* devId, int unitIndex, int* out);
    int GetDeviceStatus(const char* devId, int* status);
    int GetDevTalkStatusEx(const char* id, int* status);
    int GetChnlStatus(const char* channelId, int* flags);
    int GetChnlCount(const char* devId, int unitType, int unitIndex);
    int GetDevChnlTotal(const char* devId, int unitType);
    int GetDevChnlNumTotal(const char* devId, int unitType);
    int GetUnitTypeOfChnl(const std::string& channelId);
    bool IsExist(const char* id, int flag);
    int GetDevIdOfChnl(const std::string& channelId, std::string* devId);
    // Fills a client record of the channel's kind; -1 when recordUnitType is another kind.
    int GetChnlInfo(const char* channelId, ChannelInfo* out, int recordUnitType);
    int GetChnlBaseInfo(const char* channelId, ChannelInfo* out);
    int GetChnlAndDevName(const char* channelId, std::string* channelName, std::string* deviceName);
    // byPosition: the channel at a position of the unit's list, else by channel index.
    int GetChnlInfoByIndex(const char* devId, int unitType, int unitIndex, int pos, ChannelInfo* out,
                           int recordUnitType, bool byPosition);
    int GetUnitCount(const char* devId, int unitType, int* count);
    int GetSecondChnlCount(const char* devId, int unitType);
    int GetBayChnlInfo(const char* channelId, BayChannelInfo* out);
    int GetBayChnlInfoByIndex(const char* devId, int unitType, int pos, BayChannelInfo* out);
    bool IsExistInSecondList(const char* id, int flag);
    int GetDoorUnitParam(const char* devId, int unitIndex, int* out);
    int GetLinkResource(const char* id, std::vector<std::string>* out);
    bool IsDeviceRight(const char* devId, int right, int kind);
    int GetBayUnitInfo(const char* devId, int unitIndex, std::string* text1, int* value1, int* value2,
                       std::string* text2);
    int GetCameraType(const char* channelId, int* out);
    int GetUnitAttr(const char* devId, int unitType, int unitIndex);
    int GetDynUnitInfoOfChnl(const char* channelId, DynUnitInfo* out);
    int GetDynUnitInfo(const char* devId, int unitIndex, DynUnitInfo* out);
    int LockGroup();
    int UnlockGroup();
    // The organisation store's own records.
    int GetDeviceRecord(const char* devId, Zqo::DeviceInfo* out);
    int GetChnlRecord(const char* channelId, Zqo::ChannelInfo* out);

    // True for an id "<devId>$type$unit$index" of one of the device's own channels.
    static bool IsChannelOf(const std::string& channelId, const std::string& devId);
    static int PavoCallback(int reserved, Pavo::PavoCBMessage* msg, void* user);

    // Notifiers: 0, or -7001 when no listener is registered.
    int NotifyStatusChange(const std::string& id, int nodeType, int status);
    int NotifyStatusChangeFromPcs(const std::string& id, int nodeType, int status);
    int NotifyGroupChange(int kind, const std::string& depCode);
    int NotifyDeviceChange(int kind, const std::string& depCode, const std::string& devId, const std::string& name,
                           const std::string& channels);
    int NotifyDeviceDeleteBatch(const std::string& names);
    int NotifyGrantChange();
    int NotifyUserDelete(int type);
    int NotifyBayBatDevStatus();
    int NotifyLinkResourceChange(const char* id);

protected:
    ~CDeviceInfo() override;
    void OnMessage(qbx::DMessage* msg) override;
    // A queued command without a handler: nothing to do.
    virtual void OnUnhandledMessage(CPavoMessage*) {}

private:
    using Handler = void (CDeviceInfo::*)(CPavoMessage*);
    template <typename Call>
    int ForEachListener(Call call);
    Zqo::DGroupParser* Parser();
    void OnGetGroupXmlResult(CPavoMessage* m);
    void OnOrgChange(CPavoMessage* m);
    void OnStatusNotify(CPavoMessage* m);
    int OnDeviceOnlined(const std::string& devId);
    bool CollectDeleted(CPavoMessage* m);
    void HandleDeviceChange(CPavoMessage* m);
    void HandleDepChange(CPavoMessage* m);
    // Purge of a device gone offline; fromPec: reported by the peripheral server.
    void PurgeDevice(const std::string& devId, bool fromPec);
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
    // A peripheral-server request refused before that client's login is asked
    // again (true: the answer is not handed on); any other answer ends the asking.
    bool AskPesAgain(Pavo::PavoCBMessage* msg);
    void StopPesRetry();

    // Command id -> handler; the callback queues only these commands.
    std::map<int, Handler> m_handlers;
    qbx::DMutex m_listenerLock;
    std::vector<IDeviceInfoListener*> m_listeners;
    qbx::DMutex m_sdkLock;
    Pavo::IPavoEntity* m_entity = nullptr;
    Pavo::IPavoGeneral* m_general = nullptr;
    Pavo::IPavoPec* m_pec = nullptr;
    // Asking again runs on the SDK's callback thread, which holds the callback
    // lists' lock: it takes only this lock, never m_sdkLock.
    qbx::DMutex m_pesLock;
    Pavo::IPavoPec* m_pesPec = nullptr;
    Pavo::IPavoPowerEnergy* m_power = nullptr; // its meter commands are asked again too
    qbx::DRef<PesLoginRetry> m_pesRetry;
    std::vector<Pavo::IPavoFuncBase*> m_modules; // registered, in order
    IInitCallback* m_initCallback = nullptr;
    // Set under m_sdkLock, read without it: the SDK's callback thread reads it
    // holding the callback lists' lock, which is taken under m_sdkLock.
    std::atomic<Zqo::DGroupParser*> m_parser{nullptr};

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
    // Set on the SDK's thread when the organisation is in; read by every caller.
    std::atomic<bool> m_groupLoaded{false};
    // Sequence of the organisation request the login waits for; -1 none.
    int m_orgSequence = -1;
};

} // namespace Wyn
