#pragma once
// The alarm-analysis component: the platform's alarms, alarm schemes and
// time templates, analysed and handed to its listeners. Results are 0 for
// success and -1 for failure unless said otherwise.
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "hub/IHubComponent.h"
#include "hub/IInitCallback.h"
#include "sdk/Src/PavoRecordsAlarm.h"

class AlarmSchemeData;
class AlarmConfig;

namespace Pavo {
// The scheme-list entry and the time template under the names the component uses.
typedef SchemeFileParam SchemeInfo;
typedef TimeTemplateParam TimeTemplateInfo;
typedef AlarmQueryParam AlarmQueryCond;
} // namespace Pavo

namespace Wyn {

class IAlarmListener;
class IDeviceInfoComponent;

typedef std::map<int32_t, Pavo::TimeTemplateInfo> TimeTemplateMap;
typedef std::map<std::string, Pavo::SchemeInfo> SchemeInfoMap;

class IAlarmAnalyseComponent : public IHubComponent {
public:
    // Runs UnInit and frees everything.
    ~IAlarmAnalyseComponent() override = default;
    // -1 for a null entity or one without alarm module; registers with the
    // alarm module and starts the component's thread.
    virtual int Init(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo) = 0;
    // Unregisters, stops the thread and empties listeners, queue and caches.
    virtual int UnInit() = 0;
    // -1 for null, which also forgets the stored callback.
    virtual int SetInitCallback(IInitCallback* callback) = 0;
    // -1 for null; a listener is kept once, in registration order.
    virtual int AddListen(IAlarmListener* listener) = 0;
    virtual int DeleteListen(IAlarmListener* listener) = 0;
    // Starts the download of templates, scheme list and scheme files.
    virtual int InitAlarmScheme() = 0;
    // Sets every cached template (scheme-list entry) into out; -1 when none is cached.
    virtual int GetTimeTemplateList(TimeTemplateMap& out) = 0;
    virtual int GetAlarmSchemeList(SchemeInfoMap& out) = 0;
    // The names the alarm-linkage window uses for the four calls above.
    int AddAlarmListener(IAlarmListener* listener) { return AddListen(listener); }
    int RemoveAlarmListener(IAlarmListener* listener) { return DeleteListen(listener); }
    int GetTimeTemplates(TimeTemplateMap& out) { return GetTimeTemplateList(out); }
    int GetAlarmSchemes(SchemeInfoMap& out) { return GetAlarmSchemeList(out); }
    // Appends a copy of the scheme of that database id to out: 0; 1 when its
    // download had failed and it was requested again; -1 otherwise.
    virtual int GetAlarmSchemeById(int32_t dbId, AlarmSchemeData* out) = 0;
    // Copies the configuration of the first scheme of that name into out.
    virtual int GetAlarmConfigBySchemeName(const char* schemeName, AlarmConfig* out) = 0;
    // Uploads the document; 0 when the request was sent. The answer reaches OnSaveAlarmScheme.
    virtual int SaveAlarmScheme(const char* schemeName, int32_t templateId, int32_t status, const char* description,
                                uint64_t schemeId, AlarmSchemeData* document) = 0;
    // Deletes the scheme file; the request sequence, or -1. The answer reaches OnDelAlarmScheme.
    virtual int DelAlarmScheme(int32_t dbId) = 0;
    // The names the scheme list uses for GetAlarmConfigBySchemeName and DelAlarmScheme.
    int GetAlarmSchemeOtherInfo(const char* schemeName, AlarmConfig* out)
    {
        return GetAlarmConfigBySchemeName(schemeName, out);
    }
    int DeleteAlarmScheme(int32_t dbId) { return DelAlarmScheme(dbId); }
    // Appends the video channels linked to the source by the rules that cover it.
    virtual int GetLinkVideoIds(const char* sourceId, int32_t alarmType, int64_t alarmTime,
                                std::list<std::string>& videoIds) = 0;
    // The SDK's picture query, alarm query and confirmation; their answers
    // reach every listener.
    virtual int QueryIvsbAlarmPic(int32_t kind, const char* channelId, const char* remotePath,
                                  const char* localPath) = 0;
    virtual int QueryAlarm(const Pavo::AlarmQueryCond* condition, int32_t first, int32_t count, const char* text) = 0;
    virtual int ConfirmAlarm(const Pavo::ConfirmAlarmParam* record) = 0;
    // The hub's uninitialisation: UnInit.
    virtual int UnInitComponent() = 0;
    // Reported, violation and picture alarms are analysed only while on.
    virtual int SetAnalyseEnable(bool on) = 0;
};

} // namespace Wyn
