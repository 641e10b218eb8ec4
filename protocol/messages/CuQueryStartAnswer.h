#pragma once
// The answer that starts a face or intelligent-video alarm query: the key=value
// pairs "_querySequence" and "_totalCount" (both required), content type 5;
// the body kind is this system's choice (only the fields are given).
#include <cstdint>

#include "protocol/messages/CuMessage.h"

template <uint32_t Op>
class CuQueryStartAnswer : public CuKvResponse<CuQueryStartAnswer<Op>> {
public:
    CuQueryStartAnswer() : CuKvResponse<CuQueryStartAnswer<Op>>(Op, 128, 128, HTTP_CT_OCTET_STREAM) {}
    void bind(CuFieldSet& fs)
    {
        fs.add("_querySequence", _querySequence, CuRequired);
        fs.add("_totalCount", _totalCount, CuRequired);
    }

    int32_t _querySequence = 0;
    int32_t _totalCount = 0;
};
