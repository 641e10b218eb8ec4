#pragma once
// Records of the record query: the result sets handed to subscribers and
// kept for series play, and the query conditions.
#include <cstdint>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "sdk/Src/PavoRecordsMedia.h"

namespace Wyn {

// Status of one channel's list.
enum {
    QUERY_REC_OK = 0,
    QUERY_REC_NO_RECORD = -7303,
    QUERY_REC_FAILED = -7302,
    QUERY_REC_TIMEOUT = -7307,
    QUERY_REC_BUSY = -7308,
    QUERY_TAG_BUSY = -7311,
    QUERY_LOCK_BUSY = -7314
};

// One record file: source (2 device, 3 centre), record type, begin and end
// (seconds since 1970), file name, length in kilobytes and where the file
// lies on the storage.
typedef Pavo::RecordFileInfo RecordFileItem;
typedef Pavo::RecordFileInfo RecordFile_t;

struct RecordFileList {
    uint8_t byKind = 0;
    int32_t nResult = QUERY_REC_FAILED;
    int32_t nIndex = 0;
    int32_t nCount = 0;
    std::vector<RecordFileItem> items;
    int64_t nValue = 0;
    char szChannelId[64] = {};
    uint32_t nLatestEnd = 0;

    void CopyFrom(const RecordFileList& other) { *this = other; }
    void Clear() { *this = RecordFileList(); }
};

struct QueryRecFileSet_t {
    int32_t nListCount = 0;
    int64_t nBeginTime = 0;
    int64_t nEndTime = 0;
    int32_t nSeries = 0;
    std::vector<RecordFileList> lists;
};

struct RecordTagList {
    char szChannelId[64] = {};
    int32_t nResult = QUERY_REC_FAILED;
    int32_t nCount = 0;
    std::vector<Pavo::RecordTagInfo> tags;
    void CopyFrom(const RecordTagList& other) { *this = other; }
};

struct QueryRecTagSet_t {
    int32_t nTagCount = 0;
    int32_t nSource = 0;
    int64_t nBeginTime = 0;
    int64_t nEndTime = 0;
    std::string strKeyWord;
    std::vector<RecordTagList> lists;
};

// One lock of recordings: the channel and its record source, the locked
// range as "yyyy-MM-dd hh:mm:ss" texts, who locked it, from where and why,
// and the lock's own id.
struct RecordLockInfo {
    char szChannelId[64] = {};
    int32_t nSource = 0;
    char szBeginTime[20] = {};
    char szEndTime[20] = {};
    int32_t nUserId = 0;
    char szUserName[64] = {};
    char szClientIp[46] = {};
    char szReason[256] = {};
    char szLockTime[20] = {};
    char szLockId[64] = {};
};

struct RecordLockList {
    char szChannelId[64] = {};
    int32_t nResult = QUERY_REC_FAILED;
    int32_t nCount = 0;
    std::vector<RecordLockInfo> locks;
    void CopyFrom(const RecordLockList& other) { *this = other; }
};

struct QueryRecLockSet_t {
    int32_t nLockCount = 0;
    std::string strBeginTime;
    std::string strEndTime;
    int32_t nSource = 0;
    std::vector<RecordLockList> lists;
};

class IQuerySubsscriber {
public:
    virtual ~IQuerySubsscriber() = default;
    // The set is the query component's; it is freed after the call.
    virtual int QueryInfoNotify(QueryRecFileSet_t* set) = 0;
    // One channel's answer to a record-date query: the server's day list
    // ("1,5,17"), the year and month asked for and the record source.
    virtual int QueryHasRecordDate(const char* cameraId, const char* days, int year, int month, int source) = 0;
    virtual int QueryRecordTagNotify(QueryRecTagSet_t* set) = 0;
    virtual int QueryRecordLockNotify(QueryRecLockSet_t*) { return 0; }
};

struct RecordQueryItem {
    char szChannelId[64] = {};
    int32_t nRecordSource = 0;
    int32_t nRecordType = 0;
    int64_t nBeginTime = 0;
    int64_t nEndTime = 0;
    int32_t nStreamType = 1;
    std::vector<int32_t> recordTypes;
    IQuerySubsscriber* pSubscriber = nullptr;
};

struct RecordTagQuery {
    int32_t nResult = 0;
    std::string strKeyWord;
    int32_t nRecordSource = 0;
    std::list<std::string> channelIds;
    int64_t nBeginTime = 0;
    int64_t nEndTime = 0;
    IQuerySubsscriber* pSubscriber = nullptr;
    std::string strOther;
};

struct RecordLockQuery {
    int32_t nResult = 0;
    std::string strText;
    int32_t nRecordSource = 0;
    std::list<std::string> channelIds;
    std::string strBeginTime; // "yyyy-MM-dd hh:mm:ss"
    std::string strEndTime;
    IQuerySubsscriber* pSubscriber = nullptr;
};

} // namespace Wyn
