#pragma once
// "cuSnapPicBak" (1001): a snapshot pushed by the device-management server; its body
// (device id "&" channel "&" Base64 picture) is read by the receiver.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

using CFLCUSnapBakRequest = CuMessageOf<CuSeparateRequest, OP_cuSnapPicBak>;

using CFLCUSnapBakResponse = CuEmptyResponseOf<OP_cuSnapPicBak>;
