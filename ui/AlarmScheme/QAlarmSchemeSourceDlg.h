#pragma once
// The wizard's second page: alarm types by group, the device tree filtered
// to the nodes that raise the chosen type, and the scheme's alarm sources.
#include <QModelIndex>
#include <memory>
#include <set>

#include "ui/AlarmScheme/ISchemeWizardPages.h"
#include "ui/AlarmLink/QAlarmSound.h"
#include "ui/DeviceTree/ITreeCtrlFilter.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

// Asked for by name through the meta-object.
Q_DECLARE_INTERFACE(Wyn::ITreeCtrlFilter, "ITreeCtrlFilter")

namespace Wyn {

class QCheckBoxHeader;
class QDeviceTreeWnd;
class QNotifyDlg;
class QZVComboBox;
class TreeItem;

class QAlarmSchemeSourceDlg : public ISchemeSourcePage, public ITreeCtrlFilter {
    Q_OBJECT
    Q_INTERFACES(Wyn::ITreeCtrlFilter)
public:
    enum { MAX_SOURCES = 500 };
    // speech null: the alarm sound's own back end.
    explicit QAlarmSchemeSourceDlg(QWidget* parent, std::unique_ptr<IAlarmSpeech> speech = nullptr);
    ~QAlarmSchemeSourceDlg() override;

    void SetConfigProvider(IConfigAlarmSchemeProvider* provider) override { m_pConfigProvider = provider; }
    void SetTreeDataManager(ITreeDataMgrComponent* manager) override;
    void Init(IDeviceInfoComponent* deviceInfo, IClientInitComponent* clientLogin,
              CTreeMsgTransfer* treeMsgTransfer) override;
    void UnInit() override;
    void LoadScheme(const AlarmTypeSoundMap* alarmTypes, const SourceAlarmTypeMap* sourceTypes) override;
    int CheckSources(bool finishing) override;
    void OnShowPage() override;
    bool FilterNode(const NodeTypeMask& deviceKind, const NodeTypeMask& channelKind, int deviceType, int channelType,
                    bool noChildren) override;

    // 0 added or already listed, -1 the list is full.
    int AddAlarmSource(const AlarmSchemeSource_t& source);
    int RemoveAlarmSource(const AlarmSchemeSource_t& source);
    // name null: any name; type -1: any type.
    void RefreshSourceTable(const char* name, int type);
    // The source behind a table row, or null.
    AlarmSchemeSource_t* RowSource(int row) const;
    // The node kinds the tree shows.
    static NodeTypeMask TreeKinds();

    QTreeWidget* m_treeAlarmType = nullptr;
    QDeviceTreeWnd* m_pTreeWidget = nullptr;
    QPushButton* m_btnAll = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnRemove = nullptr;
    QZVComboBox* m_cmbAlarmType = nullptr;
    QLineEdit* m_editDeviceName = nullptr;
    QPushButton* m_btnClear = nullptr;
    QPushButton* m_btnFilter = nullptr;
    QTableView* m_listCtrlSource = nullptr;
    QWidget* widgetAlarmSound = nullptr;
    QLineEdit* m_editAlarmSound = nullptr;
    QPushButton* m_btnAlarmPlay = nullptr;
    QNotifyDlg* m_pNotifyDlg = nullptr;
    QStandardItemModel* Model() const { return m_pModel; }

private slots:
    void OnBnClickedBtnAdd();
    void OnBnClickedBtnRemove();
    void OnBnClickedBtnFilter();
    void OnItemClicked(QTreeWidgetItem* treeItem, int nCloumn);
    void OnSelectAllSourceRows(int, bool bChecked);
    void tableItemChanged(QStandardItem* item);
    void OnBnClickedBtnClear();
    void OnEnChangeSearch(const QString& text);
    void OnTableViewAlarmSourceClicked(const QModelIndex& nIndex);
    void OnEditAlarmSound(const QString& text);
    void OnBnClickedPlay();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildForm();
    void BuildAlarmTypeTree();
    void FitAlarmTypeColumn();
    void FillGroups();
    int UpdateSourceName(AlarmSchemeSource_t& source);
    bool RowsOf(const NodeTypeMask& first, const NodeTypeMask& second, int type) const;
    void SetSoundText(const QString& text);

    QGroupBox* m_groupBoxLeft = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QCheckBoxHeader* m_pHeader = nullptr;
    AlarmTypeSoundMap m_mapAlarmType;
    SourceAlarmTypeMap m_mapSourceAlarmTypes;
    int m_nSourceCount = 0;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QTreeWidgetItem* m_pCurTypeItem = nullptr;
    int m_nCurAlarmType = 0;
    IConfigAlarmSchemeProvider* m_pConfigProvider = nullptr;
    std::set<int> m_setVideoTypes;
    std::set<int> m_setDeviceTypes;
    std::set<int> m_setSmartTypes;
    std::set<int> m_setAlarmInTypes;
    std::set<int> m_setDoorTypes;
    std::set<int> m_setDynamicTypes;
    std::set<int> m_setTrafficTypes;
    std::set<int> m_setOtherTypes;
    // The eight sets in the order of the group texts.
    std::set<int>* const m_setGroups[8] = {&m_setVideoTypes, &m_setDeviceTypes,  &m_setSmartTypes,   &m_setAlarmInTypes,
                                           &m_setDoorTypes,  &m_setTrafficTypes, &m_setDynamicTypes, &m_setOtherTypes};
    QAlarmSound* m_pAlarmSound = nullptr;
};

} // namespace Wyn
