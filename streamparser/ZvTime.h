#pragma once
// Date-time helpers of the ZV formats.
#include <cstdint>

#include "streamparser/SPFrameInfo.h"

// Packed ZV date-time into the record's seven date-time fields.
void UnpackZvTime(uint32_t packed, SP_FRAME_INFO* info);
// Seconds since 1970 of the record's date-time read as local time (0 when invalid).
int32_t MakeLocalTime(const SP_FRAME_INFO* info);
// Sample rate of the ZV sample-rate index (8000 beyond the table).
int ZvSampleRate(int index);
