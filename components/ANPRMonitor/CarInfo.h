#pragma once
// The car-information record that opens each picture set of the plate-picture
// stream, the in-memory car block that picture records carry, and one picture.
#include <cstddef>
#include <cstdint>
#include <string>

namespace Wyn {

#pragma pack(push, 1)
struct CAR_INFO_T {
    char szPlate[16];
    int32_t nPlateColor;
    int32_t nCarColor;
    int32_t nCarBrand;
    uint8_t reserved28[32];
    uint8_t reserved60[256];
    int32_t nSpeed;
    uint8_t reserved320[4];
    int32_t nLimitSpeed;
    int32_t nCapTime;
    int32_t nCapTimeExtra;
    int32_t nViolation;
    int32_t nPicCount;
    uint8_t reserved344[256];
    uint8_t reserved600[256];
    uint8_t reserved856[256];
    uint8_t reserved1112[16];
};
#pragma pack(pop)
static_assert(sizeof(CAR_INFO_T) == 1128, "car information record size");
static_assert(offsetof(CAR_INFO_T, nSpeed) == 316, "speed offset");
static_assert(offsetof(CAR_INFO_T, nPicCount) == 340, "picture count offset");

const int kCarTextLen = 260;

struct CAR_INFO_EX_T {
    CAR_INFO_T info;
    char szTempDir[kCarTextLen];
    char szChannelId[kCarTextLen];
    char szChannelName[kCarTextLen];
};

// The plate text, read within its 16 bytes (a peer may leave no terminator).
std::string PlateText(const CAR_INFO_T& info);

struct ANPR_PIC_DATA {
    std::string _buf;
    int _ibufLen = 0;
    int _iIndex = 0;
};

} // namespace Wyn
