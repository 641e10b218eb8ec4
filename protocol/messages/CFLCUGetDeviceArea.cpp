#include "protocol/messages/CFLCUGetDeviceArea.h"

CFLCUGetDeviceAreaRequest::CFLCUGetDeviceAreaRequest() : CuEmptyRequest(1013) {}

CFLCUGetDeviceAreaResponse::CFLCUGetDeviceAreaResponse() : CuSeparateResponse(1013) {}
