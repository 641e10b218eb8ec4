#pragma once
// Information entries of the central server: "TolvaTCUQueryInformation"
// (2135) asks for them by type, "CUNotifyInformation" (2141) pushes changed
// ones. Entries are fixed-size binary records one after the other; their
// size follows from the query type or the notification's function type.
#include <cstdint>
#include <string>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryInformationRequest : public CuKvRequest<CFLCUQueryInformationRequest> {
public:
    CFLCUQueryInformationRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    int32_t type = 0;
    int32_t subType = 0;
    char orgCode[256] = {0};
};

// Separate body: the entries.
using CFLCUQueryInformationResponse = CuMessageOf<CuSeparateResponse, OP_TolvaTCUQueryInformation>;

// Separate body "type=<function type>&count=<n>&data=<n bytes of entries>".
class CFLCUNotifyInformationRequest : public CuSeparateRequest {
public:
    CFLCUNotifyInformationRequest() : CuSeparateRequest(OP_CUNotifyInformation) {}
    int encode() override { return encodeRequest(); }

    // The body of type and entries.
    std::string buildBody() const;
    // Reads a received body: 0, or -1 without "type", "count" or "data". The
    // entries are never more than the bytes that arrived after "data=".
    int parseBody(const char* text, int length);

    int32_t type = 0;
    std::string entries;
};

using CFLCUNotifyInformationResponse = CuMessageOf<CuNoBodyResponse, OP_CUNotifyInformation>;
