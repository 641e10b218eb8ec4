#pragma once
// "CU_ChnAlarmTypeQuery" (2149): the channel alarm types; the body is "useless" only.
#include "protocol/messages/CuMessage.h"

class CFLCUChnAlarmTypeQueryRequest : public CuEmptyRequest {
public:
    CFLCUChnAlarmTypeQueryRequest();
};
