#pragma once
// Engine of the record query: the pending record, date, tag and alarm
// requests by sequence number, the query timer, and the queue thread that
// answers the subscribers.
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "components/Common/CTaskThread.h"
#include "components/Query/QueryRecords.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/IPavoPlayback.h"

namespace Wyn {

class CQueryImp {
public:
    // general: the module of the JSON lock queries (may be null: lock queries are refused).
    CQueryImp(Pavo::IPavoPlayback* sdk, Pavo::IPavoGeneral* general);
    ~CQueryImp();
    int Start();
    void Stop();
    void SetTimeout(int ms);

    int QueryRecord(const RecordQueryItem* items, int count);
    int QueryRecordDate(const char* channelId, int source, int recordType, int64_t begin, int64_t end,
                        IQuerySubsscriber* subscriber);
    int QueryRecordTag(const RecordTagQuery* query);
    int QueryRecordLock(const RecordLockQuery* query);
    int QueryAlarmRecord(const char* alarmId, IQuerySubsscriber* subscriber);
    int CanncelQueryRequest();

private:
    using Clock = std::chrono::steady_clock;
    struct RecordQuery {
        std::unique_ptr<QueryRecFileSet_t> set;
        std::map<int, size_t> pending; // sequence -> list index
        IQuerySubsscriber* subscriber = nullptr;
        Clock::time_point deadline;
    };
    struct TagQuery {
        std::unique_ptr<QueryRecTagSet_t> set;
        std::map<int, size_t> pending;
        IQuerySubsscriber* subscriber = nullptr;
    };
    struct LockQuery {
        std::unique_ptr<QueryRecLockSet_t> set;
        std::map<int, size_t> pending;
        IQuerySubsscriber* subscriber = nullptr;
    };
    struct DateQuery {
        std::string channel;
        IQuerySubsscriber* subscriber = nullptr;
        int year = 0;
        int month = 0;
        int source = 0;
    };
    static int OnSdk(int reserved, Pavo::PavoCBMessage* msg, void* user);
    void Handle(const Pavo::PavoCBMessage* msg);
    void TimerLoop();
    // Hands a finished set to its subscriber on the queue thread.
    void DeliverRecords(std::unique_ptr<QueryRecFileSet_t> set, IQuerySubsscriber* subscriber);

    Pavo::IPavoPlayback* m_sdk;
    Pavo::IPavoGeneral* m_general;
    std::mutex m_lock;
    std::condition_variable m_timerCv;
    std::unique_ptr<RecordQuery> m_record;
    std::unique_ptr<TagQuery> m_tag;
    std::unique_ptr<LockQuery> m_lockQuery;
    std::map<int, DateQuery> m_dates;
    std::map<int, IQuerySubsscriber*> m_alarms;
    int m_timeoutMs = 30000;
    bool m_stopping = false;
    std::thread m_timer;
    CTaskThread m_thread;
};

} // namespace Wyn
