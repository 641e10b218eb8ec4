#pragma once
// Query parameter records: what a query panel hands to its strategy.
#include <cstdint>
#include <string>
#include <vector>

namespace Wyn {

class IQuerySubsscriber;
class IAlarmListener;

enum QueryCondKind { QUERY_COND_RECORD = 1, QUERY_COND_ALARM = 3, QUERY_COND_LOCALRES = 4 };

struct QueryCondBase {
    virtual ~QueryCondBase() = default;
    std::vector<std::string> channelIds;
    int64_t nBeginTime = 0;
    int64_t nEndTime = 0;
    IQuerySubsscriber* pSubscriber = nullptr;
    int nKind = 0;
};

struct QueryRecordCond : QueryCondBase {
    int nRecordSource = 0; // 2 device, 3 centre
    int nRecordType = 0;
    int nStreamType = 0;
    std::vector<int> recordTypes;
};

struct QueryAlarmCond : QueryCondBase {
    int nAlarmType = 1;
    int64_t nDealState = 0;
    int nSpare = 1;
    int nFixed = 2;
    IAlarmListener* pListener = nullptr;
};

// Search type: 0 pictures, 1 local recordings, 2 both, 3 refused.
struct QueryLocalResCond : QueryCondBase {
    int nSearchType = 0;
    char szCaptureReason[1024] = {};
    char szRemark[1024] = {};
};

// Copies the UTF-8 bytes of text into a buffer of size bytes, cut at a
// character boundary and terminated.
void CopyUtf8Cut(const std::string& text, char* out, size_t size);

} // namespace Wyn
