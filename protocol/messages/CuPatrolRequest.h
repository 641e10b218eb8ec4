#pragma once
// Patrol requests: a patrol item with a data text, in a body built and read
// apart ("count" and "data" last); their answers are the status alone. D
// binds its item's fields; Pairs is how many pairs are read, the data's last.
#include <cstdint>

#include "protocol/messages/CuDataRequest.h"
#include "protocol/messages/CuMessage.h"

template <class D, int Pairs>
class CuPatrolRequest : public CuDataRequest {
public:
    void setData(const char* bytes, uint32_t length) { keepData(bytes, length); }
    uint32_t getDataLength() const { return count; }
    // 0; -1 when a data length is set without data or a text holds '&', '=',
    // CR or LF (the previous body stays).
    int buildBody()
    {
        CuFieldSet fs;
        static_cast<D*>(this)->bind(fs);
        return writeTailBody(fs);
    }
    // At most Pairs - 1 pairs, then the rest (the data may hold '&'); values
    // kept as they stand. -1 for no text.
    int parseBody(const char* text, uint32_t length)
    {
        if (!text)
            return -1;
        CuFieldSet fs;
        static_cast<D*>(this)->bind(fs);
        readTailBody(text, length, Pairs, fs);
        return 0;
    }

protected:
    explicit CuPatrolRequest(uint32_t op) : CuDataRequest(op) {}
};
