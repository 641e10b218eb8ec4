#pragma once
// Base of the alarm-server requests with key=value bodies: the pairs of the
// class's bind() (content type 5), each written within and read from a scratch
// of pairWidth bytes; a received number is read as strtoul reads it (digits up
// to the first other character, none gives 0).
#include <cstdint>

#include "protocol/messages/CuMessage.h"

template <class D>
class CFLAlarmKvRequest : public CuKvRequest<D> {
protected:
    explicit CFLAlarmKvRequest(uint32_t op, uint16_t pairWidth = 4224)
        : CuKvRequest<D>(op, pairWidth, pairWidth, CuExactKeys)
    {
    }
};
