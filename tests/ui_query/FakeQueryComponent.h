#pragma once
// Record-query component that keeps what it was asked and answers as told.
#include <functional>
#include <vector>

#include "components/Query/IQueryComponent.h"

namespace querytest {

class FakeQueryComponent : public Wyn::IQueryComponent {
public:
    int SetPxkPlayBack(Pavo::IPavoEntity*) override { return 0; }
    void StopQuery() override {}
    int QueryRecord(const Wyn::RecordQueryItem* items, int count) override
    {
        records.emplace_back(items, items + count);
        return recordResult;
    }
    int QueryRecordDate(const char* channelId, int source, int recordType, int64_t begin, int64_t end,
                        Wyn::IQuerySubsscriber* subscriber) override
    {
        dates.push_back({channelId, source, recordType, begin, end, subscriber});
        return 1;
    }
    int QueryRecordTag(const Wyn::RecordTagQuery* query) override
    {
        tags.push_back(*query);
        return 0;
    }
    int QueryRecordLock(const Wyn::RecordLockQuery* query) override
    {
        locks.push_back(*query);
        return 0;
    }
    int QueryAlarmRecord(const char*, Wyn::IQuerySubsscriber*) override { return 0; }
    int CanncelQueryRequest() override
    {
        ++cancels;
        if (onCancel)
            onCancel();
        return 0;
    }
    void SetQueryTimeout(int) override {}

    struct Date {
        std::string channel;
        int source, recordType;
        int64_t begin, end;
        Wyn::IQuerySubsscriber* subscriber;
    };
    int recordResult = 0;
    int cancels = 0;
    std::function<void()> onCancel;
    std::vector<std::vector<Wyn::RecordQueryItem>> records;
    std::vector<Date> dates;
    std::vector<Wyn::RecordTagQuery> tags;
    std::vector<Wyn::RecordLockQuery> locks;
};

} // namespace querytest
