#pragma once
// "funSaveDomainFile" (217): a domain file as data in a body travelling apart.
#include "protocol/messages/CuTailDataRequest.h"

class CFLSaveDomainFileRequest : public CuKeptTailRequest<CFLSaveDomainFileRequest, 8> {
public:
    CFLSaveDomainFileRequest();
    void bind(CuFieldSet& fs);

    uint32_t srcId = 0;
    uint32_t srcType = 0;
    uint32_t server = 0;
    uint32_t type = 0;
    char name[256] = {0};
    char authString[256] = {0};
};

using CFLSaveDomainFileResponse = CuEmptyResponseOf<OP_funSaveDomainFile>;
