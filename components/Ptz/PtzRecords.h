#pragma once
// Records that cross the PTZ component's interfaces.
#include <vector>

namespace Wyn {

// One preset of a camera, as cached and handed out.
struct PtzPrePoint {
    unsigned char number = 0;
    char flag[3] = {};  // passed through from the platform's answer
    char name[32] = {}; // zero-terminated
};

// One point of a cruise: the preset to move to and the seconds to stay there.
struct PtzCruisePoint {
    int id = 0;
    int code = 0;
    int stay = 0;
};

struct PtzCruise {
    int id = 0;
    char name[32] = {};                 // zero-terminated
    std::vector<PtzCruisePoint> points; // tour order
};

// Device-information answer: device id, serial number, device type,
// manufacturer, model, firmware, maximum cameras, maximum alarms, disk count,
// disk total, disk used, disk remaining and two more texts. All empty when
// the answer failed.
struct DeviceInfoMsg_s {
    char text[14][32] = {};
};

// Device-status answer: three texts of 32 bytes, one of 64, eight of 32, in
// the answer's order. All empty when the answer failed.
struct DeviceStatusInfoMsg_s {
    char head[3][32] = {};
    char wide[64] = {};
    char tail[8][32] = {};
};

// Device operation reported by listener slots 12 to 18, in that order.
enum DeviceSignal_s {
    DEVICE_SIGNAL_1 = 1, // start manual recording
    DEVICE_SIGNAL_2,     // stop manual recording
    DEVICE_SIGNAL_3,     // recovery
    DEVICE_SIGNAL_4,     // stop recovery
    DEVICE_SIGNAL_5,     // alarm reset
    DEVICE_SIGNAL_6,     // reboot
    DEVICE_SIGNAL_7      // device alarm notification
};

} // namespace Wyn
