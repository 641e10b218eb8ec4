#pragma once
// The small floating window that the map opens for one plate channel: a
// compact plate monitor showing the channel's live car pictures.
#include <QPoint>

#include "hub/IModuleComponent.h"
#include "ui/common/QBmpDialog.h"
#include "ui/plate/IMiniPlatePopup.h"

class QPushButton;

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class CTreeMsgTransfer;
class IANPRMonitorComponent;
class IClientInitComponent;
class IDeviceInfoComponent;
class IPicAccessComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRenderComponent;
class QANPRMonitorCtrl;
class QZVLabel;

class QMiniAnprMonitorWnd : public QBmpDialog, public IModuleComponent, public IMiniPlatePopup {
    Q_OBJECT
public:
    QMiniAnprMonitorWnd(QWidget* parent, QPoint position);
    ~QMiniAnprMonitorWnd() override;

    bool CreateANPRMonitorCtrl();
    // Initialises the hosted monitor (the arguments of its Init).
    int Init(IANPRMonitorComponent* anpr, Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo,
             IPtzComponent* ptz, IRealStreamComponent* live, IRenderComponent* render, int value,
             IClientInitComponent* login, CTreeMsgTransfer* treeTransfer, IPicAccessComponent* picAccess);
    QANPRMonitorCtrl* Monitor() const { return m_monitor; }
    void SetPicDir(QString folder);
    void OpenChannel(const char* channelId);
    QString Title() const;

    // IModuleComponent: relayed to the hosted monitor.
    int UnInitModule() override;
    int OnCmsDisconnected() override;
    int OnLoginComplete() override { return 0; }
    int OnGrantChange() override;
    int OnDeviceChange(const char* devId, int changeType) override;
    int OnDevStatusChange(const char* id, int nodeType, int status) override;
    int OnGroupChange(int, QString) override { return 0; }

    // IMiniPlatePopup
    void SetCamera(QString cameraId) override { OpenChannel(cameraId.toUtf8().constData()); }
    void SetPicFolder(QString path) override { SetPicDir(path); }
    void RefreshStatus() override;
    QMetaObject::Connection ConnectWndClose(QObject* receiver, std::function<void()> slot,
                                            Qt::ConnectionType type) override;

signals:
    void sgnWndClose();
    void sgnSendANPRUserNotify(QStringList);

public slots:
    void OnBtnClose();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceMonitor();

    QZVLabel* m_title = nullptr;
    QPushButton* m_btnClose = nullptr;
    QWidget* m_placeholder = nullptr;
    QANPRMonitorCtrl* m_monitor = nullptr;
    int m_normalX, m_normalY, m_normalWidth = 0, m_normalHeight = 0;
    bool m_maximised = false;
};

} // namespace Wyn
