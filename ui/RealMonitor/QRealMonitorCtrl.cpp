// The live-view module: form, wiring, the hub's events, full screen.
#include "ui/RealMonitor/QRealMonitorCtrl.h"

#include "ui/Ptz/QFishEyeCtrl.h"
#include "ui/Ptz/QFocusControlCtrl.h"
#include "ui/Ptz/QPtzCtrl.h"

#include <algorithm>
#include <QApplication>
#include <QButtonGroup>
#include <QDesktopWidget>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "hub/IComponentSwitches.h"
#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "components/AlarmAnalyse/QAlarmListener.h"
#include "ui/RealMonitor/QTaskListener.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/QDevTreeRClickAction.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "components/Login/IClientInitComponent.h"
#include "ui/DeviceTree/TreeHistoryFile.h"
#include "ui/VideoWnd/QCustomSplitDlg.h"
#include "ui/VideoWnd/QRMRClickAction.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QWndSplitTable.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/common/QCommonDevice.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QLocalIni.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/TextWidth.h"
#include "ui/tvwall/ITvMatrixWindow.h"
#include "ui/RealMonitor/LiveTreePlayGrid.h"
#include "ui/RealMonitor/LiveInstantPlayback.h"
#include "ui/RealMonitor/LiveTreeKinds.h"
#include "ui/RealMonitor/QMultiVideoPreview.h"
#include "ui/RealMonitor/QAddDevInfoDlg.h"
#include "ui/RealMonitor/LiveRightColumn.h"
#include "ui/RealMonitor/LiveViewForm.h"
#include "ui/RealMonitor/LiveViewPrompts.h"
#include "ui/RealMonitor/QRealMonitorBar.h"

namespace Wyn {

namespace {
const char* kLog = "QRealMonitorCtrl";

// Whether the channel is in the organisation the tree shows: below the
// second tree's root when the tree shows that tree, else anywhere in the
// organisation (one without a second tree has nothing below that root).
bool IsChannelInOrg(IDeviceInfoComponent* deviceInfo, const QDeviceTreeWnd* orgTree, const QByteArray& channelId)
{
    const bool secondTree = orgTree && orgTree->IsSecondTreeShown();
    return deviceInfo && deviceInfo->IsIdInDep(nullptr, channelId.constData(), secondTree);
}
} // namespace

QRealMonitorCtrl::QRealMonitorCtrl(QWidget* parent) : QRealMonitorBaseCtrl(parent)
{
    LiveViewForm form;
    form.Build(this);
    m_pTop = form.top;
    m_pPlayerWidget = form.playerWidget;
    m_pPlayerWnd = form.playerWnd;
    m_pRightBar = form.rightBar;
    m_pOrgRadio = form.orgRadio;
    m_pFavRadio = form.favRadio;
    m_pHisRadio = form.hisRadio;
    m_pStkTrees = form.stkTrees;
    m_pCameraFun = form.cameraFun;
    m_pStkCameraFun = form.stkCameraFun;
    // The bar is taken in InitConnections; until then no owner.
    m_pBarForm = form.bar;
    m_cameraFun = std::make_unique<LiveCameraFunArea>(m_pCameraFun, m_pStkCameraFun);
    m_pPlayerWidget->lower();
    devInfoDlg = new QAddDevInfoDlg(this);
    devInfoDlg->hide();
    m_prompts = std::make_unique<LiveViewPrompts>(this, devInfoDlg);
    setObjectName(QStringLiteral("QRealMonitorCtrl"));
    QString sheet;
    if (QCommon::ReadFileToString(
            QStringLiteral("skin/theme/QRealMonitorCtrl/") + objectName() + QStringLiteral(".qss"), sheet))
        setStyleSheet(sheet);
    QLocalIni ini(QDir::currentPath() + QStringLiteral("/Localcfg.ini"));
    m_nLanguageType = ini.ReadString(QStringLiteral("Language"), QStringLiteral("type"), QStringLiteral("1")).toInt();
    m_tasks.SetRealMonitorInfoPath(QDir::currentPath() + QStringLiteral("/RealMonitorInfo.xml"));
    multiPreview = new QMultiVideoPreview(this);
    connect(multiPreview, &QMultiVideoPreview::sgnSelectData, this, &QRealMonitorCtrl::OnPreviewVideoSelectData);
    connect(this, &QRealMonitorCtrl::sgnShowTvWall, this, &QRealMonitorCtrl::OnShowTvWall, Qt::QueuedConnection);
    m_pCameraFun->hide();
    m_pEdgePanel = new QWidget(m_pPlayerWnd);
    auto* edgeLayout = new QVBoxLayout(m_pEdgePanel);
    edgeLayout->setContentsMargins(0, 0, 0, 0);
    edgeLayout->setSpacing(0);
    m_pEdgePanel->hide();
    m_pColumn = new LiveRightColumn(this, m_pTop, m_pRightBar, m_pEdgePanel);
    m_pColumn->SetGrid(m_pPlayerWnd);
    // The grid's instant playback of a window: the last seconds of its channel in the pop-up.
    m_pInstant = new LiveInstantPlayback(this, m_pPlayerWnd);
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnInstantPlayback, m_pInstant,
            [this](int wnd, QString cameraId, int seconds) {
                m_pInstant->Play(wnd, cameraId, seconds, m_pRender, m_pDeviceInfo);
            });
    connect(m_pInstant, &LiveInstantPlayback::sgnNotice, this, &QRealMonitorCtrl::ShowNotifyDlg);
}

QRealMonitorCtrl::~QRealMonitorCtrl()
{
    // The components must not call a listener that goes with the module.
    m_alarmListening.Reset();
    m_taskListening.Reset();
}

void QRealMonitorCtrl::InitVideoWnd(ITreeDataMgrComponent* transfer, int useRClickAction,
                                    QWndRClickAction* rclickAction, int)
{
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnAddToFavorite, this, &QRealMonitorCtrl::onAddToFavorite,
            Qt::UniqueConnection);
    m_pPlayerWnd->CreateWnds(64);
    m_pTreeMsgTransfer = transfer;
    // Without an action of the caller the grid gets its own live-window menu.
    if (useRClickAction != 0 && !rclickAction)
        rclickAction = new QRMRClickAction(m_pPlayerWnd, this);
    m_pPlayerWnd->OnSWRClick(useRClickAction != 0, rclickAction);
    InitConnections();
}

void QRealMonitorCtrl::InitConnections()
{
    QRealMonitorWnd* grid = m_pPlayerWnd;
    m_pColumn->SetGrid(grid);
    grid->SetSplitNum(4);
    grid->CreatePtzBtnMgr();
    connect(grid, &QBasePlayWnd::sgnKeyPressed, this, &QRealMonitorCtrl::OnkeyPress, Qt::UniqueConnection);
    connect(grid, &QBasePlayWnd::sgnChangeVideoScreen, m_pColumn, &LiveRightColumn::FollowGridFullScreen,
            Qt::UniqueConnection);
    connect(grid, &QRealMonitorWnd::sgnshowNotify, this, &QRealMonitorCtrl::ShowNotice, Qt::UniqueConnection);
    connect(grid, &QBasePlayWnd::sgnWndClick, this, &QRealMonitorCtrl::OnWndClick, Qt::UniqueConnection);
    connect(grid, &QBasePlayWnd::sgnSWDbClicked, this, &QRealMonitorCtrl::OnWndDbClick, Qt::UniqueConnection);
    connect(grid, &QBasePlayWnd::sgnSWRangeSelect, this, &QRealMonitorCtrl::OnWndRangeSelect, Qt::UniqueConnection);
    connect(grid, &QBasePlayWnd::sgnScreenFoucsChanged, this, &QRealMonitorCtrl::OnScreenFoucsChanged,
            Qt::UniqueConnection);
    connect(grid, &QRealMonitorWnd::sgnOpenShareVideoDlg, this, &QRealMonitorCtrl::OnGetChannelID,
            Qt::UniqueConnection);
    connect(grid, &QBasePlayWnd::sgnVideoWndIn, this, &QRealMonitorCtrl::OnRealVideoWndIn, Qt::UniqueConnection);
    connect(grid, &QRealMonitorWnd::sgnLockVideoNotify, this, &QRealMonitorCtrl::sgnLockVideoNotify,
            Qt::UniqueConnection);
    connect(grid, &QRealMonitorWnd::sgnLockVideoFailed, this, &QRealMonitorCtrl::sgnLockVideoFailed,
            Qt::UniqueConnection);
    connect(grid, &QRealMonitorWnd::sgnStopAuto, this, &QRealMonitorCtrl::onStopAuto,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    connect(grid, &QRealMonitorWnd::sgnFisheyeModeChanged, this, &QRealMonitorCtrl::onFisheyeModeChanged,
            Qt::UniqueConnection);
    connect(grid, &QRealMonitorWnd::sgnPauseTaskChanged, this, &QRealMonitorCtrl::onPauseTaskChanged,
            Qt::UniqueConnection);
    grid->SetDrawCallBack(&QRealMonitorCtrl::DrawWndOverlay, this);
    connect(m_pOrgRadio, &QRadioButton::clicked, this, &QRealMonitorCtrl::OnOrgRadioBtnClick, Qt::UniqueConnection);
    connect(m_pFavRadio, &QRadioButton::clicked, this, &QRealMonitorCtrl::OnFavRadioBtnClick, Qt::UniqueConnection);
    connect(m_pHisRadio, &QRadioButton::clicked, this, &QRealMonitorCtrl::OnHisRadioBtnClick, Qt::UniqueConnection);

    if (!m_pBar) {
        m_pBar = m_pBarForm;
        m_pBar->SetOwner(this, &m_tasks, &m_splits);
        m_pBar->SetMessageSink([this](const QString& text) { m_prompts->ShowMessage(text, 1); });
        connect(m_pBar, &QRealMonitorBar::sgnOnSplitValueChanged, this, &QRealMonitorCtrl::OnSplitChanged);
        connect(m_pBar, &QRealMonitorBar::sgnDoFullScreen, this, &QRealMonitorCtrl::OnDoFullScreen);
        connect(m_pBar, &QRealMonitorBar::sgnOnCurrentIndexChanged, this, &QRealMonitorCtrl::OnchangeComboxScale);
        connect(m_pBar, &QRealMonitorBar::sgnOnCurrentTaskChanged, this, &QRealMonitorCtrl::OnpBarCurrentTaskChanged);
        connect(m_pBar, &QRealMonitorBar::sgnOnCurrentProjChanged, this, &QRealMonitorCtrl::OnpBarCurrentProjChanged);
        connect(m_pBar, &QRealMonitorBar::sgnRealPlaySliderChange, this, &QRealMonitorCtrl::OnRealPlaySliderChange);
        connect(m_pBar, &QRealMonitorBar::sgnShareVideo, this, &QRealMonitorCtrl::OnShowShareVidowDlg);
        connect(m_pBar, &QRealMonitorBar::sgnCustomSplit, this, &QRealMonitorCtrl::OnCustomSplitClicked);
        connect(m_pBar, &QRealMonitorBar::sgnBtnTVWallClicked, this, &QRealMonitorCtrl::OnTvWallClicked);
        connect(m_pBar, &QRealMonitorBar::sgnBtnSaveTaskClicked, this, &QRealMonitorCtrl::OnSaveTaskClicked);
    }
    auto takeTree = [this](QDeviceTreeWnd*& field, const char* name, bool rightClick) {
        if (field)
            return;
        field = findChild<QDeviceTreeWnd*>(QLatin1String(name));
        if (!field)
            return;
        connect(m_pPlayerWnd, &QBasePlayWnd::sgnAcceptTreeDropEvent, field, &QDeviceTreeWnd::OnAcceptDropEvent);
        connect(field, &QDeviceTreeWnd::sgnItemDbClicked, this, &QRealMonitorCtrl::OnTreeItemDbClicked);
        if (rightClick)
            connect(field, &QDeviceTreeWnd::sgnItemRClicked, this, &QRealMonitorCtrl::OnTreeItemRClicked);
        connect(field, &QDeviceTreeWnd::sgnItemDrag, this, &QRealMonitorCtrl::OnItemDrag);
        // In the column's 186 px a long name is clipped, not elided into the look of its neighbour's;
        // the item's tool tip holds it whole.
        if (field->TreeCtrl())
            field->TreeCtrl()->setTextElideMode(Qt::ElideNone);
    };
    takeTree(m_pOrgTree, "m_pTreeWnd", true);
    if (!favTree) {
        takeTree(favTree, "m_pFavTreeWnd", false);
        // The favourites bar's "Add to Favourite" adds the focused window's channel.
        if (favTree)
            connect(favTree, &QDeviceTreeWnd::sgnBtnClicked, this, &QRealMonitorCtrl::OnDevTreeBtnClicked);
    }
    takeTree(hisTree, "m_pHisTreeWnd", true);

    if (!m_pRClickAction && m_pOrgTree) {
        // The trees' menu wears the live view's skin, like the windows' menu.
        auto* treeMenu = new QDevTreeMenu(this);
        treeMenu->setObjectName(QStringLiteral("QDevTreeMenu"));
        QCommon::LoadSkin(treeMenu, QStringLiteral("QRealMonitorCtrl"));
        m_pRClickAction = new QDevTreeRClickAction(this, treeMenu);
        m_pRClickAction->SetTreeWnd(m_pOrgTree, favTree, hisTree);
        m_pTreeGrid.reset(new LiveTreePlayGrid(m_pPlayerWnd));
        m_pRClickAction->SetPlayWnd(m_pTreeGrid.get());
        for (QDeviceTreeWnd* tree : {m_pOrgTree, favTree, hisTree}) {
            if (tree)
                connect(tree, &QDeviceTreeWnd::sgnItemRClicked, m_pRClickAction,
                        &QDevTreeRClickAction::OnDevTreeItemRc);
        }
        connect(m_pRClickAction, &QDevTreeRClickAction::sgnExchangMainStream, this,
                &QRealMonitorCtrl::OnOpenMainStream);
        connect(m_pRClickAction, &QDevTreeRClickAction::sgnExchangAssistStream, this,
                &QRealMonitorCtrl::OnOpenAssistStream);
        connect(m_pRClickAction, &QDevTreeRClickAction::sgnExchangThirdStream, this,
                &QRealMonitorCtrl::OnOpenThirdStream);
        connect(m_pRClickAction, &QDevTreeRClickAction::sgnShowSysConfig, this, &QRealMonitorCtrl::OnOpenSysConfigDlg);
        connect(m_pRClickAction, &QDevTreeRClickAction::sgnShowChnlInfo, this, &QRealMonitorCtrl::OnShowChnlInfo);
        connect(m_pRClickAction, &QDevTreeRClickAction::sgnDeviceReboot, this, &QRealMonitorCtrl::OnDeviceReboot);
        connect(m_pRClickAction, &QDevTreeRClickAction::sgnOpenManualKinescope, this,
                &QRealMonitorCtrl::OnStartManualRecording);
        connect(m_pRClickAction, &QDevTreeRClickAction::sgnCloseManualKinescope, this,
                &QRealMonitorCtrl::OnStopManualRecording);
        connect(m_pRClickAction, &QDevTreeRClickAction::sgnOpenDeviceContral, this,
                &QRealMonitorCtrl::OnDeviceRecovery);
        connect(m_pRClickAction, &QDevTreeRClickAction::sgnCloseDeviceContral, this, &QRealMonitorCtrl::OnStopRecovery);
        connect(m_pRClickAction, &QDevTreeRClickAction::sgnDeviceAlarmReset, this,
                &QRealMonitorCtrl::OnDeviceAlarmReset);
        connect(m_pRClickAction, &QDevTreeRClickAction::sgnDeviceInfoQuery, this, &QRealMonitorCtrl::OnGetDeviceInfo);
        connect(m_pRClickAction, &QDevTreeRClickAction::sgnDeviceStatusQuery, this,
                &QRealMonitorCtrl::OnGetDeviceStatus);
        connect(m_pRClickAction, &QDevTreeRClickAction::sgnDeviceZeroEncode, this,
                &QRealMonitorCtrl::OnHandleDeviceZeroEncode);
    }
    if (!customSplitDlg) {
        customSplitDlg = new QCustomSplitDlg(QWndSplitTable::CustomSplits(), this, 64);
        customSplitDlg->hide();
        connect(customSplitDlg, &QCustomSplitDlg::sgnOnCustomSplit, this, &QRealMonitorCtrl::OnCustomSplitChanged);
    }
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnSelectWndChanged, this, &QRealMonitorCtrl::OnSelectWndChanged,
            Qt::UniqueConnection);
    // The camera-function panels, coupled with the module and the grid.
    if (!ptzPanel)
        ptzPanel = findChild<QPtzCtrl*>(QStringLiteral("m_pPtzCtrl"));
    if (ptzPanel) {
        qRegisterMetaType<DeviceSignal_s>("DeviceSignal_s");
        connect(ptzPanel, &QPtzCtrl::sgnDeviceInfo, this, &QRealMonitorCtrl::OnShowDeviceInfo, Qt::UniqueConnection);
        connect(ptzPanel, &QPtzCtrl::sgnDeviceStatusInfo, this, &QRealMonitorCtrl::OnShowDeviceStatus,
                Qt::UniqueConnection);
        connect(ptzPanel, &QPtzCtrl::sgnDealDeviceOperationResult, this, &QRealMonitorCtrl::OnDealWithDeviceOperResult,
                Qt::UniqueConnection);
    }
    if (ptzPanel && m_pPlayerWnd) {
        connect(m_pPlayerWnd, &QRealMonitorWnd::sgnPtzDirectStep, ptzPanel, &QPtzCtrl::OnSetPtzSliderStep,
                Qt::UniqueConnection);
        connect(ptzPanel, &QPtzCtrl::sgnPtzStatusEx, this, &QRealMonitorCtrl::OnPtzStatusEx, Qt::UniqueConnection);
        connect(m_pPlayerWnd, &QRealMonitorWnd::sgnRealStreamCloseResult, ptzPanel, &QPtzCtrl::OnRealStreamResult,
                Qt::UniqueConnection);
        connect(ptzPanel, &QPtzCtrl::sgnMoreFunPanelExpand, this, &QRealMonitorCtrl::onMoreFunPanelExpand,
                Qt::UniqueConnection);
    }
    if (!fisheyePage && (fisheyePage = findChild<QFishEyeCtrl*>(QStringLiteral("m_pFishEyeCtrl"))))
        connect(fisheyePage, &QFishEyeCtrl::FisheyeControlCmd, this, &QRealMonitorCtrl::OnControlFisheye);
    if (!focusPage)
        focusPage = findChild<QFocusControlCtrl*>(QStringLiteral("m_pFocusControlCtrl"));
    if (m_pPtzComponent) {
        if (ptzPanel)
            ptzPanel->SetPtzComponent(m_pPtzComponent, m_pOprLog);
        if (fisheyePage)
            fisheyePage->SetPtzComponent(m_pPtzComponent);
        if (focusPage)
            focusPage->SetPtzComponent(m_pPtzComponent);
    }
    m_cameraFun->Bind(m_pPlayerWnd, ptzPanel, fisheyePage, focusPage);
    connect(m_pPlayerWnd, &QRealMonitorWnd::sgnRealStreamCloseResult, this, &QRealMonitorCtrl::OnRealStreamClose,
            Qt::UniqueConnection);
    m_bConnected = true;
}

int QRealMonitorCtrl::SetPavoEntity(Pavo::IPavoEntity* entity)
{
    if (!m_pPlayerWnd || !entity)
        return -1;
    m_pPavoEntity = entity;
    m_pPlayerWnd->SetPtzAction(entity);
    return 0;
}

int QRealMonitorCtrl::SetIvsDrawComponent(IIvsDrawComponent* ivsDraw)
{
    if (!m_pPlayerWnd || !ivsDraw)
        return -1;
    return m_pPlayerWnd->SetIvsDrawComponent(ivsDraw);
}

int QRealMonitorCtrl::SetStreamComponents(IRealStreamComponent* liveStream, IRenderComponent* render,
                                          IOprLogHandleComponent* oprLog)
{
    if (!m_pPlayerWnd || !liveStream || !render || !oprLog)
        return -1;
    if (m_pPlayerWnd->SetStreamComponents(liveStream, render, oprLog) != 0)
        return -1;
    m_pRealStream = liveStream;
    m_pRender = render;
    m_pOprLog = oprLog;
    return 0;
}

int QRealMonitorCtrl::SetTalkStreamComponent(ITalkStreamComponent* talk)
{
    if (!m_pPlayerWnd || !talk)
        return -1;
    return m_pPlayerWnd->SetTalkStreamComponent(talk);
}

int QRealMonitorCtrl::SetRecordComponent(IRecordAccessComponent* recordAccess)
{
    if (!m_pPlayerWnd || !recordAccess)
        return -1;
    return m_pPlayerWnd->SetRecordComponent(recordAccess);
}

void QRealMonitorCtrl::SetSnapPic(ISnapPic* snapPic)
{
    if (m_pPlayerWnd && snapPic)
        m_pPlayerWnd->SetSnapPic(snapPic);
}

int QRealMonitorCtrl::SetClientInitComponent(IClientInitComponent* login)
{
    m_pClientInit = login;
    return 0;
}

int QRealMonitorCtrl::SetDeviceInfoComponent(IDeviceInfoComponent* deviceInfo)
{
    const int rc = QRealMonitorBaseCtrl::SetDeviceInfoComponent(deviceInfo);
    if (rc == 0 && m_pRClickAction)
        m_pRClickAction->SetDeviceInfoComponent(deviceInfo);
    return rc;
}

int QRealMonitorCtrl::SetPtzComponent(IPtzComponent* ptz, IOprLogHandleComponent* oprLog)
{
    if (!m_pPlayerWnd || !ptz)
        return -1;
    m_pPtzComponent = ptz;
    m_pOprLog = oprLog;
    m_pPlayerWnd->SetPtzComponent(ptz);
    if (ptzPanel)
        ptzPanel->SetPtzComponent(ptz, oprLog);
    if (fisheyePage)
        fisheyePage->SetPtzComponent(ptz);
    if (focusPage)
        focusPage->SetPtzComponent(ptz);
    return 0;
}

int QRealMonitorCtrl::SetTvWallTaskComponent(ITVMatrixTaskComponent* tvWallTask)
{
    if (tvWallTask)
        m_pTvWallTask = tvWallTask;
    return 0;
}

void QRealMonitorCtrl::InitTrees()
{
    // The favourites and history trees show channels and their entries (show masks SHOW_CHNL | SHOW_FAV_DIR).
    if (m_pOrgTree) {
        m_pOrgTree->SetTreeOption(1);
        connect(
            m_pOrgTree, &QDeviceTreeWnd::sgnTreeLoaded, this, [this] { m_pOrgTree->TreeCtrl()->expandToDepth(2); },
            Qt::UniqueConnection);
        // Through the worker the tree shows the organisation's second tree when it has one.
        m_pOrgTree->SetTreeMsgTransfer(m_pTreeWorker);
        m_pOrgTree->InitDeviceTreeCtrl(LiveTreeKinds::Organisation(), false, true, 1, 0, true, std::string(), 0x7fff);
    }
    if (favTree) {
        favTree->SetTreeOption(1);
        favTree->SetTreeMsgTransfer(m_pTreeWorker);
        favTree->InitDeviceTreeCtrl(NodeTypeMask::Bits({2, 3}), false, false, 1, 0, true, std::string(), 0x7fff);
    }
    if (hisTree) {
        hisTree->SetTreeOption(1);
        hisTree->SetTreeMsgTransfer(m_pTreeWorker);
        hisTree->InitDeviceTreeCtrl(NodeTypeMask::Bits({2, 3}), false, false, 1, 0, false,
                                    TreeHistoryFileName(m_pClientInit, ""), 0x7fff);
    }
    LoadConfig(QDir::currentPath() + QStringLiteral("/Config.xml"));
}

void QRealMonitorCtrl::SetTreeMsgWorker(CTreeMsgTransfer* worker)
{
    m_pTreeWorker = worker;
}

int QRealMonitorCtrl::InitBarTask()
{
    return m_pBar ? m_pBar->SetTaskComponent(taskComponent) : -1;
}

ITaskListener* QRealMonitorCtrl::GetTaskListener() const
{
    return taskListener;
}

bool QRealMonitorCtrl::IsFavouriteChanged()
{
    return favTree && favTree->IsFavouritesModified();
}

void QRealMonitorCtrl::SaveFavourite()
{
    if (favTree)
        favTree->SaveFavourites();
}

void QRealMonitorCtrl::ShowDeleteDeviceNotice(const QString& id)
{
    ShowNotifyDlg(QCoreApplication::translate("QObject", "Delete device") + QStringLiteral(": ") + id);
}

void QRealMonitorCtrl::HideBarTaskControls()
{
    if (m_pBar)
        m_pBar->HideTaskControls();
}

void QRealMonitorCtrl::HideBarTvWallControls()
{
    if (m_pBar)
        m_pBar->HideTvWallControls();
}

void QRealMonitorCtrl::HideBarWidget()
{
    if (auto* b = findChild<QWidget*>(QStringLiteral("pBtnFullShareVideo")))
        b->hide();
}

// Hub events.

int QRealMonitorCtrl::UnInitModule()
{
    if (m_tasks.TaskId() > 0)
        emit sgnSaveLastTaskId(m_tasks.TaskId());
    if (ptzPanel)
        ptzPanel->DetachPtzComponent();
    if (fisheyePage)
        fisheyePage->ReleasePtzComponent();
    if (focusPage)
        focusPage->ReleasePtzComponent();
    if (m_pPlayerWnd)
        m_pPlayerWnd->UnInit();
    for (QDeviceTreeWnd* tree : {m_pOrgTree, favTree, hisTree}) {
        if (tree)
            tree->UnregisterTreeListener();
    }
    m_taskListening.Reset();
    if (taskListener)
        taskListener->deleteLater();
    m_alarmListening.Reset();
    if (alarmListener)
        alarmListener->deleteLater();
    alarmListener = nullptr;
    m_tasks.Detach();
    taskListener = nullptr;
    taskComponent = nullptr;
    m_pAlarmAnalyse = nullptr;
    if (tvWallDlg)
        tvWallDlg->UnInit();
    m_pTvWallTask = nullptr;
    // The pop-up holds playback and download streams of components that go at logout.
    m_pInstant->Release();
    return 0;
}

int QRealMonitorCtrl::OnCmsDisconnected()
{
    if (m_bOffline)
        return 0;
    m_bOffline = true;
    if (m_pBar)
        m_pBar->SetControlsEnabled(false);
    if (ptzPanel)
        ptzPanel->SetModuleHidden(true);
    if (m_pPlayerWnd)
        m_pPlayerWnd->CloseAllVideo(1);
    return 0;
}

int QRealMonitorCtrl::OnLoginComplete()
{
    if (!m_bOffline)
        return 0;
    m_bOffline = false;
    if (m_pBar)
        m_pBar->SetControlsEnabled(true);
    if (ptzPanel)
        ptzPanel->SetModuleHidden(false);
    if (m_pPlayerWnd)
        m_pPlayerWnd->ReOpenAllVideo(0);
    if (m_pPlayerWnd)
        m_tasks.Restart(m_pPlayerWnd->TaskRunning(), m_pPlayerWnd->ProjRunning());
    ShowNotice(QCoreApplication::translate("QRealMonitorCtrl", "Succeed to reconnect CMS"),
               QNotifyDlg::NoticeInformation);
    return 0;
}

int QRealMonitorCtrl::OnGrantChange()
{
    if (!m_pPlayerWnd || !m_pDeviceInfo || !m_pOrgTree)
        return -1;
    m_pPlayerWnd->CloseAllVideo(1);
    if (m_pOrgTree->IsTreeLoaded() && m_pDeviceInfo->IsGroupLoaded()) {
        for (int i = 0; i < 64; ++i) {
            RealWndInfo info;
            if (m_pPlayerWnd->GetWndInfo(i, &info) != 0 || info.strCameraId.isEmpty() || info.nKind != 1)
                continue;
            const QByteArray id = info.strCameraId.toUtf8();
            if (!IsChannelInOrg(m_pDeviceInfo, m_pOrgTree, id))
                continue;
            if (info.bMultiPreview) {
                std::string device;
                QCommon::GetDeviceIdFromChannelId(id.toStdString(), device);
                m_pPlayerWnd->OpenVideoEx(QString::fromStdString(device), info.nPreviewSplit, info.nPreviewFirst,
                                          info.nManufacturer, i, 1);
            } else {
                m_pPlayerWnd->OpenVideo(info.strCameraId, info.nStreamType, info.nManufacturer, i, 1);
            }
        }
    } else {
        m_pPlayerWnd->ReOpenAllVideo(1);
    }
    // The TV-wall dialog's preview follows the new rights too.
    if (tvWallDlg)
        tvWallDlg->OnGrantChange();
    return 0;
}

int QRealMonitorCtrl::OnDeviceChange(const char* devId, int changeType)
{
    if (!m_pDeviceInfo || !m_pPlayerWnd || !devId || !*devId || !ptzPanel)
        return -1;
    const QString device = QString::fromUtf8(devId);
    if (changeType == 1) {
        for (int i = 0; i < 64; ++i) {
            RealWndInfo info;
            if (m_pPlayerWnd->GetWndInfo(i, &info) != 0 || info.strCameraId.isEmpty())
                continue;
            std::string owner;
            QCommon::GetDeviceIdFromChannelId(info.strCameraId.toStdString(), owner);
            if (QString::fromStdString(owner) == device && info.nVideoState == RealWndInfo::VideoShown)
                m_pPlayerWnd->OnDeviceOffline(device, 1);
        }
        return 0;
    }
    if (changeType != 2)
        return 0;
    int focus = -1;
    m_pPlayerWnd->GetFocusWnd(&focus, nullptr);
    for (int i = 0; i < 64; ++i) {
        RealWndInfo info;
        if (m_pPlayerWnd->GetWndInfo(i, &info) != 0 || info.strCameraId.isEmpty())
            continue;
        const QByteArray cam = info.strCameraId.toUtf8();
        DeviceInfo dev;
        if (info.bMultiPreview) {
            std::string owner;
            QCommon::GetDeviceIdFromChannelId(cam.toStdString(), owner);
            if (m_pDeviceInfo->GetDeviceInfo(owner.c_str(), &dev) != 0)
                m_pPlayerWnd->CloseVideoByWnd(i);
            continue;
        }
        if (m_pDeviceInfo->GetDeviceInfoByChannel(cam.constData(), &dev) != 0) {
            m_pPlayerWnd->CloseVideoByWnd(i);
            continue;
        }
        EncChannelInfo chn;
        const bool known = m_pDeviceInfo->GetChannelInfoById(cam.constData(), &chn) == 0;
        int count = 0;
        if (known)
            count = std::max(0, m_pDeviceInfo->GetUnitAttr(dev.strDeviceId.c_str(), 1, chn.nUnitIndex));
        // The window keeps the channel's text and number of its opening.
        const bool moved =
            known && info.bCompare &&
            (info.strCompareName != QString::fromStdString(chn.strName) || info.nCompareNumber != chn.nChannelIndex);
        if ((info.nStreamType == 2 && count < 2) || (info.nStreamType == 3 && count < 3) || moved) {
            m_pPlayerWnd->CloseVideoByWnd(i);
            m_pPlayerWnd->OpenVideo(info.strCameraId, 1, info.nManufacturer, i, 1);
        } else if (i == focus) {
            ptzPanel->OnClick(i, -1, -1, m_pPlayerWnd);
        }
    }
    m_pPlayerWnd->RefreshDeviceWnds(device, 2);
    return 0;
}

int QRealMonitorCtrl::OnDevStatusChange(const char* id, int nodeType, int)
{
    if (!m_pDeviceInfo || !m_pPlayerWnd || !id)
        return -1;
    if (nodeType != 1)
        return 0;
    int status = 0;
    if (m_pDeviceInfo->GetDeviceStatus(id, &status) != 0)
        status = 0;
    if (status == 2)
        m_pPlayerWnd->OnDeviceOffline(QString::fromUtf8(id), 0);
    else if (status == 1)
        m_pPlayerWnd->ReOpenDeviceVideo(QString::fromUtf8(id));
    return 0;
}

int QRealMonitorCtrl::OnGroupChange(int type, QString depCode)
{
    if ((type != 1 && type != 2) || depCode.startsWith(QLatin1String("001")))
        return 0;
    if (!m_pOrgTree || !m_pDeviceInfo || !m_pPlayerWnd || !m_pOrgTree->IsTreeLoaded() ||
        !m_pDeviceInfo->IsGroupLoaded())
        return 0;
    for (int i = 0; i < 64; ++i) {
        RealWndInfo info;
        if (m_pPlayerWnd->GetWndInfo(i, &info) != 0 || info.strCameraId.isEmpty())
            continue;
        const QByteArray id = info.strCameraId.toUtf8();
        if (!IsChannelInOrg(m_pDeviceInfo, m_pOrgTree, id)) {
            m_pPlayerWnd->CloseVideoByWnd(i);
            m_pPlayerWnd->ResetWnd(i, QCoreApplication::translate("QRealMonitorWnd", "STR_CHNL_REMOVED"));
        }
    }
    if (tvWallDlg) {
        tvWallDlg->NotifyGroupChange(type, depCode);
        QStringList playing;
        m_pPlayerWnd->GetPlayingChannels(&playing, false);
        std::vector<std::string> ids;
        for (const QString& id : playing)
            ids.push_back(id.toStdString());
        tvWallDlg->SetChannels(ids);
    }
    return 0;
}

// Connections of the hub.

QMetaObject::Connection QRealMonitorCtrl::ConnectRealSwitchShowCtrl(QObject* receiver,
                                                                    std::function<void(int, QWidget*)> slot,
                                                                    Qt::ConnectionType type)
{
    return connect(this, &QRealMonitorCtrl::sgnRealSwitchShowCtrl, receiver, std::move(slot), type);
}

QMetaObject::Connection QRealMonitorCtrl::ConnectOpenUserNotifyDlg(
    QObject* receiver, std::function<void(QWidget*, Pavo::ShareVideoInfo*, int)> slot, Qt::ConnectionType type)
{
    return connect(this, &QRealMonitorCtrl::sgnOpenUserNotifyDlg, receiver, std::move(slot), type);
}

QMetaObject::Connection QRealMonitorCtrl::ConnectShowAlarmSendDlg(QObject* receiver, std::function<void(QWidget*)> slot,
                                                                  Qt::ConnectionType type)
{
    return connect(this, &QRealMonitorCtrl::sgnShowAlarmSendDlg, receiver, std::move(slot), type);
}

QMetaObject::Connection QRealMonitorCtrl::ConnectLockVideoNotify(QObject* receiver, std::function<void(QString)> slot,
                                                                 Qt::ConnectionType type)
{
    return connect(this, &QRealMonitorCtrl::sgnLockVideoNotify, receiver, std::move(slot), type);
}

QMetaObject::Connection QRealMonitorCtrl::ConnectLockVideoFailed(QObject* receiver, std::function<void(QString)> slot,
                                                                 Qt::ConnectionType type)
{
    return connect(this, &QRealMonitorCtrl::sgnLockVideoFailed, receiver, std::move(slot), type);
}

// Tree pages and small slots.

void QRealMonitorCtrl::OnOrgRadioBtnClick()
{
    if (!m_pOrgTree || !favTree || !hisTree)
        return;
    m_pStkTrees->setCurrentIndex(0);
    treePage = 0;
}

void QRealMonitorCtrl::OnFavRadioBtnClick()
{
    if (!m_pOrgTree || !favTree || !hisTree)
        return;
    m_pStkTrees->setCurrentIndex(1);
    treePage = 1;
}

void QRealMonitorCtrl::OnHisRadioBtnClick()
{
    if (!m_pOrgTree || !favTree || !hisTree)
        return;
    m_pStkTrees->setCurrentIndex(2);
    treePage = 2;
}

void QRealMonitorCtrl::ShowNotifyDlg(QString text)
{
    ShowNotice(text, QNotifyDlg::NoticeWarning);
}

void QRealMonitorCtrl::ShowNotice(QString text, int kind)
{
    if (!notifyDlg)
        notifyDlg = new QNotifyDlg(this);
    if (text.isEmpty())
        return;
    QBX_INFO(kLog, "notice: %s", text.toUtf8().constData());
    notifyDlg->ShowNotify(text, kind == QNotifyDlg::NoticeInformation ? QNotifyDlg::NoticeInformation
                                                                      : QNotifyDlg::NoticeWarning);
    notifyDlg->show();
}

void QRealMonitorCtrl::OnGetChannelID(Pavo::ShareVideoInfo* info, int count)
{
    emit sgnOpenUserNotifyDlg(this, info, count);
}

void QRealMonitorCtrl::OnShowShareVidowDlg()
{
    emit sgnShowAlarmSendDlg(this);
}

void QRealMonitorCtrl::OnchangeComboxScale(int index)
{
    if (m_pPlayerWnd)
        m_pPlayerWnd->SetAllCellsStyle(index);
}

void QRealMonitorCtrl::hideEvent(QHideEvent* event)
{
    QRealMonitorBaseCtrl::hideEvent(event);
    if (ptzPanel)
        ptzPanel->SetModuleHidden(true);
}

void QRealMonitorCtrl::showEvent(QShowEvent* event)
{
    QRealMonitorBaseCtrl::showEvent(event);
    if (ptzPanel)
        ptzPanel->SetModuleHidden(false);
    if (m_nLanguageType == 0 || m_nLanguageType == 1) {
        // The first two radios stand 9 below the row's top: the row is tall enough to hold them whole there, and
        // its layout centres the third at the same height.
        const int radio = qMax(m_pOrgRadio->sizeHint().height(), m_pFavRadio->sizeHint().height());
        m_pOrgRadio->parentWidget()->setMinimumHeight(radio + 2 * 9);
        m_pOrgRadio->move(10, 9);
        m_pFavRadio->move(68, 9);
    }
}

void QRealMonitorCtrl::resizeEvent(QResizeEvent* event)
{
    QRealMonitorBaseCtrl::resizeEvent(event);
    if (m_pPlayerWnd)
        m_pPlayerWnd->raise();
}

// Full screen.

void QRealMonitorCtrl::OnDoFullScreen()
{
    m_pColumn->ToggleGridFullScreen();
}

void QRealMonitorCtrl::OnkeyPress(QKeyEvent* event)
{
    if (event && event->key() == Qt::Key_Escape && m_pPlayerWnd && m_pPlayerWnd->IsFullScreen())
        OnDoFullScreen();
}

} // namespace Wyn
