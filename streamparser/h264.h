#pragma once
// H.264 access-unit parser: parameter sets and slice headers, no decoding.
// Reports picture size, frame rate and picture structure.
#include <cstdint>

struct H264Context;

struct H264Input {
    const uint8_t* data;
    int32_t length;
    int32_t reserved;
};

struct H264FrameResult {
    int32_t width;   // cropped
    int32_t height;  // cropped
    int32_t noSps;   // 1 when the access unit held no SPS
    int32_t consumed;
    int32_t frameRate;
    int32_t maxNumRefFrames;
    int32_t pictureStructure;  // 1 top, 2 bottom, 3 frame
    int32_t codedWidth;
    int32_t codedHeight;
    const uint8_t* spsCopy;  // copies of the parameter sets when copy slots are attached
    const uint8_t* ppsCopy;
    int32_t spsCopyLength;
    int32_t ppsCopyLength;
};

#define H264_PARSER_VERSION "1.0.0"

H264Context* H264_Stream_Open();
int H264_Stream_Close(H264Context* ctx);
// 0, or a negative code (-1 .. -16) when the access unit was refused.
int H264_Stream_ParseFrame(H264Context* ctx, const H264Input* input, H264FrameResult* result);
