#pragma once
// "funConfigWay" (213): the lane configuration of a channel.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFL_FUN_WayRequest : public CuKvRequest<CFL_FUN_WayRequest> {
public:
    CFL_FUN_WayRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t channelno = 0;
    char way[4096] = {0};
};

using CFL_FUN_WayResponse = CuEmptyResponseOf<OP_funConfigWay>;
