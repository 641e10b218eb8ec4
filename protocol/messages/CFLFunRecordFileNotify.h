#pragma once
// "funRecordFileNotify" (111): a record file was written; the body carries
// one "AlarmID" pair per alarm of the file.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/CuMessage.h"

class CFLFunRecordFileNotifyRequest : public CFLMessageRequest {
public:
    CFLFunRecordFileNotifyRequest();
    int encode() override;
    // The alarm list is emptied first; a body without "recordDBID" sets it to 0.
    int decode(const char* text, int length) override;
    // The fields but the alarm list.
    void bind(CuFieldSet& fs);

    uint32_t isPreSSRecord = 0;
    int64_t recordDBID = 0;
    uint64_t planId = 0;
    char cameraid[64] = {0};
    uint32_t rectype = 0;
    uint32_t recmode = 0;
    uint32_t begintime = 0;
    uint32_t endtime = 0;
    uint32_t handle = 0;
    char filename[256] = {0};
    uint32_t ssId = 0;
    char diskid[32] = {0};
    uint32_t fileLength = 0;
    std::vector<std::string> AlarmID;
    uint32_t alarmTime = 0;
};

// "isPreSSRecord", "dbId" (optional), "recordDBID", "useless"; "recordDBID"
// is taken only once "useless" was found.
class CFLFunRecordFileNotifyResponse : public CuXmlResponse<CFLFunRecordFileNotifyResponse> {
public:
    CFLFunRecordFileNotifyResponse();
    void bind(CuFieldSet& fs);
    void bindRead(CuFieldSet& fs);
    int readMore(const TiXmlElement*);

    uint32_t isPreSSRecord = 0;
    int64_t recordDBID = 0;
    uint32_t dbId = 0;

private:
    char m_recordDBIDText[64] = {0};
};
