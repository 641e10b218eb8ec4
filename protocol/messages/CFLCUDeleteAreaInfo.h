#pragma once
// "cuDeleteAreaInfo" (1012): deletes areas: identifiers each followed by "$".
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUDeleteAreaInfoRequest : public CuKvRequest<CFLCUDeleteAreaInfoRequest> {
public:
    CFLCUDeleteAreaInfoRequest();
    void bind(CuFieldSet& fs);

    char id[1024] = {0};
};

class CFLCUDeleteAreaInfoResponse : public CuXmlResponse<CFLCUDeleteAreaInfoResponse> {
public:
    CFLCUDeleteAreaInfoResponse();
    void bind(CuFieldSet& fs);

    char id[1024] = {0};
};
