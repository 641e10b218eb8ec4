#include "ui/Ptz/QPtzAssisFuncDlg.h"

#include <QPushButton>

#include "ui/Ptz/QAssistantCmdDlg.h"
#include "ui/Ptz/QLineScanTrackDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/Ptz/QPtzMenuDlg.h"

namespace Wyn {

QPtzAssisFuncDlg::QPtzAssisFuncDlg(QPtzCtrl* panel) : QObject(panel), m_pPanel(panel)
{
    Ui_QPtzCtrl* ui = panel->Form();
    for (QPushButton* b : {ui->m_btnLight, ui->m_btnRainBrush, ui->m_btnAutoRotate, ui->m_btnInfrared}) {
        b->setCheckable(true);
        b->setChecked(false);
        b->setToolTip(QObject::tr("Start"));
    }
    ui->m_btnAutoRotate->setText(QObject::tr("AutoRotate"));
    connect(ui->m_btnLight, &QPushButton::clicked, this, &QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnLight);
    connect(ui->m_btnRainBrush, &QPushButton::clicked, this, &QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnRainbrush);
    connect(ui->m_btnPtzMenu, &QPushButton::clicked, this, &QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnPtzmenu);
    connect(ui->m_btnAutoRotate, &QPushButton::clicked, this, &QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnAutoRotate);
    connect(ui->m_btnAssistOne, &QPushButton::clicked, this, &QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnAssistantOne);
    connect(ui->m_btnAssistTwo, &QPushButton::clicked, this, &QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnAssistantTwo);
    connect(ui->m_btnInfrared, &QPushButton::clicked, this, &QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnInfrared);
}

void QPtzAssisFuncDlg::EnableButtons(bool on)
{
    Ui_QPtzCtrl* ui = m_pPanel->Form();
    for (QPushButton* b : {ui->m_btnLight, ui->m_btnRainBrush, ui->m_btnPtzMenu, ui->m_btnAssistOne, ui->m_btnAssistTwo,
                           ui->m_btnInfrared})
        b->setEnabled(on);
}

void QPtzAssisFuncDlg::SetCamState(const PtzCamState& state)
{
    m_camState = state;
    QPushButton* b = m_pPanel->Form()->m_btnAutoRotate;
    b->setChecked(state.bAutoRotate);
    b->setToolTip(state.bAutoRotate ? QObject::tr("Stop") : QObject::tr("Start"));
}

void QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnLight()
{
    IPtzComponent* ptz = m_pPanel->GetPtzComponent();
    if (!ptz)
        return;
    QPushButton* b = m_pPanel->Form()->m_btnLight;
    const bool on = b->isChecked();
    b->setToolTip(on ? QObject::tr("Stop") : QObject::tr("Start"));
    const std::string camera = m_pPanel->GetCameraId();
    ptz->EnableLight(camera.c_str(), on);
    m_pPanel->WriteOprLog(
        camera.c_str(), (on ? QObject::tr("Ptz Enable Light") : QObject::tr("Ptz Disable Light")).toUtf8().constData());
}

void QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnRainbrush()
{
    IPtzComponent* ptz = m_pPanel->GetPtzComponent();
    if (!ptz)
        return;
    QPushButton* b = m_pPanel->Form()->m_btnRainBrush;
    const bool on = b->isChecked();
    b->setToolTip(on ? QObject::tr("Stop") : QObject::tr("Start"));
    const std::string camera = m_pPanel->GetCameraId();
    ptz->EnableRainBrush(camera.c_str(), on);
    m_pPanel->WriteOprLog(
        camera.c_str(),
        (on ? QObject::tr("Ptz Enable Rain Brush") : QObject::tr("Ptz Disable Rain Brush")).toUtf8().constData());
}

void QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnPtzmenu()
{
    if (QPtzMenuDlg* dlg = m_pPanel->GetPtzMenuDlg())
        dlg->exec();
}

void QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnAutoRotate()
{
    IPtzComponent* ptz = m_pPanel->GetPtzComponent();
    if (!ptz)
        return;
    QPushButton* b = m_pPanel->Form()->m_btnAutoRotate;
    const bool on = b->isChecked();
    b->setToolTip(on ? QObject::tr("Stop") : QObject::tr("Start"));
    b->setText(on ? QObject::tr("Close") : QObject::tr("AutoRotate"));
    m_pPanel->SetPtzRunState(on ? 6 : 7, -1);
    const std::string camera = m_pPanel->GetCameraId();
    ptz->AutoRotate(camera.c_str(), on);
    m_pPanel->WriteOprLog(camera.c_str(), (on ? QObject::tr("Ptz Enable Enable Auto Rotate")
                                              : QObject::tr("Ptz Enable Disable Auto Rotate"))
                                              .toUtf8()
                                              .constData());
}

void QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnAssistantOne()
{
    if (QAssistantCmdDlg* dlg = m_pPanel->GetAssistantCmdDlg())
        dlg->exec();
}

void QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnAssistantTwo()
{
    if (QLineScanTrackDlg* dlg = m_pPanel->GetLineScanTrackDlg())
        dlg->SetTrackState(m_camState.bLineScan, m_camState.bTrack, m_camState.nTrackNum);
}

void QPtzAssisFuncDlg::OnBnClickedAssisDlgBtnInfrared()
{
    m_bInfrared = !m_bInfrared;
    IPtzComponent* ptz = m_pPanel->GetPtzComponent();
    if (!ptz)
        return;
    m_pPanel->Form()->m_btnInfrared->setToolTip(m_bInfrared ? QObject::tr("Stop") : QObject::tr("Start"));
    const std::string camera = m_pPanel->GetCameraId();
    ptz->EnableInfrared(camera.c_str(), m_bInfrared);
    m_pPanel->WriteOprLog(camera.c_str(), (m_bInfrared ? QObject::tr("Ptz Enable Enable Infrared")
                                                       : QObject::tr("Ptz Enable Disable Infrared"))
                                              .toUtf8()
                                              .constData());
}

void QPtzAssisFuncDlg::HandlePtzCommand(int code, int, int param)
{
    Ui_QPtzCtrl* ui = m_pPanel->Form();
    switch (code) {
    case KBD_PTZ_LIGHT:
        if (param == 0 || param == 1)
            ui->m_btnLight->setChecked(param == 1);
        OnBnClickedAssisDlgBtnLight();
        break;
    case KBD_PTZ_RAIN_BRUSH:
        if (param == 0 || param == 1)
            ui->m_btnRainBrush->setChecked(param == 1);
        OnBnClickedAssisDlgBtnRainbrush();
        break;
    case KBD_PTZ_AUTO_ROTATE_ON:
        ui->m_btnAutoRotate->setChecked(true);
        OnBnClickedAssisDlgBtnAutoRotate();
        break;
    case KBD_PTZ_AUTO_ROTATE_OFF:
        ui->m_btnAutoRotate->setChecked(false);
        OnBnClickedAssisDlgBtnAutoRotate();
        break;
    default: break;
    }
}

} // namespace Wyn
