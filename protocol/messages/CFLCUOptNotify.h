#pragma once
// "cuOptNotify" (2010): one entry of the operator's operation log for the
// central server. Texts of any length; "msg1" is the last pair.
#include <string>

#include "protocol/messages/CuMessage.h"

class CFLCUOptNotifyRequest : public CuKvRequest<CFLCUOptNotifyRequest> {
public:
    CFLCUOptNotifyRequest();
    void bind(CuFieldSet& fs);

    std::string channelid;
    std::string userId;
    std::string time;
    std::string type;
    std::string msg1;
    std::string ip;
};

using CFLCUOptNotifyResponse = CuEmptyResponseOf<OP_cuOptNotify>;
