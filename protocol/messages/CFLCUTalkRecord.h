#pragma once
// "cuSaveTalkeRecord" (2217): one talk recording for the central server.
// "cuQueryTalkRecord" (2218): the recordings of a channel in a time range;
// the answer's "TalkRecords" document is read by parseBody.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/CuUrlRequest.h"

// One talk recording; the names are the keys of the save request and,
// without their type prefix, the attributes of the query answer.
struct CuTalkRecord {
    std::string szTalkRecId;
    std::string szChnlId;
    std::string szFileName;
    std::string szFileFtpPath;
    int32_t nProvider = 0;
    int32_t nRecLength = 0;
    uint64_t nRecStartTime = 0;
    uint64_t nRecEndTime = 0;
    std::string szDeptID;
    std::string szDevId;
    std::string szAudioFile;
    int32_t nRecType = 0;
    std::string szAlarmId;
    uint32_t nUserId = 0;
    uint64_t nUploadTime = 0;
    std::string szRemark;
    std::string szChannelName;
    std::string szDeviceName;
};

// The fields of a recording under the save request's keys.
void bindTalkRecord(CuFieldSet& fs, CuTalkRecord& r);

class CFLCUSaveTalkRecordRequest : public CuUrlRequest {
public:
    CFLCUSaveTalkRecordRequest() : CuUrlRequest(OP_cuSaveTalkeRecord, CuShortFails) {}
    CuTalkRecord record;

protected:
    void bind(CuFieldSet& fs) override;
};

using CFLCUSaveTalkRecordResponse = CuMessageOf<CuNoBodyResponse, OP_cuSaveTalkeRecord>;

class CFLCUQueryTalkRecordRequest : public CuUrlRequest {
public:
    CFLCUQueryTalkRecordRequest() : CuUrlRequest(OP_cuQueryTalkRecord, CuShortFails) {}
    uint64_t startTime = 0;
    uint64_t endTime = 0;
    std::string chnlId;
    std::string alarmId;

protected:
    void bind(CuFieldSet& fs) override;
};

class CFLCUQueryTalkRecordResponse : public CuSeparateResponse {
public:
    CFLCUQueryTalkRecordResponse() : CuSeparateResponse(OP_cuQueryTalkRecord) {}
    // The "talkRecordInfo" entries of a "TalkRecords" document, in document
    // order, appended to records; -1 when the text is no such document.
    int parseBody(const char* text, int length);
    std::vector<CuTalkRecord> records;
};
