#include "ui/Ptz/QLineScanTrackDlg.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include "ui/Ptz/PtzTypes.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QSkinCombox.h"

namespace Wyn {

QLineScanTrackDlg::QLineScanTrackDlg(QPtzCtrl* panel) : QObject(panel), m_pPanel(panel)
{
    Ui_QPtzCtrl* ui = panel->Form();
    connect(ui->m_btnSetLeftBorder, &QPushButton::clicked, this, &QLineScanTrackDlg::OnBnClickedBtnSetLeftborder);
    connect(ui->m_btnSetRightBorder, &QPushButton::clicked, this, &QLineScanTrackDlg::OnBnClickedBtnSetRightborder);
    connect(ui->m_btnAssisStopStart, &QPushButton::clicked, this, &QLineScanTrackDlg::OnBnClickedBtnAssisStopStart);
    connect(ui->m_btnAssistSetTrack, &QPushButton::clicked, this, &QLineScanTrackDlg::OnBnClickedBtnAssisTrackSet);
    connect(ui->m_btnAssisStopRun, &QPushButton::clicked, this, &QLineScanTrackDlg::OnBnClickedBtnAssisStopRun);
    ui->m_btnSetLeftBorder->setToolTip(QObject::tr("set leftline"));
    ui->m_btnSetRightBorder->setToolTip(QObject::tr("set rightline"));
    ui->m_btnAssisStopStart->setCheckable(true);
    ui->m_btnAssisStopStart->setChecked(false);
    ui->m_btnAssisStopStart->setToolTip(QObject::tr("Start"));
    ui->m_btnAssisStopRun->setCheckable(true);
    ui->m_btnAssisStopRun->setChecked(false);

    m_pTrackMenu = new QMenu(panel);
    connect(m_pTrackMenu, &QMenu::triggered, this, &QLineScanTrackDlg::OnContextMenuClick);
    QAction* start = m_pTrackMenu->addAction(QObject::tr("Start Note"));
    start->setObjectName(QStringLiteral("START_RECORD"));
    QAction* stop = m_pTrackMenu->addAction(QObject::tr("Stop Note"));
    stop->setObjectName(QStringLiteral("STOP_RECORD"));

    {
        const QSignalBlocker block(ui->m_cbTrackNum);
        ui->m_cbTrackNum->clear();
        for (int n = 5; n >= 1; --n)
            ui->m_cbTrackNum->insertItem(0, QString::number(n));
        ui->m_cbTrackNum->setCurrentIndex(m_nCurTrack > 0 ? m_nCurTrack - 1 : -1);
    }
    connect(ui->m_cbTrackNum, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QLineScanTrackDlg::OnCbnSelchange);
}

void QLineScanTrackDlg::SelectTrackQuietly(int index)
{
    QSkinCombox* combo = m_pPanel->Form()->m_cbTrackNum;
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index < 0 ? -1 : index);
}

void QLineScanTrackDlg::OnBnClickedBtnSetLeftborder()
{
    IPtzComponent* ptz = m_pPanel->GetPtzComponent();
    if (!ptz)
        return;
    const std::string camera = m_pPanel->GetCameraId();
    ptz->SetBorder(camera.c_str(), 0);
    m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Set left Border").toUtf8().constData());
}

void QLineScanTrackDlg::OnBnClickedBtnSetRightborder()
{
    IPtzComponent* ptz = m_pPanel->GetPtzComponent();
    if (!ptz)
        return;
    const std::string camera = m_pPanel->GetCameraId();
    ptz->SetBorder(camera.c_str(), 1);
    m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Set Right Border").toUtf8().constData());
}

void QLineScanTrackDlg::OnBnClickedBtnAssisStopStart()
{
    QPushButton* b = m_pPanel->Form()->m_btnAssisStopStart;
    IPtzComponent* ptz = m_pPanel->GetPtzComponent();
    if (!ptz) {
        b->setChecked(false);
        return;
    }
    const std::string camera = m_pPanel->GetCameraId();
    if (b->isChecked()) {
        if (!m_pPanel->CheckPtzRunning(3)) {
            b->setChecked(false);
            return;
        }
        b->setToolTip(QObject::tr("Stop"));
        ptz->ControlLineScan(camera.c_str(), true);
        m_pPanel->SetPtzRunState(3, -1);
        m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Start Scan").toUtf8().constData());
    } else {
        b->setToolTip(QObject::tr("Start"));
        ptz->ControlLineScan(camera.c_str(), false);
        m_pPanel->SetPtzRunState(2, -1);
        m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Stop Scan").toUtf8().constData());
    }
}

void QLineScanTrackDlg::OnBnClickedBtnAssisTrackSet()
{
    m_pTrackMenu->popup(QCursor::pos());
}

void QLineScanTrackDlg::OnContextMenuClick(QAction* act)
{
    if (!act)
        return;
    if (act->text() == QObject::tr("Start Note"))
        StartRecordTrack();
    else if (act->text() == QObject::tr("Stop Note"))
        StopRecordTrack();
}

void QLineScanTrackDlg::RecordTrack(bool start)
{
    IPtzComponent* ptz = m_pPanel->GetPtzComponent();
    QSkinCombox* combo = m_pPanel->Form()->m_cbTrackNum;
    if (!ptz || combo->count() == 0)
        return;
    if (combo->currentIndex() < 0) {
        QCommon::ShowMessageBox(m_pPanel, QObject::tr("Please Select an Item!"), QCommon::MsgOk);
        return;
    }
    const int n = combo->currentText().toInt(nullptr, 10);
    const std::string camera = m_pPanel->GetCameraId();
    ptz->RecTrack(camera.c_str(), start, n);
    m_pPanel->WriteOprLog(
        camera.c_str(),
        (start ? QObject::tr("Ptz Start Record Track") : QObject::tr("Ptz Stop Record Track")).toUtf8().constData());
}

void QLineScanTrackDlg::StartRecordTrack()
{
    RecordTrack(true);
}

void QLineScanTrackDlg::StopRecordTrack()
{
    RecordTrack(false);
}

void QLineScanTrackDlg::OnBnClickedBtnAssisStopRun()
{
    Ui_QPtzCtrl* ui = m_pPanel->Form();
    QPushButton* b = ui->m_btnAssisStopRun;
    IPtzComponent* ptz = m_pPanel->GetPtzComponent();
    if (!ptz || ui->m_cbTrackNum->count() == 0) {
        b->setChecked(false);
        return;
    }
    if (ui->m_cbTrackNum->currentIndex() < 0) {
        QCommon::ShowMessageBox(m_pPanel, QObject::tr("Please Select an Item!"), QCommon::MsgOk);
        b->setChecked(false);
        return;
    }
    const int n = ui->m_cbTrackNum->currentText().toInt(nullptr, 10);
    m_nCurTrack = n;
    const std::string camera = m_pPanel->GetCameraId();
    if (b->isChecked()) {
        if (!m_pPanel->CheckPtzRunning(5)) {
            b->setChecked(false);
            return;
        }
        b->setText(QObject::tr("Stop"));
        ptz->EnableTrack(camera.c_str(), true, n);
        m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Enable Track").toUtf8().constData());
        m_pPanel->SetPtzRunState(5, n);
    } else {
        b->setText(QObject::tr("Start"));
        ptz->EnableTrack(camera.c_str(), false, n);
        m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Disable Track").toUtf8().constData());
        m_pPanel->SetPtzRunState(4, n);
    }
}

void QLineScanTrackDlg::OnCbnSelchange(int nIndex)
{
    if (nIndex < 0 || nIndex + 1 == m_nCurTrack)
        return;
    if (m_pPanel->Form()->m_btnAssisStopRun->isChecked()) {
        SelectTrackQuietly(m_nCurTrack - 1);
        QCommon::ShowMessageBox(m_pPanel, QObject::tr("Track is running,can't change Track!"), QCommon::MsgOk);
        return;
    }
    m_nCurTrack = nIndex + 1;
}

void QLineScanTrackDlg::SetTrackState(bool lineScanRunning, bool trackRunning, int trackNumber)
{
    Ui_QPtzCtrl* ui = m_pPanel->Form();
    ui->m_btnAssisStopStart->setToolTip(lineScanRunning ? QObject::tr("Stop") : QObject::tr("Start"));
    ui->m_btnAssisStopStart->setChecked(lineScanRunning);
    m_nCurTrack = trackNumber;
    if (trackRunning) {
        ui->m_btnAssisStopRun->setText(QObject::tr("Stop"));
        SelectTrackQuietly(trackNumber - 1);
    } else {
        ui->m_btnAssisStopRun->setText(QObject::tr("Start"));
        SelectTrackQuietly(-1);
    }
    ui->m_btnAssisStopRun->setChecked(trackRunning);
}

void QLineScanTrackDlg::DispatchCmd(int code, int, int param)
{
    if (!m_pPanel)
        return;
    Ui_QPtzCtrl* ui = m_pPanel->Form();
    switch (code) {
    case KBD_PTZ_LEFT_BORDER: OnBnClickedBtnSetLeftborder(); break;
    case KBD_PTZ_RIGHT_BORDER: OnBnClickedBtnSetRightborder(); break;
    case KBD_PTZ_LINE_SCAN_START:
        ui->m_btnAssisStopStart->setChecked(true);
        OnBnClickedBtnAssisStopStart();
        break;
    case KBD_PTZ_LINE_SCAN_STOP:
        ui->m_btnAssisStopStart->setChecked(false);
        OnBnClickedBtnAssisStopStart();
        break;
    case KBD_PTZ_RECORD_TRACK:
        if (param < 1 || param > 5) {
            QCommon::ShowMessageBox(m_pPanel, QObject::tr("Track id is between 1 and 5!"), QCommon::MsgOk);
        } else if (ui->m_btnAssisStopRun->isChecked()) {
            QCommon::ShowMessageBox(m_pPanel, QObject::tr("Track is running,can't change Track!"), QCommon::MsgOk);
        } else {
            SelectTrackQuietly(param - 1);
            StartRecordTrack();
        }
        break;
    case KBD_PTZ_STOP_RECORD_TRACK: StopRecordTrack(); break;
    case KBD_PTZ_RUN_TRACK:
        if (param < 1 || param > 5) {
            QCommon::ShowMessageBox(m_pPanel, QObject::tr("Track id is between 1 and 5!"), QCommon::MsgOk);
        } else if (ui->m_btnAssisStopRun->isChecked()) {
            QCommon::ShowMessageBox(m_pPanel, QObject::tr("Track is running!"), QCommon::MsgOk);
        } else {
            SelectTrackQuietly(param - 1);
            ui->m_btnAssisStopRun->setChecked(true);
            OnBnClickedBtnAssisStopRun();
        }
        break;
    case KBD_PTZ_STOP_TRACK:
        ui->m_btnAssisStopRun->setChecked(false);
        OnBnClickedBtnAssisStopRun();
        break;
    default: break;
    }
}

} // namespace Wyn
