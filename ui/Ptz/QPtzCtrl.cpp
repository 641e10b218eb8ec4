#include "ui/Ptz/QPtzCtrl.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>

#include "components/OprLog/IOprLogHandleComponent.h"
#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "ui/Ptz/QAssistantCmdDlg.h"
#include "ui/Ptz/QCruiseSetDlg.h"
#include "ui/Ptz/QCruiseTabwndDlg.h"
#include "ui/Ptz/QLineScanTrackDlg.h"
#include "ui/Ptz/QPreSetPosDlg.h"
#include "ui/Ptz/QPresetposTabwndDlg.h"
#include "ui/Ptz/QPtzAssisFuncDlg.h"
#include "ui/Ptz/QPtzListener.h"
#include "ui/Ptz/QPtzMenuDlg.h"
#include "ui/VideoWnd/QBasePlayWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/QSkinCombox.h"

namespace Wyn {

namespace {
const char* const kLog = "PtzCtrl";
const int kHoldPeriodMs = 200;
const int kDefaultStep = 4;

enum ResultCode {
    RESULT_DMS_OFFLINE = 19,
    RESULT_PTZ_LOCKED_BY_USER = 1001524,
    RESULT_PTZ_LOCK_HELD = 1001533,
    RESULT_CMS_DB_FAILED = 1000530
};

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

QByteArray Utf8(const QString& text)
{
    return text.toUtf8();
}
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

void QPtzCtrl::ShowNotifyMsg(const QString& text)
{
    if (!m_pNotifyDlg)
        m_pNotifyDlg = new QNotifyDlg(this);
    if (text.isEmpty())
        return;
    m_pNotifyDlg->ShowNotify(text);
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

// ---- hold buttons, step and keyboard ----------------------------------------

bool QPtzCtrl::FindHoldButton(QObject* button, HoldButton* out) const
{
    const Ui_QPtzCtrl* ui = m_pUi;
    const struct {
        QObject* button;
        HoldButton hold;
    } table[] = {
        {ui->m_btnUp, {1, 1, QT_TRANSLATE_NOOP("QObject", "up"), nullptr}},
        {ui->m_btnDown, {1, 2, QT_TRANSLATE_NOOP("QObject", "down"), nullptr}},
        {ui->m_btnLeft, {1, 3, QT_TRANSLATE_NOOP("QObject", "left"), nullptr}},
        {ui->m_btnRight, {1, 4, QT_TRANSLATE_NOOP("QObject", "right"), nullptr}},
        {ui->m_btnNorthWest, {1, 5, QT_TRANSLATE_NOOP("QObject", "leftup"), nullptr}},
        {ui->m_btnSouthWest, {1, 6, QT_TRANSLATE_NOOP("QObject", "leftdown"), nullptr}},
        {ui->m_btnNorthEast, {1, 7, QT_TRANSLATE_NOOP("QObject", "rightup"), nullptr}},
        {ui->m_btnSouthEast, {1, 8, QT_TRANSLATE_NOOP("QObject", "rightdown"), nullptr}},
        {ui->m_btnScale1,
         {2, 0, QT_TRANSLATE_NOOP("QObject", "start add zoom"), QT_TRANSLATE_NOOP("QObject", "stop add zoom")}},
        {ui->m_btnScale2,
         {2, 1, QT_TRANSLATE_NOOP("QObject", "start delete zoom"), QT_TRANSLATE_NOOP("QObject", "stop delete zoom")}},
        {ui->m_btnFocusUp,
         {3, 0, QT_TRANSLATE_NOOP("QObject", "start add focus"), QT_TRANSLATE_NOOP("QObject", "stop add focus")}},
        {ui->m_btnFocusDown,
         {3, 1, QT_TRANSLATE_NOOP("QObject", "start delete focus"), QT_TRANSLATE_NOOP("QObject", "stop delete focus")}},
        {ui->m_btnApertureUp,
         {4, 0, QT_TRANSLATE_NOOP("QObject", "start add aperture"), QT_TRANSLATE_NOOP("QObject", "stop add aperture")}},
        {ui->m_btnApertureDown,
         {4, 1, QT_TRANSLATE_NOOP("QObject", "start delete aperture"),
          QT_TRANSLATE_NOOP("QObject", "stop delete aperture")}},
    };
    for (const auto& row : table)
        if (row.button == button) {
            *out = row.hold;
            return true;
        }
    return false;
}

bool QPtzCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pUi->m_btnPTZSlider) {
        if (event->type() == QEvent::HoverLeave) {
            m_pStepTip->resize(0, 0);
            m_pStepTip->hide();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    HoldButton hold{};
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->isEnabled() && FindHoldButton(watched, &hold)) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            return ptzCtrl(watched, 1);
        if (type == QEvent::MouseButtonRelease)
            return ptzCtrl(watched, 2);
    }
    return QWidget::eventFilter(watched, event);
}

bool QPtzCtrl::ptzCtrl(QObject* button, int action)
{
    if (!m_pIPtz || m_strCameraId.empty())
        return false;
    HoldButton hold{};
    if (!FindHoldButton(button, &hold))
        return false;
    m_nHoldKind = hold.kind;
    m_nHoldCmd = hold.command;
    const bool stop = action == 2;
    const char* camera = m_strCameraId.c_str();
    if (hold.kind == 1) {
        const QString text = QObject::tr("Ptz Direction Operation:") +
                             (action == 1 ? QObject::tr("start ") : QObject::tr("stop ")) + QObject::tr(hold.startText);
        WriteOprLog(camera, Utf8(text).constData());
        m_pIPtz->SetStep(camera, m_pUi->m_btnPTZSlider->value());
        m_pIPtz->ControlDirection(camera, hold.command, stop);
        auto it = m_mapCamState.find(m_strCameraId);
        if (it != m_mapCamState.end()) {
            it->second.bAutoRotate = false;
            m_pAssisFuncDlg->SetCamState(it->second);
        }
    } else {
        WriteOprLog(camera, Utf8(QObject::tr(stop ? hold.stopText : hold.startText)).constData());
        if (hold.kind == 2) {
            m_pIPtz->ChangeZoom(camera, hold.command, stop);
        } else if (hold.kind == 3) {
            m_pIPtz->ChangeFocus(camera, hold.command, stop);
        } else {
            m_pIPtz->ChangeAperture(camera, hold.command, stop);
            m_nIrisPulse = action;
        }
    }
    if (action == 1) {
        if (m_nTimeID == 0) {
            m_pHoldTimer->start(kHoldPeriodMs);
            m_nTimeID = m_pHoldTimer->timerId();
            QBX_INFO(kLog, "eventFilter::m_nTimeID=%d", m_nTimeID);
        }
    } else {
        m_pHoldTimer->stop();
        m_nTimeID = 0;
    }
    return true;
}

void QPtzCtrl::OnTimeout()
{
    QBX_TRACE(kLog, "OnTimeout");
    if (!m_pIPtz || m_strCameraId.empty())
        return;
    const char* camera = m_strCameraId.c_str();
    switch (m_nHoldKind) {
    case 1: m_pIPtz->ControlDirection(camera, m_nHoldCmd, false); break;
    case 2: m_pIPtz->ChangeZoom(camera, m_nHoldCmd, false); break;
    case 3: m_pIPtz->ChangeFocus(camera, m_nHoldCmd, false); break;
    case 4:
        m_nIrisPulse = m_nIrisPulse == 0 ? 1 : 0;
        m_pIPtz->ChangeAperture(camera, m_nHoldCmd, m_nIrisPulse != 0);
        break;
    default: break;
    }
}

void QPtzCtrl::OnNMReleasedcapturePtzSld(int nStep)
{
    if (!m_pIPtz || m_strCameraId.empty())
        return;
    m_pIPtz->SetStep(m_strCameraId.c_str(), nStep);
    auto it = m_mapCamState.find(m_strCameraId);
    if (it != m_mapCamState.end())
        it->second.nStep = nStep;
    ShowStepTip(nStep);
}

void QPtzCtrl::ShowStepTip(int value)
{
    QSlider* slider = m_pUi->m_btnPTZSlider;
    if (value < slider->minimum() || value > slider->maximum()) {
        m_pStepTip->resize(0, 0);
        m_pStepTip->hide();
        return;
    }
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    const int top = slider->mapTo(this, QPoint(0, 0)).y();
    m_pStepTip->resize(16, 16);
    m_pStepTip->move(cursor.x() - 15, top - 16);
    m_pStepTip->setText(QString::number(value));
    m_pStepTip->show();
    m_pStepTip->raise();
}

void QPtzCtrl::OnStepSliderAction(int)
{
    WriteOprLog(m_strCameraId.c_str(), Utf8(QObject::tr("Ptz Set Step")).constData());
}

void QPtzCtrl::OnSetPtzSliderStep(int, int nStep)
{
    m_pUi->m_btnPTZSlider->setValue(nStep);
}

void QPtzCtrl::SetSliderValue(int value)
{
    m_pUi->m_btnPTZSlider->setValue(value);
}

int QPtzCtrl::KeyboardPtzOpr(int code, int step, int param)
{
    if (m_strCameraId.empty() || !m_pIPtz || m_pIPtz->HasPtzRight(m_strCameraId.c_str()) <= 0)
        return -1;
    if (code >= KBD_PTZ_UP && code <= KBD_PTZ_APERTURE_DOWN)
        KeyboardButtonCmd(code, step, param);
    else
        DispatchMoreFunCmd(code, step, param);
    return 0;
}

int QPtzCtrl::KeyboardButtonCmd(int code, int step, int param)
{
    Ui_QPtzCtrl* ui = m_pUi;
    QPushButton* buttons[] = {ui->m_btnUp,         ui->m_btnDown,        ui->m_btnLeft,      ui->m_btnRight,
                              ui->m_btnNorthWest,  ui->m_btnNorthEast,   ui->m_btnSouthWest, ui->m_btnSouthEast,
                              ui->m_btnScale1,     ui->m_btnScale2,      ui->m_btnFocusUp,   ui->m_btnFocusDown,
                              ui->m_btnApertureUp, ui->m_btnApertureDown};
    if (code < 0 || code >= int(std::size(buttons)))
        return -1;
    if (code <= KBD_PTZ_SOUTH_EAST && param != -1 && ui->m_btnPTZSlider->isEnabled())
        ui->m_btnPTZSlider->setValue(step);
    QPushButton* button = buttons[code];
    if (!button->isEnabled())
        return -1;
    return ptzCtrl(button, param == -1 ? 2 : 1) ? 0 : -1;
}

int QPtzCtrl::DispatchMoreFunCmd(int code, int step, int param)
{
    ExpandMoreFun();
    QSkinCombox* combo = m_pUi->cmbPtzOptions;
    if (code >= KBD_PTZ_GOTO_PRESET && code <= KBD_PTZ_PRESET_LAST) {
        combo->setCurrentIndex(0);
        return m_pPrepointTabwndDlg->HandlePtzCommand(code, step, param);
    }
    if (code == KBD_PTZ_START_CRUISE || code == KBD_PTZ_STOP_CRUISE || code == KBD_PTZ_DEL_CRUISE) {
        combo->setCurrentIndex(1);
        m_pCruiseTabwndDlg->HandlePtzCommand(code, step, param);
        return 0;
    }
    const struct {
        int first, last, item;
    } aux[] = {{KBD_PTZ_LIGHT, KBD_PTZ_LIGHT, 3},
               {KBD_PTZ_RAIN_BRUSH, KBD_PTZ_RAIN_BRUSH, 4},
               {KBD_PTZ_AUTO_ROTATE_ON, KBD_PTZ_AUTO_ROTATE_OFF, 5},
               {KBD_PTZ_INFRARED, KBD_PTZ_INFRARED, 7}};
    for (const auto& a : aux)
        if (code >= a.first && code <= a.last) {
            combo->setCurrentIndex(a.item);
            m_pAssisFuncDlg->HandlePtzCommand(code, step, param);
            return 0;
        }
    if (code >= KBD_PTZ_MENU_FIRST && code <= KBD_PTZ_MENU_OPEN_2) {
        combo->setCurrentIndex(2);
        GetPtzMenuDlg()->HandlePtzCommand(code, step, param);
        return 0;
    }
    if (code >= KBD_PTZ_LINE_SCAN_FIRST && code <= KBD_PTZ_STOP_TRACK) {
        combo->setCurrentIndex(code <= KBD_PTZ_LINE_SCAN_STOP ? 8 : 9);
        if (m_pLineScanTrackDlg)
            m_pLineScanTrackDlg->DispatchCmd(code, step, param);
        return 0;
    }
    return 0;
}

// ---- 3D positioning and mouse simulation --------------------------------------

void QPtzCtrl::OnBnClkPtzCenter()
{
    m_b3DOn = m_pUi->m_btnCenter->isChecked();
    if (m_b3DOn) {
        m_pUi->m_btnMouse->setChecked(false);
        m_bMouseSimulate = false;
    }
    QString camera = QString::fromStdString(m_strCameraId);
    emit sgnPtzStatusEx(m_b3DOn ? PTZ_CMD_3DSITE_ON : PTZ_CMD_3DSITE_OFF, -1, camera);
    WriteOprLog(m_strCameraId.c_str(), Utf8(QObject::tr("Ptz 3DSite")).constData());
    if (m_b3DOn) {
        PtzCamState& state = m_mapCamState[m_strCameraId];
        state.windows[m_nCurWnd] = 0;
        state.b3DOn = true;
        state.bMouseSimulate = false;
    } else {
        auto it = m_mapCamState.find(m_strCameraId);
        if (it != m_mapCamState.end())
            it->second.b3DOn = false;
    }
}

void QPtzCtrl::OnBnClkMouseSimu()
{
    m_bMouseSimulate = m_pUi->m_btnMouse->isChecked();
    if (m_bMouseSimulate) {
        m_pUi->m_btnCenter->setChecked(false);
        m_b3DOn = false;
    }
    QString camera = QString::fromStdString(m_strCameraId);
    emit sgnPtzStatusEx(m_bMouseSimulate ? PTZ_CMD_MOUSE_ON : PTZ_CMD_MOUSE_OFF, -1, camera);
    WriteOprLog(m_strCameraId.c_str(), Utf8(QObject::tr("Ptz MouseSimulate")).constData());
    if (m_bMouseSimulate) {
        PtzCamState& state = m_mapCamState[m_strCameraId];
        state.windows[m_nCurWnd] = 0;
        state.bMouseSimulate = true;
        state.b3DOn = false;
    } else {
        auto it = m_mapCamState.find(m_strCameraId);
        if (it != m_mapCamState.end())
            it->second.bMouseSimulate = false;
    }
}

void QPtzCtrl::PtzSiteByClick(int wnd, int x, int y, QBasePlayWnd* playWnd)
{
    if (!playWnd)
        return;
    bool on = false;
    auto it = m_mapCamState.find(m_strCameraId);
    if (it != m_mapCamState.end())
        on = it->second.b3DOn && it->second.windows.count(wnd) > 0;
    m_b3DOn = on;
    m_pUi->m_btnCenter->setChecked(on);
    if (!on || !m_pIPtz)
        return;
    QRect r;
    if (playWnd->GetWndRect(wnd, &r, nullptr) != 0)
        return;
    const int X = ((x - (r.left() + r.right()) / 2) * 16384) / (r.right() - r.left() + 1);
    const int Y = ((y - (r.top() + r.bottom()) / 2) * 16384) / (r.bottom() - r.top() + 1);
    m_pIPtz->PtzSite(m_strCameraId.c_str(), X, Y, 0, 1);
}

int QPtzCtrl::PtzSiteByRange(int wnd, int x1, int y1, int x2, int y2, QBasePlayWnd* playWnd)
{
    if (!m_b3DOn || !playWnd || x1 == x2 || y1 == y2)
        return -1;
    QRect r;
    if (playWnd->GetWndRect(wnd, &r, nullptr) != 0)
        return -1;
    const int W = r.right() - r.left() + 1;
    const int H = r.bottom() - r.top() + 1;
    const int X = (((x1 + x2) / 2 - (r.left() + r.right()) / 2) * 16384) / W;
    const int Y = (((y1 + y2) / 2 - (r.top() + r.bottom()) / 2) * 16384) / H;
    int Z = (W * H) / ((x2 - x1) * (y2 - y1));
    if (x1 > x2)
        Z = -Z;
    if (m_pIPtz)
        m_pIPtz->PtzSite(m_strCameraId.c_str(), X, Y, Z, 1);
    return 0;
}

void QPtzCtrl::Resync3DSite(bool hidden)
{
    for (const auto& entry : m_mapCamState) {
        if (!entry.second.b3DOn)
            continue;
        for (const auto& w : entry.second.windows) {
            QString camera = QString::fromStdString(entry.first);
            emit sgnPtzStatusEx(hidden ? PTZ_CMD_3DSITE_OFF : PTZ_CMD_3DSITE_ON, w.first, camera);
        }
    }
}

// ---- binding, rights, lock and results ----------------------------------------

int QPtzCtrl::OnClick(int wnd, int x, int y, QBasePlayWnd* playWnd)
{
    if (!playWnd)
        return -1;
    m_nCurWnd = wnd;
    RealWndInfo info;
    playWnd->GetWndInfo(wnd, &info);
    m_strCameraId = info.strCameraId.toStdString();
    m_nManufacturer = info.nManufacturer;
    const char* camera = m_strCameraId.c_str();
    const bool playing = !m_strCameraId.empty() && info.nVideoState == RealWndInfo::VideoShown;
    const bool right = playing && m_pIPtz && m_pIPtz->HasPtzRight(camera) > 0;
    if (right) {
        OnQryPrepointRequest();
        OnQryCruiseRequest();
        setEnabled(true);
        SetLockState(m_pIPtz->IsPtzLocked(camera) ? 2 : 0);
        m_pAssisFuncDlg->EnableButtons(m_nManufacturer != 2);
        m_pCruiseTabwndDlg->SetControlsEnabled(m_nManufacturer == 1);
        PtzCamState& state = m_mapCamState[m_strCameraId];
        state.windows[wnd] = 0;
        m_pCruiseTabwndDlg->SetCruiseRunning(state.bCruise, state.nCruiseNum);
        m_pAssisFuncDlg->SetCamState(state);
        if (m_pLineScanTrackDlg)
            m_pLineScanTrackDlg->SetTrackState(state.bLineScan, state.bTrack, state.nTrackNum);
        m_bMouseSimulate = state.bMouseSimulate;
        m_pUi->m_btnMouse->setChecked(m_bMouseSimulate);
        if (x >= 0 && y >= 0)
            PtzSiteByClick(wnd, x, y, playWnd);
        const int step = state.nStep;
        SetSliderValue(step);
        m_pIPtz->SetStep(camera, step);
        return 0;
    }
    QBX_INFO(kLog, "QPtzCtrl::OnClick CameraId is %s, Video Result is %d", camera, info.nVideoState);
    if (playing) {
        SetSliderValue(kDefaultStep);
        m_pCruiseTabwndDlg->ClearCruises();
        m_pAssisFuncDlg->SetCamState(PtzCamState());
        DisablePtzCtrl(true);
        m_pCruiseTabwndDlg->SetCruiseRunning(false, -1);
        return -1;
    }
    m_pPrepointTabwndDlg->ClearPrePoints();
    m_pCruiseTabwndDlg->ClearCruises();
    m_pAssisFuncDlg->SetCamState(PtzCamState());
    if (m_pLineScanTrackDlg)
        m_pLineScanTrackDlg->SetTrackState(false, false, -1);
    SetSliderValue(kDefaultStep);
    DisablePtzCtrl(true);
    m_pCruiseTabwndDlg->SetCruiseRunning(false, -1);
    return -1;
}

void QPtzCtrl::DisablePtzCtrl(bool bDisable)
{
    setEnabled(!bDisable);
    if (m_pIPtz)
        SetLockState(m_pIPtz->IsPtzLocked(m_strCameraId.c_str()) ? 2 : 0);
    if (bDisable && m_pHoldTimer->isActive()) {
        QBX_INFO(kLog, "DisablePtzCtrl--stop timer:%d", m_nTimeID);
        m_pHoldTimer->stop();
        m_nTimeID = 0;
    }
}

void QPtzCtrl::SetModuleHidden(bool hidden)
{
    if (!hidden && !m_strCameraId.empty()) {
        setEnabled(true);
        if (m_pIPtz)
            SetLockState(m_pIPtz->IsPtzLocked(m_strCameraId.c_str()) ? 2 : 0);
        m_pAssisFuncDlg->EnableButtons(m_nManufacturer != 2);
    } else {
        DisablePtzCtrl(true);
    }
    Resync3DSite(hidden);
}

int QPtzCtrl::OnRealStreamResult(QString szCarmerId, int nWndId, int nResult)
{
    if (nResult != 1 || !m_pIPtz)
        return -1;
    if (nWndId == m_nCurWnd)
        DisablePtzCtrl(true);
    const std::string camera = szCarmerId.toStdString();
    auto it = m_mapCamState.find(camera);
    if (it == m_mapCamState.end())
        return 0;
    emit sgnPtzStatusEx(PTZ_CMD_3DSITE_OFF, -1, szCarmerId);
    m_b3DOn = false;
    emit sgnPtzStatusEx(PTZ_CMD_MOUSE_OFF, -1, szCarmerId);
    m_bMouseSimulate = false;
    const PtzCamState state = it->second;
    if (state.bLineScan) {
        m_pIPtz->ControlLineScan(camera.c_str(), false);
        m_pAssisFuncDlg->SetCamState(PtzCamState());
    }
    if (state.bAutoRotate)
        m_pIPtz->AutoRotate(camera.c_str(), false);
    if (state.bTrack)
        m_pIPtz->EnableTrack(camera.c_str(), false, state.nTrackNum);
    m_mapCamState.erase(it);
    m_pPrepointTabwndDlg->ClearPrePoints();
    m_pCruiseTabwndDlg->ClearCruises();
    return 0;
}

int QPtzCtrl::RestorePtzStep(const QString& cameraId)
{
    if (cameraId.isEmpty())
        return -1;
    const std::string camera = cameraId.toStdString();
    if (m_pIPtz && m_pIPtz->HasPtzRight(camera.c_str()) > 0) {
        const auto it = m_mapCamState.find(camera);
        m_pIPtz->SetStep(camera.c_str(), it == m_mapCamState.end() ? kDefaultStep : it->second.nStep);
    }
    return 0;
}

int QPtzCtrl::DetachPtzComponent()
{
    for (auto& entry : m_mapCamState) {
        const char* camera = entry.first.c_str();
        if (m_pIPtz) {
            if (entry.second.bLineScan)
                m_pIPtz->ControlLineScan(camera, false);
            if (entry.second.bAutoRotate)
                m_pIPtz->AutoRotate(camera, false);
            if (entry.second.bTrack)
                m_pIPtz->EnableTrack(camera, false, entry.second.nTrackNum);
        }
        entry.second.windows.clear();
    }
    m_mapCamState.clear();
    m_listening.Reset();
    m_pIPtz = nullptr;
    m_pOprLog = nullptr;
    return 0;
}

bool QPtzCtrl::CheckPtzRunning(int type)
{
    if (m_strCameraId.empty())
        return false;
    const auto it = m_mapCamState.find(m_strCameraId);
    if (it == m_mapCamState.end())
        return true;
    const PtzCamState& s = it->second;
    QString refusal;
    if (s.bCruise && type != 1)
        refusal = QObject::tr("ptz cruise is running!");
    else if (s.bLineScan && type != 3)
        refusal = QObject::tr("ptz line scan is running!");
    else if (s.bTrack && type != 5)
        refusal = QObject::tr("ptz points is running!");
    if (refusal.isEmpty())
        return true;
    ShowNotifyMsg(refusal);
    return false;
}

void QPtzCtrl::SetPtzRunState(int type, int value)
{
    auto it = m_mapCamState.find(m_strCameraId);
    if (it == m_mapCamState.end())
        return;
    PtzCamState& s = it->second;
    switch (type) {
    case 0:
        s.bCruise = false;
        s.nCruiseNum = value;
        break;
    case 1:
        s.bCruise = true;
        s.nCruiseNum = value;
        break;
    case 2: s.bLineScan = false; break;
    case 3: s.bLineScan = true; break;
    case 4:
        s.bTrack = false;
        s.nTrackNum = value;
        break;
    case 5:
        s.bTrack = true;
        s.nTrackNum = value;
        break;
    case 6: s.bAutoRotate = true; break;
    case 7: s.bAutoRotate = false; break;
    default: break;
    }
}

void QPtzCtrl::SetLockState(int state)
{
    m_pUi->m_btnLock->setCheckState(state == 2 ? Qt::Checked : Qt::Unchecked);
    m_pUi->m_btnLock->setToolTip(LockTooltip());
}

void QPtzCtrl::OnBnClkPtzLock()
{
    if (!m_pIPtz || m_strCameraId.empty())
        return;
    const char* camera = m_strCameraId.c_str();
    if (m_pIPtz->IsPtzLocked(camera)) {
        m_pIPtz->SetLock(camera, 2, 1);
        WriteOprLog(camera, Utf8(QObject::tr("Ptz Unlock")).constData());
    } else {
        m_pIPtz->SetLock(camera, 1, 1);
        WriteOprLog(camera, Utf8(QObject::tr("Ptz Lock")).constData());
    }
}

int QPtzCtrl::OnPtzLockResult(int nType, QString strCameraId, QString strUserName, int nResult)
{
    if (strCameraId.toStdString() != m_strCameraId || m_strCameraId.empty())
        return -1;
    QString message;
    if (nType == 1 || nType == 2) {
        const QString success = nType == 1 ? QObject::tr("PTZ lock succeed") : QObject::tr("PTZ unlock succeed");
        const QString failure = nType == 1 ? QObject::tr("PTZ lock failed") : QObject::tr("PTZ unlock failed");
        if (nResult == 0) {
            message = success;
        } else {
            QString reason;
            if (nResult == RESULT_DMS_OFFLINE)
                reason = QObject::tr("Reason: DMS offline.");
            else if (nResult == RESULT_PTZ_LOCK_HELD)
                reason = QObject::tr("Reason: PTZ is locked by %1.").arg(strUserName);
            else
                reason = QObject::tr("Reason: ") + QCommon::CovertErrorNameByType(nResult);
            message = QStringLiteral("%1\n%2").arg(failure, reason);
        }
    }
    ShowNotifyMsg(message);
    if (m_pIPtz)
        SetLockState(m_pIPtz->IsPtzLocked(m_strCameraId.c_str()) ? 2 : 0);
    return 0;
}

int QPtzCtrl::OnLockedByUser(int, QString strUserName)
{
    if (m_strCameraId.empty())
        return -1;
    ShowNotifyMsg(QStringLiteral("%1%2").arg(QObject::tr("PTZ is locked by user: "), strUserName));
    return 0;
}

int QPtzCtrl::OnRightGrabed(QString strCameraId, QString strCameraName, QString strUserName, QString)
{
    if (m_strCameraId.empty() || strCameraId.toStdString() != m_strCameraId)
        return -1;
    ShowNotifyMsg(QStringLiteral("%1%2%3%4")
                      .arg(QObject::tr("channels:"), strCameraName, QObject::tr("ptz"),
                           QObject::tr("locked by user %1").arg(strUserName)));
    SetLockState(0);
    return 0;
}

void QPtzCtrl::OnPtzAutoUnlock(QString)
{
    if (!m_strCameraId.empty())
        SetLockState(0);
}

void QPtzCtrl::OnQryPrepointRequest()
{
    if (m_pIPtz && !m_strCameraId.empty())
        m_pIPtz->QueryAllPrePoint(m_strCameraId.c_str());
}

void QPtzCtrl::OnQryCruiseRequest()
{
    if (m_pIPtz && !m_strCameraId.empty())
        m_pIPtz->QueryAllCruise(m_strCameraId.c_str(), true);
}

void QPtzCtrl::OnQueryPrePoint(IPtzComponent* pIPtz)
{
    if (pIPtz && !m_strCameraId.empty())
        m_pPrepointTabwndDlg->OnQueryPresetPosAck(pIPtz);
}

void QPtzCtrl::OnQueryCruise(IPtzComponent* pIPtz)
{
    if (pIPtz && !m_strCameraId.empty())
        m_pCruiseTabwndDlg->OnQueryCruiseListAck(pIPtz);
}

int QPtzCtrl::OnPrepointOperResult(QString szCameraId, QString szPreName, int nId, int nOper, int nResult,
                                   QString strUserName)
{
    if (m_strCameraId.empty() || szCameraId.toStdString() != m_strCameraId)
        return -1;
    PtzPrePoint point;
    point.number = static_cast<unsigned char>(nId & 0xff);
    qbx::DStr::strcpy_x(point.name, 31, szPreName.toUtf8().constData());
    if (nResult == 0) {
        if (nOper == 3)
            m_pPrepointTabwndDlg->RemovePrePoint(point);
        return 0;
    }
    if (nResult == RESULT_PTZ_LOCKED_BY_USER) {
        if (nOper >= 1 && nOper <= 3)
            ShowNotifyMsg(QStringLiteral("%1%2").arg(QObject::tr("PTZ is locked by user: "), strUserName));
        return 0;
    }
    if (nOper == 1) {
        ShowNotifyMsg(QObject::tr("Locate PrePoint failed"));
    } else if (nOper == 2) {
        ShowNotifyMsg(QObject::tr("Add PrePoint failed"));
        m_pPrepointTabwndDlg->RemovePrePoint(point);
    } else if (nOper == 3) {
        ShowNotifyMsg(QObject::tr("Delete PrePoint failed"));
    }
    return 0;
}

int QPtzCtrl::OnCruiseOperResult(QString, int, int nResult)
{
    if (nResult == RESULT_CMS_DB_FAILED)
        ShowNotifyMsg(QObject::tr("CMS visit DB failed!"));
    return 0;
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
