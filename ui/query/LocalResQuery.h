#pragma once
// What the local-resource query needs of the local catalogue: picture rows
// and local-recording rows by channel, span and, for pictures, capture reason
// and remark. The catalogue components answer through these two interfaces.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Wyn {

struct LocalPicRow {
    std::string channelId, path, captureReason, remark;
    int64_t captureTime = 0;
};
struct LocalRecordRow {
    std::string channelId, path;
    int64_t beginTime = 0, endTime = 0;
};
// Rows by catalogue row id.
typedef std::map<int64_t, LocalPicRow> PicCaptureInfoSet;
typedef std::map<int64_t, LocalRecordRow> RecordInfoSet;

struct LocalPicQuery {
    int64_t beginTime = 0, endTime = 0;
    std::string remark, captureReason; // empty: any
    std::vector<std::string> channelIds;
};
struct LocalRecordQuery {
    int64_t beginTime = 0, endTime = 0;
    std::vector<std::string> channelIds;
};

// The texts reach the catalogue only as bound parameters. 0 or an error code.
class ILocalPicQuery {
public:
    virtual ~ILocalPicQuery() = default;
    virtual int QueryPictures(const LocalPicQuery& query, PicCaptureInfoSet& out) = 0;
};
class ILocalRecordQuery {
public:
    virtual ~ILocalRecordQuery() = default;
    virtual int QueryRecords(const LocalRecordQuery& query, RecordInfoSet& out) = 0;
};

} // namespace Wyn
