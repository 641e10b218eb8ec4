#include "protocol/messages/CFLCUChnAlarmTypeQuery.h"

CFLCUChnAlarmTypeQueryRequest::CFLCUChnAlarmTypeQueryRequest() : CuEmptyRequest(OP_CU_ChnAlarmTypeQuery) {}
