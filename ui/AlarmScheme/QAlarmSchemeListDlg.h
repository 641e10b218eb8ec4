#pragma once
// The scheme list: every alarm scheme the alarm-analysis component knows,
// with adding, modifying, deleting, opening and closing, time templates
// (one by one or all at once), export and import.
#include <QModelIndex>
#include <QWidget>
#include <map>
#include <string>

#include "components/AlarmAnalyse/IAlarmListener.h"
#include "components/Common/Subscription.h"
#include "ui/AlarmScheme/AlarmScheme_t.h"
#include "ui/AlarmScheme/IAlarmSchemeListProvider.h"
#include "ui/AlarmScheme/QAlarmMultiSetAlarmTemDlg.h"

class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTimer;
class AlarmSchemeData;

namespace Wyn {

class IDeviceInfoComponent;
class IAlarmAnalyseComponent;
class QCheckBoxHeader;
class QAlarmSchemeListDelegate;
class QAlarmMultiSetSattusDlg;

class QAlarmSchemeListDlg : public QWidget, public IAlarmListener, public IAlarmSchemeListProvider {
    Q_OBJECT
public:
    explicit QAlarmSchemeListDlg(QWidget* parent);
    ~QAlarmSchemeListDlg() override;

    void Init(IDeviceInfoComponent* deviceInfo, IAlarmAnalyseComponent* alarmAnalyse);
    void UnInit();
    void SetOnline(bool online);
    void ReloadSchemeList();
    void SetCurrentScheme(const AlarmScheme_t& scheme);
    // 0 sent; 1 no component or (status change) the name is no longer
    // listed; 2 adding a listed name; 5 the configuration did not print;
    // 6 the component refused.
    int SubmitAlarmScheme(bool bNoRefresh);
    void UpdateSchemeMapByName(std::string name);
    void ShowScheme();
    void LoadSchemeList();
    void LoadTimeTemplates();
    bool DeleteSchemeAtRow(int row);
    // Batch checks: 0 a row is pending (handed out), 1 go, 2 a row without
    // record, 3 (status only) a closed row without template.
    int JudgeCanMultiSetStatus(SchemeListInfo_t*& pending);
    int JudgeCanMultiSetAlarmTimeTemp(SchemeListInfo_t*& pending);
    // Every row in turn; a stop before the last row leaves batches busy.
    void SetMultiStatus(int status);
    void SetMultiAlarmTimeTemp(int templateId);

    void GetAlarmSchemeList(SchemeListMap& list) override;

    // Listener operations, called on the component's thread.
    int OnAlarmNotify(AlarmLinkInfo* info) override;
    int OnSaveAlarmScheme(int result, long long schemeId, const char* schemeName) override;
    int OnDelAlarmScheme(int result, long long schemeId, const char* schemeName) override;
    int OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e kind, int templateId, const char* name) override;
    int OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e kind, long long schemeId, const char* schemeName,
                            const char* message) override;
    int OnQueryIvsbPicData(Pavo::QueryIvsbAlarmPicMsg* msg) override;

    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnImport = nullptr;
    QPushButton* m_btnExport = nullptr;
    QTableView* m_listAlarmScheme = nullptr;
    QPushButton* m_btnModify = nullptr;
    QPushButton* m_btnDel = nullptr;

signals:
    void sgnInitAlarmScheme(Wyn::AlarmScheme_t* pAlarmScheme, Wyn::Operator_Scheme_e nOperator, bool bShow);
    void sgnSetConfigDlgVisible(bool bShow);
    void sgnSaveAlarmSchemeNotify(long wParam, char* lParam);
    void sgnDelAlarmSchemeNotify(long wParam, char* lParam);
    void sgnUpdateTimeTemplateNotify(long wParam, long lParam);
    void sgnUpdateAlarmSchemeNotify(long long wParam, char* pParam);

public slots:
    void OnBnClickedBtnAdd();
    void OnBnClickedBtnDel();
    void OnBnClickedBtnRevise();
    void OnBnClickedBtnAlarmSchemeStatus();
    void OnBnClickedBtnImport();
    void OnBnClickedBtnExport();
    void OnTableViewAlarmSchemeClicked(const QModelIndex& index);
    void OnDoubleClickedAlarmScheme(const QModelIndex& index);
    void OnCurrentIndexChangedTableView(const QString& text);
    void OnSaveAlarmSchemeNotify(long result, char* name);
    void OnDelAlarmSchemeNotify(long result, char* name);
    void OnUpdateTimeTemplateNotify(long, long);
    void OnUpdateAlarmSchemeNotify(long long schemeId, char* address);
    void OnTimer();
    void OnSelectAllSchemeRows(int logindex, bool bChecked);
    void tableItemChanged(QStandardItem* item);
    void OnMultiSetStatusFinished();
    void OnMultiSetAlarmTempFinished();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildForm();
    void EditAlarmScheme();
    SchemeListInfo_t* RowRecord(int row) const;
    bool IsPending(const std::string& name) const;
    void ShowUploading(const std::string& name);
    void ShowMessage(const QString& text);
    void ClearSchemeMaps();
    void DiscardEdited();
    void RemoveCellWidget();
    bool RowChecked(int row) const;
    void MoveMultiSetDlg(int column);
    // The full record of a listed name, loaded when missing; null when it cannot be.
    AlarmScheme_t* LoadedScheme(const std::string& name);
    int SubmitFailed(int result, bool storedEdited);
    // 1 counted, 0 skipped, -1 the maximum count was reached.
    int ImportScheme(const std::string& text, int index, quint32 startTime);

    QStandardItemModel* m_pModel = nullptr;
    QCheckBoxHeader* m_pCheckBoxHeader = nullptr;
    QTimer* m_pTimer = nullptr;
    IAlarmAnalyseComponent* m_pAlarmAnalyse = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    std::map<std::string, AlarmScheme_t*> m_mapAlarmScheme;
    AlarmScheme_t* m_pCurAlarmScheme = nullptr;
    std::map<std::string, SchemeListInfo_t*> m_mapSchemeList;
    std::map<int32_t, Pavo::TimeTemplateInfo*> m_mapTimeTemplate;
    int m_nOperator = OPERATOR_SCHEME_NONE;
    int m_nCurRow = -1;
    int m_nCurColumn = -1;
    std::map<std::string, int> m_mapSchemeState;
    QAlarmSchemeListDelegate* m_pDelegate = nullptr;
    QAlarmMultiSetSattusDlg* m_pMultiSetStatusDlg = nullptr;
    QAlarmMultiSetAlarmTemDlg* m_pMultiSetAlarmTemDlg = nullptr;
    bool m_bMultiSetIdle = true;
    int m_nMaxSchemeNum = 80;
    Subscription m_alarmListening; // this list's, with m_pAlarmAnalyse
};

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::AlarmScheme_t*)
Q_DECLARE_METATYPE(Wyn::Operator_Scheme_e)
