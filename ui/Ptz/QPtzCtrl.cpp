#include "ui/Ptz/QPtzCtrl.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>

#include "components/OprLog/IOprLogHandleComponent.h"
#include "hub/ComponentResult.h"
#include "ui/Ptz/QAssistantCmdDlg.h"
#include "ui/Ptz/QCruiseSetDlg.h"
#include "ui/Ptz/QCruiseTabwndDlg.h"
#include "ui/Ptz/QLineScanTrackDlg.h"
#include "ui/Ptz/QPreSetPosDlg.h"
#include "ui/Ptz/QPresetposTabwndDlg.h"
#include "ui/Ptz/QPtzAssisFuncDlg.h"
#include "ui/Ptz/QPtzListener.h"
#include "ui/Ptz/QPtzMenuDlg.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/QSkinCombox.h"

namespace Wyn {

namespace {
// Option combo items: source text and page index.
struct OptionItem {
    const char* text;
    int page;
};
const OptionItem kOptions[] = {
    {QT_TRANSLATE_NOOP("QObject", "prepoint"), 0},  {QT_TRANSLATE_NOOP("QObject", "cruise"), 1},
    {QT_TRANSLATE_NOOP("QObject", "ptzMenu"), 4},   {QT_TRANSLATE_NOOP("QObject", "light"), 2},
    {QT_TRANSLATE_NOOP("QObject", "rainBrush"), 3}, {QT_TRANSLATE_NOOP("QObject", "AutoRotate"), 5},
    {QT_TRANSLATE_NOOP("QObject", "AssistOne"), 6}, {QT_TRANSLATE_NOOP("QObject", "Infrared"), 8},
    {QT_TRANSLATE_NOOP("QObject", "line scan"), 9}, {QT_TRANSLATE_NOOP("QObject", "cruise trace"), 10},
};
} // namespace

QPtzCtrl::QPtzCtrl(QWidget* parent) : QWidget(parent)
{
    m_pUi = new Ui_QPtzCtrl;
    m_pUi->setupUi(this);
    m_pPtzListener = new QPtzListener(this);
    m_pUi->m_btnCenter->setChecked(m_b3DOn);
    m_pUi->m_btnMouse->setChecked(m_bMouseSimulate);

    m_pPrepointTabwndDlg = m_pUi->m_pPrepointTabwndDlg;
    m_pCruiseTabwndDlg = m_pUi->m_pCruiseTabwndDlg;
    m_pPrepointTabwndDlg->SetPtzCtrl(this);
    m_pCruiseTabwndDlg->SetPtzCtrl(this);
    m_pAssisFuncDlg = new QPtzAssisFuncDlg(this);
    m_pUi->m_btnPTZSlider->setRange(1, 8);
    m_pUi->m_btnPTZSlider->setValue(kDefaultStep);
    m_pUi->m_btnPTZSlider->setPageStep(1);
    m_pUi->m_btnPTZSlider->installEventFilter(this);

    m_pStepTip = new QLabel(this);
    m_pStepTip->setObjectName(QStringLiteral("lblStepTip"));
    QPalette pal = m_pStepTip->palette();
    pal.setColor(QPalette::All, QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::All, QPalette::Window, Qt::white);
    m_pStepTip->setPalette(pal);
    m_pStepTip->setAutoFillBackground(true);
    m_pStepTip->setAlignment(Qt::AlignCenter);
    m_pStepTip->resize(0, 0);
    m_pStepTip->hide();

    m_pHoldTimer = new QTimer(this);
    connect(m_pHoldTimer, &QTimer::timeout, this, &QPtzCtrl::OnTimeout);

    for (QPushButton* b :
         {m_pUi->m_btnUp, m_pUi->m_btnDown, m_pUi->m_btnLeft, m_pUi->m_btnRight, m_pUi->m_btnNorthEast,
          m_pUi->m_btnSouthEast, m_pUi->m_btnNorthWest, m_pUi->m_btnSouthWest, m_pUi->m_btnScale1, m_pUi->m_btnScale2,
          m_pUi->m_btnFocusUp, m_pUi->m_btnFocusDown, m_pUi->m_btnApertureUp, m_pUi->m_btnApertureDown})
        b->installEventFilter(this);
    ApplyTooltips();

    setEnabled(false);

    for (const OptionItem& item : kOptions)
        m_pUi->cmbPtzOptions->addItem(QObject::tr(item.text), int(&item - kOptions));
    m_pUi->cmbPtzOptions->setCurrentIndex(0);
    m_pUi->stkPtzOpt->setCurrentWidget(m_pUi->pgPrePoint);
    connect(m_pUi->cmbPtzOptions, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &QPtzCtrl::OnPtzOpChanged);

    m_pUi->m_btnLock->setChecked(false);
    m_pUi->m_btnLock->setToolTip(QObject::tr("tooltip_ptzLock"));
    connect(m_pUi->m_btnLock, &QCheckBox::clicked, this, &QPtzCtrl::OnBnClkPtzLock);
    connect(m_pUi->m_btnMouse, &QCheckBox::clicked, this, &QPtzCtrl::OnBnClkMouseSimu);
    connect(m_pUi->m_btnCenter, &QCheckBox::clicked, this, &QPtzCtrl::OnBnClkPtzCenter);
    connect(m_pUi->m_btnPTZSlider, &QSlider::valueChanged, this, &QPtzCtrl::OnNMReleasedcapturePtzSld);
    connect(m_pUi->m_btnPTZSlider, &QSlider::actionTriggered, this, &QPtzCtrl::OnStepSliderAction);
    connect(m_pPtzListener, &QPtzListener::sgnRightGrabed, this, &QPtzCtrl::OnRightGrabed, Qt::QueuedConnection);
    connect(m_pPtzListener, &QPtzListener::sgnQueryPrePoint, this, &QPtzCtrl::OnQueryPrePoint, Qt::QueuedConnection);
    connect(m_pPtzListener, &QPtzListener::sgnQueryCruise, this, &QPtzCtrl::OnQueryCruise, Qt::QueuedConnection);
    connect(m_pPtzListener, &QPtzListener::sgnPtzAutoUnlock, this, &QPtzCtrl::OnPtzAutoUnlock, Qt::QueuedConnection);
    connect(m_pPtzListener, &QPtzListener::sgnPtzLockResult, this, &QPtzCtrl::OnPtzLockResult);
    connect(m_pPtzListener, &QPtzListener::sgnPtzLockByUser, this, &QPtzCtrl::OnLockedByUser);
    connect(m_pPtzListener, &QPtzListener::sgnPrepointOperResult, this, &QPtzCtrl::OnPrepointOperResult);
    connect(m_pPtzListener, &QPtzListener::sgnCruiseOperResult, this, &QPtzCtrl::OnCruiseOperResult);
    connect(m_pPrepointTabwndDlg, &QPresetposTabwndDlg::sgnQueryPresetposRequest, this,
            &QPtzCtrl::OnQryPrepointRequest);
    connect(m_pCruiseTabwndDlg, &QCruiseTabwndDlg::sgnQueryCruiseRequest, this, &QPtzCtrl::OnQryCruiseRequest);
    qRegisterMetaType<DeviceSignal_s>("DeviceSignal_s");
    qRegisterMetaType<Ptz_Cmd_e>("Ptz_Cmd_e");
    qRegisterMetaType<Ptz_Cmd_e>("Wyn::Ptz_Cmd_e");

    m_pUi->btnMoreFun->setCheckable(true);
    m_pUi->wgtMoreFun->hide();
    m_pUi->btnMoreFun->setChecked(true);
    connect(m_pUi->btnMoreFun, &QPushButton::clicked, this, &QPtzCtrl::OnBtnMoreFunClicked);
    connect(m_pUi->btnMoreFunEx, &QPushButton::clicked, this, &QPtzCtrl::OnBtnMoreFunClicked);

    // The skin's rules come after the form's own, so the skin wins where both speak.
    QString skin;
    if (!QCommon::ReadFileToString(QStringLiteral("skin/theme/%1/%1.qss").arg(objectName()), skin))
        skin = Ui_QPtzCtrl::PlainStyleSheet();
    setStyleSheet(Ui_QPtzCtrl::BaseStyleSheet() + skin);
}

QPtzCtrl::~QPtzCtrl()
{
    // The component must not keep calling a destroyed bridge.
    m_listening.Reset();
    m_mapCamState.clear();
    delete m_pUi;
}

void QPtzCtrl::ApplyTooltips()
{
    Ui_QPtzCtrl* ui = m_pUi;
    ui->m_btnCenter->setToolTip(QObject::tr("Center"));
    ui->m_btnUp->setToolTip(QObject::tr("tooltip_up"));
    ui->m_btnDown->setToolTip(QObject::tr("tooltip_down"));
    ui->m_btnLeft->setToolTip(QObject::tr("tooltip_left"));
    ui->m_btnRight->setToolTip(QObject::tr("tooltip_right"));
    ui->m_btnNorthEast->setToolTip(QObject::tr("tooltip_topright"));
    ui->m_btnSouthEast->setToolTip(QObject::tr("tooltip_bottomright"));
    ui->m_btnNorthWest->setToolTip(QObject::tr("tooltip_topleft"));
    ui->m_btnSouthWest->setToolTip(QObject::tr("tooltip_bottomleft"));
    ui->m_btnScale1->setToolTip(QObject::tr("tooltip_scaleup"));
    ui->m_btnScale2->setToolTip(QObject::tr("tooltip_scaledown"));
    ui->m_btnFocusUp->setToolTip(QObject::tr("tooltip_focusup"));
    ui->m_btnFocusDown->setToolTip(QObject::tr("tooltip_focusdown"));
    ui->m_btnApertureUp->setToolTip(QObject::tr("tooltip_apertureup"));
    ui->m_btnApertureDown->setToolTip(QObject::tr("tooltip_aperturedown"));
    ui->m_btnMouse->setToolTip(QObject::tr("tooltip_mousesimu"));
}

QString QPtzCtrl::LockTooltip() const
{
    return m_pUi->m_btnLock->isChecked() ? QObject::tr("tooltip_ptzUnlock") : QObject::tr("tooltip_ptzLock");
}

void QPtzCtrl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pUi) {
        m_pUi->retranslateUi(this);
        ApplyTooltips();
        m_pUi->m_btnLock->setToolTip(LockTooltip());
        for (int i = 0; i < m_pUi->cmbPtzOptions->count() && i < int(std::size(kOptions)); ++i)
            m_pUi->cmbPtzOptions->setItemText(i, QObject::tr(kOptions[i].text));
    }
    QWidget::changeEvent(event);
}

// ---- services -------------------------------------------------------------

int QPtzCtrl::SetPtzComponent(IPtzComponent* ptz, IOprLogHandleComponent* oprLog)
{
    if (!ptz)
        return -1;
    m_pIPtz = ptz;
    m_pOprLog = oprLog;
    if (!m_listening.Through(ptz))
        m_listening = ListenById(ptz, m_pPtzListener);
    return 0;
}

int QPtzCtrl::WriteOprLog(const char* cameraId, const char* text)
{
    if (!m_pOprLog)
        return COMP_BAD_ARGUMENT;
    const qint64 now = QNoDstDateTime::currentDateTime().toMSecsSinceEpoch();
    return m_pOprLog->UploadOprLog(OPRLOG_PTZ, now, cameraId, text, -1);
}

void QPtzCtrl::ShowNotifyMsg(const QString& text, bool success)
{
    if (!m_pNotifyDlg)
        m_pNotifyDlg = new QNotifyDlg(this);
    if (text.isEmpty())
        return;
    m_pNotifyDlg->ShowNotify(text, success ? QNotifyDlg::NoticeInformation : QNotifyDlg::NoticeWarning);
    m_pNotifyDlg->show();
}

QPreSetPosDlg* QPtzCtrl::GetPreSetPosDlg()
{
    if (!m_pPreSetPosDlg) {
        m_pPreSetPosDlg = new QPreSetPosDlg(this);
        m_pPreSetPosDlg->hide();
    }
    return m_pPreSetPosDlg;
}

QPtzMenuDlg* QPtzCtrl::GetPtzMenuDlg()
{
    if (!m_pPtzMenuDlg) {
        m_pPtzMenuDlg = new QPtzMenuDlg(this);
        m_pPtzMenuDlg->hide();
    }
    return m_pPtzMenuDlg;
}

QAssistantCmdDlg* QPtzCtrl::GetAssistantCmdDlg()
{
    if (!m_pAssistantCmdDlg) {
        m_pAssistantCmdDlg = new QAssistantCmdDlg(this);
        m_pAssistantCmdDlg->hide();
    }
    return m_pAssistantCmdDlg;
}

QCruiseSetDlg* QPtzCtrl::CreateCruiseSetDlg()
{
    delete m_pCruiseSetDlg;
    m_pCruiseSetDlg = new QCruiseSetDlg(this);
    m_pCruiseSetDlg->hide();
    return m_pCruiseSetDlg;
}

QLineScanTrackDlg* QPtzCtrl::GetLineScanTrackDlg()
{
    if (!m_pLineScanTrackDlg)
        m_pLineScanTrackDlg = new QLineScanTrackDlg(this);
    return m_pLineScanTrackDlg;
}

int QPtzCtrl::GetPanelHeight() const
{
    return m_pUi->wgtMoreFun->isVisibleTo(this) ? 340 : 235;
}

bool QPtzCtrl::HoldTimerActive() const
{
    return m_pHoldTimer->isActive();
}

const PtzCamState* QPtzCtrl::CamState(const std::string& cameraId) const
{
    const auto it = m_mapCamState.find(cameraId);
    return it == m_mapCamState.end() ? nullptr : &it->second;
}

void QPtzCtrl::OnPtzOpChanged(int index)
{
    Ui_QPtzCtrl* ui = m_pUi;
    QWidget* pages[] = {ui->pgPrePoint,   ui->pgCruise,    ui->pgPtzmenu,  ui->pgLight,    ui->pgRainbrush,
                        ui->pgAutorotate, ui->pgAssistone, ui->pgInfrared, ui->pgLinescan, ui->pgCruisetrace};
    if (index < 0 || index >= int(std::size(pages)))
        return;
    if (index == 8 || index == 9)
        m_pAssisFuncDlg->OnBnClickedAssisDlgBtnAssistantTwo();
    ui->stkPtzOpt->setCurrentWidget(pages[index]);
}

void QPtzCtrl::OnBtnMoreFunClicked()
{
    const bool visible = !m_pUi->wgtMoreFun->isVisibleTo(this);
    m_pUi->wgtMoreFun->setVisible(visible);
    m_pUi->btnMoreFun->setChecked(!visible);
    emit sgnMoreFunPanelExpand(visible);
}

void QPtzCtrl::ExpandMoreFun()
{
    if (m_pUi->wgtMoreFun->isVisibleTo(this))
        return;
    m_pUi->wgtMoreFun->show();
    m_pUi->btnMoreFun->setChecked(false);
    emit sgnMoreFunPanelExpand(true);
}

bool QPtzCtrl::event(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        QWidget* modal = QApplication::activeModalWidget();
        bool ours = false;
        for (QWidget* w = modal; w; w = w->parentWidget())
            if (w == this) {
                ours = true;
                break;
            }
        if (ours) {
            for (QWidget* w = modal; w && w != this;) {
                QWidget* parent = w->parentWidget();
                w->close();
                if (!parent || parent == this || !parent->isModal())
                    break;
                w = parent;
            }
        }
    }
    return QWidget::event(event);
}

// ---- device operations ------------------------------------------------------

void QPtzCtrl::OnShowDeviceInfo(DeviceInfoMsg_s deviceInfo, int retVal)
{
    emit sgnDeviceInfo(&deviceInfo, retVal);
    disconnect(m_pPtzListener, &QPtzListener::sgnDeviceInfoResult, this, &QPtzCtrl::OnShowDeviceInfo);
}

void QPtzCtrl::OnShowDeviceStatusInfo(DeviceStatusInfoMsg_s deviceStatusInfo, int retVal)
{
    emit sgnDeviceStatusInfo(&deviceStatusInfo, retVal);
    disconnect(m_pPtzListener, &QPtzListener::sgnDeviceStatusInfoResult, this, &QPtzCtrl::OnShowDeviceStatusInfo);
}

void QPtzCtrl::OnDealDeviceOperationResult(DeviceSignal_s type, int retVal)
{
    emit sgnDealDeviceOperationResult(type, retVal);
    disconnect(m_pPtzListener, &QPtzListener::sgnDiviceOperationResult, this, &QPtzCtrl::OnDealDeviceOperationResult);
}

int QPtzCtrl::GetDeviceInfo(const char* deviceId, const char* targetId)
{
    if (!m_pIPtz)
        return -1;
    connect(m_pPtzListener, &QPtzListener::sgnDeviceInfoResult, this, &QPtzCtrl::OnShowDeviceInfo,
            Qt::UniqueConnection);
    return m_pIPtz->GetDeviceInfo(deviceId, targetId);
}

int QPtzCtrl::GetDeviceStatusInfo(const char* deviceId, const char* targetId)
{
    if (!m_pIPtz)
        return -1;
    connect(m_pPtzListener, &QPtzListener::sgnDeviceStatusInfoResult, this, &QPtzCtrl::OnShowDeviceStatusInfo,
            Qt::UniqueConnection);
    return m_pIPtz->GetDeviceStatusInfo(deviceId, targetId);
}

#define TOLVA_PTZ_DEVICE_OPERATION(Name)                                                                               \
    int QPtzCtrl::Name(const char* deviceId, const char* targetId)                                                     \
    {                                                                                                                  \
        if (!m_pIPtz)                                                                                                  \
            return -1;                                                                                                 \
        connect(m_pPtzListener, &QPtzListener::sgnDiviceOperationResult, this, &QPtzCtrl::OnDealDeviceOperationResult, \
                Qt::UniqueConnection);                                                                                 \
        return m_pIPtz->Name(deviceId, targetId);                                                                      \
    }
TOLVA_PTZ_DEVICE_OPERATION(DeviceReboot)
TOLVA_PTZ_DEVICE_OPERATION(StartManualRecording)
TOLVA_PTZ_DEVICE_OPERATION(StopManualRecording)
TOLVA_PTZ_DEVICE_OPERATION(DeviceRecovery)
TOLVA_PTZ_DEVICE_OPERATION(StopRecovery)
TOLVA_PTZ_DEVICE_OPERATION(DeviceAlarmReset)
#undef TOLVA_PTZ_DEVICE_OPERATION

} // namespace Wyn
