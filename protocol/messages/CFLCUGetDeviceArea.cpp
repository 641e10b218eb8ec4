#include "protocol/messages/CFLCUGetDeviceArea.h"

CFLCUGetDeviceAreaRequest::CFLCUGetDeviceAreaRequest() : CuEmptyRequest(OP_cuGetDeviceAreaRelation) {}

CFLCUGetDeviceAreaResponse::CFLCUGetDeviceAreaResponse() : CuSeparateResponse(OP_cuGetDeviceAreaRelation) {}
