#pragma once
// The interface every module widget of the hub implements.
#include <QString>

namespace Wyn {

class IModuleComponent {
public:
    virtual ~IModuleComponent() = default;
    virtual int UnInitModule() = 0;
    virtual int OnCmsDisconnected() = 0;
    virtual int OnLoginComplete() = 0;
    virtual int OnGrantChange() = 0;
    virtual int OnDeviceChange(const char* devId, int changeType) = 0;
    virtual int OnDevStatusChange(const char* id, int nodeType, int status) = 0;
    virtual int OnGroupChange(int type, QString depCode) = 0;
};

} // namespace Wyn
