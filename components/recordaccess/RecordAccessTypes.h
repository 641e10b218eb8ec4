#pragma once
// Notices of local recordings.
#include <cstdint>

namespace Wyn {

enum Enum_Record_info {
    RECORD_INFO_FINISHED = 0,     // the maximum recording time was reached
    RECORD_INFO_WRITE_FAILED = 1, // a block could not be written completely
    RECORD_INFO_OPEN_FAILED = 2   // started without an open file
};

struct Record_Status_t {
    int32_t sessionId = 0;
    int32_t playId = 0;
    int32_t elapsedSeconds = 0;
    int64_t bytesWritten = 0;
    int32_t listenerKey = 0;
};

struct Record_Result_t {
    int32_t sessionId = 0;
    int32_t playId = 0;
    int32_t listenerKey = 0;
    int32_t result = 0; // an Enum_Record_info
};

class IRecordAccessListen {
public:
    virtual ~IRecordAccessListen() = default;
    virtual int OnRecordStatus(int sessionId, const Record_Status_t* status) = 0;
    virtual int OnRecordResult(int sessionId, const Record_Result_t* result) = 0;
};

} // namespace Wyn
