#pragma once
// Base of the alarm-server requests with key=value bodies: the pairs of the
// class's bind() (content type 5), each written within a scratch of pairWidth
// bytes and read from one of 4224; a received number is read as strtoul reads
// it (digits up to the first other character, none gives 0).
#include <cstdint>

#include "protocol/messages/CuMessage.h"

template <class D>
class CFLAlarmKvRequest : public CuKvRequest<D> {
protected:
    static const uint16_t kReadWidth = 4224;

    explicit CFLAlarmKvRequest(uint32_t op, uint16_t pairWidth = kReadWidth)
        : CuKvRequest<D>(op, pairWidth, kReadWidth, CuExactKeys)
    {
    }
};
