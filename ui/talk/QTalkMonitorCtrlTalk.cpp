// Talk with one device: checks, format, player port, results and the status line.
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/talk/QTalkMediaTranDlg.h"
#include "ui/talk/QTalkMonitorBar.h"
#include "ui/talk/QTalkMonitorCtrl.h"
#include "ui/talk/TalkSession.h"
#include "ui/talk/TalkUiThread.h"
#include "model/ChannelInfo.h"

namespace Wyn {

namespace {

// A recommended format is used only when the format dialog offers it.
bool IsOfferedFormat(long rate, long bits, long type)
{
    const bool rateOk = rate == 8000 || rate == 16000 || rate == 48000 || rate == 8192;
    const bool bitsOk = bits == 8 || bits == 16;
    const bool typeOk = type == 0 || type == 1 || type == 2 || type == 3 || type == 4 || type == 5 || type == 101;
    return rateOk && bitsOk && typeOk;
}
} // namespace

void QTalkMonitorCtrl::OnBnClickedCheckStartTalk()
{
    if (!m_pTalk)
        return;
    if (TalkSession::RunStatus(m_pTalk) == TALK_TALKING) {
        StopCurrentTalk();
        m_state.SetTalkRequest(false);
    } else {
        m_state.SetTalkRequest(true);
        StartTalkWithSelection();
    }
    RefreshTalkStatus();
}

void QTalkMonitorCtrl::OnTalkTreeItemRClicked(TreeItem* item, QWidget* tree)
{
    if (!item || !tree)
        return;
    const QString devId = TalkDevices::DeviceIdOf(item, m_pBCTreeWnd);
    if (devId.isEmpty())
        return;
    const bool talking = devId == TalkSession::TalkingDevice(m_pTalk);
    const bool online = item->GetStatus() != 0;
    m_pTalkMenu->clear();
    QAction* open = m_pTalkMenu->addAction(QCoreApplication::translate("QObject", "Open SoundTalk"), this,
                                           &QTalkMonitorCtrl::OnMenuStartTalk);
    QAction* close = m_pTalkMenu->addAction(QCoreApplication::translate("QObject", "Close SoundTalk"), this,
                                            &QTalkMonitorCtrl::OnMenuCloseTalk);
    open->setEnabled(online && !talking);
    close->setEnabled(online && talking);
    m_strMenuDevice = devId;
    m_prompts.PopUp(m_pTalkMenu);
}

void QTalkMonitorCtrl::OnMenuStartTalk()
{
    m_state.SetTalkRequest(true);
    m_state.SetTalkRequest(StartTalkWithSelection() != -2);
    RefreshTalkStatus();
}

void QTalkMonitorCtrl::OnMenuCloseTalk()
{
    StopCurrentTalk();
    m_state.SetTalkRequest(false);
    RefreshTalkStatus();
}

int QTalkMonitorCtrl::StartTalkWithSelection()
{
    if (!m_pLive || !m_pTalkTreeWnd || !m_pTalkTreeWnd->isVisible())
        return -1;
    auto refuse = [this](const QString& text, int rc) {
        QCommon::ShowMessageBox(this, text, QCommon::MsgOk);
        return rc;
    };
    TreeItem* item = m_pTalkTreeWnd->GetCurrentItem();
    if (!item)
        return refuse(tr("Please Select one device!"), -1);
    const QString devId = TalkDevices::DeviceIdOf(item, m_pBCTreeWnd);
    if (devId.isEmpty())
        return refuse(tr("Please Select one device!"), -1);
    if (item->GetStatus() == 0)
        return refuse(tr("Device is offline!"), -1);
    const int status = TalkSession::RunStatus(m_pTalk);
    if (status == TALK_TALKING)
        return refuse(TalkSession::TalkingDevice(m_pTalk) != devId ? tr("Other device is soundtalking!")
                                                                   : tr("Device is soundtalking!"),
                      -2);
    if (status == TALK_BROADCASTING)
        return refuse(tr("Client is broadcasting, can not talk!"), -1);
    if (m_pDeviceInfo) {
        const QByteArray id = devId.toUtf8();
        EncChannelInfo channel;
        if (m_pDeviceInfo->GetChannelCount(id.constData(), 1) > 0 &&
            m_pDeviceInfo->GetChannelByIndex(id.constData(), 1, 0, 0, &channel) == 0 &&
            !m_pDeviceInfo->IsRight(channel.strChannelId.c_str(), Zqo::RIGHT_TALK, Zqo::UNIT_ENCODER))
            return refuse(QCoreApplication::translate("QObject", "Device have not talk right!"), -1);
    }
    return StartTalkWithDevice(devId, 1);
}

int QTalkMonitorCtrl::StartTalkWithDevice(const QString& devId, int streamType)
{
    if (!m_pTalk || !m_pRender || !m_pDeviceInfo)
        return -1;
    int soundPort = 0;
    if (m_pRender->GetSoundPort(&soundPort) != 0)
        return -1;
    if (soundPort > 0) {
        QCommon::ShowMessageBox(this, tr("Audio is open,can't open soundtalk!"), QCommon::MsgOk);
        return -1;
    }
    m_pTalk->GetDefaultMediaTran(&m_nAudioType, &m_nBitsPerSam, &m_nSamPerSec);
    if (!m_bAutoAdjustTalk) {
        if (m_prompts.RunFormatDialog(this, 0, &m_nSamPerSec, &m_nBitsPerSam, &m_nAudioType) != 1)
            return -1;
        m_pTalk->SetDefaultMediaTran(1, m_nAudioType, m_nBitsPerSam, m_nSamPerSec);
    }
    const QByteArray id = devId.toUtf8();
    m_strMicFailedTalk.clear();
    const int session = m_pTalk->StartTalk(id.constData(), streamType, m_dataCallback, m_pRender->GetDataUser(),
                                           m_state.CallbackState());
    // The component numbers its sessions from 0.
    if (session >= 0)
        m_strTalkDevice = devId;
    if (session < 0) {
        QCommon::ShowMessageBox(this, tr("Fail to open SoundTalk!"), QCommon::MsgOk);
        emit sgnShowResult(tr("Soundtalk is free now"));
        return -1;
    }
    if (m_ports.SetUpTalkPort(session, m_nAudioType, m_nBitsPerSam, m_nSamPerSec) != 0) {
        DropTalkWithoutMicrophone(devId, session);
        return -1;
    }
    return 0;
}

void QTalkMonitorCtrl::DropTalkWithoutMicrophone(const QString& devId, int session)
{
    m_ports.ReleaseTalkPort(session);
    m_pTalk->StopTalk(devId.toUtf8().constData(), 1);
    m_strTalkDevice.clear();
    m_strMicFailedTalk = devId;
    m_state.SetTalkRequest(false);
    m_pBar->SetTalkChecked(false);
    emit sgnShowNotifyDlg(tr("Fail to open the microphone!"));
    emit sgnShowResult(tr("Soundtalk is free now"));
}

void QTalkMonitorCtrl::StopCurrentTalk()
{
    if (!m_pTalk || !m_pRender || TalkSession::RunStatus(m_pTalk) != TALK_TALKING)
        return;
    const QByteArray id = TalkSession::TalkingDevice(m_pTalk).toUtf8();
    const int session = m_pTalk->StopTalk(id.constData(), 1);
    m_ports.ReleaseTalkPort(session);
}

long QTalkMonitorCtrl::OnStartTalkResult(int result, QString camid, int nSessionId, long nAudioType, long nBitsPerSam,
                                         long nSamPerSec, long callbackstate)
{
    if (!m_pLive || !m_pDeviceInfo || !m_pRender)
        return -1;
    if (!TalkUiThread::IsCurrent(this)) {
        TalkUiThread::Run(this, [=] {
            OnStartTalkResult(result, camid, nSessionId, nAudioType, nBitsPerSam, nSamPerSec, callbackstate);
        });
        return 0;
    }
    if (TalkSession::RunStatus(m_pTalk) == TALK_BROADCASTING) {
        OnBroadcastStartResult(camid, nSessionId, result);
        return 0;
    }
    if (!camid.isEmpty() && camid == m_strMicFailedTalk)
        return 0;
    QString notice = tr("Succeed to open SoundTalk");
    if (result != 0) {
        m_ports.ReleaseTalkPort(nSessionId);
        if (result == TALK_RESULT_BAD_AUDIO) {
            if (m_bAutoAdjustTalk) {
                if (IsOfferedFormat(nSamPerSec, nBitsPerSam, nAudioType)) {
                    RestartTalkWithParams(int(nSamPerSec), int(nBitsPerSam), int(nAudioType), camid, callbackstate);
                    return 0;
                }
                QBX_ERROR("talk", "device %s recommends an unknown format (rate %ld, bits %ld, type %ld)",
                          camid.toUtf8().constData(), nSamPerSec, nBitsPerSam, nAudioType);
            }
            notice = QStringLiteral("%1\n%2,  %3\n%4:  %5\n%6:  %7\n%8:  %9")
                         .arg(tr("Fail to open SoundTalk"), tr("Wrong Paramete"), tr("Commendatory Parameter"),
                              tr("Sampling Frequency"), QString::number(nSamPerSec), tr("Sampling Bits"),
                              QString::number(nBitsPerSam), tr("Audio Format"), GetAudioTypeText(int(nAudioType)));
        } else if (result == TALK_RESULT_DEVICE_BUSY) {
            notice = QStringLiteral("%1\n%2").arg(tr("Fail to open SoundTalk!"), tr("Device is SoundTalking"));
        } else {
            notice = QStringLiteral("%1\n%2:  %3.")
                         .arg(tr("Fail to open SoundTalk!"), tr("Error Code"), QString::number(result));
        }
    }
    HandleTalkStartOutcome(camid, result, notice, callbackstate);
    return 0;
}

void QTalkMonitorCtrl::HandleTalkStartOutcome(const QString& devId, int result, const QString& notice,
                                              long callbackState)
{
    if (result != 0) {
        emit sgnShowResult(tr("Soundtalk is free now"));
        m_pBar->SetTalkChecked(false);
    } else {
        DeviceInfo dev;
        if (m_devices.ReadDevice(devId, &dev)) {
            emit sgnShowResult(QStringLiteral("%1:%2   %3:%4       %5")
                                   .arg(tr("Device IP"), TalkDevices::DeviceAddress(dev), tr("Device Name"),
                                        QString::fromStdString(dev.strName), tr("SoundTalking")));
            m_state.SetTalkRequest(false);
            m_pBar->SetTalkChecked(true);
            if (callbackState == m_state.CallbackState())
                emit sgnOpenVideoByDevId(devId);
        }
    }
    emit sgnShowNotifyDlg(notice, result == 0 ? QNotifyDlg::NoticeInformation : QNotifyDlg::NoticeWarning);
}

void QTalkMonitorCtrl::RestartTalkWithParams(int rate, int bits, int audioType, const QString& devId,
                                             long callbackState)
{
    if (!m_pTalk || !m_pRender || !m_pDeviceInfo)
        return;
    m_pTalk->SetDefaultMediaTran(1, audioType, bits, rate);
    const QByteArray id = devId.toUtf8();
    const int session =
        m_pTalk->StartTalk(id.constData(), 1, m_dataCallback, m_pRender->GetDataUser(), int(callbackState));
    if (session >= 0)
        m_strTalkDevice = devId;
    if (session < 0) {
        emit sgnShowNotifyDlg(tr("Fail to open SoundTalk"));
        emit sgnShowResult(tr("Soundtalk is free now"));
        return;
    }
    if (m_ports.SetUpTalkPort(session, audioType, bits, rate) != 0)
        DropTalkWithoutMicrophone(devId, session);
}

void QTalkMonitorCtrl::OnOpenVideoByDevId(QString strDevID)
{
    if (!m_pDeviceInfo)
        return;
    DeviceInfo dev;
    if (!m_devices.ReadDevice(strDevID, &dev))
        return;
    EncChannelInfo channel;
    const QByteArray id = strDevID.toUtf8();
    if (m_pDeviceInfo->GetChannelByIndex(id.constData(), 1, 0, 0, &channel) != 0)
        return;
    m_pSoundTalkMonitor->OpenVideo(QString::fromStdString(channel.strChannelId), m_state.StreamTypeInUse(),
                                   QString::fromStdString(dev.strManufacturer).toInt(), -1, 1);
}

long QTalkMonitorCtrl::OnStopTalkResult(int result, QString camid, long callbackstate)
{
    if (!m_pTalk || !m_pDeviceInfo)
        return -1;
    if (!TalkUiThread::IsCurrent(this)) {
        TalkUiThread::Run(this, [=] { OnStopTalkResult(result, camid, callbackstate); });
        return 0;
    }
    // The component ends the talk before it reports the stop: the stop of the
    // module's own talk counts once the run status is back to idle.
    const int status = TalkSession::RunStatus(m_pTalk);
    if (!camid.isEmpty() && camid == m_strMicFailedTalk) {
        // Said when it was dropped; the status line follows the component.
        m_strMicFailedTalk.clear();
        RefreshTalkStatus();
        return 0;
    }
    if (!camid.isEmpty() && camid == m_strRestartTalk) {
        // Stopped for a change of rights: the talk starts again as far as they allow.
        m_strRestartTalk.clear();
        if (result == 0 && status == TALK_IDLE) {
            m_strTalkDevice.clear();
            StartTalkWithSelection();
        }
        RefreshTalkStatus();
        return 0;
    }
    if (status != TALK_TALKING && !(status == TALK_IDLE && !camid.isEmpty() && camid == m_strTalkDevice))
        return 0;
    m_strTalkDevice.clear();
    QString notice;
    if (result != 0) {
        notice = tr("Fail to close SoundTalk");
        m_pBar->SetTalkChecked(true);
    } else {
        notice = tr("Succeed to close SoundTalk");
        m_pBar->SetTalkChecked(false);
        emit sgnShowResult(tr("Soundtalk is free now"));
        emit sgnCloseVideoWnd();
    }
    emit sgnShowNotifyDlg(notice, result == 0 ? QNotifyDlg::NoticeInformation : QNotifyDlg::NoticeWarning);
    return 0;
}

long QTalkMonitorCtrl::OnReStartTalkResult(int, long, long, long)
{
    return 0;
}

long QTalkMonitorCtrl::OnTalkStreamException(int result, long nSessionId, QString camid, long callbackstate)
{
    if (!m_pTalk || !m_pRender)
        return -1;
    if (!TalkUiThread::IsCurrent(this)) {
        TalkUiThread::Run(this, [=] { OnTalkStreamException(result, nSessionId, camid, callbackstate); });
        return 0;
    }
    const int status = TalkSession::RunStatus(m_pTalk);
    if (status == TALK_TALKING) {
        m_ports.ReleaseTalkPort(int(nSessionId));
    } else if (status == TALK_BROADCASTING) {
        for (BroadcastDevInfo& e : m_broadcast.Entries()) {
            if (e.strDevId != camid)
                continue;
            const int port = e.nPort;
            e.nSessionId = -1;
            e.bSoundOn = false;
            e.nState = BroadcastDevInfo::NotOpened;
            if (port <= 0)
                continue;
            // The shared port is gone: no entry may free it again (its number may be handed out anew).
            m_ports.ReleasePort(port);
            for (BroadcastDevInfo& holder : m_broadcast.Entries())
                if (holder.nPort == port)
                    holder.nPort = -1;
        }
        bool anyOpen = false;
        for (const BroadcastDevInfo& e : m_broadcast.Entries())
            anyOpen = anyOpen || e.nState == BroadcastDevInfo::Opened;
        if (!anyOpen) {
            m_pTalk->StopBroadCast();
            m_pBar->SetBroadcastChecked(false);
        }
        for (int row = 0; row < m_broadcast.Entries().size(); ++row)
            m_broadcast.SetRowSound(row, 0);
    }
    emit sgnHandleTalkException(status, camid);
    return 0;
}

void QTalkMonitorCtrl::OnHandleTalkException(int nStatus, QString camid)
{
    if (nStatus == TALK_TALKING) {
        m_pBar->SetTalkChecked(false);
        emit sgnShowResult(tr("Soundtalk is free now"));
        emit sgnShowNotifyDlg(tr("Talk Exception"));
        emit sgnCloseVideoWnd();
    } else if (nStatus == TALK_BROADCASTING) {
        const int i = m_broadcast.IndexOf(camid);
        if (i >= 0) {
            m_broadcast.Entries()[i].nSessionId = -1;
            m_broadcast.Entries()[i].bSoundOn = false;
            m_broadcast.Entries()[i].nState = BroadcastDevInfo::TalkException;
        }
        const int row = m_broadcast.RowOf(camid);
        if (row >= 0)
            m_broadcast.SetRowState(row, BroadcastDevInfo::TalkException);
    }
}

long QTalkMonitorCtrl::OnTalkStreamTimeOut(int nSessonid, QString, long)
{
    const QString notice = QCoreApplication::translate("QObject", "Opening SoundTalk is timeout");
    m_ports.ReleaseTalkPort(nSessonid);
    m_pBar->SetTalkChecked(false);
    emit sgnShowResult(QCoreApplication::translate("QObject", "Soundtalk is free now"));
    emit sgnCloseVideoWnd();
    emit sgnShowNotifyDlg(notice);
    return 0;
}

void QTalkMonitorCtrl::RefreshTalkStatus()
{
    QString text;
    if (m_pTalk && m_pDeviceInfo) {
        const int status = TalkSession::RunStatus(m_pTalk);
        // A talk dropped for its microphone is free while its stop is on the way.
        const bool dropped = !m_strMicFailedTalk.isEmpty() && TalkSession::TalkingDevice(m_pTalk) == m_strMicFailedTalk;
        if (status == TALK_TALKING && !dropped) {
            m_pBar->SetTalkChecked(true);
            DeviceInfo dev;
            if (m_devices.ReadDevice(TalkSession::TalkingDevice(m_pTalk), &dev))
                text = QStringLiteral("%1:%2   %3:%4    %5")
                           .arg(tr("Device IP"), TalkDevices::DeviceAddress(dev), tr("Device Name"),
                                QString::fromStdString(dev.strName),
                                m_state.IsTalkRequestPending() ? tr("is request SoundTalk") : tr("SoundTalk"));
        } else if (status == TALK_BROADCASTING) {
            text = tr("Client is broadcasting");
        } else {
            text = tr("Soundtalk is free now");
            m_pBar->SetTalkChecked(false);
        }
    }
    showResult(text);
}

} // namespace Wyn
