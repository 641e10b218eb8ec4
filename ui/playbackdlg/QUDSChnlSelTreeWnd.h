#pragma once
// The matrix channel picker: the organisation tree, filtered to departments,
// devices and channels, from which the operator picks the TV-wall (matrix)
// channel that one playback window is played to. The choice, or an empty
// identifier for a cancel, goes back to the opener, which closes the window.
#include <string>

#include "ui/common/QBmpDialog.h"
#include "ui/DeviceTree/NodeTypeMask.h"

class QLabel;
class QPushButton;

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class ITreeDataMgrComponent;
class QDeviceTreeWndOrg;

class QUDSChnlSelTreeWnd : public QBmpDialog {
    Q_OBJECT
public:
    explicit QUDSChnlSelTreeWnd(QWidget* parent = nullptr);
    ~QUDSChnlSelTreeWnd() override;

    // The node kinds the tree shows: departments (bit 0), devices (1) of every
    // device kind, channels (2), camera channels (6), matrix channels (10) and
    // the kinds of bits 22 and 48.
    static NodeTypeMask TreeNodeTypes();

    // The hub's tree data manager, from which the tree reads the organisation (before Init).
    void SetTreeDataManager(ITreeDataMgrComponent* manager);
    // Nothing when the device information or the entity is null; otherwise
    // the tree listens to the transfer and fills itself.
    void Init(IDeviceInfoComponent* deviceInfo, Pavo::IPavoEntity* entity, CTreeMsgTransfer* transfer);
    void SetWndIndex(int index) { m_nWndIndex = index; }
    int WndIndex() const { return m_nWndIndex; }
    void UnInit();
    void OnCMSDisconnect();
    void OnLoginComplete() {}

    // form
    QLabel* m_labelTitle = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnClose = nullptr;
    QDeviceTreeWndOrg* m_pTreeWnd = nullptr;

signals:
    // An empty identifier: the operator cancelled.
    void sgnOnChnlSelected(std::string strCameraId, int nWndIndex);

protected slots:
    void OnBnClickedBtnOk();
    void OnBnClickedBtnCancel();

private:
    void setupUi();
    void retranslateUi();

    int m_nWndIndex = 0;
};

} // namespace Wyn
