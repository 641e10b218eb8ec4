#include "ui/AlarmLink/QAlarmLinkVideoWndDlg.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/RealStream/IRealStreamComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/AlarmLink/QAlarmLinkCtrlBtnMgr.h"
#include "ui/AlarmLink/QAlarmLinkRealMonitorWnd.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QNotifyDlg.h"
#include "model/ChannelInfo.h"

namespace Wyn {

namespace {
const int kSplitTable[10] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36};
} // namespace

int QAlarmLinkVideoWndDlg::SplitPosOf(int count)
{
    for (int i = 0; i < 10; ++i)
        if (kSplitTable[i] == count)
            return i;
    return -1;
}

int QAlarmLinkVideoWndDlg::SplitCountAt(int pos)
{
    return pos >= 0 && pos < 10 ? kSplitTable[pos] : 0;
}

QAlarmLinkVideoWndDlg::QAlarmLinkVideoWndDlg(QWidget* parent) : QWidget(parent)
{
    qRegisterMetaType<AlarmSource_t>("AlarmSource_t");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmLinkVideoWndDlg"));
    resize(671, 597);
    setWindowTitle(tr("QAlarmLinkVideoWndDlg"));
    m_pBtnMgr = new QAlarmLinkCtrlBtnMgr;
    m_pBtnMgr->CreateButtons();
    m_pGrid = new QAlarmLinkRealMonitorWnd(this, m_pBtnMgr);
    m_pGrid->CreateWnds(kWndCount);
    m_pGrid->SetWndOrderChangeable(false);
    connect(m_pGrid, &QAlarmLinkRealMonitorWnd::sgnLockStateChanged, this, &QAlarmLinkVideoWndDlg::OnLockStateChanged);
    connect(m_pGrid, &QAlarmLinkRealMonitorWnd::sgnWndClick, this, &QAlarmLinkVideoWndDlg::OnWndClick);
    connect(m_pGrid, &QAlarmLinkRealMonitorWnd::sgnStartTalkResult, this,
            &QAlarmLinkVideoWndDlg::OnHandleStartTalkResult);
    connect(m_pGrid, &QAlarmLinkRealMonitorWnd::sgnTalkStreamException, this,
            &QAlarmLinkVideoWndDlg::OnTalkStreamException);
    connect(m_pGrid, &QAlarmLinkRealMonitorWnd::sgnStopTalkResult, this,
            &QAlarmLinkVideoWndDlg::OnHandleStopTalkResult);
    connect(m_pGrid, &QAlarmLinkRealMonitorWnd::sgnRealStreamResult, this,
            &QAlarmLinkVideoWndDlg::OnHandleGetStreamNotify);
    connect(m_pGrid, &QAlarmLinkRealMonitorWnd::sgnRealMonitorFirstStream, this,
            &QAlarmLinkVideoWndDlg::OnHandleRealMonitorFirstStream);
    connect(m_pGrid, &QAlarmLinkRealMonitorWnd::sgnOnStreamRunState, this,
            &QAlarmLinkVideoWndDlg::OnHandleStreamRunStateNotify);
    connect(m_pGrid, &QAlarmLinkRealMonitorWnd::sgnRealMonitorCloseStream, this,
            &QAlarmLinkVideoWndDlg::OnHandleCloseStreamNotify);
    connect(m_pGrid, &QAlarmLinkRealMonitorWnd::sgnRealStreamCloseResult, this,
            &QAlarmLinkVideoWndDlg::OnRealStreamCloseResult);
    connect(m_pBtnMgr, &QAlarmLinkCtrlBtnMgr::sgnAlarmSendChannelID, this,
            &QAlarmLinkVideoWndDlg::OnSendALarmInfoChannel);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &QAlarmLinkVideoWndDlg::OnTimer);
    auto* vertical = new QVBoxLayout(this);
    vertical->setContentsMargins(0, 0, 0, 0);
    auto* horizontal = new QHBoxLayout;
    horizontal->setContentsMargins(0, 0, 0, 0);
    horizontal->addWidget(m_pGrid);
    vertical->addLayout(horizontal);
}

QAlarmLinkVideoWndDlg::~QAlarmLinkVideoWndDlg()
{
    m_liveListening.Reset();
    m_talkListening.Reset();
    m_reuse.clear();
}

int QAlarmLinkVideoWndDlg::Init(Pavo::IPavoEntity*, IRealStreamComponent* live, IRenderComponent* render,
                                ITalkStreamComponent* talk, IDeviceInfoComponent* deviceInfo,
                                IOprLogHandleComponent* oprLog, IIvsDrawComponent* ivsDraw)
{
    m_pLive = live;
    if (!m_liveListening.Through(live))
        m_liveListening = ListenWithFlag(live, this, -1);
    m_pRender = render;
    m_pTalk = talk;
    if (!m_talkListening.Through(talk))
        m_talkListening = ListenWithFlag(talk, this, -1);
    m_pDeviceInfo = deviceInfo;
    if (m_pGrid && oprLog) {
        m_pGrid->SetStreamComponents(live, render, oprLog);
        m_pGrid->SetTalkStreamComponent(talk);
        m_pGrid->SetDeviceInfoComponent(deviceInfo);
        m_pGrid->SetIvsDrawComponent(ivsDraw);
    }
    return 0;
}

void QAlarmLinkVideoWndDlg::CloseAllLinkVideo()
{
    StopTimer();
    for (int w = 0; w < kWndCount && m_nOpenCount > 0; ++w)
        if (!m_wnds[size_t(w)].strCameraId.empty())
            CloseLinkWnd(w);
    m_reuse.clear();
}

void QAlarmLinkVideoWndDlg::OnHandleRealMonitorFirstStream(int, long, long)
{
    RefreshTalkBtn();
}

void QAlarmLinkVideoWndDlg::OnHandleStreamRunStateNotify(int, long)
{
    RefreshTalkBtn();
}

void QAlarmLinkVideoWndDlg::UnInit()
{
    CloseAllLinkVideo();
    m_liveListening.Reset();
    m_pLive = nullptr;
    m_talkListening.Reset();
    m_pTalk = nullptr;
    if (m_pGrid)
        m_pGrid->UnInit();
}

bool QAlarmLinkVideoWndDlg::TimerRunning() const
{
    return m_pTimer->isActive();
}

void QAlarmLinkVideoWndDlg::StartTimer()
{
    if (!m_pTimer->isActive())
        m_pTimer->start(1000);
}

void QAlarmLinkVideoWndDlg::StopTimer()
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
}

int QAlarmLinkVideoWndDlg::FindFreeWnd() const
{
    const int usable = m_bLockScreen ? qMin(m_nSplitCount, int(kWndCount)) : int(kWndCount);
    for (int w = 0; w < usable; ++w)
        if (m_wnds[size_t(w)].strCameraId.empty())
            return w;
    return m_reuse.isEmpty() ? -1 : m_reuse.front();
}

void QAlarmLinkVideoWndDlg::FitSplitToWnd(int w)
{
    if (w < 0 || !m_pGrid)
        return;
    const int need = qMax(w + 1, m_nSplitCount);
    int pos = 9;
    for (int i = 0; i < 10; ++i)
        if (kSplitTable[i] >= need) {
            pos = i;
            break;
        }
    emit sgnSplitChangeNotify(pos);
}

void QAlarmLinkVideoWndDlg::OnOpenVideo(const AlarmSource_t& alarmSource, const char* strAlarmSourceName, int nStayTime,
                                        const char* strCameraId)
{
    if (!strCameraId)
        return;
    const int w = FindFreeWnd();
    if (w < 0) {
        if (!m_pNotice)
            m_pNotice = new QNotifyDlg(this);
        m_pNotice->ShowNotify(tr("Can not find a suitable window to open video!"));
        m_pNotice->show();
        return;
    }
    if (!m_wnds[size_t(w)].strCameraId.empty())
        CloseAndTell(w);
    FitSplitToWnd(w);
    DeviceInfo device;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetDeviceInfoByChannel(strCameraId, &device) != 0)
        return;
    const QString camera = QString::fromUtf8(strCameraId);
    bool noRight = false;
    if (m_pGrid->OpenVideo(camera, 1, QString::fromStdString(device.strManufacturer).toInt(), w, 1) != 0) {
        if (m_pDeviceInfo->IsRight(strCameraId, Zqo::RIGHT_LIVE, Zqo::UNIT_ENCODER)) {
            QCommon::ShowMessageBox(this, tr("Fail to open link video!"), QCommon::MsgOk);
            return;
        }
        noRight = true;
    }
    AlarmLinkWndInfo grid;
    if (m_pGrid->GetWndInfo(w, &grid) != 0)
        return;
    AlarmLinkCtrl_Wnd_Info& r = m_wnds[size_t(w)];
    r.Reset();
    r.strCameraId = strCameraId;
    r.strAlarmSourceId = alarmSource.strAlarmSourceId;
    r.nAlarmType = alarmSource.nAlarmType;
    r.strAlarmSourceName = strAlarmSourceName ? strAlarmSourceName : "";
    r.nSessionId = grid.nLiveSession;
    r.nStayTime = nStayTime;
    if (noRight)
        r.nStartTime = AlarmLinkNow();
    AlarmLinkVideoInfo v;
    v.m_nStayTime = nStayTime;
    v.nWndIndex = w;
    v.nState = noRight ? 2 : 1;
    const std::string id = r.strCameraId;
    const AlarmSource_t source = r.Source();
    emit sgnUpdateLinkVideoInfo(id.c_str(), source, v);
    m_reuse.append(w);
    if (++m_nOpenCount == 1)
        StartTimer();
    emit sgnUpdateSourceLock(source, false);
}

int QAlarmLinkVideoWndDlg::CloseLinkWnd(int w)
{
    if (!ValidWnd(w) || m_wnds[size_t(w)].strCameraId.empty())
        return -1;
    AlarmLinkCtrl_Wnd_Info& r = m_wnds[size_t(w)];
    r.bLock = false;
    const AlarmSource_t source = r.Source();
    emit sgnUpdateSourceLock(source, IsSourceAllLocked(source));
    int focus = -1;
    if (m_pGrid->GetFocusWnd(&focus, nullptr) == 0 && focus == w)
        emit sgnUpdateTalkBtnText(tr("Open Talk"), false);
    m_pGrid->CloseVideoByWnd(w);
    m_pGrid->SetWndLock(w, false);
    r.Reset();
    m_reuse.removeAll(w);
    --m_nOpenCount;
    return 0;
}

// Closes the window and tells the source list which camera of which source closed.
void QAlarmLinkVideoWndDlg::CloseAndTell(int w)
{
    const AlarmLinkCtrl_Wnd_Info r = m_wnds[size_t(w)];
    CloseLinkWnd(w);
    emit sgnCloseLinkVideo(r.Source(), r.strCameraId.c_str());
}

bool QAlarmLinkVideoWndDlg::IsSourceAllLocked(const AlarmSource_t& source) const
{
    bool any = false;
    for (const AlarmLinkCtrl_Wnd_Info& r : m_wnds) {
        if (r.strCameraId.empty() || r.nAlarmType != source.nAlarmType || r.strAlarmSourceId != source.strAlarmSourceId)
            continue;
        if (!r.bLock)
            return false;
        any = true;
    }
    return any;
}

void QAlarmLinkVideoWndDlg::SwitchWndLock(int w)
{
    AlarmLinkCtrl_Wnd_Info& r = m_wnds[size_t(w)];
    if (r.strCameraId.empty())
        return;
    r.bLock = !r.bLock;
    if (r.bLock) {
        m_reuse.removeAll(w);
        r.nStayTime = 0;
    } else {
        m_reuse.removeAll(w);
        m_reuse.append(w);
    }
    m_pGrid->SetWndLock(w, r.bLock);
}

void QAlarmLinkVideoWndDlg::OnLockStateChanged(int nWndIndex, bool bLock)
{
    if (!ValidWnd(nWndIndex))
        return;
    SwitchWndLock(nWndIndex);
    const AlarmSource_t source = m_wnds[size_t(nWndIndex)].Source();
    emit sgnUpdateSourceLock(source, bLock ? IsSourceAllLocked(source) : false);
}

void QAlarmLinkVideoWndDlg::OnUpdateWndInfo(int nWndIndex)
{
    if (!ValidWnd(nWndIndex) || m_wnds[size_t(nWndIndex)].bLock)
        return;
    m_wnds[size_t(nWndIndex)].nStartTime = AlarmLinkNow();
    m_reuse.removeAll(nWndIndex);
    m_reuse.append(nWndIndex);
}

void QAlarmLinkVideoWndDlg::OnUpdateWndInfo(int nWndIndex, qint64 nStartTime, int nStayTime)
{
    if (!ValidWnd(nWndIndex))
        return;
    m_wnds[size_t(nWndIndex)].nStartTime = nStartTime;
    m_wnds[size_t(nWndIndex)].nStayTime = nStayTime;
}

void QAlarmLinkVideoWndDlg::OnListDlgCloseVideo(int nWndIndex)
{
    if (ValidWnd(nWndIndex))
        CloseLinkWnd(nWndIndex);
}

void QAlarmLinkVideoWndDlg::OnLockSwitchWnd(int nWndIndex, bool bLock)
{
    if (ValidWnd(nWndIndex) && m_wnds[size_t(nWndIndex)].bLock == bLock)
        SwitchWndLock(nWndIndex);
}

void QAlarmLinkVideoWndDlg::OnLockAlarmSource(const AlarmSource_t& alarmSource, bool bLock)
{
    for (int w = 0; w < kWndCount; ++w) {
        const AlarmLinkCtrl_Wnd_Info& r = m_wnds[size_t(w)];
        if (!r.strCameraId.empty() && r.Source() == alarmSource && r.bLock != bLock)
            SwitchWndLock(w);
    }
}

void QAlarmLinkVideoWndDlg::OnSetSelectWnd(int nWndIndex)
{
    if (!ValidWnd(nWndIndex) || !m_pGrid)
        return;
    m_pGrid->OpenCloseSound(nWndIndex);
    emit sgnSwitchAlarmSource(nWndIndex, m_wnds[size_t(nWndIndex)].Source());
    m_pGrid->SetFocusWnd(nWndIndex);
    TellTalkBtn(nWndIndex);
}

void QAlarmLinkVideoWndDlg::TellTalkBtn(int w)
{
    AlarmLinkWndInfo r;
    if (m_pGrid->GetWndInfo(w, &r) != 0)
        return;
    const bool complete = !m_wnds[size_t(w)].strCameraId.empty() && r.nVideoState == RealWndInfo::VideoShown;
    emit sgnUpdateTalkBtnText(r.bTalkOn ? tr("Close Talk") : tr("Open Talk"), complete);
}

void QAlarmLinkVideoWndDlg::RefreshTalkBtn()
{
    int focus = -1;
    if (m_pGrid && m_pGrid->GetFocusWnd(&focus, nullptr) == 0 && ValidWnd(focus))
        TellTalkBtn(focus);
}

void QAlarmLinkVideoWndDlg::UpdateTalkBtnForDevice(bool talking, const QString& deviceId)
{
    if (!m_pGrid || !m_pDeviceInfo)
        return;
    int focus = -1;
    m_pGrid->GetFocusWnd(&focus, nullptr);
    const QByteArray id = deviceId.toUtf8();
    for (int w = 0; w < m_nSplitCount && w < kWndCount; ++w) {
        DeviceInfo device;
        const std::string& camera = m_wnds[size_t(w)].strCameraId;
        if (camera.empty() || m_pDeviceInfo->GetDeviceInfoByChannel(camera.c_str(), &device) != 0)
            continue;
        if (device.strDeviceId == id.toStdString() && w == focus)
            emit sgnUpdateTalkBtnText(talking ? tr("Close Talk") : tr("Open Talk"), true);
    }
}

void QAlarmLinkVideoWndDlg::OnSetSplitNum(int nNum)
{
    if (!m_pGrid)
        return;
    if (nNum < 0 || nNum > 9) {
        m_nSplitCount = 0;
        return;
    }
    m_pGrid->SetSplitNum(kSplitTable[nNum]);
    m_nSplitCount = kSplitTable[nNum];
}

void QAlarmLinkVideoWndDlg::OnLockScreenDivision(bool bLock)
{
    m_bLockScreen = bLock;
    if (!bLock)
        return;
    bool beyond = false;
    for (int w = qMax(0, m_nSplitCount); w < kWndCount; ++w)
        beyond = beyond || !m_wnds[size_t(w)].strCameraId.empty();
    if (!beyond)
        return;
    if (QCommon::ShowMessageBox(
            this, tr("Alarm video is playing, lock screen will stop video of the hide window, still lock?"),
            QCommon::MsgOkCancel) == QCommon::AnswerCancel) {
        m_bLockScreen = false;
        emit sgnSetLockScreenDivision(false);
        return;
    }
    for (int w = qMax(0, m_nSplitCount); w < kWndCount; ++w)
        if (!m_wnds[size_t(w)].strCameraId.empty())
            CloseAndTell(w);
}

int QAlarmLinkVideoWndDlg::CanClose()
{
    for (int w = 0; w < m_nSplitCount && w < kWndCount; ++w) {
        AlarmLinkWndInfo r;
        if (m_pGrid->GetWndInfo(w, &r) == 0 && r.nVideoState != RealWndInfo::VideoIdle &&
            QCommon::ShowMessageBox(this, tr("Alarm video is playing,still close window?"), QCommon::MsgOkCancel) ==
                QCommon::AnswerCancel)
            return 1;
    }
    for (int w = 0; w < kWndCount; ++w) {
        const AlarmLinkCtrl_Wnd_Info r = m_wnds[size_t(w)];
        CloseLinkWnd(w);
        emit sgnCloseLinkVideo(r.Source(), r.strCameraId.c_str());
        StopTimer();
    }
    m_pGrid->CloseAllVideo(0);
    return 0;
}

void QAlarmLinkVideoWndDlg::OnTimer()
{
    if (m_nOpenCount <= 0)
        StopTimer();
    const qint64 now = AlarmLinkNow();
    for (int w = 0; w < kWndCount; ++w) {
        const AlarmLinkCtrl_Wnd_Info& r = m_wnds[size_t(w)];
        if (r.bLock || r.nStayTime == 0 || r.nStartTime == 0 || r.strCameraId.empty())
            continue;
        if (now - r.nStartTime >= r.nStayTime) {
            CloseAndTell(w);
            if (m_nOpenCount <= 0)
                StopTimer();
        }
    }
}

void QAlarmLinkVideoWndDlg::OnHandleGetStreamNotify(QString, int, long nResult, long nSessionId)
{
    for (int w = 0; w < kWndCount; ++w) {
        AlarmLinkCtrl_Wnd_Info& r = m_wnds[size_t(w)];
        if (r.strCameraId.empty() || r.nSessionId != nSessionId)
            continue;
        r.nStartTime = AlarmLinkNow();
        const std::string camera = r.strCameraId;
        emit sgnOpenVideoResult(r.Source(), camera.c_str(), int(nResult));
        RefreshTalkBtn();
    }
}

void QAlarmLinkVideoWndDlg::OnTalkBtnClicked()
{
    if (!m_pGrid)
        return;
    int focus = -1;
    if (m_pGrid->GetFocusWnd(&focus, nullptr) != 0 || !ValidWnd(focus)) {
        QCommon::ShowMessageBox(this, tr("Please select one window!"), QCommon::MsgOk);
        return;
    }
    if (m_wnds[size_t(focus)].strCameraId.empty()) {
        QCommon::ShowMessageBox(this, tr("This window has no playing video!"), QCommon::MsgOk);
        return;
    }
    m_pGrid->SoundBtnClicked(focus);
}

void QAlarmLinkVideoWndDlg::OnChangeStatus(char* szId, int nodeType)
{
    if (!m_pGrid || !m_pDeviceInfo || !szId || nodeType != 1)
        return;
    int status = 0;
    if (m_pDeviceInfo->GetDevStatus(szId, &status) != 0)
        return;
    if (status == 2)
        m_pGrid->OnDeviceOffline(QString::fromUtf8(szId), 0);
    else
        m_pGrid->ReOpenDeviceVideo(QString::fromUtf8(szId));
}

void QAlarmLinkVideoWndDlg::OnChangeDevice(char* szId, int operationType)
{
    if (m_pGrid && szId && operationType == 1)
        m_pGrid->OnDeviceOffline(QString::fromUtf8(szId), 1);
}

int QAlarmLinkVideoWndDlg::OnChangeGrant()
{
    return m_pGrid ? m_pGrid->ReopenAll(true) : 0;
}

void QAlarmLinkVideoWndDlg::OnWndClick(int nWndIndex, int, int)
{
    OnSetSelectWnd(nWndIndex);
}

void QAlarmLinkVideoWndDlg::OnHandleStartTalkResult(int result, QString camid, int, long, long, long, long)
{
    UpdateTalkBtnForDevice(result == 0, camid);
    emit sgnRaiseToShowAlarmLink();
}

void QAlarmLinkVideoWndDlg::OnHandleStopTalkResult(int result, QString camid, long)
{
    UpdateTalkBtnForDevice(result != 0, camid);
}

int QAlarmLinkVideoWndDlg::OnTalkStreamException(int, long, QString camid, long)
{
    UpdateTalkBtnForDevice(false, camid);
    emit sgnRaiseToShowAlarmLink();
    return 0;
}

int QAlarmLinkVideoWndDlg::OnStartTalkResult(int nResult, const char* cameraId, int, int, int, int, int)
{
    emit sgnHandleStartTalkResult(nResult, cameraId);
    return 0;
}

int QAlarmLinkVideoWndDlg::OnStopTalkResult(int nResult, const char* cameraId, int)
{
    emit sgnHandleStopTalkResult(nResult, cameraId);
    return 0;
}

void QAlarmLinkVideoWndDlg::OnSendALarmInfoChannel(QString str, int streamType, int ntype)
{
    emit sgnSendAlarmChannelInfo(str, streamType, ntype);
}

} // namespace Wyn
