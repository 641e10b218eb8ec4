#pragma once
// "cuQueryAlarmEx" (2192): the extended alarm query; the answer body is a list of length-prefixed alarm records.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/CuAlarmQuery.h"

class CFLCUQueryAlarmExRequest : public CuAlarmQuery<CFLCUQueryAlarmExRequest> {
public:
    CFLCUQueryAlarmExRequest();
    void bind(CuFieldSet& fs);

    int32_t handle = -1;
    char handle_user[50] = {0};
    uint64_t handle_date = 0;
    char handle_message[128] = {0};
};

// The answer body: total (bytes that follow), then per record its length and
// its bytes; all numbers unsigned 32-bit little-endian.
class CFLCUQueryAlarmExResponse : public CuSeparateResponse {
public:
    CFLCUQueryAlarmExResponse();

    // Appends the records of a received body; -1 for no bytes, a length or a
    // total of 0 or less. A record running past the bytes ends the reading.
    int unpackRecords(const char* bytes, int length);
    // Packs records (those of length 0 left out) and sets the Content-Length
    // to the packed size; -1 for an empty list.
    int packRecords();
    const char* packed() const { return m_packed.data(); }
    uint32_t packedLength() const { return (uint32_t)m_packed.size(); }

    std::vector<std::string> records;

private:
    std::string m_packed;
};
