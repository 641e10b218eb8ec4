// The talk module's form, components, trees and video windows, modes and settings.
#include "ui/talk/QTalkMonitorCtrl.h"
#include "ui/talk/TalkSession.h"
#include "ui/talk/TalkVideoWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>
#include <atomic>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/NodeTypeMask.h"
#include "ui/DeviceTree/QDevTreeRClickAction.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QTalkStreamListener.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/TextWidth.h"
#include "ui/localconfig/LocalConfigSection.h"
#include "ui/talk/QTMRClickAction.h"
#include "ui/talk/QTalkMonitorBar.h"
#include "ui/talk/QTalkMonitorCtrlBtnMgr.h"
#include "ui/talk/QTalkMonitorRightPartWnd.h"
#include "ui/talk/QTalkTableDelegate.h"
#include "ui/talk/TalkForm.h"

namespace Wyn {

namespace {

// Node kinds of the talk and broadcast trees.
NodeTypeMask TalkTreeKinds()
{
    return NodeTypeMask::Bits(
        {0, 1, 2, 6, 7, 8, 14, 15, 16, 18, 19, 23, 24, 25, 26, 27, 28, 30, 38, 45, 46, 49, 50, 51});
}

// Focuses the grid's window under a drop's screen point (trees give screen
// points); -1 when no window is there.
int FocusAtScreenPoint(QRealMonitorWnd* grid, int x, int y)
{
    const QPoint at = grid->mapFromGlobal(QPoint(x, y));
    return grid->SetFocusWndByPoint(at.x(), at.y());
}

std::atomic<int> g_nextState{0x7A10};
const auto kDirect = Qt::ConnectionType(Qt::UniqueConnection | Qt::DirectConnection);

// A grid's title bar and right-click action, and its 64 windows.
void SetupVideoWnd(QWidget* module, QRealMonitorWnd* wnd, QTalkMonitorCtrlBtnMgr** bar, QTMRClickAction** action)
{
    *bar = new QTalkMonitorCtrlBtnMgr(nullptr);
    (*bar)->CreateButtons();
    *action = new QTMRClickAction(module, nullptr);
    wnd->SetBtnMgr(*bar);
    wnd->CreateWnds(64);
    (*action)->SetWndCtrl(wnd);
    wnd->OnSWRClick(true, *action);
}
} // namespace

QTalkMonitorCtrl::QTalkMonitorCtrl(QWidget* parent) : QWidget(parent), m_state(g_nextState++)
{
    Build(this);
    setWindowTitle(tr("QTalkMonitorCtrl"));
    showResult(tr("Soundtalk is free now"));
    SetupVideoWnd(this, m_pSoundTalkMonitor, &m_pTalkBar, &m_pTalkAction);
    SetupVideoWnd(this, m_pBroadCastMonitor, &m_pBCBar, &m_pBCAction);

    connect(m_pBCTreeWnd, &QDeviceTreeWnd::sgnItemDbClicked, this, &QTalkMonitorCtrl::OnBroadItemDBClick);
    connect(m_pBCTreeWnd, &QDeviceTreeWnd::sgnItemCheck, this, &QTalkMonitorCtrl::OnBCTreeItemCheckChanged);
    connect(m_pBCTreeWnd, &QDeviceTreeWnd::sgnReCreateTree, this, &QTalkMonitorCtrl::OnReCreateTreeCallback);
    m_pBCTreeAction = new QDevTreeRClickAction(this, nullptr);
    m_pBCTreeAction->SetTreeWnd(m_pBCTreeWnd, nullptr, nullptr);
    m_pBCTreeAction->SetDisplayMenuEnabled(true);
    connect(m_pBCTreeWnd, &QDeviceTreeWnd::sgnItemRClicked, m_pBCTreeAction, &QDevTreeRClickAction::OnDevTreeItemRc);

    m_pTalkMenu = new QMenu(m_pTalkTreeWnd);
    connect(m_pTalkTreeWnd, &QDeviceTreeWnd::sgnItemDbClicked, this, &QTalkMonitorCtrl::OnTalkItemDBClick);
    connect(m_pTalkTreeWnd, &QDeviceTreeWnd::sgnItemRClicked, this, &QTalkMonitorCtrl::OnTalkTreeItemRClicked);
    m_pTalkTreeAction = new QDevTreeRClickAction(this, nullptr);
    m_pTalkTreeAction->SetTreeWnd(m_pTalkTreeWnd, nullptr, nullptr);
    m_pTalkTreeAction->SetDisplayMenuEnabled(true);
    connect(m_pTalkTreeWnd, &QDeviceTreeWnd::sgnItemRClicked, m_pTalkTreeAction,
            &QDevTreeRClickAction::OnDevTreeItemRc);

    connect(m_pFavTreeWnd, &QDeviceTreeWnd::sgnItemRClicked, this, &QTalkMonitorCtrl::OnFavTreeItemRClicked);
    connect(m_pBar, &QTalkMonitorBar::sgnBnClickedCheckStartTalk, this, &QTalkMonitorCtrl::OnBnClickedCheckStartTalk);
    connect(m_pBar, &QTalkMonitorBar::sgnBnClickedCheckStartBroadcast, this,
            &QTalkMonitorCtrl::OnBnClickedCheckStartBroadcast);
    connect(m_pTableBCInfo, &QTableView::clicked, this, &QTalkMonitorCtrl::OnTableViewSelect);
    InitBroadcastTable();

    connect(this, &QTalkMonitorCtrl::sgnShowNotifyDlg, this, &QTalkMonitorCtrl::OnShowNotifyDlg);
    connect(this, &QTalkMonitorCtrl::sgnOpenVideoByDevId, this, &QTalkMonitorCtrl::OnOpenVideoByDevId);
    connect(this, &QTalkMonitorCtrl::sgnCloseVideoWnd, this, &QTalkMonitorCtrl::OnCloseVideoWnd);
    connect(this, &QTalkMonitorCtrl::sgnChangeBCBtnState, this, &QTalkMonitorCtrl::OnChangeBCBtnState);
    connect(this, &QTalkMonitorCtrl::sgnHandleTalkException, this, &QTalkMonitorCtrl::OnHandleTalkException);
    connect(this, &QTalkMonitorCtrl::sgnShowResult, this, &QTalkMonitorCtrl::showResult);

    LoadBaseSettings(QDir::currentPath() + QStringLiteral("/Config.xml"));
}

QTalkMonitorCtrl::~QTalkMonitorCtrl()
{
    m_broadcast.Entries().clear();
}

int QTalkMonitorCtrl::SetComponents(Pavo::IPavoEntity* entity, ITalkStreamComponent* talk,
                                    IDeviceInfoComponent* deviceInfo, IRenderComponent* render,
                                    IRealStreamComponent* live, IOprLogHandleComponent* oprLog,
                                    CTreeMsgTransfer* treeWorker)
{
    if (!entity || !talk || !deviceInfo || !render || !live || !oprLog || !treeWorker)
        return -1;
    m_pEntity = entity;
    m_pTalk = talk;
    m_pDeviceInfo = deviceInfo;
    m_devices.SetDeviceInfo(deviceInfo);
    m_pRender = render;
    m_ports.Bind(render, talk);
    m_pLive = live;
    m_pTreeWorker = treeWorker;
    for (QRealMonitorWnd* w : {m_pSoundTalkMonitor, m_pBroadCastMonitor}) {
        w->SetStreamComponents(live, render, oprLog);
        w->SetDeviceInfoComponent(deviceInfo);
    }
    if (!m_pListener)
        m_pListener = new QTalkStreamListener(this);
    if (!m_listening.Through(talk))
        m_listening = ListenWithFlag(talk, m_pListener, -1);
    m_dataCallback = m_pRender->GetDataCallback();
    connect(m_pListener, &QTalkStreamListener::sgnStartTalkResult, this, &QTalkMonitorCtrl::OnStartTalkResult, kDirect);
    connect(m_pListener, &QTalkStreamListener::sgnStopTalkResult, this, &QTalkMonitorCtrl::OnStopTalkResult, kDirect);
    connect(m_pListener, &QTalkStreamListener::sgnReStartTalkResult, this, &QTalkMonitorCtrl::OnReStartTalkResult,
            kDirect);
    connect(m_pListener, &QTalkStreamListener::sgnTalkStreamException, this, &QTalkMonitorCtrl::OnTalkStreamException,
            kDirect);
    connect(m_pListener, &QTalkStreamListener::sgnTalkStreamTimeOut, this, &QTalkMonitorCtrl::OnTalkStreamTimeOut,
            Qt::UniqueConnection);
    return 0;
}

void QTalkMonitorCtrl::SetTreeDataManager(ITreeDataMgrComponent* manager)
{
    m_pTreeData = manager;
}

void QTalkMonitorCtrl::InitTreesAndWindows()
{
    if (!m_pBCTreeWnd)
        return;
    const NodeTypeMask kinds = TalkTreeKinds();
    auto prepare = [this](QDeviceTreeWnd* tree) {
        tree->SetTreeMsgTransfer(m_pTreeWorker);
        tree->SetTreeOption(6);
    };
    prepare(m_pBCTreeWnd);
    m_pBCTreeWnd->InitDeviceTreeCtrl(kinds, true, false, 5, 1, false, std::string(), 0);
    m_pBCTreeWnd->ReloadTree(true);
    connect(m_pBroadCastMonitor, &QRealMonitorWnd::sgnWndClick, this, &QTalkMonitorCtrl::OnBroCastWndClick,
            Qt::UniqueConnection);
    connect(m_pBroadCastMonitor, &QRealMonitorWnd::sgnAcceptTreeDropEvent, m_pBCTreeWnd,
            &QDeviceTreeWnd::OnAcceptDropEvent, Qt::UniqueConnection);
    connect(m_pBCTreeWnd, &QDeviceTreeWnd::sgnItemDrag, this, &QTalkMonitorCtrl::OnBroadItemDrag, Qt::UniqueConnection);
    if (m_pTalkTreeWnd) {
        prepare(m_pTalkTreeWnd);
        m_pTalkTreeWnd->InitDeviceTreeCtrl(kinds, false, false, 5, 0, false, std::string(), 0);
        m_pTalkTreeWnd->ReloadTree(true);
        connect(m_pSoundTalkMonitor, &QRealMonitorWnd::sgnWndClick, this, &QTalkMonitorCtrl::OnTalkMonWndClick,
                Qt::UniqueConnection);
        connect(m_pSoundTalkMonitor, &QRealMonitorWnd::sgnAcceptTreeDropEvent, m_pTalkTreeWnd,
                &QDeviceTreeWnd::OnAcceptDropEvent, Qt::UniqueConnection);
        connect(m_pTalkTreeWnd, &QDeviceTreeWnd::sgnItemDrag, this, &QTalkMonitorCtrl::OnTalkItemDrag,
                Qt::UniqueConnection);
        if (m_pFavTreeWnd) {
            prepare(m_pFavTreeWnd);
            m_pFavTreeWnd->InitDeviceTreeCtrl(NodeTypeMask::Bits({2, 3}), false, false, 1, 0, true, std::string(), 0);
        }
        m_pSoundTalkMonitor->SetSplitNum(1);
        m_pBroadCastMonitor->SetSplitNum(4);
        m_pBCListBtn->setText(tr("Broadcasting List"));
        OnBnClickedBroadcast();
        connect(m_pRightBarWnd, &QTalkMonitorRightPartWnd::sgnBroadcastBtnClick, this,
                &QTalkMonitorCtrl::OnBnClickedBroadcast, Qt::UniqueConnection);
        connect(m_pRightBarWnd, &QTalkMonitorRightPartWnd::sgnTalkBtnBtnClick, this, &QTalkMonitorCtrl::OnBnClickedTalk,
                Qt::UniqueConnection);
        connect(m_pRightBarWnd, &QTalkMonitorRightPartWnd::sgnOrgBtnClick, this, &QTalkMonitorCtrl::OnBtnClickedOrg,
                Qt::UniqueConnection);
        connect(m_pRightBarWnd, &QTalkMonitorRightPartWnd::sgnFavBtnClick, this, &QTalkMonitorCtrl::OnBtnClickedFav,
                Qt::UniqueConnection);
        QString sheet;
        if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QTalkMonitorCtrl/QTalkMonitorCtrl.qss"), sheet)) {
            // A widget not yet polished takes a new sheet without polishing its children again,
            // and the children polished under the form's sheet would keep its colours.
            ensurePolished();
            setStyleSheet(sheet);
        }
    }
}

int QTalkMonitorCtrl::LoadBaseSettings(const QString& path)
{
    if (path.isEmpty())
        return -1;
    bool parsed = false;
    const LocalConfigSection base = LocalConfigSection::ReadSectionOf(CFG_AUTO_ADAPT, path, &parsed);
    if (!parsed)
        return -1;
    // In file order, until both were seen.
    const QString adaptName = QLatin1String(LocalConfigKeyElement(CFG_AUTO_ADAPT));
    const QString typeName = QLatin1String(LocalConfigKeyElement(CFG_STREAM_TYPE));
    bool adaptSeen = false;
    bool typeSeen = false;
    for (const auto& item : base.Items()) {
        if (adaptSeen && typeSeen)
            break;
        const QByteArray text = item.second.toUtf8();
        if (item.first == adaptName) {
            m_state.SetAutoAdapt(LocalConfigSection::Number(text.constData()) != 0);
            adaptSeen = true;
        } else if (item.first == typeName) {
            m_state.SetStreamType(LocalConfigSection::Number(text.constData()));
            typeSeen = true;
        }
    }
    return 0;
}

int QTalkMonitorCtrl::SetAutoAdapt(bool on)
{
    m_state.SetAutoAdapt(on);
    return 0;
}

int QTalkMonitorCtrl::SetStreamType(int type)
{
    m_state.SetStreamType(type);
    return 0;
}

int QTalkMonitorCtrl::SetMultiCast(bool on)
{
    if (!m_pSoundTalkMonitor || !m_pBroadCastMonitor)
        return -1;
    m_bMultiCast = on;
    m_pSoundTalkMonitor->SetMultiCastEnable(on);
    m_pBroadCastMonitor->SetMultiCastEnable(on);
    return 0;
}

int QTalkMonitorCtrl::SetAutoAdjustTalk(bool on)
{
    m_bAutoAdjustTalk = on;
    if (m_pTalk)
        m_pTalk->SetAutoAdjust(on);
    return 0;
}

void QTalkMonitorCtrl::OnBnClickedBroadcast()
{
    m_pStkSoundtaskBroadcast->setCurrentWidget(m_pPgBroadcast);
    m_pBar->ShowBroadcastButton();
    if (m_pTalk)
        m_pBar->SetBroadcastChecked(TalkSession::RunStatus(m_pTalk) == TALK_BROADCASTING);
    m_nMode = 0;
    m_pStkTreeWnds->setCurrentWidget(m_nFavPage == 0 ? m_pPgTreeBC : m_pPgTreeFav);
    m_pTalkAction->SetCloseAllOffered(true);
}

void QTalkMonitorCtrl::OnBnClickedTalk()
{
    m_pStkSoundtaskBroadcast->setCurrentWidget(m_pPgSoundtask);
    m_pBar->ShowTalkButton();
    RefreshTalkStatus();
    m_nMode = 1;
    m_pStkTreeWnds->setCurrentWidget(m_nFavPage == 0 ? m_pPgTreeTalk : m_pPgTreeFav);
    m_pTalkAction->SetCloseAllOffered(false);
}

void QTalkMonitorCtrl::OnBtnClickedOrg()
{
    m_nFavPage = 0;
    m_pStkTreeWnds->setCurrentWidget(m_nMode == 0 ? m_pPgTreeBC : m_pPgTreeTalk);
}

void QTalkMonitorCtrl::OnBtnClickedFav()
{
    m_nFavPage = 1;
    m_pStkTreeWnds->setCurrentWidget(m_pPgTreeFav);
}

void QTalkMonitorCtrl::OnTalkItemDBClick(TreeItem* item, QWidget* tree)
{
    int window = -1;
    if (!item || tree != m_pTalkTreeWnd || m_pSoundTalkMonitor->GetFocusWnd(&window, nullptr) != 0)
        return;
    OpenTalkItemVideo(item, tree, window);
}

void QTalkMonitorCtrl::OnTalkItemDrag(TreeItem* item, int x, int y, QWidget* tree)
{
    if (!item || !tree || FocusAtScreenPoint(m_pSoundTalkMonitor, x, y) == -1)
        return;
    int window = -1;
    if (m_pSoundTalkMonitor->GetFocusWnd(&window, nullptr) != 0)
        return;
    OpenTalkItemVideo(item, tree == m_pTalkTreeWnd ? tree : nullptr, window);
}

void QTalkMonitorCtrl::OnBroadItemDBClick(TreeItem* item, QWidget* tree)
{
    int window = -1;
    if (!item || tree != m_pBCTreeWnd || m_pBroadCastMonitor->GetFocusWnd(&window, nullptr) != 0)
        return;
    OpenBroadcastItemVideo(item, tree, window);
}

void QTalkMonitorCtrl::OnBroadItemDrag(TreeItem* item, int x, int y, QWidget* tree)
{
    if (!item || !tree || FocusAtScreenPoint(m_pBroadCastMonitor, x, y) == -1)
        return;
    int window = -1;
    if (m_pBroadCastMonitor->GetFocusWnd(&window, nullptr) != 0)
        return;
    OpenBroadcastItemVideo(item, tree == m_pBCTreeWnd ? tree : nullptr, window);
}

void QTalkMonitorCtrl::OpenTalkItemVideo(TreeItem* item, QWidget* tree, int& window)
{
    int focus = -1;
    if (!tree || !item || m_pSoundTalkMonitor->GetFocusWnd(&focus, nullptr) != 0)
        return;
    TalkVideoWindows::OpenItemVideo(m_pSoundTalkMonitor, item, window, false, m_pDeviceInfo, m_state.StreamTypeInUse());
}

void QTalkMonitorCtrl::OpenBroadcastItemVideo(TreeItem* item, QWidget* tree, int& window)
{
    if (!tree || !item)
        return;
    TalkVideoWindows::OpenItemVideo(m_pBroadCastMonitor, item, window, true, m_pDeviceInfo, m_state.StreamTypeInUse());
}

void QTalkMonitorCtrl::OnTalkMonWndClick(int nWndNum, int, int)
{
    RealWndInfo info;
    if (m_pSoundTalkMonitor->GetWndInfo(nWndNum, &info) == 0 && info.nVideoState != RealWndInfo::VideoIdle &&
        m_pTalkTreeWnd)
        m_pTalkTreeWnd->LocateItem(info.strCameraId.toStdString());
}

void QTalkMonitorCtrl::OnBroCastWndClick(int nWndNum, int, int)
{
    RealWndInfo info;
    if (m_pBroadCastMonitor->GetWndInfo(nWndNum, &info) == 0 && info.nVideoState != RealWndInfo::VideoIdle &&
        m_pBCTreeWnd)
        m_pBCTreeWnd->LocateItem(info.strCameraId.toStdString());
}

void QTalkMonitorCtrl::OnCloseVideoWnd()
{
    m_pSoundTalkMonitor->CloseVideoByWnd(0);
}

void QTalkMonitorCtrl::OnShowNotifyDlg(QString text, int kind)
{
    if (!m_pNotifyDlg)
        m_pNotifyDlg = new QNotifyDlg(this);
    if (text.isEmpty())
        return;
    QBX_INFO("talk", "notice: %s", text.toUtf8().constData());
    m_pNotifyDlg->ShowNotify(text, QNotifyDlg::NoticeKind(kind));
    m_pNotifyDlg->show();
}

void QTalkMonitorCtrl::showResult(QString text)
{
    QString shown;
    QCommon::ElideTextMiddle(m_labelResult->fontMetrics(), m_labelResult->width(), text, shown);
    m_labelResult->setText(shown);
    m_labelResult->setToolTip(text);
    QBX_INFO("talk", "status line: %s", text.toUtf8().constData());
}

QString QTalkMonitorCtrl::GetDevTypeText(int type)
{
    struct T {
        int code;
        const char* text;
    };
    static const T texts[] = {{1, QT_TR_NOOP("DVR")},
                              {2, QT_TR_NOOP("IPC")},
                              {3, QT_TR_NOOP("NVS")},
                              {4, QT_TR_NOOP("MCD")},
                              {5, QT_TR_NOOP("MDVR")},
                              {6, QT_TR_NOOP("NVR")},
                              {7, QT_TR_NOOP("SVR")},
                              {8, QT_TR_NOOP("PCNVR")},
                              {10, QT_TR_NOOP("OQS")},
                              {101, QT_TR_NOOP("BIGSCREEN")},
                              {201, QT_TR_NOOP("NVD")},
                              {202, QT_TR_NOOP("SNVD")},
                              {205, QT_TR_NOOP("UDS")},
                              {301, QT_TR_NOOP("K72")},
                              {302, QT_TR_NOOP("RX4100")},
                              {401, QT_TR_NOOP("ISD")},
                              {402, QT_TR_NOOP("IVS_B")},
                              {408, QT_TR_NOOP("IVS_B")},
                              {403, QT_TR_NOOP("IVS_V")},
                              {404, QT_TR_NOOP("IVS_FR")},
                              {405, QT_TR_NOOP("IVS_PC")},
                              {407, QT_TR_NOOP("IVS_PC")},
                              {501, QT_TR_NOOP("CAPTURE")},
                              {502, QT_TR_NOOP("SPEED")},
                              {503, QT_TR_NOOP("TRAFFIC_LIGHT")},
                              {504, QT_TR_NOOP("INCORPORATE")}};
    if (type == 12)
        return QCoreApplication::translate("QObject", "SMART_IPC");
    if (type == 14)
        return QCoreApplication::translate("QObject", "SMART_NVR");
    for (const T& t : texts)
        if (t.code == type)
            return tr(t.text);
    return QString();
}

QString QTalkMonitorCtrl::GetAudioTypeText(int type)
{
    switch (type) {
    case 0: return tr("DEFAULT");
    case 1: return tr("PCM");
    case 2: return tr("G711a");
    case 3: return tr("AMR");
    case 4: return tr("G711u");
    case 5: return tr("G726");
    case 8: return tr("AAC");
    case 101: return tr("G722");
    case 102: return tr("G711mu");
    default: return QString();
    }
}

} // namespace Wyn
