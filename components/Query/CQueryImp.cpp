#include "components/Query/CQueryImp.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>

#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecords.h"

namespace Wyn {

CQueryImp::CQueryImp(Pavo::IPavoPlayback* sdk, Pavo::IPavoGeneral* general)
    : m_sdk(sdk), m_general(general), m_thread("record query")
{
}

CQueryImp::~CQueryImp()
{
    Stop();
}

int CQueryImp::Start()
{
    if (m_thread.IsRunning())
        return 0;
    if (m_thread.Start() != 0)
        return -1;
    m_stopping = false;
    m_timer = std::thread([this] { TimerLoop(); });
    m_sdk->AddCallbackInfo(&CQueryImp::OnSdk, this);
    if (m_general)
        m_general->AddCallbackInfo(&CQueryImp::OnSdk, this);
    return 0;
}

void CQueryImp::Stop()
{
    if (!m_thread.IsRunning())
        return;
    m_sdk->DelCallbackInfo(&CQueryImp::OnSdk, this);
    if (m_general)
        m_general->DelCallbackInfo(&CQueryImp::OnSdk, this);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stopping = true;
        m_timerCv.notify_all();
    }
    if (m_timer.joinable())
        m_timer.join();
    m_thread.Stop();
    std::lock_guard<std::mutex> lock(m_lock);
    m_record.reset();
    m_tag.reset();
    m_lockQuery.reset();
    m_dates.clear();
    m_alarms.clear();
}

void CQueryImp::SetTimeout(int ms)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_timeoutMs = ms > 0 ? ms : 1;
}

int CQueryImp::QueryRecord(const RecordQueryItem* items, int count)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_record) {
        QBX_ERROR("record query", "QueryRecord:: Query record is busy");
        return QUERY_REC_BUSY;
    }
    if (!items || count <= 0)
        return 0;
    auto q = std::unique_ptr<RecordQuery>(new RecordQuery);
    q->set.reset(new QueryRecFileSet_t);
    for (int i = 0; i < count; ++i) {
        const RecordQueryItem& it = items[i];
        if (!it.szChannelId[0] || !it.pSubscriber || it.nEndTime <= it.nBeginTime)
            continue;
        if (!q->subscriber) {
            q->subscriber = it.pSubscriber;
            q->set->nBeginTime = it.nBeginTime;
            q->set->nEndTime = it.nEndTime;
        }
        q->set->nBeginTime = std::min(q->set->nBeginTime, it.nBeginTime);
        q->set->nEndTime = std::max(q->set->nEndTime, it.nEndTime);
        RecordFileList list;
        strncpy(list.szChannelId, it.szChannelId, sizeof list.szChannelId - 1);
        list.nIndex = int(q->set->lists.size());
        const size_t index = q->set->lists.size();
        q->set->lists.push_back(list);
        const int sequence =
            m_sdk->QueryRecord(it.szChannelId, it.nRecordSource, it.nRecordType, it.nBeginTime, it.nEndTime, 0,
                               it.nStreamType, nullptr, 0, it.recordTypes.empty() ? nullptr : &it.recordTypes);
        if (sequence < 0)
            q->set->lists[index].nResult = QUERY_REC_FAILED;
        else
            q->pending[sequence] = index;
    }
    q->set->nListCount = int(q->set->lists.size());
    if (q->set->lists.empty())
        return 0;
    if (q->pending.empty()) {
        DeliverRecords(std::move(q->set), q->subscriber);
        return 0;
    }
    q->deadline = Clock::now() + std::chrono::milliseconds(m_timeoutMs);
    m_record = std::move(q);
    m_timerCv.notify_all();
    return 0;
}

int CQueryImp::QueryRecordDate(const char* channelId, int source, int recordType, int64_t begin, int64_t end,
                               IQuerySubsscriber* subscriber)
{
    if (!channelId || !*channelId || !subscriber)
        return COMP_BAD_ARGUMENT;
    std::lock_guard<std::mutex> lock(m_lock);
    const int sequence = m_sdk->QueryDateHasRecord(channelId, source, recordType, begin, end);
    if (sequence < 0)
        return sequence;
    // The month asked for is the month of the span's begin, in local time.
    const time_t at = time_t(begin);
    struct tm local = {};
    localtime_r(&at, &local);
    m_dates[sequence] = {channelId, subscriber, local.tm_year + 1900, local.tm_mon + 1, source};
    return sequence;
}

int CQueryImp::QueryRecordTag(const RecordTagQuery* query)
{
    if (!query || !query->pSubscriber)
        return COMP_BAD_ARGUMENT;
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_tag)
        return QUERY_TAG_BUSY;
    auto q = std::unique_ptr<TagQuery>(new TagQuery);
    q->set.reset(new QueryRecTagSet_t);
    q->set->nSource = query->nRecordSource;
    q->set->nBeginTime = query->nBeginTime;
    q->set->nEndTime = query->nEndTime;
    q->set->strKeyWord = query->strKeyWord;
    q->subscriber = query->pSubscriber;
    for (const std::string& channel : query->channelIds) {
        RecordTagList list;
        strncpy(list.szChannelId, channel.c_str(), sizeof list.szChannelId - 1);
        const size_t index = q->set->lists.size();
        q->set->lists.push_back(list);
        const int sequence = m_sdk->QueryRecordTag(channel.c_str(), query->nBeginTime, query->nEndTime,
                                                   query->nRecordSource, 0, query->strKeyWord.c_str());
        if (sequence >= 0)
            q->pending[sequence] = index;
    }
    if (q->pending.empty()) {
        QueryRecTagSet_t* set = q->set.release();
        IQuerySubsscriber* to = q->subscriber;
        m_thread.Post([set, to] {
            std::unique_ptr<QueryRecTagSet_t> own(set);
            to->QueryRecordTagNotify(set);
        });
        return 0;
    }
    m_tag = std::move(q);
    return 0;
}

int CQueryImp::QueryRecordLock(const RecordLockQuery* query)
{
    if (!m_general || !query || !query->pSubscriber)
        return COMP_BAD_ARGUMENT;
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_lockQuery)
        return QUERY_LOCK_BUSY;
    auto q = std::unique_ptr<LockQuery>(new LockQuery);
    q->set.reset(new QueryRecLockSet_t);
    q->set->strBeginTime = query->strBeginTime;
    q->set->strEndTime = query->strEndTime;
    q->set->nSource = query->nRecordSource;
    q->subscriber = query->pSubscriber;
    for (const std::string& channel : query->channelIds) {
        RecordLockList list;
        strncpy(list.szChannelId, channel.c_str(), sizeof list.szChannelId - 1);
        const size_t index = q->set->lists.size();
        q->set->lists.push_back(list);
        Json::Value json(Json::objectValue);
        json["method"] = "record.queryLockInfo";
        Json::Value& params = json["params"];
        params["ChannelId"] = channel;
        params["BeginTime"] = query->strBeginTime;
        params["EndTime"] = query->strEndTime;
        params["RecordSource"] = query->nRecordSource;
        params["Text"] = query->strText;
        // Module 1: the central server; mode 0: a request that is answered.
        const int sequence = m_general->GeneralJsonTransport(json, 1, 0);
        if (sequence >= 0)
            q->pending[sequence] = index;
    }
    if (q->pending.empty()) {
        QueryRecLockSet_t* set = q->set.release();
        IQuerySubsscriber* to = q->subscriber;
        m_thread.Post([set, to] {
            std::unique_ptr<QueryRecLockSet_t> own(set);
            to->QueryRecordLockNotify(set);
        });
        return 0;
    }
    m_lockQuery = std::move(q);
    return 0;
}

int CQueryImp::QueryAlarmRecord(const char* alarmId, IQuerySubsscriber* subscriber)
{
    if (!alarmId || !*alarmId || !subscriber) {
        QBX_ERROR("record query", "QueryAlarmRecord:: Query AlarmRecord param is wrong");
        return COMP_BAD_ARGUMENT;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    const int sequence = m_sdk->QueryAlarmRecord(alarmId);
    if (sequence < 0)
        return QUERY_REC_FAILED;
    m_alarms[sequence] = subscriber;
    return 0;
}

int CQueryImp::CanncelQueryRequest()
{
    std::lock_guard<std::mutex> lock(m_lock);
    QBX_INFO("record query", "CanncelQueryRequest:: canncel query request,data clear");
    m_record.reset();
    m_tag.reset();
    m_lockQuery.reset();
    m_dates.clear();
    m_alarms.clear();
    m_timerCv.notify_all();
    return 0;
}

void CQueryImp::DeliverRecords(std::unique_ptr<QueryRecFileSet_t> set, IQuerySubsscriber* subscriber)
{
    QueryRecFileSet_t* raw = set.release();
    m_thread.Post([raw, subscriber] {
        std::unique_ptr<QueryRecFileSet_t> own(raw);
        subscriber->QueryInfoNotify(raw);
    });
}

void CQueryImp::TimerLoop()
{
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_stopping) {
        if (!m_record) {
            m_timerCv.wait(lock);
            continue;
        }
        const Clock::time_point deadline = m_record->deadline;
        if (Clock::now() < deadline) {
            m_timerCv.wait_until(lock, deadline);
            continue;
        }
        // Lists still unanswered are given up.
        std::unique_ptr<RecordQuery> q = std::move(m_record);
        for (auto& p : q->pending)
            q->set->lists[p.second].nResult = QUERY_REC_TIMEOUT;
        QBX_ERROR("record query", "QueryRecord: %zu of %zu lists unanswered", q->pending.size(), q->set->lists.size());
        DeliverRecords(std::move(q->set), q->subscriber);
    }
}

int CQueryImp::OnSdk(int, Pavo::PavoCBMessage* msg, void* user)
{
    if (!msg || msg->nKind != Pavo::PAVO_KIND_RESPONSE)
        return 0;
    static_cast<CQueryImp*>(user)->Handle(msg);
    return 0;
}

namespace {
// Members of a server's JSON answer, read without trusting their kinds: a
// member of another kind reads as the fallback (a text as "").
int IntMember(const Json::Value& v, const char* key, int fallback)
{
    if (!v.isObject() || !v.isMember(key))
        return fallback;
    const Json::Value& m = v[key];
    return m.isConvertibleTo(Json::intValue) ? m.asInt() : fallback;
}

std::string TextMember(const Json::Value& v, const char* key)
{
    const Json::Value& m = v.isObject() ? v[key] : Json::Value::nullSingleton();
    return m.isConvertibleTo(Json::stringValue) ? m.asString() : std::string();
}

void FillList(RecordFileList& list, int result, const std::vector<Pavo::RecordFileInfo>& records)
{
    list.items = records;
    list.nCount = int(records.size());
    list.nResult = result != 0 ? QUERY_REC_FAILED : records.empty() ? QUERY_REC_NO_RECORD : QUERY_REC_OK;
    for (const auto& r : records)
        list.nLatestEnd = std::max(list.nLatestEnd, r.nEndTime);
}
} // namespace

void CQueryImp::Handle(const Pavo::PavoCBMessage* msg)
{
    std::lock_guard<std::mutex> lock(m_lock);
    switch (msg->nCmd) {
    case Pavo::PAVO_CMD_QUERY_RECORD: {
        const auto* r = dynamic_cast<const Pavo::QueryRecordMsg*>(msg);
        if (!r)
            return;
        if (!m_record)
            return;
        auto it = m_record->pending.find(msg->nSequence);
        if (it == m_record->pending.end())
            return;
        FillList(m_record->set->lists[it->second], msg->nResult, r->pRecords);
        m_record->pending.erase(it);
        if (m_record->pending.empty()) {
            std::unique_ptr<RecordQuery> q = std::move(m_record);
            DeliverRecords(std::move(q->set), q->subscriber);
            m_timerCv.notify_all();
        }
        return;
    }
    case Pavo::PAVO_CMD_QUERY_ALARM_RECORD: {
        auto alarm = m_alarms.find(msg->nSequence);
        if (alarm == m_alarms.end())
            return;
        std::unique_ptr<QueryRecFileSet_t> set(new QueryRecFileSet_t);
        RecordFileList list;
        const auto* r = dynamic_cast<const Pavo::QueryAlarmRecordMsg*>(msg);
        FillList(list, r ? msg->nResult : -1, r ? r->pRecords : std::vector<Pavo::RecordFileInfo>());
        set->lists.push_back(list);
        set->nListCount = 1;
        IQuerySubsscriber* to = alarm->second;
        m_alarms.erase(alarm);
        DeliverRecords(std::move(set), to);
        return;
    }
    case Pavo::PAVO_CMD_QUERY_DATE_HAS_RECORD: {
        auto it = m_dates.find(msg->nSequence);
        if (it == m_dates.end())
            return;
        DateQuery q = it->second;
        m_dates.erase(it);
        const auto* r = dynamic_cast<const Pavo::QueryDateHasRecordMsg*>(msg);
        if (!r || msg->nResult != 0 || !r->szRecordDays[0])
            return;
        const std::string days = r->szRecordDays;
        m_thread.Post([q, days] {
            q.subscriber->QueryHasRecordDate(q.channel.c_str(), days.c_str(), q.year, q.month, q.source);
        });
        return;
    }
    case Pavo::PAVO_CMD_GENERAL_JSON_TRANSPORT: {
        if (!m_lockQuery)
            return;
        auto it = m_lockQuery->pending.find(msg->nSequence);
        if (it == m_lockQuery->pending.end())
            return;
        RecordLockList& list = m_lockQuery->set->lists[it->second];
        const auto* r = dynamic_cast<const Pavo::GeneralJsonTransportMsg*>(msg);
        const Json::Value answer = r ? r->responseJson : Json::Value();
        const bool ok = msg->nResult == 0 && r && IntMember(answer, "result", -1) == 0;
        const Json::Value& params = ok ? answer["params"] : Json::Value::nullSingleton();
        const Json::Value& locks = params.isObject() ? params["LockInfoList"] : Json::Value::nullSingleton();
        if (locks.isArray())
            for (const Json::Value& l : locks) {
                if (!l.isObject())
                    continue;
                RecordLockInfo info;
                strncpy(info.szChannelId, TextMember(l, "ChannelId").c_str(), sizeof info.szChannelId - 1);
                strncpy(info.szBeginTime, TextMember(l, "BeginTime").c_str(), sizeof info.szBeginTime - 1);
                strncpy(info.szEndTime, TextMember(l, "EndTime").c_str(), sizeof info.szEndTime - 1);
                info.nSource = m_lockQuery->set->nSource;
                info.nUserId = IntMember(l, "UserId", 0);
                strncpy(info.szUserName, TextMember(l, "UserName").c_str(), sizeof info.szUserName - 1);
                strncpy(info.szClientIp, TextMember(l, "ClientIp").c_str(), sizeof info.szClientIp - 1);
                strncpy(info.szReason, TextMember(l, "Reason").c_str(), sizeof info.szReason - 1);
                strncpy(info.szLockTime, TextMember(l, "LockTime").c_str(), sizeof info.szLockTime - 1);
                strncpy(info.szLockId, TextMember(l, "LockId").c_str(), sizeof info.szLockId - 1);
                list.locks.push_back(info);
            }
        list.nCount = int(list.locks.size());
        list.nResult = !ok ? QUERY_REC_FAILED : list.locks.empty() ? QUERY_REC_NO_RECORD : QUERY_REC_OK;
        m_lockQuery->set->nLockCount += list.nCount;
        m_lockQuery->pending.erase(it);
        if (m_lockQuery->pending.empty()) {
            QueryRecLockSet_t* set = m_lockQuery->set.release();
            IQuerySubsscriber* to = m_lockQuery->subscriber;
            m_lockQuery.reset();
            m_thread.Post([set, to] {
                std::unique_ptr<QueryRecLockSet_t> own(set);
                to->QueryRecordLockNotify(set);
            });
        }
        return;
    }
    case Pavo::PAVO_CMD_QUERY_TAG_INFO: {
        if (!m_tag)
            return;
        auto it = m_tag->pending.find(msg->nSequence);
        if (it == m_tag->pending.end())
            return;
        RecordTagList& list = m_tag->set->lists[it->second];
        const auto* r = dynamic_cast<const Pavo::QueryTagInfoMsg*>(msg);
        list.nResult = msg->nResult != 0 || !r ? QUERY_REC_FAILED : r->pTags.empty() ? QUERY_REC_NO_RECORD : 0;
        if (r)
            list.tags = r->pTags;
        list.nCount = int(list.tags.size());
        m_tag->set->nTagCount += list.nCount;
        m_tag->pending.erase(it);
        if (m_tag->pending.empty()) {
            QueryRecTagSet_t* set = m_tag->set.release();
            IQuerySubsscriber* to = m_tag->subscriber;
            m_tag.reset();
            m_thread.Post([set, to] {
                std::unique_ptr<QueryRecTagSet_t> own(set);
                to->QueryRecordTagNotify(set);
            });
        }
        return;
    }
    default: return;
    }
}

} // namespace Wyn
