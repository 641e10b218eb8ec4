#pragma once
// Non-modal pop-up hosting the TV-wall task widget under a title row with a
// maximise/restore button and a close button.
#include <string>
#include <vector>

#include <QString>

#include "ui/common/QBmpDialog.h"
#include "ui/tvwall/ITvMatrixWindow.h"

class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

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
class QTVMatrixTaskCtrl;

class QEmapTVMatrixWnd : public QBmpDialog, public ITvMatrixWindow {
    Q_OBJECT
public:
    explicit QEmapTVMatrixWnd(QWidget* parent = nullptr);

    // ITvMatrixWindow.
    void SetTreeMsgTransfer(CTreeMsgTransfer* worker) override { m_pTreeWorker = worker; }
    void Init(ITVMatrixTaskComponent* tvWall, IClientInitComponent* login, IDeviceInfoComponent* deviceInfo,
              Pavo::IPavoEntity* entity, IRealStreamComponent* liveStream, IRenderComponent* render,
              IOprLogHandleComponent* oprLog, ITreeDataMgrComponent* transfer, IPtzComponent* ptz, int flag) override;
    void UnInit() override;
    void SetChannels(std::vector<std::string>& channels) override;
    void SetTreeLoaded(bool loaded) override;
    int NotifyGroupChange(int type, QString depCode) override;
    void OnGrantChange() override;
    int ChangeConfigInfo(bool multicast) override;
    void ShowOnTop() override;
    void Hide() override;
    bool IsShown() const override { return isVisible(); }

    void BoundChnlToWnd(std::string channelId);
    // Closes the hosted widget's preview video, then the dialog.
    void Close();

    QTVMatrixTaskCtrl* Hosted() const { return m_pTaskCtrl; }
    bool IsMaxed() const { return m_bMax; }
    QRect PlaceholderGeometry() const;
    QPushButton* MaxButton() const { return m_btnMax; }
    QPushButton* CloseButton() const { return m_btnClose; }
    // Maximise/restore geometry against an available area.
    void ToggleMax(const QRect& available);

public slots:
    void OnTreeShow(bool bShow);
    void OnBtnMax();
    void OnBtnClose();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QVBoxLayout* m_pLayout;
    QSpacerItem* m_pPlaceholder;
    QLabel* m_pLabelTitle;
    QPushButton* m_btnMax;
    QPushButton* m_btnClose;
    QTVMatrixTaskCtrl* m_pTaskCtrl = nullptr;
    CTreeMsgTransfer* m_pTreeWorker = nullptr;
    bool m_bMax = false;
};

} // namespace Wyn
