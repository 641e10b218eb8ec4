// The PTZ panel's hold buttons with their repeat, the step slider and its bubble, and the
// control keyboard's commands.
#include "ui/Ptz/QPtzCtrl.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "qbx/DPrintLog.h"
#include "ui/Ptz/QCruiseTabwndDlg.h"
#include "ui/Ptz/QLineScanTrackDlg.h"
#include "ui/Ptz/QPresetposTabwndDlg.h"
#include "ui/Ptz/QPtzAssisFuncDlg.h"
#include "ui/Ptz/QPtzMenuDlg.h"
#include "ui/VideoWnd/QBasePlayWnd.h"
#include "ui/common/QSkinCombox.h"

namespace Wyn {

namespace {
const char* const kLog = "PtzCtrl";
const int kHoldPeriodMs = 200;
} // namespace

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
        WriteOprLog(camera, text.toUtf8().constData());
        m_pIPtz->SetStep(camera, m_pUi->m_btnPTZSlider->value());
        m_pIPtz->ControlDirection(camera, hold.command, stop);
        auto it = m_mapCamState.find(m_strCameraId);
        if (it != m_mapCamState.end()) {
            it->second.bAutoRotate = false;
            m_pAssisFuncDlg->SetCamState(it->second);
        }
    } else {
        WriteOprLog(camera, QObject::tr(stop ? hold.stopText : hold.startText).toUtf8().constData());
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
    WriteOprLog(m_strCameraId.c_str(), QObject::tr("Ptz Set Step").toUtf8().constData());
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

} // namespace Wyn
