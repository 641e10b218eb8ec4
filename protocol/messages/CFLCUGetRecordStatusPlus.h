#pragma once
// "cuGetRecordStatusPlus" (2045): the record status of a list of cameras on a
// day; the list travels as a "Record" document in a body built apart.
#include "protocol/messages/CuMessage.h"
#include "protocol/messages/RecordStatusPlusRequest.h"

class CFLCUGetRecordStatusPlusRequest : public RecordStatusPlusRequest {
public:
    CFLCUGetRecordStatusPlusRequest();
};

// "day" optional.
class CFLCUGetRecordStatusPlusResponse : public CuXmlResponse<CFLCUGetRecordStatusPlusResponse> {
public:
    CFLCUGetRecordStatusPlusResponse();
    void bind(CuFieldSet& fs);

    char day[128] = {0};
};
