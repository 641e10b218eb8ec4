#pragma once
// The TV-wall module: the task editor that fills it, its notices, the
// listener bridge on the TV-wall task component, the sends to the wall whose
// results it follows, and the hub's broadcasts. In the pop-up (mode 1) the
// editor shows the pop-up's channels in its temporary tree.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <QWidget>

#include "components/Common/Subscription.h"
#include "hub/IModuleComponent.h"
#include "ui/tvwall/ITvWallCtrl.h"

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class CTreeMsgTransfer;
class IClientInitComponent;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRenderComponent;
class ITVMatrixTaskComponent;
class ITreeDataMgrComponent;
class QMatrixTaskListener;
class QNotifyDlg;
class ITVWallTaskEditor;
class QSetMatrixTaskDlg;

class QTVMatrixTaskCtrl : public QWidget, public IModuleComponent, public ITvWallCtrl {
    Q_OBJECT
public:
    QTVMatrixTaskCtrl(QWidget* parent, int mode);
    ~QTVMatrixTaskCtrl() override;

    // The tree worker the editor's tree reads through (before Init).
    void SetTreeMsgTransfer(CTreeMsgTransfer* worker) { m_pTreeWorker = worker; }
    // Always 0. The first call creates, registers and starts the listener bridge.
    int Init(ITVMatrixTaskComponent* tvWall, IClientInitComponent* login, IDeviceInfoComponent* deviceInfo,
             Pavo::IPavoEntity* entity, IRealStreamComponent* liveStream, IRenderComponent* render,
             IOprLogHandleComponent* oprLog, ITreeDataMgrComponent* transfer, IPtzComponent* ptz, int flag);
    // The pop-up's channels for the temporary tree; the list may come back with other contents.
    void SetChannels(std::vector<std::string>& channels);
    int BoundChnlToWnd(std::string channelId);
    int BoundChnlToWnd(const char* channelId) { return BoundChnlToWnd(std::string(channelId ? channelId : "")); }
    // Whether the editor checks channels against the organisation.
    void SetOnline(bool checkDevice);
    // Closes the video of window 0 of the preview window.
    void ClosePreview();

    int Mode() const { return m_nMode; }
    QSetMatrixTaskDlg* Editor() const { return m_pTaskDlg; }
    QMatrixTaskListener* Listener() const { return m_pListener; }
    QNotifyDlg* NotifyDlg() const { return m_pNotifyDlg; }
    std::vector<int> PendingSequences();

    int UnInitModule() override;
    int OnCmsDisconnected() override;
    int OnLoginComplete() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* id, int op) override;
    int OnDevStatusChange(const char*, int, int) override { return 0; }
    int OnGroupChange(int type, QString depCode) override;

    int BoundChnlToWnd(QString channelId) override;
    int ChangeConfigInfo(bool instantPlayback) override;

signals:
    void SgnTVWallNotifyMsg(int kind, uint32_t wallId);
    void sgnShowNotify(QString text);
    // The editor's tree panel was shown (true) or hidden (false).
    void sgnTreeShowNotify(bool bShow);

public slots:
    void OnTaskNotify(int nOperator, int nResult, int nSequence, int nCurTVWallId);
    void OnNotifyTVWallInfo(int kind, uint32_t wallId);
    void ShowNotifyDlg(QString text);
    void OnOperSequence(int sequence);
    void OnTaskNotifyUpdate(int kind, int wallId, int taskId);
    void OnUpdateTVWallInfo(int wallId);
    void OnUpdateTVTaskInfo(int nTVWallId, int nTVTaskId);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool EditorReady() const;

    int m_nMode;
    ITVMatrixTaskComponent* m_pTvWall = nullptr;
    QMatrixTaskListener* m_pListener = nullptr;
    Subscription m_listening; // m_pListener's, with m_pTvWall
    CTreeMsgTransfer* m_pTreeWorker = nullptr;
    QSetMatrixTaskDlg* m_pTaskDlg = nullptr;
    ITVWallTaskEditor* m_pEditorLink = nullptr; // the editor's tree, device checks, busy indicator, wall
    QNotifyDlg* m_pNotifyDlg = nullptr;
    std::mutex m_mutexSeq;
    std::vector<int> m_vecOperSeq;
    // Lists answered while the editor had no window yet, loaded when it shows.
    bool m_bWallListWaiting = false;
    bool m_bTaskListWaiting = false;
};

} // namespace Wyn
