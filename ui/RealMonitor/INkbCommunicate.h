#pragma once
// The serial control keyboard as the hub sees it.
#include <QMetaObject>
#include <functional>

class QObject;

namespace Wyn {

class INkbCommunicate {
public:
    virtual ~INkbCommunicate() = default;
    virtual void SetEnable(bool on) = 0;
    virtual void SetComPort(int port) = 0;

    virtual QMetaObject::Connection ConnectMsgSplitOrSelWnd(QObject* receiver, std::function<void(int, bool)> slot,
                                                            Qt::ConnectionType type) = 0;
    virtual QMetaObject::Connection ConnectMsgPtzOpr(QObject* receiver, std::function<void(int, int, int)> slot,
                                                     Qt::ConnectionType type) = 0;
};

} // namespace Wyn
