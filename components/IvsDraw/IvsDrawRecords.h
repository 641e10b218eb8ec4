#pragma once
// Records of the intelligent-video overlay component.
#include <cstdint>
#include <string>

#include "RuleSketch/RuleSketch.h"

class QWidget;

namespace Wyn {

class CIvsPaint;
class PlayerAX;

// The block the player gets as user value of a port's data callback.
struct IvsPortContext {
    QWidget* window = nullptr; // the surface the port renders into
    int port = 0;
    int deviceType = 0; // the platform's type of the camera's device
    CIvsPaint* paint = nullptr;
    PlayerAX* player = nullptr;
    std::wstring text; // overlay text of the window
};

struct IvsPeopleCount {
    int32_t in = 0;
    int32_t out = 0;
    int32_t height = 0;
    int32_t width = 0;
};

// How people counts are shown: positions in 1/1024 of the width (x) and 1/768
// of the height (y), the font scale in 1/1024 of the width, colour 0x00BBGGRR.
struct IvsCountDisplay {
    int32_t scale = 32;
    int32_t inX = 0, inY = 0;
    int32_t outX = 0, outY = 48;
    char inLabel[25] = {};
    char outLabel[25] = {};
    uint32_t colour = 0x00FFFF00;
};

// Descriptor of a parsed rule buffer.
using IvsRuleBuffer = RuleSketchBuffer;

enum {
    IVS_RULE_BYTES = RULESKETCH_RULE_SIZE,
    IVS_ALARM_DATA_BYTES = 105480,
    IVS_ALARM_RECORD_BYTES = RULESKETCH_ALARM_RECORD_SIZE,
    IVS_ALARM_ITEM_BYTES = RULESKETCH_ITEM_SIZE
};

// Device types of people-counting analysers.
enum { IVS_DEVICE_PEOPLE_COUNT_A = 405, IVS_DEVICE_PEOPLE_COUNT_B = 407 };

} // namespace Wyn
