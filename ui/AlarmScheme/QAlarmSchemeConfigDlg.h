#pragma once
// The scheme configuration wizard: three pages over one working copy of the
// scheme, moved through with step buttons and Previous / Next, checked
// before the operator moves on, ended by OK (save) or Cancel.
#include <QWidget>

#include "qbx/DMutex.h"
#include "ui/AlarmScheme/IAlarmSchemeListProvider.h"
#include "ui/AlarmScheme/IConfigAlarmSchemeProvider.h"
#include "ui/AlarmScheme/ISchemeWizardPages.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace Wyn {

class QAlarmSchemeConfigDlg : public QWidget, public IAlarmSchemeListProvider, public IConfigAlarmSchemeProvider {
    Q_OBJECT
public:
    QAlarmSchemeConfigDlg(QWidget* parent, const SchemeWizardPages& pages);
    ~QAlarmSchemeConfigDlg() override;

    void SetListProvider(IAlarmSchemeListProvider* provider) { m_pListProvider = provider; }
    void Init(IDeviceInfoComponent* deviceInfo, IClientInitComponent* clientLogin, IPtzComponent* ptz,
              CTreeMsgTransfer* treeMsgTransfer);
    void UnInit();
    void SetTreeDataManager(ITreeDataMgrComponent* manager);
    void SetEnabled(bool enabled);
    int Step() const { return m_nStep; }
    void SetStep(int step) { m_nStep = step; }

    void GetAlarmSchemeList(SchemeListMap& list) override;
    void LockConfigAlarmScheme() override;
    AlarmScheme_t* GetConfigAlarmScheme() override { return &m_scheme; }
    void UnLockConfigAlarmScheme() override;

    const AlarmTypeSoundMap& AlarmTypes() const { return m_mapAlarmType; }
    const SourceAlarmTypeMap& SourceAlarmTypes() const { return m_mapSourceAlarmTypes; }

    QRadioButton* m_btnGlobal = nullptr;
    QRadioButton* m_btnAlarmSource = nullptr;
    QRadioButton* m_btnLinkVideo = nullptr;
    QWidget* widget = nullptr;
    QPushButton* m_btnPre = nullptr;
    QPushButton* m_btnNext = nullptr;
    QPushButton* m_btnFinsh = nullptr;
    QPushButton* m_btnCancel = nullptr;

signals:
    void sgnSaveDone();
    void sgnCancelDone();

public slots:
    int InitAlarmScheme(Wyn::AlarmScheme_t* pAlarmScheme, Wyn::Operator_Scheme_e nOperator);

private slots:
    void OnBnClickedBtnCancel();
    void OnBnClickedBtnPre();
    void OnBnClickedBtnNext();
    void OnBnClickedBtnFinish();
    void OnBtnState();
    void setUseDefineSound(bool flag);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildForm();
    void UpdateButtons();
    void ShowStep();
    // The alarm types of the console's language and the types each source kind offers.
    void BuildAlarmTypeTables();
    int CheckGeneral();
    int CheckSources(bool finishing);
    void PlacePages();

    ISchemeGeneralPage* m_pGeneral = nullptr;
    ISchemeSourcePage* m_pSource = nullptr;
    ISchemeLinkPage* m_pLink = nullptr;
    AlarmTypeSoundMap m_mapAlarmType;
    SourceAlarmTypeMap m_mapSourceAlarmTypes;
    qbx::DMutex m_mutex;
    AlarmScheme_t m_scheme;
    int m_nStep = 0;
    IAlarmSchemeListProvider* m_pListProvider = nullptr;
    QButtonGroup* m_pStepGroup = nullptr;
};

} // namespace Wyn
