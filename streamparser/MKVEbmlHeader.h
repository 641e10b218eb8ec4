#pragma once
// Reader of a Matroska file's EBML header: walks its children; nothing of
// them is used by the parser.
#include <cstdint>

class CMKVEbmlHeader {
public:
    virtual ~CMKVEbmlHeader() = default;
    // Walks the header's payload; the number of children read.
    int Read(const uint8_t* payload, int64_t size);
};
