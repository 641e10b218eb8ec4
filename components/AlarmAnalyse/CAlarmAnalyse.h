#pragma once
// The alarm-analysis engine: copies the alarm module's messages into a
// bounded queue and works them on its own queue thread, keeps the time templates,
// the scheme list, the scheme documents and their alarm configurations,
// keeps the alarm server's subscription current, and hands analysed alarms
// and relayed answers to its listeners.
#include <algorithm>
#include <atomic>
#include <list>
#include <map>
#include <unordered_map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "components/AlarmAnalyse/AlarmConfig.h"
#include "components/AlarmAnalyse/AlarmSchemeData.h"
#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "components/AlarmAnalyse/IAlarmListener.h"
#include "components/Common/CTaskThread.h"
#include "qbx/DMutex.h"
#include "sdk/Src/PavoCBMessage.h"

namespace Pavo {
class IPavoAlarm;
class GetSchemeListMsg;
class GetSchemeFileMsg;
class SaveSchemeFileMsg;
class DelSchemeFileMsg;
class TimeTemplateMsg;
class ADSCommStatusMsg;
class CMSAlarmNotifyMsg;
class PicDpAlarmMsg;
} // namespace Pavo

namespace Wyn {

class CAlarmAnalyse : public IAlarmAnalyseComponent {
public:
    static const size_t kQueueLimit = 100;
    static const int kFullQueuePauseMs = 50;

    CAlarmAnalyse();
    ~CAlarmAnalyse() override;

    // The hub's links: none taken; Detach runs UnInit.
    int Attach(const HubComponents& hub) override;
    void Detach() override;

    int Init(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo) override;
    int UnInit() override;
    int SetInitCallback(IInitCallback* callback) override;
    int AddListen(IAlarmListener* listener) override;
    int DeleteListen(IAlarmListener* listener) override;
    int InitAlarmScheme() override;
    int GetTimeTemplateList(TimeTemplateMap& out) override;
    int GetAlarmSchemeList(SchemeInfoMap& out) override;
    int GetAlarmSchemeById(int32_t dbId, AlarmSchemeData* out) override;
    int GetAlarmConfigBySchemeName(const char* schemeName, AlarmConfig* out) override;
    int SaveAlarmScheme(const char* schemeName, int32_t templateId, int32_t status, const char* description,
                        uint64_t schemeId, AlarmSchemeData* document) override;
    int DelAlarmScheme(int32_t dbId) override;
    int GetLinkVideoIds(const char* sourceId, int32_t alarmType, int64_t alarmTime,
                        std::list<std::string>& videoIds) override;
    int QueryIvsbAlarmPic(int32_t kind, const char* channelId, const char* remotePath, const char* localPath) override;
    int QueryAlarm(const Pavo::AlarmQueryCond* condition, int32_t first, int32_t count, const char* text) override;
    int ConfirmAlarm(const Pavo::ConfirmAlarmParam* record) override;
    int UnInitComponent() override;
    int SetAnalyseEnable(bool on) override;

    // The alarm module's callback (SDK callback-delivery thread): queues a copy.
    static int OnPavoAlarmCallback(int reserved, Pavo::PavoCBMessage* msg, void* user);
    // Queues the copy (the newest is dropped while 100 are queued); -1 for null.
    int PushPavoMsg(qbx::DRef<Pavo::PavoCBMessage> msg);
    // One step of the thread: handles the oldest message and requests the next scheme file.
    void ProcessOneMessage();
    size_t QueuedCount();

    // Matching, with the mutex held.
    bool CheckAlarmSource(const std::string& sourceId, int32_t alarmType);
    int MatchAlarmScheme(const std::string& sourceId, int32_t alarmType, int64_t alarmTime, uint64_t& schemeId,
                         int32_t& level);
    static int32_t GetAlarmLevel(int64_t alarmTime, const AlarmConfig& config);
    bool IsRuleCovering(const std::string& sourceId, int32_t alarmType, const AlarmEnable& rule);
    int FillAlarmLinkInfo(const std::string& sourceId, uint64_t schemeId, int32_t level, int32_t alarmType,
                          AlarmLinkInfo* info);
    // The class of an alarm type (1 device, 2 channel, 4 door and alarm host); 0 for none.
    int AlarmClassOf(int32_t alarmType) const;

private:
    // The thread's task while messages are queued; ends early when the thread stops.
    void ProcessQueued();
    // With m_queueLock held: has the thread take the queue, unless it does.
    void WakeLocked();
    struct SchemeRequest {
        int32_t sequence = 0;
        int32_t dbId = 0;
    };
    // Rule positions (in rule order) by scheme id.
    typedef std::map<uint64_t, std::vector<size_t>> RulesByScheme;
    // The rules of every scheme by the source devices they name, so that an
    // alarm walks only the rules that can cover its source.
    struct SourceIndex {
        bool built = false;
        std::unordered_map<std::string, RulesByScheme> byDevice;
        RulesByScheme departments;
        RulesByScheme all;
    };
    const SourceIndex& Sources();
    // The device a rule must name to cover the source; false when the source
    // is not a channel id of the usual form (then every rule is a candidate).
    bool SourceDevice(const std::string& sourceId, int32_t alarmType, std::string& device);
    // The rules, by scheme, that may cover a source of that device.
    RulesByScheme CandidateRules(bool known, const std::string& device);

    void DealWithGetSchemeList(Pavo::GetSchemeListMsg* m);
    void DealWithGetSchemeFile(Pavo::GetSchemeFileMsg* m);
    void DealWithSaveScheme(Pavo::SaveSchemeFileMsg* m);
    void DealWithDelScheme(Pavo::DelSchemeFileMsg* m);
    void DealWithGetTimeTemp(Pavo::TimeTemplateMsg* m);
    void DealWithADSCommStatus(Pavo::ADSCommStatusMsg* m);
    int DealWithReportAlarm(Pavo::ADSReportAlarmMsg* m);
    int DealWithPeccancyAlarm(Pavo::ADSPeccancyAlarmMsg* m);
    int DealWithPicAlarm(Pavo::PicDpAlarmMsg* m);
    void DealWithCMSAlarmNotify(Pavo::CMSAlarmNotifyMsg* m);
    void Dispatch(Pavo::PavoCBMessage* m);
    void RequestNextSchemeFile();
    void SendDefaultAlarmEnable();
    void ResendOpenSchemes();
    void SendAlarmEnable(AlarmSchemeData* document);
    void FillInitAlarmClass();
    // Analysed alarm to every listener when the fill succeeds.
    void NotifyAnalysed(const std::string& sourceId, int32_t alarmType, int64_t alarmTime, AlarmLinkInfo* info,
                        bool withSchemeName);
    // Kept for the init callback, told once the message is handled.
    void ReportInit(int result);
    // The stored document's first metadata name; false without metadata.
    static bool FirstName(const AlarmSchemeData& d, std::string& name);
    // Calls f for every listener; one that left during an earlier call is skipped.
    template <class F>
    void ForListeners(F f)
    {
        std::vector<IAlarmListener*> now = m_listeners;
        for (IAlarmListener* l : now)
            if (std::find(m_listeners.begin(), m_listeners.end(), l) != m_listeners.end())
                f(l);
    }
    // Parses the first text of the document's first link; null when it fails.
    static std::unique_ptr<AlarmConfig> ParseFirstConfig(const AlarmSchemeData& d, bool& hasText);

    int32_t nextSchemeIndex = 0;
    std::list<int32_t> retryDbIds;
    std::map<int32_t, std::string> ownRequests;
    std::atomic<bool> analyseEnabled{false};
    // Set by InitAlarmScheme: the next step empties the time templates first.
    std::atomic<bool> m_templatesStale{false};
    std::atomic<IInitCallback*> initCallback{nullptr};
    std::vector<int> m_initReports; // under m_mutex
    std::vector<IAlarmListener*> m_listeners;
    IDeviceInfoComponent* m_deviceInfo = nullptr;
    Pavo::IPavoEntity* m_entity = nullptr;
    std::atomic<Pavo::IPavoAlarm*> alarmModule{nullptr};
    Pavo::IPavoAlarm* Module() const { return alarmModule.load(); }
    std::map<uint64_t, std::unique_ptr<AlarmSchemeData>> m_schemes;
    std::map<uint64_t, SchemeRequest> schemeRequests;
    std::map<uint64_t, std::unique_ptr<AlarmConfig>> m_configs;
    std::map<int32_t, Pavo::TimeTemplateInfo> m_timeTemplates;
    std::map<std::string, Pavo::SchemeInfo> schemeList;
    qbx::DMutex m_mutex;
    // The queue has a lock of its own, so that the SDK's callback thread
    // never waits for a handler or a listener (which run under m_mutex).
    std::mutex m_queueLock;
    std::list<qbx::DRef<Pavo::PavoCBMessage>> m_queue;
    bool m_draining = false; // a ProcessQueued is posted or running
    std::map<int32_t, int> alarmClass;
    // Rebuilt on demand; dropped by every message that may change a scheme.
    SourceIndex m_sources;
    // Set while the index waits for a rebuild; the thread rebuilds it once
    // the queue stays empty for kIndexIdleMs, so that a scheme change is not
    // paid by the first alarm after it.
    std::atomic<bool> m_sourcesStale{false};
    static const int kIndexIdleMs = 100;
    CTaskThread m_thread;
};

// Holder of the engine: creates it on first demand and deletes it.
class CAlarmAnalyseInstance : public IHubComponentHolder {
public:
    CAlarmAnalyseInstance() = default;
    ~CAlarmAnalyseInstance() override;
    CAlarmAnalyseInstance(const CAlarmAnalyseInstance&) = delete;
    CAlarmAnalyseInstance& operator=(const CAlarmAnalyseInstance&) = delete;

    // The same engine on every call; null when it could not be created (tried again next time).
    IAlarmAnalyseComponent* GetInstance();
    void ReleaseInstance();
    IHubComponent* GetHubComponent() override { return GetInstance(); }

private:
    IAlarmAnalyseComponent* m_component = nullptr;
};

// An engine-owned copy of an alarm-module message; null for a command outside
// the copy table or when memory ran out.
qbx::DRef<Pavo::PavoCBMessage> CopyAlarmMessage(const Pavo::PavoCBMessage* msg);

} // namespace Wyn
