#include "protocol/messages/CFLCUGetDeviceArea.h"

CFLCUGetDeviceAreaResponse::CFLCUGetDeviceAreaResponse() : CuSeparateResponse(OP_cuGetDeviceAreaRelation) {}
