#pragma once
// Answer records of device information, device status and device
// operations, passed by pointer from the PTZ component to the live view.
#include <QMetaType>

struct DeviceInfoMsg_s {
    char text[14][32];
};

struct DeviceStatusInfoMsg_s {
    char text1[32];
    char text2[32];
    char text3[32];
    char text4[64];
    char text5[8][32];
};

// Operation number 1-7 of a device-operation answer.
struct DeviceSignal_s {
    int nOper = 0;
};

Q_DECLARE_METATYPE(DeviceSignal_s)
