#pragma once
// The alarm-centre module as the hub sees it: the network flag and the local
// settings it is given, and the alarm count it reports.
#include <QMetaObject>
#include <functional>

class QObject;

namespace Wyn {

class IAlarmManageCtrl {
public:
    virtual ~IAlarmManageCtrl() = default;
    virtual void SetNetFlag(int flag) = 0;
    // Local setting "ShowNum": the rows a level page of the alarm list keeps.
    virtual void SetAlarmShowNum(int count) = 0;
    // Local setting "MultiCast"; the detail dialog's result, -1 without one.
    virtual int SetMultiCast(int multicast) = 0;

    // Connects the centre's alarm count to slot, run in receiver's thread.
    virtual QMetaObject::Connection ConnectSendAlarmCount(QObject* receiver, std::function<void(int)> slot,
                                                          Qt::ConnectionType type) = 0;
};

} // namespace Wyn
