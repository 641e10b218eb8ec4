#pragma once
// Listener of the PTZ component, called on its thread.
namespace Wyn {

class IPtzComponent;
struct DeviceInfoMsg_s;
struct DeviceStatusInfoMsg_s;

// Device operation whose result slots 12 to 18 report.
enum DeviceSignal_s { DEVICE_SIGNAL_1 = 1, DEVICE_SIGNAL_2, DEVICE_SIGNAL_3, DEVICE_SIGNAL_4,
                      DEVICE_SIGNAL_5, DEVICE_SIGNAL_6, DEVICE_SIGNAL_7 };

class IPtzListener {
public:
    virtual ~IPtzListener() = default;
    virtual int OnRightGrabed(const char* cameraId, const char* cameraName, const char* userName, const char* level) = 0;
    virtual int OnQueryPrePoint(IPtzComponent* ptz) = 0;
    virtual int OnQueryCruise(IPtzComponent* ptz) = 0;
    virtual int OnPtzAutoUnlock(const char* cameraId) = 0;
    virtual int OnPtzLockResult(int type, const char* cameraId, const char* userName, int result) = 0;
    virtual int OnPtzLockByUser(int result, const char* userName) = 0;
    virtual int OnPrepointOperResult(const char* cameraId, const char* preName, int id, int oper, int result,
                                     const char* userName) = 0;
    virtual int OnCruiseOperResult(const char* cameraId, int length, int result) = 0;
    virtual int OnQuerySitInfoResult(const char* cameraId, int x, int y, int zoom, int seq, int result) = 0;
    virtual int OnDeviceInfoResult(DeviceInfoMsg_s* msg, int result) = 0;
    virtual int OnDeviceStatusInfoResult(DeviceStatusInfoMsg_s* msg, int result) = 0;
    virtual int OnDeviceOperation1Result(int result) = 0;
    virtual int OnDeviceOperation2Result(int result) = 0;
    virtual int OnDeviceOperation3Result(int result) = 0;
    virtual int OnDeviceOperation4Result(int result) = 0;
    virtual int OnDeviceOperation5Result(int result) = 0;
    virtual int OnDeviceOperation6Result(int result) = 0;
    virtual int OnDeviceOperation7Result(int result) = 0;
    virtual int OnQueryFocusStatueResult(const char* cameraId, float zoom, float focus, int status) = 0;
    virtual int OnQueryPrePointEx(IPtzComponent* ptz, const char* cameraId) = 0;
    virtual int OnReserved21() { return 0; }
    virtual int OnReserved22() { return 0; }
    virtual int OnFishEyeSetInfoResult(bool ok, const char* text) = 0;
    virtual int OnFishEyeControlResult(bool ok, const char* text) = 0;
};

} // namespace Wyn
