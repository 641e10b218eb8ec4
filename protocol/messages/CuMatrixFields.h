#pragma once
// The screen and window fields of the two matrix-control requests (each
// writes them in its own order).
#include <cstdint>

struct CuMatrixFields {
    uint32_t clientid = 0;
    char matrixId[64] = {0};
    uint32_t type = 0;
    uint32_t tvIndex = 0;
    uint32_t screenId = 0;
    uint32_t subTvIndex = 0;
    uint32_t splitNum = 0;
    uint32_t tvWallDBId = 0;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    uint32_t tvType = 0;
    uint32_t zoder = 0;
};
