#pragma once
// Listener of the PTZ component. Every call comes from one of the component's
// threads while it holds its listener registry: a listener must not call back
// into the component from inside a callback. Texts are valid during the call.
#include "components/Ptz/PtzRecords.h"

namespace Wyn {

class IPtzComponent;

class IPtzListener {
public:
    virtual ~IPtzListener() = default;
    // Another user took over PTZ control of a camera; level is a one-character text.
    virtual int OnRightGrabed(const char* cameraId, const char* cameraName, const char* userName,
                              const char* level) = 0;
    // A preset query was answered, successfully or not.
    virtual int OnQueryPrePoint(IPtzComponent* ptz) = 0;
    virtual int OnQueryCruise(IPtzComponent* ptz) = 0;
    // The component released an idle lock.
    virtual int OnPtzAutoUnlock(const char* cameraId) = 0;
    // type: 1 lock, 2 unlock.
    virtual int OnPtzLockResult(int type, const char* cameraId, const char* userName, int result) = 0;
    // A command was refused because another user holds the camera; userName may be null.
    virtual int OnPtzLockByUser(int result, const char* userName) = 0;
    // oper: 1 go to, 2 set, 3 delete.
    virtual int OnPrepointOperResult(const char* cameraId, const char* preName, int id, int oper, int result,
                                     const char* userName) = 0;
    virtual int OnCruiseOperResult(const char* cameraId, int length, int result) = 0;
    virtual int OnQuerySitInfoResult(const char* cameraId, int x, int y, int zoom, int seq, int result) = 0;
    // The records stay the component's and are valid during the call only:
    // a listener copies what it keeps.
    virtual int OnDeviceInfoResult(DeviceInfoMsg_s* msg, int result) = 0;
    virtual int OnDeviceStatusInfoResult(DeviceStatusInfoMsg_s* msg, int result) = 0;
    virtual int OnStartManualRecordResult(int result) = 0;
    virtual int OnStopManualRecordResult(int result) = 0;
    virtual int OnDeviceRecoveryResult(int result) = 0;
    virtual int OnStopRecoveryResult(int result) = 0;
    virtual int OnDeviceAlarmResetResult(int result) = 0;
    virtual int OnDeviceRebootResult(int result) = 0;
    virtual int OnDeviceAlarmNotify(int result) = 0;
    virtual int OnQueryFocusStatueResult(const char*, float, float, int) { return 0; }
    virtual int OnQueryPrePointEx(IPtzComponent*, const char*) { return 0; }
    virtual int OnAlarmInReport(int, const char*, int, int) { return 0; }
    virtual int OnAlarmInEnableResult(int, const char*, int) { return 0; }
    virtual int OnFishEyeSetInfoResult(bool, const char*) { return 0; }
    virtual int OnFishEyeControlResult(bool, const char*) { return 0; }
};

} // namespace Wyn
