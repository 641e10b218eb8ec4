#pragma once
// The TV-wall pop-up of the live view: the platform's usable walls, the
// tasks of the chosen wall and the channels offered for binding to screens.
#include <QStringList>

#include "ui/common/QBmpDialog.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class IClientInitComponent;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRenderComponent;
class ITVMatrixTaskComponent;
class ITreeDataMgrComponent;
class QMatrixTaskListener;

class QEmapTVMatrixWnd : public QBmpDialog {
    Q_OBJECT
public:
    explicit QEmapTVMatrixWnd(QWidget* parent = nullptr);
    ~QEmapTVMatrixWnd() override;

    // Once; nothing when any of the components is missing. Asks the walls and what they run.
    void Init(ITVMatrixTaskComponent* tvWall, IClientInitComponent* login, IDeviceInfoComponent* deviceInfo,
              Pavo::IPavoEntity* entity, IRealStreamComponent* liveStream, IRenderComponent* render,
              IOprLogHandleComponent* oprLog, ITreeDataMgrComponent* transfer, IPtzComponent* ptz, int flag);
    void UnInit();
    void SetOnline(bool online);
    bool IsOnline() const { return m_bOnline; }
    // The channels offered for binding, in order.
    void SetChannel(const QStringList& channels);
    QStringList Channels() const { return m_channels; }
    // Rights changed: the walls are asked again.
    void RefreshRights();
    void OnGroupChange(int type, const QString& depCode);

    QComboBox* WallCombo() const { return m_pWalls; }
    QListWidget* TaskList() const { return m_pTasks; }
    QListWidget* ChannelList() const { return m_pChannelList; }

public slots:
    void OnTaskNotify(int cmd, int result, int sequence, int wallId);
    void OnWallChanged(int index);
    void OnBtnMaxClicked();

private:
    void FillWalls();
    void FillTasks();

    ITVMatrixTaskComponent* m_pTvWall = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QMatrixTaskListener* m_pListener = nullptr;
    bool m_bOnline = false;
    QStringList m_channels;
    QLabel* m_pTitle;
    QPushButton* m_btnMax;
    QPushButton* m_btnClose;
    QComboBox* m_pWalls;
    QListWidget* m_pTasks;
    QListWidget* m_pChannelList;
};

} // namespace Wyn
