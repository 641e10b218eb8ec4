#pragma once
// The TV-wall task widget: its listener bridge on the TV-wall task component
// and its task dialog, behind the module interface.
#include <cstdint>
#include <string>
#include <vector>

#include <QWidget>

#include "hub/IModuleComponent.h"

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
class QTVMatrixTaskDlg;

class QTVMatrixTaskCtrl : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    QTVMatrixTaskCtrl(QWidget* parent, int mode);
    ~QTVMatrixTaskCtrl() override;

    // Always 0. The first call creates, registers and starts the listener bridge.
    int Init(ITVMatrixTaskComponent* tvWall, IClientInitComponent* login, IDeviceInfoComponent* deviceInfo,
             Pavo::IPavoEntity* entity, IRealStreamComponent* liveStream, IRenderComponent* render,
             IOprLogHandleComponent* oprLog, ITreeDataMgrComponent* transfer, IPtzComponent* ptz, int flag);
    // The list may come back with other contents.
    void SetChannels(std::vector<std::string>& channels);
    int BoundChnlToWnd(std::string channelId);
    void SetTreeLoaded(bool loaded);
    // Closes the video of window 0 of the preview window; there is no preview window here.
    void ClosePreview();

    int Mode() const { return m_nMode; }
    QTVMatrixTaskDlg* TaskDlg() const { return m_pTaskDlg; }
    QMatrixTaskListener* Listener() const { return m_pListener; }

    int UnInitModule() override;
    int OnCmsDisconnected() override { return 0; }
    int OnLoginComplete() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnDevStatusChange(const char*, int, int) override { return 0; }
    int OnGroupChange(int type, QString depCode) override;

signals:
    void SgnTVWallNotifyMsg(int kind, uint32_t wallId);
    void sgnShowNotify(QString text);
    // The task dialog's channel panel was shown (true) or hidden (false).
    void sgnChannelPanelShow(bool shown);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_nMode;
    ITVMatrixTaskComponent* m_pTvWall = nullptr;
    QMatrixTaskListener* m_pListener = nullptr;
    QTVMatrixTaskDlg* m_pTaskDlg = nullptr;
};

} // namespace Wyn
