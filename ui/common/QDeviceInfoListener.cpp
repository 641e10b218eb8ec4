#include "ui/common/QDeviceInfoListener.h"

namespace Wyn {

namespace {
QString utf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}
} // namespace

int QDeviceInfoListener::OnStatusChange(const char* id, int nodeType, int status)
{
    emit SgnDevStatusChange(utf8(id), nodeType, status);
    return 0;
}

int QDeviceInfoListener::OnStatusChangeFromPcs(const char* id, int nodeType, int status)
{
    // Through the codec for C strings, which the control sets to UTF-8.
    emit sgnStatusChangeFromPCS(QString::fromLocal8Bit(id ? id : ""), nodeType, status);
    return 0;
}

int QDeviceInfoListener::OnGroupChange(int type, const char* depCode)
{
    emit SgnGroupChange(type, utf8(depCode));
    return 0;
}

int QDeviceInfoListener::OnDeviceChange(int type, const char* depCode, const char* devId, const char* devName,
                                        const char* channels)
{
    emit SgnDeviceChange(type, utf8(depCode), utf8(devId), utf8(devName), utf8(channels));
    return 0;
}

int QDeviceInfoListener::OnDeviceDeleteBatch(const char* names)
{
    emit SgnDeviceDeleteBatch(utf8(names));
    return 0;
}

int QDeviceInfoListener::OnGrantChange()
{
    emit SgnGrantChange();
    return 0;
}

int QDeviceInfoListener::OnUserDelete(int type)
{
    emit sgnUserDelete(type);
    return 0;
}

int QDeviceInfoListener::OnBayBatDevStatus()
{
    emit sgnBayBatDevStatusNotify();
    return 0;
}

} // namespace Wyn
