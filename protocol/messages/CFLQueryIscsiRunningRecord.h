#pragma once
// "queryIscsiRunningRecord" (343): the running iSCSI recordings of a
// channel; the answer lists them as "ISCSIList" elements under "ISCSI".
#include <cstdint>
#include <vector>

#include "protocol/messages/CuMessage.h"

struct IscsiRunningRecordInfo {
    char devid[64] = {0};
    uint16_t channelno = 0;
    uint16_t streamtype = 0;
    uint32_t streamid = 0;
    uint32_t begintime = 0;
    uint32_t endtime = 0;
    char diskuuid[128] = {0};
    char filename[256] = {0};
    uint32_t totalsize = 0;

    void bind(CuFieldSet& fs);
};

class CFLQueryIscsiRunningRecordRequest : public CuKvRequest<CFLQueryIscsiRunningRecordRequest> {
public:
    CFLQueryIscsiRunningRecordRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint16_t channelno = 0;
    uint16_t streamtype = 0;
};

// Hand-written around the cursor-attribute codec: the record list under its
// own root with a count, cut to the fixed body. A body the cursor cannot
// read gives -1.
class CFLQueryIscsiRunningRecordResponse : public CFLMessageResponse {
public:
    CFLQueryIscsiRunningRecordResponse();
    int encode() override;
    int decode(const char* text, int length) override;

    std::vector<IscsiRunningRecordInfo> records;
    int32_t count = 0;
};
