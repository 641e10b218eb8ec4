#pragma once
// "notify" (2012): the central server sends an organisation document to merge.
// The request's encode writes only what the sender set (start line, headers,
// body); its body is left to the receiver. The answer holds "useless".
#include "protocol/messages/CuMessage.h"

using CFLNotifyRequest = CuMessageOf<CuSeparateRequest, OP_notify>;

using CFLNotifyResponse = CuEmptyResponseOf<OP_notify>;
