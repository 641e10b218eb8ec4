#include "ui/RealMonitor/QAlarmListener.h"

#include <cstring>

namespace Wyn {

namespace {
// A copy the receiver frees with delete[]; null for an empty block.
char* CopyBlock(const char* data, int length)
{
    if (!data || length <= 0)
        return nullptr;
    char* copy = new char[size_t(length)];
    std::memcpy(copy, data, size_t(length));
    return copy;
}
} // namespace

QAlarmListener::QAlarmListener(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<char*>("char*");
}

int QAlarmListener::OnAlarmIvsNotify(const char* cameraId, int alarmType, int eventType, const char* channelName,
                                     const char* deviceName, long long time, const char* message, const char* alarmData,
                                     int alarmDataLen, const char* picData, int picDataLen)
{
    char* data = CopyBlock(alarmData, alarmDataLen);
    char* pic = CopyBlock(picData, picDataLen);
    emit sgnAlarmIvsNotify(
        QString::fromUtf8(cameraId ? cameraId : ""), alarmType, eventType,
        QString::fromUtf8(channelName ? channelName : ""), QString::fromUtf8(deviceName ? deviceName : ""), time,
        QString::fromUtf8(message ? message : ""), data, data ? alarmDataLen : 0, pic, pic ? picDataLen : 0);
    return 0;
}

} // namespace Wyn
