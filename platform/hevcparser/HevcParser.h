#pragma once
// H.265 parameter-set and slice-header reader: picture size, picture type and
// frame rate of one access unit.
#include <cstdint>

struct HevcParserInput {
    int32_t length;
    const uint8_t* data;
};

struct HevcParserOutput {
    int32_t width;       // 0 when not known
    int32_t height;      // 0 when not known
    int32_t pictureType; // 0 B, 1 P, 2 I, -1 unknown
    int32_t frameRate;   // 0 when not known
};

void* HevcParserOpen();
// 0 when the access unit was read, negative when it could not be.
int HevcParserOneFrame(void* handle, const HevcParserInput* input, HevcParserOutput* output);
void HevcParserClose(void* handle);
