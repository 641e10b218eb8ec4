#include "ui/Ptz/QPtzListener.h"

namespace Wyn {

namespace {
QString utf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}
} // namespace

QPtzListener::QPtzListener(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<Wyn::IPtzComponent*>("Wyn::IPtzComponent*");
    qRegisterMetaType<Wyn::DeviceInfoMsg_s*>("Wyn::DeviceInfoMsg_s*");
    qRegisterMetaType<Wyn::DeviceStatusInfoMsg_s*>("Wyn::DeviceStatusInfoMsg_s*");
    qRegisterMetaType<Wyn::DeviceInfoMsg_s>("Wyn::DeviceInfoMsg_s");
    qRegisterMetaType<Wyn::DeviceStatusInfoMsg_s>("Wyn::DeviceStatusInfoMsg_s");
    qRegisterMetaType<Wyn::DeviceSignal_s>("Wyn::DeviceSignal_s");
}

int QPtzListener::OnRightGrabed(const char* cameraId, const char* cameraName, const char* userName, const char* level)
{
    emit sgnRightGrabed(utf8(cameraId), utf8(cameraName), utf8(userName), utf8(level));
    return 0;
}

int QPtzListener::OnQueryPrePoint(IPtzComponent* ptz)
{
    emit sgnQueryPrePoint(ptz);
    return 0;
}
int QPtzListener::OnQueryCruise(IPtzComponent* ptz)
{
    emit sgnQueryCruise(ptz);
    return 0;
}
int QPtzListener::OnPtzAutoUnlock(const char* cameraId)
{
    emit sgnPtzAutoUnlock(utf8(cameraId));
    return 0;
}

int QPtzListener::OnPtzLockResult(int type, const char* cameraId, const char* userName, int result)
{
    emit sgnPtzLockResult(type, utf8(cameraId), utf8(userName), result);
    return 0;
}

int QPtzListener::OnPtzLockByUser(int result, const char* userName)
{
    emit sgnPtzLockByUser(result, utf8(userName));
    return 0;
}

int QPtzListener::OnPrepointOperResult(const char* cameraId, const char* preName, int id, int oper, int result,
                                       const char* userName)
{
    emit sgnPrepointOperResult(utf8(cameraId), utf8(preName), id, oper, result, utf8(userName));
    return 0;
}

int QPtzListener::OnCruiseOperResult(const char* cameraId, int length, int result)
{
    emit sgnCruiseOperResult(utf8(cameraId), length, result);
    return 0;
}

int QPtzListener::OnQuerySitInfoResult(const char* cameraId, int x, int y, int zoom, int seq, int result)
{
    emit sgnQuerySitInfoResult(utf8(cameraId), x, y, zoom, seq, result);
    return 0;
}

int QPtzListener::OnDeviceInfoResult(DeviceInfoMsg_s* msg, int result)
{
    emit sgnDeviceInfoResult(msg ? *msg : DeviceInfoMsg_s(), msg ? result : -1);
    return 0;
}

int QPtzListener::OnDeviceStatusInfoResult(DeviceStatusInfoMsg_s* msg, int result)
{
    emit sgnDeviceStatusInfoResult(msg ? *msg : DeviceStatusInfoMsg_s(), msg ? result : -1);
    return 0;
}

int QPtzListener::OnStartManualRecordResult(int r)
{
    emit sgnDiviceOperationResult(DEVICE_SIGNAL_1, r);
    return 0;
}
int QPtzListener::OnStopManualRecordResult(int r)
{
    emit sgnDiviceOperationResult(DEVICE_SIGNAL_2, r);
    return 0;
}
int QPtzListener::OnDeviceRecoveryResult(int r)
{
    emit sgnDiviceOperationResult(DEVICE_SIGNAL_3, r);
    return 0;
}
int QPtzListener::OnStopRecoveryResult(int r)
{
    emit sgnDiviceOperationResult(DEVICE_SIGNAL_4, r);
    return 0;
}
int QPtzListener::OnDeviceAlarmResetResult(int r)
{
    emit sgnDiviceOperationResult(DEVICE_SIGNAL_5, r);
    return 0;
}
int QPtzListener::OnDeviceRebootResult(int r)
{
    emit sgnDiviceOperationResult(DEVICE_SIGNAL_6, r);
    return 0;
}
int QPtzListener::OnDeviceAlarmNotify(int r)
{
    emit sgnDiviceOperationResult(DEVICE_SIGNAL_7, r);
    return 0;
}

int QPtzListener::OnQueryFocusStatueResult(const char* cameraId, float zoom, float focus, int status)
{
    emit sgnQueryFocusStatueResult(utf8(cameraId), zoom, focus, status);
    return 0;
}

int QPtzListener::OnQueryPrePointEx(IPtzComponent* ptz, const char* cameraId)
{
    emit sgnQueryPrePointEx(ptz, utf8(cameraId));
    return 0;
}

int QPtzListener::OnFishEyeSetInfoResult(bool ok, const char* text)
{
    emit sgnOnFishEyeSetInfoResult(ok, utf8(text));
    return 0;
}
int QPtzListener::OnFishEyeControlResult(bool ok, const char* text)
{
    emit sgnOnFishEyeControlResult(ok, utf8(text));
    return 0;
}

} // namespace Wyn
