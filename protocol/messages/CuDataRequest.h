#pragma once
// A separate-body request carrying a data block whose length travels as
// "count" (area records, stored data, intelligent-video alarms). The derived
// class builds and reads the body.
#include <cstddef>
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CuDataRequest : public CuSeparateRequest {
public:
    const char* getData() const { return m_data.get(); }
    uint32_t getCount() const { return count; }
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }

    uint32_t count = 0;

protected:
    explicit CuDataRequest(uint32_t op) : CuSeparateRequest(op) {}

    // Keeps a copy of length bytes as the data, count = length; none (count 0)
    // for null bytes or no length.
    void keepData(const char* bytes, size_t length);

    // The body: the pairs of fs, then "data=" and the held data; -1 when a
    // count is set without data or a value cannot be written.
    int writeTailBody(const CuFieldSet& fs);
    // Reads at most pairCount pairs of text, the "data" pair running to the
    // end, and keeps the data in a buffer of the text's length.
    void readTailBody(const char* text, size_t length, int pairCount, const CuFieldSet& fs);

    CuOwnedText m_data;
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};
