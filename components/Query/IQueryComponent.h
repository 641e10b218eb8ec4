#pragma once
// The record-query component: record lists, record days, tags and the
// recordings of an alarm, each answered to the subscriber on the
// component's thread.
#include "components/Query/QueryRecords.h"

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class IQueryComponent {
public:
    virtual ~IQueryComponent() = default;
    virtual int SetPxkPlayBack(Pavo::IPavoEntity* entity) = 0;
    virtual void StopQuery() = 0;
    // 0, -7308 while a record query is pending.
    virtual int QueryRecord(const RecordQueryItem* items, int count) = 0;
    virtual int QueryRecordDate(const char* channelId, int source, int recordType, int64_t begin, int64_t end,
                                IQuerySubsscriber* subscriber) = 0;
    virtual int QueryRecordTag(const RecordTagQuery* query) = 0;
    // 0; -7001 without SDK or for a null query, -7314 while a lock query is pending.
    virtual int QueryRecordLock(const RecordLockQuery* query) = 0;
    virtual int QueryAlarmRecord(const char* alarmId, IQuerySubsscriber* subscriber) = 0;
    virtual int CanncelQueryRequest() = 0;
    // Time after which unanswered record lists are given up (-7307).
    virtual void SetQueryTimeout(int ms) = 0;
};

} // namespace Wyn
