#pragma once
// The alarm-scheme module: the scheme list and the configuration wizard
// over the same area, one of them shown at a time.
#include <QWidget>

#include "hub/IModuleComponent.h"
#include "ui/AlarmScheme/AlarmScheme_t.h"
#include "ui/AlarmScheme/IAlarmSchemeCtrl.h"
#include "ui/AlarmScheme/ISchemeWizardPages.h"

namespace Wyn {

class ITreeDataMgrComponent;
class QAlarmSchemeListDlg;
class QAlarmSchemeConfigDlg;

class QAlarmSchemeMainDlg : public QWidget, public IModuleComponent, public IAlarmSchemeCtrl {
    Q_OBJECT
public:
    QAlarmSchemeMainDlg(QWidget* parent, const SchemeWizardPages& pages);
    ~QAlarmSchemeMainDlg() override;

    // Before Init: the organisation the wizard's trees read.
    void SetTreeDataManager(ITreeDataMgrComponent* manager);
    void Init(IDeviceInfoComponent* deviceInfo, IAlarmAnalyseComponent* alarmAnalyse, IClientInitComponent* clientLogin,
              IPtzComponent* ptz, CTreeMsgTransfer* treeMsgTransfer) override;

    int UnInitModule() override;
    int OnCmsDisconnected() override;
    int OnLoginComplete() override;
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnDevStatusChange(const char*, int, int) override { return 0; }
    int OnGroupChange(int, QString) override { return 0; }

    QAlarmSchemeListDlg* List() const { return m_pList; }
    QAlarmSchemeConfigDlg* Wizard() const { return m_pWizard; }

private slots:
    void OnSaveDone();
    void OnCancelDone();
    void OnInitAlarmScheme(Wyn::AlarmScheme_t* pAlarmScheme, Wyn::Operator_Scheme_e nOperator, bool bShow);
    void OnSetConfigDlgVisible(bool bShow);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QAlarmSchemeListDlg* m_pList = nullptr;
    QAlarmSchemeConfigDlg* m_pWizard = nullptr;
    bool m_bCmsOffline = false;
};

} // namespace Wyn
