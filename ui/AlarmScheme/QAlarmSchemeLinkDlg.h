#pragma once
// The wizard's third page: the scheme's sources on the left, and for the
// chosen one its linked cameras or alarm outputs on the right.
#include <QModelIndex>

#include "ui/AlarmScheme/ISchemeWizardPages.h"

class QLineEdit;
class QPushButton;
class QStackedWidget;
class QStandardItemModel;
class QTableView;

namespace Wyn {

class QAlarmSchemeLinkActionDlg;
class QAlarmSchemeLinkVideoDlg;
class QZVComboBox;

class QAlarmSchemeLinkDlg : public ISchemeLinkPage {
    Q_OBJECT
public:
    explicit QAlarmSchemeLinkDlg(QWidget* parent);
    ~QAlarmSchemeLinkDlg() override;

    void SetConfigProvider(IConfigAlarmSchemeProvider* provider) override { m_pConfigProvider = provider; }
    void SetTreeDataManager(ITreeDataMgrComponent* manager) override;
    void Init(IDeviceInfoComponent* deviceInfo, IClientInitComponent* clientLogin, IPtzComponent* ptz,
              CTreeMsgTransfer* treeMsgTransfer) override;
    void UnInit() override;
    void InitLinkSources(const AlarmTypeSoundMap* alarmTypes) override;
    int CheckLinkInfo() override;
    // name null: any name; type -1: any type.
    void FillSourceTable(const char* name, int type);

    QZVComboBox* m_cmbAlarmType = nullptr;
    QLineEdit* m_editDeviceName = nullptr;
    QPushButton* m_btnClear = nullptr;
    QPushButton* m_btnFilter = nullptr;
    QTableView* m_listCtrlSource = nullptr;
    QPushButton* m_btnLinkVideo = nullptr;
    QPushButton* m_btnAlarmOutput = nullptr;
    QStackedWidget* stkSchemLinks = nullptr;
    QAlarmSchemeLinkVideoDlg* m_dlgLinkVideo = nullptr;
    QAlarmSchemeLinkActionDlg* m_dlgLinkAction = nullptr;
    QStandardItemModel* Model() const { return m_pModel; }

signals:
    void sgnNoticeChosenAlarmSource();
    void sgnShowAlarmLinkVideo();
    void sgnShowAlarmLinkAction();

public slots:
    void OnBnClickedBtnFilter();
    void OnBtnLinkVideo();
    void OnBtnAlarmOutput();
    void OnTableViewAlarmSourceClicked(const QModelIndex& index);
    void OnCheckChosenAlarmSource();
    void OnSaveLinkVideo(VideoLinkList& listLink);
    void OnSaveLinkAction(ActionLinkList& listLink);
    void OnGetLinkChl();
    void OnBnClickedBtnClear();
    void OnEnChangeSearch(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildForm();
    // The source of the current row, or null.
    AlarmSchemeSource_t* CurrentSource() const;

    QStandardItemModel* m_pModel = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    AlarmTypeSoundMap m_mapAlarmType;
    IConfigAlarmSchemeProvider* m_pConfigProvider = nullptr;
};

} // namespace Wyn
