#pragma once
// "cuFunMessage" (47): function messages of the server, dispatched by "code"; a few codes are sent by the client.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

// The head of a function message: its code, the two ends and two numbers.
struct CuFunMessageHead {
    int16_t code = 0;
    uint8_t fromtype = 0;
    uint8_t totype = 0;
    uint64_t param1 = 0;
    uint64_t param2 = 0;

    void bindHead(CuFieldSet& fs)
    {
        fs.add("code", code);
        fs.add("fromtype", fromtype);
        fs.add("totype", totype);
        fs.add("param1", param1);
        fs.add("param2", param2);
    }
};

class CFLCUMessageRequest : public CuKvRequest<CFLCUMessageRequest>, public CuFunMessageHead {
public:
    CFLCUMessageRequest();
    void bind(CuFieldSet& fs);

    char msg2[3072] = {0};
    char msg1[3072] = {0};
};

class CFLCUMessageResponse : public CuXmlResponse<CFLCUMessageResponse> {
public:
    CFLCUMessageResponse();
    void bind(CuFieldSet& fs);

    int16_t code = 0;
    char msg1[3072] = {0};
    char msg2[3072] = {0};
};
