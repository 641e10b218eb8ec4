#pragma once
// On-screen-display templates and short messages of mobile devices:
// "CU_OSD_Operation" (2179) adds, changes or deletes a template,
// "CU_Query_SMS" (2181) asks for the message history of a device (the answer
// body is carried as text), "CU_SaveSMS" (2191) sends a short message.
#include <cstdint>
#include <string>

#include "protocol/messages/CuMessage.h"

class CFLCUOSDOperationRequest : public CuKvRequest<CFLCUOSDOperationRequest> {
public:
    CFLCUOSDOperationRequest();
    void bind(CuFieldSet& fs);
    int32_t type = 0;
    int32_t tgID = 0;
    std::string name;
    int32_t msgtype = 0;
    std::string content;
    std::string memo;
};

class CFLCUQuerySMSRequest : public CuKvRequest<CFLCUQuerySMSRequest> {
public:
    CFLCUQuerySMSRequest();
    void bind(CuFieldSet& fs);
    int32_t type = 0;
    uint64_t begintime = 0;
    uint64_t endtime = 0;
    char deviceCode[64] = {0};
};

class CFLCUSaveSMSRequest : public CuKvRequest<CFLCUSaveSMSRequest> {
public:
    CFLCUSaveSMSRequest();
    void bind(CuFieldSet& fs);
    int32_t id = 0;
    int32_t userId = 0;
    int32_t msgtype = 0;
    std::string content;
    std::string deviceCode;
    std::string devName;
    std::string phone;
    uint32_t time = 0;
    int32_t IsSucceed = 0;
    int32_t IsDelivery = 0;
};
