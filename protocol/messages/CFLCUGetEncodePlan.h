#pragma once
// "CU_GetEncodePlan": the encode plan of a channel for an expected time.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/CuMessage.h"

class CFLCUGetEncodePlanRequest : public CuKvRequest<CFLCUGetEncodePlanRequest> {
public:
    CFLCUGetEncodePlanRequest();
    void bind(CuFieldSet& fs);

    char _devId[64] = {0};
    uint32_t _channel = 0;
    uint32_t _expectTime = 0;
    uint32_t _capacity = 0;
};

// The encode plan: the plan's encode type text, its bit rate and the encode
// types the device offers, as an XML body "_encodeType", "_bitRate" and
// "EncodeTypes" holding "encodeType" elements; the element names are this
// system's choice (only the value types are given).
class CFLCUGetEncodePlanResponse : public CuXmlResponse<CFLCUGetEncodePlanResponse> {
public:
    CFLCUGetEncodePlanResponse();
    void bind(CuFieldSet& fs);
    void writeMore(CuXmlCodec::Writer& w);
    // -1 without "EncodeTypes".
    int readMore(const TiXmlElement* body);

    std::string _encodeType;
    int32_t _bitRate = 0;
    std::vector<std::string> encodeTypes;
};
