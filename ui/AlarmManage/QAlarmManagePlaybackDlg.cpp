#include "ui/AlarmManage/QAlarmManagePlaybackDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/IvsDraw/IIvsDrawComponent.h"
#include "components/Playback/IPlaybackComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/AlarmManage/QAlarmManagePBRClickAction.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/common/QCommonDevice.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

namespace {
const char kLog[] = "Wyn::QAlarmManagePlaybackDlg";
enum { CMD_START_PB_BY_FILE = 304, CMD_START_PB_BY_TIME = 305 };

void CopyText(char* to, size_t size, const char* from)
{
    if (!from) {
        to[0] = '\0';
        return;
    }
    const size_t n = strnlen(from, size - 1);
    std::memcpy(to, from, n);
    to[n] = '\0';
}
} // namespace

void AlarmCtrlPlaybackWndInfo::CopyFields(const AlarmCtrlPlaybackWndInfo& from)
{
    hWnd = from.hWnd;
    nWndIndex = from.nWndIndex;
    nPlaybackId = from.nPlaybackId;
    nPort = from.nPort;
    nPlayStatus = from.nPlayStatus;
    nRuleShow = from.nRuleShow;
    nObjShow = from.nObjShow;
}

void AlarmCtrlPlaybackWndInfo::Free()
{
    nWndIndex = -1;
    nPlaybackId = 0;
    nPort = 0;
    nPlayStatus = ALARM_PLAY_IDLE;
    nRuleShow = 1;
    nObjShow = 1;
}

QAlarmManagePlaybackDlg::QAlarmManagePlaybackDlg(QWidget* parent)
    : QWidget(parent), m_pSmartWnd(new QSmartWnd(this)), m_pcbxPlayPause(nullptr), m_pBtnStopPlay(nullptr),
      m_pRClickAction(nullptr)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmManagePlaybackDlg"));
    resize(540, 440);
    setMinimumSize(540, 440);
    setMaximumSize(700, 600);
    setWindowTitle(QCoreApplication::translate("QAlarmManagePlaybackDlg", "QAlarmManagePlaybackDlg"));
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_3"));
    outer->setSpacing(6);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    outer->addLayout(column);
    m_pSmartWnd->setObjectName(QStringLiteral("m_pSmartWnd"));
    column->addWidget(m_pSmartWnd, 1);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(6);
    column->addLayout(row);
    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("m_pGroupBox"));
    box->setFixedSize(160, 60);
    m_pcbxPlayPause = new QCheckBox(box);
    m_pcbxPlayPause->setObjectName(QStringLiteral("m_pcbxPlayPause"));
    m_pcbxPlayPause->setGeometry(23, 7, 50, 50);
    m_pcbxPlayPause->setFixedSize(50, 50);
    m_pBtnStopPlay = new QPushButton(box);
    m_pBtnStopPlay->setObjectName(QStringLiteral("m_pBtnStopPlay"));
    m_pBtnStopPlay->setGeometry(92, 18, 45, 30);
    m_pBtnStopPlay->setFixedSize(45, 30);
    row->addStretch();
    row->addWidget(box);
    row->addStretch();

    m_pSmartWnd->SetCellMode(1);
    m_pSmartWnd->SetSplitNum(1, 1);
    m_pSmartWnd->SetFocusWnd(0);
    m_pSmartWnd->SetWndPixmap(0, nullptr, 0, 0, 0, 0, 0);
    m_pRClickAction = new QAlarmManagePBRClickAction(this);
    connect(this, &QAlarmManagePlaybackDlg::sgnRenderControlNotify, this,
            &QAlarmManagePlaybackDlg::OnRenderControlNotify, Qt::QueuedConnection);
    connect(this, &QAlarmManagePlaybackDlg::sgnRealStreamRunStateNotify, this,
            &QAlarmManagePlaybackDlg::OnRealStreamRunStateNotify, Qt::QueuedConnection);
    connect(this, &QAlarmManagePlaybackDlg::sgnRenderDataNotify, this, &QAlarmManagePlaybackDlg::OnRenderDataNotify,
            Qt::QueuedConnection);
    connect(this, &QAlarmManagePlaybackDlg::sgnLastPlaybackOver, this,
            &QAlarmManagePlaybackDlg::OnLastPlaybackOverNotify, Qt::QueuedConnection);
    connect(m_pBtnStopPlay, &QPushButton::clicked, this, &QAlarmManagePlaybackDlg::OnBtnStopPlayClicked);
    connect(m_pcbxPlayPause, &QCheckBox::clicked, this, &QAlarmManagePlaybackDlg::OnBtnPlayPauseClicked);
    connect(m_pSmartWnd, &QSmartWnd::sgnRClick, m_pRClickAction, &QAlarmManagePBRClickAction::DoAction);
    m_pcbxPlayPause->setCheckable(true);
    m_pcbxPlayPause->setChecked(false);
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
}

QAlarmManagePlaybackDlg::~QAlarmManagePlaybackDlg()
{
    UnInit();
}

int QAlarmManagePlaybackDlg::Init(IPlaybackComponent* playback, IRenderComponent* render,
                                  IDeviceInfoComponent* deviceInfo)
{
    if (!playback || !render || !m_pSmartWnd)
        return -2;
    m_vecWnds.clear();
    for (int i = 0; i < WND_COUNT; ++i) {
        auto record = qbx::DRef<AlarmCtrlPlaybackWndInfo>::adopt(new AlarmCtrlPlaybackWndInfo);
        record->hWnd = m_pSmartWnd->GetWndHandle(i);
        record->nWndIndex = i;
        m_vecWnds.push_back(record);
    }
    m_pPlayback = playback;
    m_pRender = render;
    m_pDeviceInfo = deviceInfo;
    if (!m_listening.Through(playback))
        m_listening = ListenWithFlag(playback, static_cast<IPlaybackListener*>(this), 0);
    m_pDataCallback = m_pRender->GetDataCallback();
    m_pDataUser = m_pRender->GetDataUser();
    m_pRender->AddNotifyCallback(&QAlarmManagePlaybackDlg::OnRenderMsg, this);
    return 0;
}

int QAlarmManagePlaybackDlg::SetIvsDrawComponent(IIvsDrawComponent* ivsDraw)
{
    if (!ivsDraw)
        return -1;
    m_pIvsDraw = ivsDraw;
    return 0;
}

int QAlarmManagePlaybackDlg::UnInit()
{
    StopAllPlayback();
    m_listening.Reset();
    if (m_pRender)
        m_pRender->DelNotifyCallback(&QAlarmManagePlaybackDlg::OnRenderMsg, this);
    m_pPlayback = nullptr;
    m_pRender = nullptr;
    m_pDeviceInfo = nullptr;
    m_pIvsDraw = nullptr;
    return 0;
}

AlarmCtrlPlaybackWndInfo* QAlarmManagePlaybackDlg::Cell(int index) const
{
    return index >= 0 && index < int(m_vecWnds.size()) ? m_vecWnds[size_t(index)].get() : nullptr;
}

int QAlarmManagePlaybackDlg::CellOfPort(int port) const
{
    for (int i = 0; i < int(m_vecWnds.size()); ++i)
        if (m_vecWnds[size_t(i)]->nPort == port)
            return i;
    return -1;
}

int QAlarmManagePlaybackDlg::CellOfPlayback(unsigned playbackId) const
{
    // Idle cells hold playback id 0 too, which is also a valid id.
    for (int i = 0; i < int(m_vecWnds.size()); ++i)
        if (m_vecWnds[size_t(i)]->nPlayStatus != ALARM_PLAY_IDLE && m_vecWnds[size_t(i)]->nPlaybackId == playbackId)
            return i;
    return -1;
}

void QAlarmManagePlaybackDlg::StopAllPlayback()
{
    if (!TableComplete())
        return;
    for (int i = 0; i < WND_COUNT; ++i)
        if (m_vecWnds[size_t(i)]->nPlayStatus != ALARM_PLAY_IDLE)
            StopPlay(i);
}

int QAlarmManagePlaybackDlg::StopPlay(int nWndIndex)
{
    if (!m_pPlayback || !m_pRender)
        return -1;
    int index = nWndIndex;
    if (index == -1 && m_pSmartWnd->GetFocusWndHandle(&index, nullptr) != 0)
        return -1;
    AlarmCtrlPlaybackWndInfo* cell = index >= 0 && index < WND_COUNT ? Cell(index) : nullptr;
    if (!cell || cell->nPlayStatus == ALARM_PLAY_IDLE)
        return -1;
    m_pPlayback->CloseStream(int(cell->nPlaybackId));
    m_pRender->StopPort(cell->nPort);
    m_pRender->FreePort(cell->nPort, nullptr);
    if (m_pIvsDraw)
        m_pIvsDraw->RemovePort(cell->nPort);
    cell->Free();
    m_pSmartWnd->SetWndText(index, QString());
    m_pSmartWnd->SetWndPixmap(index, nullptr, 0, 0, 0, 0, 0);
    m_pSmartWnd->update();
    RefreshPlayBox();
    return 0;
}

int QAlarmManagePlaybackDlg::OpenRecordFile(const char* channelId, const char* fileName, int fileValue1,
                                            const char* fileText, int64_t fileValue2, void* extra, uint32_t beginLow,
                                            uint32_t beginHigh, uint32_t endLow, uint32_t endHigh)
{
    (void)extra;
    if (!m_pPlayback || !m_pRender || !TableComplete() || !channelId)
        return -1;
    int index = -1;
    QWidget* handle = nullptr;
    if (m_pSmartWnd->GetFocusWndHandle(&index, &handle) != 0 || index < 0 || index >= WND_COUNT)
        return -2;
    AlarmCtrlPlaybackWndInfo* cell = Cell(index);
    if (cell->nPlayStatus != ALARM_PLAY_IDLE)
        StopPlay(index);
    Pavo::PlaybackQueryParam param;
    param.nSource = 3;
    param.nPlayMode = 1;
    CopyText(param.szFileName, sizeof param.szFileName, fileName);
    param.nSsId = fileValue1;
    CopyText(param.szDiskId, sizeof param.szDiskId, fileText);
    param.nFileHandle = fileValue2;
    param.nBeginTime = int64_t((uint64_t(beginHigh) << 32) | beginLow);
    param.nEndTime = int64_t((uint64_t(endHigh) << 32) | endLow);
    const int playbackId = m_pPlayback->GetCenterStreamByFile(channelId, param, m_pDataCallback, m_pDataUser, this);
    if (playbackId < 0)
        return -3;
    int kind = 1;
    int deviceType = 1;
    if (m_pDeviceInfo) {
        std::string devId;
        if (m_pDeviceInfo->GetDevIdOfChnl(channelId, &devId) == 0) {
            DeviceInfo device;
            m_pDeviceInfo->GetDeviceInfo(devId.c_str(), &device);
            kind = atoi(device.strManufacturer.c_str());
            deviceType = device.nType;
        }
    }
    int port = 0;
    bool created = m_pRender->CreatePort(kind, handle, &port, 0) == 0;
    // The renderer knows streams by their SDK session once the component has one.
    const int session = m_pPlayback->GetSessionId(playbackId);
    if (!created || m_pRender->BindPortSession(port, session > 0 ? session : playbackId) != 0 ||
        m_pRender->PlayPort(port) != 0) {
        m_pPlayback->CloseStream(playbackId);
        if (created) {
            m_pRender->StopPort(port);
            m_pRender->FreePort(port, nullptr);
        }
        return -4;
    }
    if (m_pIvsDraw && QCommon::IsIntelligentDevice(deviceType)) {
        m_pIvsDraw->AddPort(port, handle, m_pRender->GetPortPlayer(port), deviceType);
        m_pRender->SetPortDrawCallback(port, m_pIvsDraw->GetDrawCallback(), m_pIvsDraw);
        m_pRender->SetPortIvsCallback(port, m_pIvsDraw->GetIvsDataCallback(), m_pIvsDraw->GetPortContext(port));
    }
    cell->nPlaybackId = unsigned(playbackId);
    cell->nPort = port;
    cell->nPlayStatus = ALARM_PLAY_PLAYING;
    cell->nWndIndex = index;
    cell->hWnd = handle;
    m_pSmartWnd->SetWndBackground(index, 1);
    m_pSmartWnd->SetWndText(index, QCoreApplication::translate("Wyn::QAlarmManagePlaybackDlg", "Video requesting"));
    RefreshPlayBox();
    return playbackId;
}

void QAlarmManagePlaybackDlg::ResetPlayBtn()
{
    m_pcbxPlayPause->setChecked(false);
    m_pcbxPlayPause->show();
}

void QAlarmManagePlaybackDlg::RefreshPlayBox()
{
    int index = -1;
    const AlarmCtrlPlaybackWndInfo* cell = m_pSmartWnd->GetFocusWndHandle(&index, nullptr) == 0 ? Cell(index) : nullptr;
    m_pcbxPlayPause->setChecked(cell && cell->nPlayStatus == ALARM_PLAY_PLAYING);
    m_pcbxPlayPause->show();
}

void QAlarmManagePlaybackDlg::OnBtnStopPlayClicked()
{
    StopPlay(-1);
}

void QAlarmManagePlaybackDlg::OnBtnPlayPauseClicked()
{
    int index = -1;
    AlarmCtrlPlaybackWndInfo* cell =
        m_pPlayback && m_pRender && m_pSmartWnd->GetFocusWndHandle(&index, nullptr) == 0 ? Cell(index) : nullptr;
    if (!cell || cell->nPlayStatus == ALARM_PLAY_IDLE) {
        emit sgnStartPlay();
        return;
    }
    if (cell->nPlayStatus == ALARM_PLAY_PLAYING) {
        m_pRender->PausePort(cell->nPort);
        m_pPlayback->PauseStream(int(cell->nPlaybackId));
        cell->nPlayStatus = ALARM_PLAY_PAUSED;
    } else if (cell->nPlayStatus == ALARM_PLAY_PAUSED) {
        m_pRender->PlayPort(cell->nPort);
        m_pPlayback->ContinueStream(int(cell->nPlaybackId), 1.0f);
        cell->nPlayStatus = ALARM_PLAY_PLAYING;
    }
    RefreshPlayBox();
}

int QAlarmManagePlaybackDlg::GetWndInfo(unsigned nWndIndex, AlarmCtrlPlaybackWndInfo* pInfo) const
{
    if (nWndIndex > 63) {
        QBX_ERROR(kLog, "GetWndInfo(%d):out of index", int(nWndIndex));
        return -1;
    }
    if (!pInfo) {
        QBX_ERROR(kLog, "pInfo == NULL");
        return -1;
    }
    const AlarmCtrlPlaybackWndInfo* cell = Cell(int(nWndIndex));
    if (!cell)
        return -1;
    pInfo->CopyFields(*cell);
    return 0;
}

int QAlarmManagePlaybackDlg::SetIvsRule(unsigned nWndIndex)
{
    if (nWndIndex == unsigned(-1))
        nWndIndex = unsigned(m_pSmartWnd->GetFocusWnd());
    if (nWndIndex > 63) {
        QBX_ERROR(kLog, "SetIvsRule:%d out of index", int(nWndIndex));
        return -1;
    }
    AlarmCtrlPlaybackWndInfo* cell = Cell(int(nWndIndex));
    if (!cell || cell->nPlayStatus == ALARM_PLAY_IDLE) {
        QBX_ERROR(kLog, "SetIvsRule:nWndIndex(%d) nPlayStatus(%d) is not Complete ", int(nWndIndex),
                  cell ? cell->nPlayStatus : 0);
        return -1;
    }
    SwitchIvsRuleShow(unsigned(cell->nWndIndex), cell->nRuleShow == 1 ? 0 : 1);
    return 0;
}

int QAlarmManagePlaybackDlg::SetIvsObj(unsigned nWndIndex)
{
    if (nWndIndex == unsigned(-1))
        nWndIndex = unsigned(m_pSmartWnd->GetFocusWnd());
    if (nWndIndex > 63) {
        QBX_ERROR(kLog, "SetIvsObj:%d out of index", int(nWndIndex));
        return -1;
    }
    AlarmCtrlPlaybackWndInfo* cell = Cell(int(nWndIndex));
    if (!cell || cell->nPlayStatus == ALARM_PLAY_IDLE) {
        QBX_ERROR(kLog, "SetIvsObj:nWndIndex(%d) nPlayStatus(%d) is not Complete ", int(nWndIndex),
                  cell ? cell->nPlayStatus : 0);
        return -1;
    }
    SwitchIvsObjShow(unsigned(cell->nWndIndex), cell->nObjShow == 1 ? 0 : 1);
    return 0;
}

int QAlarmManagePlaybackDlg::SwitchIvsRuleShow(unsigned nWndIndex, int bShow)
{
    if (!m_pIvsDraw)
        return -1;
    AlarmCtrlPlaybackWndInfo* cell = nWndIndex > 63 ? nullptr : Cell(int(nWndIndex));
    if (!cell) {
        QBX_ERROR(kLog, "SwitchIvsRuleShow(%d==>%d):out of index", int(nWndIndex), bShow);
        return -1;
    }
    cell->nRuleShow = bShow;
    m_pIvsDraw->SetIvsShowFlag(cell->nPort, 1, bShow);
    return 0;
}

int QAlarmManagePlaybackDlg::SwitchIvsObjShow(unsigned nWndIndex, int bShow)
{
    if (!m_pIvsDraw) {
        QBX_ERROR(kLog, "SwitchIvsObjShow(%d==>%d):m_pIvsDraw is NULL", int(nWndIndex), bShow);
        return -1;
    }
    AlarmCtrlPlaybackWndInfo* cell = nWndIndex > 63 ? nullptr : Cell(int(nWndIndex));
    if (!cell) {
        QBX_ERROR(kLog, "SwitchIvsObjShow(%d==>%d):out of index", int(nWndIndex), bShow);
        return -1;
    }
    cell->nObjShow = bShow;
    m_pIvsDraw->SetIvsShowFlag(cell->nPort, 2, bShow);
    return 0;
}

int QAlarmManagePlaybackDlg::OnStreamRunState(int nResult, int nCmd, uint32_t nPlaybackId, uint32_t nPlaySessionId,
                                              IPlaybackListener* listener)
{
    if (listener == this)
        emit sgnRealStreamRunStateNotify(nResult, nCmd, nPlaybackId, nPlaySessionId);
    return 0;
}

int QAlarmManagePlaybackDlg::OnLastPlaybackOver(uint32_t nPlaybackId, uint32_t, int, IPlaybackListener* listener)
{
    if (listener == this)
        emit sgnLastPlaybackOver(nPlaybackId);
    return 0;
}

void QAlarmManagePlaybackDlg::OnLastPlaybackOverNotify(uint nPlaybackId)
{
    const int index = TableComplete() ? CellOfPlayback(nPlaybackId) : -1;
    const AlarmCtrlPlaybackWndInfo* cell = Cell(index);
    if (cell && cell->nPlayStatus != ALARM_PLAY_IDLE && cell->nPort != -1 && m_pRender)
        m_pRender->SetPortInputEnd(cell->nPort);
}

int QAlarmManagePlaybackDlg::OnRenderMsg(int, RenderMsg* msg, void* user)
{
    if (!msg || !user)
        return -1;
    auto* pane = static_cast<QAlarmManagePlaybackDlg*>(user);
    if (msg->nClass != 2)
        return 0;
    if (msg->nKind == RENDER_MSG_RTSP_CTRL) {
        const auto* ctrl = static_cast<const RTSPCtrlMsg*>(msg);
        emit pane->sgnRenderControlNotify(ctrl->nPort, ctrl->nPause != 0);
    } else if (msg->nKind == RENDER_MSG_DATA_NOTIFY) {
        const auto* data = static_cast<const DataNotifyMsg*>(msg);
        emit pane->sgnRenderDataNotify(data->nDataType, data->nPort);
    }
    return 0;
}

int QAlarmManagePlaybackDlg::OnRenderControlNotify(int nPort, bool bPause)
{
    if (!TableComplete() || !m_pPlayback)
        return -1;
    const AlarmCtrlPlaybackWndInfo* cell = Cell(CellOfPort(nPort));
    if (!cell || cell->nPlaybackId == unsigned(-1))
        return -1;
    if (bPause)
        m_pPlayback->PauseStream(int(cell->nPlaybackId));
    else
        m_pPlayback->ContinueStream(int(cell->nPlaybackId), 1.0f);
    return 0;
}

void QAlarmManagePlaybackDlg::OnRenderDataNotify(int nType, int nPort)
{
    if (nType != 1 || !TableComplete())
        return;
    const int index = CellOfPort(nPort);
    if (index >= 0 && Cell(index)->nPlayStatus != ALARM_PLAY_IDLE)
        StopPlay(index);
}

int QAlarmManagePlaybackDlg::OnRealStreamRunStateNotify(int nResult, int nCmd, uint nOriginSessionId,
                                                        uint nCurSessionId)
{
    if (!TableComplete())
        return -1;
    const int index = CellOfPlayback(nOriginSessionId);
    AlarmCtrlPlaybackWndInfo* cell = Cell(index);
    if (!cell)
        return -1;
    if ((nCmd == CMD_START_PB_BY_FILE || nCmd == CMD_START_PB_BY_TIME) && cell->nPlayStatus != ALARM_PLAY_IDLE) {
        if (nResult == 0) {
            // The port was bound to the stream's session at the start; only a new session moves it.
            int bound = 0;
            const bool held = m_pRender->GetPortBySession(int(nCurSessionId), &bound) == 0 && bound == cell->nPort;
            if (!held && m_pRender->RebindPortSession(cell->nPort, int(nCurSessionId)) != 0)
                return -1;
            m_pSmartWnd->SetWndText(index, QString());
            RefreshPlayBox();
            return 0;
        }
        StopPlay(index);
    }
    if (nResult != 0) {
        int focus = -1;
        if (m_pSmartWnd->GetFocusWndHandle(&focus, nullptr) != 0)
            return -2;
        StopPlay(focus);
        m_pSmartWnd->SetWndBackground(focus, 1);
        m_pSmartWnd->SetWndText(focus, StreamErrorText(nResult));
    }
    RefreshPlayBox();
    return 0;
}

QString QAlarmManagePlaybackDlg::StreamErrorText(int result)
{
    switch (result) {
    case 1: return QObject::tr("Fail to parse protocol");
    case 2: return QObject::tr("Fail to send data");
    case 3: return QObject::tr("Net connect fails");
    case 4: return QObject::tr("Already login");
    case 5: return QObject::tr("Already logout");
    case 6: return QObject::tr("Fail to parse XML");
    case 7: return QObject::tr("No right to playback");
    case 8: return QObject::tr("Unknow Device");
    case 9: return QObject::tr("Unknow Channel");
    case 10: return QObject::tr("Device is offline");
    case 11: return QObject::tr("RTSP connect fails");
    case 12: return QObject::tr("RTP listening fails");
    case 13: return QObject::tr("RTP connect fails");
    case 14: return QObject::tr("RTSP transport fails");
    case 15: return QObject::tr("Command has been canceled");
    case 16: return QObject::tr("Unknow Session");
    case 316: return QObject::tr("SS service unavaliable");
    case 1000430: return QObject::tr("service no register");
    case 1000527: return QObject::tr("SS service reconnect");
    default: break;
    }
    return QStringLiteral("%1%2").arg(QObject::tr("Playback Error Reason: "), QCommon::CovertErrorNameByType(result));
}

} // namespace Wyn
