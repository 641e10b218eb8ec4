#pragma once
// The state page: device and channel offline events, newest first, with an
// optional sound per row. Offline reports of devices of type 301 are kept
// once until the device is back online.
#include <QSet>
#include <QString>
#include <QWidget>

class QSound;
class QStandardItemModel;
class QTableView;

namespace Wyn {

class IDeviceInfoComponent;

class QAlarmManageStateDlg : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmManageStateDlg(QWidget* parent);
    ~QAlarmManageStateDlg() override;

    // Null leaves the stored component.
    void SetDeviceInfoComponent(IDeviceInfoComponent* deviceInfo);
    void SetSoundParam(bool on, int loops);
    // type 1 device, 2 channel.
    void SendStatusChangeMsg(const char* id, int type, int status);
    void AddStateRow(const QString& deviceName, const QString& channelName, const QString& time,
                     const QString& soundPath, const QString& deviceIp);
    void PlayStateSound(const QString& path);
    void StopSound();
    void ClearOfflineDevices() { m_offline.clear(); }

    QStandardItemModel* Model() const { return m_pModel; }
    QString SoundFile() const;
    QString DeviceOfflineSound() const { return m_strDeviceSound; }
    QString ChannelOfflineSound() const { return m_strChannelSound; }
    int MaxRows() const { return m_nMaxRows; }

signals:
    void sgnSendStateAlarmCount(int count);
    void sgnStateSoundOpen();

private:
    QStandardItemModel* m_pModel;
    QTableView* m_pTableView;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QString m_strDeviceSound;
    QString m_strChannelSound;
    bool m_bSound = false;
    int m_nLoops = 1;
    QSound* m_pSound = nullptr;
    int m_nMaxRows = 1000;
    QSet<QByteArray> m_offline;
};

} // namespace Wyn
