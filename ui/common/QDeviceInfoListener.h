#pragma once
// Device-information bridge: each listener call becomes a signal with owned copies.
#include <QObject>
#include <QString>

#include "components/DeviceInfo/IDeviceInfoComponent.h"

namespace Wyn {

class QDeviceInfoListener : public QObject, public IDeviceInfoListener {
    Q_OBJECT
public:
    explicit QDeviceInfoListener(QObject* parent = nullptr) : QObject(parent) {}

    int OnStatusChange(const char* id, int nodeType, int status) override;
    int OnStatusChangeFromPcs(const char* id, int nodeType, int status) override;
    int OnGroupChange(int type, const char* depCode) override;
    int OnDeviceChange(int type, const char* depCode, const char* devId, const char* devName,
                       const char* channels) override;
    int OnDeviceDeleteBatch(const char* names) override;
    int OnGrantChange() override;
    int OnUserDelete(int type) override;
    int OnBayBatDevStatus() override;

signals:
    void SgnDevStatusChange(QString szId, int nodeType, int iStatus);
    void sgnStatusChangeFromPCS(QString szId, int nodeType, int iStatus);
    void SgnGroupChange(int iType, QString szDepCode);
    void SgnDeviceChange(int iType, QString szDepCode, QString szDevId, QString szDevName, QString szChannels);
    void SgnDeviceDeleteBatch(QString szDevNames);
    void SgnGrantChange();
    void sgnUserDelete(int iType);
    void sgnBayBatDevStatusNotify();
};

} // namespace Wyn
