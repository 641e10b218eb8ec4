#pragma once
// "TolvaTSubscribeTrafficFlow" (2137): subscribes to (flag1 1) or leaves the
// traffic-flow reports (type 0) or the area-speed reports.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLSubscribeTrafficFlowRequest : public CuKvRequest<CFLSubscribeTrafficFlowRequest> {
public:
    CFLSubscribeTrafficFlowRequest();
    void bind(CuFieldSet& fs);

    int32_t flag1 = 0;
    int32_t type = 0;
};
