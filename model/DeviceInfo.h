#pragma once
// Device record that the organisation store fills and reads.
#include <cstdint>

#include "qbx/DStr.h"

namespace Zqo {

struct DeviceInfo {
    qbx::DStr id, name, manufacturer, model, user, password, ip;
    int32_t type = 1; // flat device-type number
    int32_t port = 0;
    qbx::DStr logintype, regid;
    int32_t proxyport = 0, unitnum = 0;
    int32_t status = 0; // 1 online, 2 offline, 0 not yet known
    qbx::DStr deviceCN, deviceSN;
    uint64_t rights = 0;
    qbx::DStr deviceIp;
    int32_t devicePort = 0;
    qbx::DStr devMaintainer, devMaintainerPh, deviceLocation, deviceLocPliceStation, baudRate, comCode, desc, shopName,
        address, firstOwner, firstPosition, firstPhone, firstTel;
    int32_t serviceType = 0;
    qbx::DStr ownerGroup, VideoType, belong;
    int32_t role = 0;
    qbx::DStr devModel, devVersion, callNumber;
};

// Values of a dynamic unit (unit type 10).
struct DynUnitInfo {
    int32_t dynType = 0;
    qbx::DStr name, desc, code;
};

} // namespace Zqo
