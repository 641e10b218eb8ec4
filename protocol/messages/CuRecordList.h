#pragma once
// The record list of a "cuQueryRecord" answer: whole entries of 240 bytes
// ("flag" 0) or 264 bytes ("flag" 1), little-endian numbers, NUL-padded texts;
// no header, no count.
#include <cstddef>
#include <cstdint>
#include <vector>

struct CuRecordEntry {
    uint8_t source = 0;
    uint32_t recordType = 0;
    uint32_t begintime = 0;
    uint32_t endtime = 0;
    char filename[64] = {0};
    uint32_t fileLength = 0;
    uint32_t ssId = 0;
    char diskid[64] = {0};
    uint32_t handle = 0;
    uint32_t value1 = 0;
    uint32_t value2 = 0;
    uint32_t value3 = 0;
    uint32_t value4 = 1;
    char text[64] = {0};
    uint8_t recordFlag = 0;
};

class CuRecordList {
public:
    static const size_t kShortEntry = 240;
    static const size_t kLongEntry = 264;

    // Appends one record per whole entry of the length bytes (a trailing
    // partial entry is left); returns the number appended (0 for null data).
    static size_t read(const char* data, size_t length, bool longForm, std::vector<CuRecordEntry>& out);
};
