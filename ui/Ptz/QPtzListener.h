#pragma once
// Qt bridge of the PTZ listener: each component call becomes one signal.
#include <QObject>
#include <QString>

#include "components/Ptz/IPtzListener.h"

Q_DECLARE_OPAQUE_POINTER(Wyn::IPtzComponent*)
Q_DECLARE_OPAQUE_POINTER(Wyn::DeviceInfoMsg_s*)
Q_DECLARE_OPAQUE_POINTER(Wyn::DeviceStatusInfoMsg_s*)
Q_DECLARE_METATYPE(Wyn::IPtzComponent*)
Q_DECLARE_METATYPE(Wyn::DeviceInfoMsg_s*)
Q_DECLARE_METATYPE(Wyn::DeviceStatusInfoMsg_s*)
Q_DECLARE_METATYPE(Wyn::DeviceInfoMsg_s)
Q_DECLARE_METATYPE(Wyn::DeviceStatusInfoMsg_s)
Q_DECLARE_METATYPE(Wyn::DeviceSignal_s)

namespace Wyn {

class QPtzListener : public QObject, public IPtzListener {
    Q_OBJECT
public:
    explicit QPtzListener(QObject* parent = nullptr);

    int OnRightGrabed(const char* cameraId, const char* cameraName, const char* userName, const char* level) override;
    int OnQueryPrePoint(IPtzComponent* ptz) override;
    int OnQueryCruise(IPtzComponent* ptz) override;
    int OnPtzAutoUnlock(const char* cameraId) override;
    int OnPtzLockResult(int type, const char* cameraId, const char* userName, int result) override;
    int OnPtzLockByUser(int result, const char* userName) override;
    int OnPrepointOperResult(const char* cameraId, const char* preName, int id, int oper, int result,
                             const char* userName) override;
    int OnCruiseOperResult(const char* cameraId, int length, int result) override;
    int OnQuerySitInfoResult(const char* cameraId, int x, int y, int zoom, int seq, int result) override;
    int OnDeviceInfoResult(DeviceInfoMsg_s* msg, int result) override;
    int OnDeviceStatusInfoResult(DeviceStatusInfoMsg_s* msg, int result) override;
    int OnStartManualRecordResult(int result) override;
    int OnStopManualRecordResult(int result) override;
    int OnDeviceRecoveryResult(int result) override;
    int OnStopRecoveryResult(int result) override;
    int OnDeviceAlarmResetResult(int result) override;
    int OnDeviceRebootResult(int result) override;
    int OnDeviceAlarmNotify(int result) override;
    int OnQueryFocusStatueResult(const char* cameraId, float zoom, float focus, int status) override;
    int OnQueryPrePointEx(IPtzComponent* ptz, const char* cameraId) override;
    int OnFishEyeSetInfoResult(bool ok, const char* text) override;
    int OnFishEyeControlResult(bool ok, const char* text) override;

signals:
    void sgnRightGrabed(QString szCameraId, QString szCameraName, QString szUserName, QString level);
    void sgnQueryPrePoint(Wyn::IPtzComponent* pIPtz);
    void sgnQueryCruise(Wyn::IPtzComponent* pIPtz);
    void sgnPtzAutoUnlock(QString szCameraId);
    void sgnPtzLockResult(int nType, QString szCameraId, QString szUserName, int nResult);
    void sgnPtzLockByUser(int nResult, QString szUserName);
    void sgnPrepointOperResult(QString szCameraId, QString szPreName, int nId, int nOper, int nResult,
                               QString szUserName);
    void sgnCruiseOperResult(QString szCameraId, int nLength, int nResult);
    void sgnQuerySitInfoResult(QString szCamerId, int nX, int nY, int nZoom, int nSeq, int nResult);
    // Copies of the component's records, which are valid during its call only.
    void sgnDeviceInfoResult(Wyn::DeviceInfoMsg_s deviceInfoMsg, int retVal);
    void sgnDeviceStatusInfoResult(Wyn::DeviceStatusInfoMsg_s deviceStatusInfoMsg, int retVal);
    void sgnDiviceOperationResult(Wyn::DeviceSignal_s style, int retVal);
    void sgnQueryFocusStatueResult(QString szCameraId, float nZoom, float nFocus, int nStatue);
    void sgnQueryPrePointEx(Wyn::IPtzComponent* pIPtz, QString szCameraId);
    void sgnOnFishEyeSetInfoResult(bool, QString);
    void sgnOnFishEyeControlResult(bool, QString);
};

} // namespace Wyn
