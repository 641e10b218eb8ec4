#pragma once
// Device-information listener of the map: re-emits status, device and rights
// changes as signals for queued delivery to the user-interface thread.
#include <QObject>
#include <QString>

#include "components/DeviceInfo/IDeviceInfoComponent.h"

namespace Wyn {

class EmapDeviceListener : public QObject, public IDeviceInfoListener {
    Q_OBJECT
public:
    explicit EmapDeviceListener(QObject* parent = nullptr) : QObject(parent) {}

    int OnStatusChange(const char* id, int nodeType, int status) override
    {
        emit SgnDevStatusChange(QString::fromUtf8(id ? id : ""), nodeType, status);
        return 0;
    }
    int OnDeviceChange(int type, const char* depCode, const char* devId, const char* devName,
                       const char* channels) override
    {
        emit SgnDeviceChange(type, Text(depCode), Text(devId), Text(devName), Text(channels));
        return 0;
    }
    int OnGrantChange() override
    {
        emit SgnGrantChange();
        return 0;
    }

signals:
    void SgnDevStatusChange(QString id, int nodeType, int status);
    void SgnDeviceChange(int type, QString depCode, QString devId, QString devName, QString channels);
    void SgnGrantChange();

private:
    static QString Text(const char* s) { return QString::fromUtf8(s ? s : ""); }
};

} // namespace Wyn
