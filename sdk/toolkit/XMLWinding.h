#pragma once
// Winding records (channel, lane, winding id, alarm time, status) read from a
// "WindingInfo" document.
#include <cstdint>
#include <vector>

namespace PavoToolKit {

struct WindingRecord {
    char chnlId[64] = {};
    int32_t driveWayId = 0;
    int32_t windingId = 0;
    char alarmTime[32] = {};
    int32_t status = 0;
};

class XMLWinding {
public:
    enum { RET_OK = 0, RET_NO_ROOT = 2, RET_BUFFER_NOT_PARSED = 3, RET_FILE_NOT_LOADED = 8 };

    virtual ~XMLWinding();
    // Appends the file's records (the list is not cleared): 0, 8 when the file
    // cannot be loaded or parsed, 2 without "WindingInfo".
    virtual int ParseWindingFile(const char* path);
    virtual int Reserved(int32_t value);
    // Replaces the list by the records of the buffer (parsed in place): 0, 3
    // when it cannot be parsed, 2 without "WindingInfo".
    virtual int ParseWindingBuffer(char* buffer, int32_t size);
    // The list itself, valid until the next parse or destruction.
    virtual std::vector<WindingRecord>* GetWindings();

private:
    std::vector<WindingRecord> m_windings;
};

} // namespace PavoToolKit
