#pragma once
// Device record that the organisation store fills and reads.
#include <cstdint>

#include "qbx/DStr.h"

namespace Zqo {

struct DeviceInfo {
    qbx::DStr strDeviceId, strName, strManufacturer, strModel, strUser, strPassword, strIp;
    int32_t nType = 1; // flat device-type number
    int32_t nPort = 0;
    // Left empty by GetDeviceInfo; AddDevice takes them as the device's
    // logintype, regid, proxyport and unitnum.
    qbx::DStr strReserved1, strReserved2;
    int32_t nReserved1 = 0, nReserved2 = 0;
    int32_t nStatus = 0; // 1 online, 2 offline, 0 not yet known
    qbx::DStr strDeviceCN, strDeviceSN;
    int64_t nRights = 0; // right bits
    qbx::DStr strDeviceIp;
    int32_t nDevicePort = 0;
    qbx::DStr strDevMaintainer, strDevMaintainerPh, strDeviceLocation, strDeviceLocPliceStation, strBaudRate,
        strComCode, strDesc, strShopName, strAddress, strFirstOwner, strFirstPosition, strFirstPhone, strFirstTel;
    int32_t nServiceType = 0;
    qbx::DStr strOwnerGroup, strVideoType, strBelong;
    int32_t nRole = 0;
    qbx::DStr strDevModel, strDevVersion, strCallNumber;
};

// Values of a dynamic unit (unit type 10).
struct DynUnitInfo {
    int32_t nDynType = 0;
    qbx::DStr strName, strDesc, strCode;
};

} // namespace Zqo
