#pragma once
// The alarm outputs an alarm source drives, each with auto start and a stay time.
#include "ui/AlarmScheme/QAlarmSchemeLinkTableDlg.h"

namespace Wyn {

class IClientInitComponent;

class QAlarmSchemeLinkActionDlg : public QAlarmSchemeLinkTableDlg {
    Q_OBJECT
public:
    enum { MAX_LINKS = 50 };
    explicit QAlarmSchemeLinkActionDlg(QWidget* parent);

    void Init(IDeviceInfoComponent* deviceInfo, IClientInitComponent* clientLogin, CTreeMsgTransfer* transfer);
    void UnInit();
    void ResetLinkAction();
    void SetLinkActionList(const ActionLinkList& list);
    // 0 appended or already listed, -1 the list is full.
    int AddLinkAction(const AlarmLinkChannel_t& entry);
    int RemoveLinkAction(const std::string& channelId);
    bool FilterNode(const NodeTypeMask& deviceKind, const NodeTypeMask& channelKind, int deviceType, int channelType,
                    bool noChildren) override;
    static NodeTypeMask TreeKinds();

    QCheckBox* m_checkBoxAutoStart = nullptr;

signals:
    void sgnSaveLinkAction(ActionLinkList& listLink);

public slots:
    void OnBnClickedBtnAdd();
    void OnBnClickedBtnRemove();
    void OnSelectAllLinkActionRows(int, bool bChecked) { CheckAllRows(bChecked); }
    void OnTableViewLinkVideoClicked(const QModelIndex& index);
    void OnEditingFinishedTableView();
    void OnCurrentIndexChangedTableView(const QString& text);
    void ShowAlarmLinkAction();
    void OnAlarmSchemeCmsDisConnect();
    void OnAlarmSchemeCmsReconnect() {}

private:
    int m_nAutoStart = 0;
};

} // namespace Wyn
