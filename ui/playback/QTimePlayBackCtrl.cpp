#include "ui/playback/QTimePlayBackCtrl.h"
#include "ui/playback/PlayWndInfo.h"
#include "ui/playback/TimePlaybackMarks.h"
#include "ui/playback/TimePlaybackPlayState.h"
#include "ui/playback/TimePlaybackRecords.h"
#include "ui/playback/TimePlaybackScreen.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <QElapsedTimer>
#include <QTimer>
#include <QVBoxLayout>
#include <pugixml.hpp>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Download/IDownloadComponent.h"
#include "components/Render/IRenderComponent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QCustomSplitDlg.h"
#include "ui/VideoWnd/QDownloadListener.h"
#include "ui/VideoWnd/QPBRClickAction.h"
#include "ui/VideoWnd/QPlayBackListener.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/VideoWnd/QWndSplitTable.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QLocalIni.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/playback/QCutPosMenu.h"
#include "ui/playback/QPlayBackCtrlBar.h"
#include "ui/playback/QPlaybackProgressModule.h"
#include "ui/playback/TimePlaybackDownloadOwner.h"
#include "ui/playbackdlg/QDownLoadMgrDlg.h"
#include "ui/playbackdlg/QDownloadByDlg.h"
#include "ui/playbackdlg/QDownloadByFileWnd.h"
#include "ui/playbackdlg/QDownloadByTimeWnd.h"
#include "ui/playbackdlg/QRecFilterWnd.h"
#include "ui/playbackdlg/QTagMgrDlg.h"
#include "ui/query/QQueryRecordCtrl.h"
#include "model/ChannelInfo.h"

namespace Wyn {

namespace {
const char* kLog = "QTimePlayBackCtrl";

// The smallest split that shows n windows.
int SplitForCount(int n)
{
    if (n <= 1)
        return n;
    const int limits[][2] = {{4, 4}, {6, 6}, {8, 8}, {9, 9}, {13, 13}, {16, 16}, {20, 20}, {25, 25}};
    for (const auto& l : limits)
        if (n <= l[0])
            return l[1];
    return 36;
}

} // namespace

QTimePlayBackCtrl::QTimePlayBackCtrl(QWidget* parent)
    : QPlayBackBaseDlg(parent), m_pRecords(new TimePlaybackRecords(this)), m_pMarks(new TimePlaybackMarks(this)),
      m_pPlay(new TimePlaybackPlayState(this)), m_pScreen(new TimePlaybackScreen(this))
{
    setObjectName(QStringLiteral("QTimePlayBackCtrl"));
    resize(714, 519);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(6);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("widget_2"));
    auto* row = new QHBoxLayout(top);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(4);
    row->setContentsMargins(1, 0, 4, 0);
    auto* left = new QWidget(top);
    left->setObjectName(QStringLiteral("widget"));
    auto* inner = new QVBoxLayout(left);
    inner->setObjectName(QStringLiteral("verticalLayout"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new QTimePlayBackWnd(left, kWnds);
    m_pGrid->setObjectName(QStringLiteral("m_pPlayer"));
    m_pPlayBackCtrlBar = new QPlayBackCtrlBar(left);
    m_pPlayBackCtrlBar->setObjectName(QStringLiteral("m_pPlayBackCtrlBar"));
    m_pPlayBackCtrlBar->setFixedHeight(60);
    inner->addWidget(m_pGrid, 1);
    inner->addWidget(m_pPlayBackCtrlBar);
    m_pQueryPanel = new QQueryRecordCtrl(top);
    m_pQueryPanel->setObjectName(QStringLiteral("m_pQueryRecordCtrl"));
    m_pQueryPanel->setFixedWidth(191);
    m_pQueryPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(left, 1);
    row->addWidget(m_pQueryPanel);
    m_pProgress = new QPlaybackProgressModule(this);
    m_pProgress->setObjectName(QStringLiteral("m_pPlayProgress"));
    m_pProgress->setFixedHeight(130);
    outer->addWidget(top, 1);
    outer->addWidget(m_pProgress);
    m_pOuterVLayout = outer;
    m_pHLayout = row;
    m_pInnerVLayout = inner;
    setWindowTitle(QStringLiteral("QTimePlayBackCtrl"));

    InitChildren();
}

// The dialogs, bridges, timers and menus of the module, in the order they are made.
void QTimePlayBackCtrl::InitChildren()
{
    m_pDownloadMgr = new QDownLoadMgrDlg(this);
    m_pDownloadMgr->setGeometry(200, 200, 540, 560);
    m_pDownloadMgr->hide();
    connect(m_pDownloadMgr, &QDownLoadMgrDlg::sgnClearCenterFile, this,
            &QTimePlayBackCtrl::OnClearCenterPlaySeriesFiles);
    m_pDownloadDlg = new QDownloadByDlg(this);
    m_pDownloadDlg->setGeometry(200, 200, 540, 560);
    m_pDownloadDlg->hide();
    m_pDownloadOwner = new TimePlaybackDownloadOwner(this, m_pDownloadMgr, m_pDownloadDlg);
    m_pDownloadMgr->SetOwner(m_pDownloadOwner);
    connect(this, &QTimePlayBackCtrl::sgnQueryInfoNotify, this, &QTimePlayBackCtrl::OnQueryInfo, Qt::DirectConnection);
    m_pPlaybackBridge = new QPlayBackListener(this);
    m_pDownloadBridge = new QDownloadListener(this);
    m_pPlayTimer = new QTimer(this);
    m_pPlayTimer->setInterval(1000);
    connect(m_pPlayTimer, &QTimer::timeout, this, &QTimePlayBackCtrl::OnTimeOut);
    connect(this, &QTimePlayBackCtrl::sgnLockCurRecord, this, &QTimePlayBackCtrl::OnLockCurrentRecord,
            Qt::DirectConnection);
    connect(this, &QTimePlayBackCtrl::sgnWndDivisionChanged, m_pQueryPanel, &QQueryRecordCtrl::OnGetCurWndDivision);
    connect(m_pQueryPanel, &QQueryRecordCtrl::SgnClearPlayBackInfo, this, &QTimePlayBackCtrl::OnClearPlayBackInfo);
    connect(m_pQueryPanel, &QQueryRecordCtrl::SgnCloseAllWnd, this, &QTimePlayBackCtrl::OnCloseAllVideo);
    m_strRecordDir = QDir::currentPath() + QStringLiteral("/Record/");
    ResetCutPos();
    m_pPreview = new QSmartWnd(this);
    m_pPreview->SetSplitNum(1);
    m_pPreview->hide();
    CreateCutPosMenu();
    m_pFloatPanel = new QWidget(m_pGrid);
    m_pFloatPanel->setObjectName(QStringLiteral("floatPanel"));
    m_pFloatPanel->installEventFilter(this);
    auto* panelLayout = new QVBoxLayout(m_pFloatPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    m_pFloatPanel->hide();
    m_pLockTimer = new QTimer(this);
    m_pLockTimer->setInterval(1000);
    connect(m_pLockTimer, &QTimer::timeout, this, &QTimePlayBackCtrl::OnLockRecTimeOut);
    // A lost stream opens again while its window still holds the records and the right.
    m_pPlay->SetRetry([this](int w, const TimePlaybackPlayState::LostPlay& from) {
        const BaseWndInfo info = WndInfo(m_pGrid, w);
        if (!info.bOpened || info.mapRecordFiles.empty() || !m_c.playback || !m_c.render)
            return TimePlaybackPlayState::kRetryDropped;
        const QByteArray channel = info.strChannelId.toUtf8();
        if (!TimePlaybackPlayState::MayPlay(m_c.deviceInfo, channel)) {
            // The right went while the window waited: it stays closed.
            TimePlaybackPlayState::OpenWndStream(m_pGrid, m_c.deviceInfo, w, from.begin, from.end, from.reverse);
            return TimePlaybackPlayState::kRetryDropped;
        }
        QBX_INFO(kLog, "window %d: reconnect attempt %d of %s", w, m_pPlay->ReconnectAttempts(w) + 1,
                 channel.constData());
        if (TimePlaybackPlayState::OpenWndStream(m_pGrid, m_c.deviceInfo, w, from.begin, from.end, from.reverse) == 0)
            return TimePlaybackPlayState::kRetryOpened;
        m_pGrid->SetWndText(w, tr("video disconnected, reconnecting..."));
        return TimePlaybackPlayState::kRetryFailed;
    });
    connect(m_pPlay, &TimePlaybackPlayState::sgnReconnectsRun, this, [this] { UpdateCtrlBar(); });
    // The dialogs exist from the start, so events before InitCtrl find them.
    m_pFilterWnd = new QRecFilterWnd(this);
    m_pFilterWnd->hide();
    m_pNotifyDlg = new QNotifyDlg(this);
    connect(this, &QTimePlayBackCtrl::sgnShowNotifyDlg, this, &QTimePlayBackCtrl::ShowNotifyDlg);
    m_pTagMgr = new QTagMgrDlg(this);
    m_pTagMgr->SetTagListListener(this);
    m_pTagMgr->hide();
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QPlayBackCtrl/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
}

void QTimePlayBackCtrl::CreateCutPosMenu()
{
    if (m_pCutMenu)
        return;
    m_pCutMenu = new QCutPosMenu(this);
    connect(m_pCutMenu, &QMenu::triggered, this, &QTimePlayBackCtrl::OnCutPosMenuClick);
}

QTimePlayBackCtrl::~QTimePlayBackCtrl()
{
    UnInitModule();
}

int QTimePlayBackCtrl::SetComponents(const TimePlaybackComponents& c)
{
    m_c = c;
    m_pRender = c.render;
    m_pPlayback = c.playback;
    m_pOprLog = c.oprLog;
    // Every component present is handed on, also when an optional one is missing.
    const bool complete = c.entity && c.playback && c.render && c.query && c.download && c.deviceInfo && c.clientInit &&
                          c.picAccess && c.oprLog && c.tvWall && c.ivsDraw;
    if (!m_downloadListening.Through(c.download))
        m_downloadListening = ListenWithFlag(c.download, m_pDownloadBridge, 0);
    if (c.download) {
        m_pDownloadDlg->SetComponents(c.download, c.deviceInfo, c.oprLog);
        m_pDownloadMgr->SetComponents(c.download, c.deviceInfo, c.recordAccess);
    }
    m_pDownloadMgr->SetOwner(m_pDownloadOwner);
    m_pDownloadDlg->FileWnd()->SetOwner(m_pDownloadOwner);
    m_pDownloadDlg->TimeWnd()->SetOwner(m_pDownloadOwner);
    m_pQueryPanel->SetSdkEntity(c.entity);
    m_pQueryPanel->SetTreeMsgTransfer(c.treeWorker);
    if (c.deviceInfo && c.query) {
        m_pQueryPanel->InitRecordQuery(c.deviceInfo, c.query, c.oprLog, this);
        m_pQueryPanel->InitDeviceTree();
    }
    m_pQueryPanel->SetCurWnd(0);
    if (c.clientInit) {
        ClientInfo client;
        c.clientInit->GetClientInfo(&client);
        m_pMarks->SetClient(client);
    }
    return complete ? 0 : -1;
}

int QTimePlayBackCtrl::CreateChildren(int, int)
{
    m_pPlayer = m_pGrid;
    m_pPlayProgress = m_pProgress;
    m_pGrid->SetOwner(this);
    m_pGrid->SetSplitNum(4);
    emit sgnWndDivisionChanged(4);
    connect(m_pGrid, &QBasePlayWnd::sgnWndClick, this, &QTimePlayBackCtrl::OnWndClick);
    connect(m_pGrid, &QTimePlayBackWnd::sgnPlayFinish, this, &QTimePlayBackCtrl::OnPlayFinish);
    connect(m_pGrid, &QBasePlayWnd::sgnKeyPressed, this, &QTimePlayBackCtrl::OnkeyPress);
    connect(m_pGrid, &QBasePlayWnd::sgnWndChange, this, &QTimePlayBackCtrl::OnWndChange);
    connect(m_pGrid, &QTimePlayBackWnd::sgnCloseWnd, this, &QTimePlayBackCtrl::OnCloseVideo);
    connect(m_pGrid, &QTimePlayBackWnd::sgnCloseAllWnd, this, &QTimePlayBackCtrl::OnCloseAllVideo);
    connect(m_pGrid, &QTimePlayBackWnd::sgnPlaybackMatrix, this, &QTimePlayBackCtrl::OnPlaybackMatrix);
    connect(m_pGrid, &QTimePlayBackWnd::sgnNotifyMatrixRet, this, &QTimePlayBackCtrl::OnPlaybackMatrixResult);
    connect(m_pGrid, &QBasePlayWnd::sgnVideoWndIn, this, &QTimePlayBackCtrl::OnVideoWndIn);
    connect(m_pGrid, &QTimePlayBackWnd::sgnOpenShareVideoDlg, this, &QTimePlayBackCtrl::OnOpenShareVideoDlg);
    connect(m_pGrid, &QBasePlayWnd::sgnChangeVideoScreen, this, &QTimePlayBackCtrl::OnFullScreenBtnClicked);
    connect(m_pGrid, &QTimePlayBackWnd::sgnDownloadRequest, this, [this](int w) {
        m_pGrid->SetFocusWnd(w);
        OnBarShowDownloadByDlg();
    });
    connect(m_pQueryPanel, &QQueryRecordCtrl::SgnSelectFirstWnd, m_pGrid, &QTimePlayBackWnd::OnSelectFirstWnd);
    m_pRClick = new QPBRClickAction(m_pGrid, this);
    m_pRClick->SetPicturePath(m_strRecordDir);
    m_pGrid->OnSWRClick(true, m_pRClick);
    connect(m_pPlayBackCtrlBar, &QPlayBackCtrlBar::sgnCustomSplitClicked, this,
            &QTimePlayBackCtrl::OnCustomSplitClicked);
    m_pCustomSplit = new QCustomSplitDlg(QWndSplitTable::CustomSplits(), this, kWnds);
    m_pCustomSplit->hide();
    connect(m_pCustomSplit, &QCustomSplitDlg::sgnOnCustomSplit, this, &QTimePlayBackCtrl::OnCustomSplitChanged);
    if (!m_pTagMgr->Model())
        m_pTagMgr->CreateChildren();
    m_pTagMgr->SetComponents(m_c.playback, m_c.deviceInfo, m_c.clientInit);

    QPlayBackCtrlBar* bar = m_pPlayBackCtrlBar;
    connect(bar, &QPlayBackCtrlBar::sgnPlayBtnClicked, this, &QTimePlayBackCtrl::OnPlayBtnClicked);
    connect(bar, &QPlayBackCtrlBar::sgnStopBtnClicked, this, &QTimePlayBackCtrl::OnStopBtnClicked);
    connect(bar, &QPlayBackCtrlBar::sgnSyncBtnClicked, this, &QTimePlayBackCtrl::OnSyncBtnClicked);
    connect(bar, &QPlayBackCtrlBar::sgnOneFrameAheadBtnClicked, this, &QTimePlayBackCtrl::OnOneFrameAheadBtnClicked);
    connect(bar, &QPlayBackCtrlBar::sgnOneFrameBackBtnClicked, this, &QTimePlayBackCtrl::OnOneFrameBackBtnClicked);
    connect(bar, &QPlayBackCtrlBar::sgnBackBtnClicked, this, &QTimePlayBackCtrl::OnBackBtnClicked);
    connect(bar, &QPlayBackCtrlBar::sgnSilenceBtnClicked, this, &QTimePlayBackCtrl::OnSilenceBtnClicked);
    connect(bar, &QPlayBackCtrlBar::sgnSpeedChanged, this, &QTimePlayBackCtrl::OnSpeedChanged);
    connect(bar, &QPlayBackCtrlBar::sgnSplitChanged, this, &QTimePlayBackCtrl::OnSplitChanged);
    connect(bar, &QPlayBackCtrlBar::sgnVolumeChanged, this, &QTimePlayBackCtrl::OnVolumeChanged);
    connect(bar, &QPlayBackCtrlBar::sgnFullScreenBtnClicked, this, &QTimePlayBackCtrl::OnFullScreenBtnClicked);
    connect(bar, &QPlayBackCtrlBar::sgnScaleCurSelChanged, this, &QTimePlayBackCtrl::OnScaleCurSelChanged);
    connect(bar, &QPlayBackCtrlBar::sgnClickRecordList, this, &QTimePlayBackCtrl::OnClickRecordList);
    connect(bar, &QPlayBackCtrlBar::sgnShowDownloadByDlg, this, &QTimePlayBackCtrl::OnBarShowDownloadByDlg);

    connect(m_pQueryPanel, &QQueryRecordCtrl::SgnRecordQueryNotify, this, &QTimePlayBackCtrl::OnQueryInfoNotify);
    connect(m_pQueryPanel, &QQueryRecordCtrl::SgnTagQueryNotify, this, &QTimePlayBackCtrl::OnQueryRecordTagNotify,
            Qt::QueuedConnection);
    connect(m_pQueryPanel, &QQueryRecordCtrl::SgnLockRecordNotify, this, &QTimePlayBackCtrl::OnQueryRecordLockNotify,
            Qt::QueuedConnection);
    connect(m_pQueryPanel, &QQueryBaseCtrl::sgnBnSearchClicked, this, &QTimePlayBackCtrl::OnSearchBtnClicked);
    connect(m_pQueryPanel, &QQueryRecordCtrl::SgnShowNotifyCheckItemMore, this, &QTimePlayBackCtrl::OnShowQueryData);

    QPlaybackProgressModule* p = m_pProgress;
    connect(p, &QPlaybackProgressModule::ProgressBarDoubleClicked, this, &QTimePlayBackCtrl::OnDbClickedProgressBar);
    connect(p, &QPlaybackProgressModule::ProgressSelectes, this, &QTimePlayBackCtrl::OnChannelBtnClicked);
    connect(p, &QPlaybackProgressModule::FilterBtnClicked, this, &QTimePlayBackCtrl::OnRecFilterBtnClicked);
    connect(p, &QPlaybackProgressModule::ShowRealTimePlayBack, this, &QTimePlayBackCtrl::OnShowRealTimePlayBack);
    connect(p, &QPlaybackProgressModule::HideRealTimePlayBack, this, &QTimePlayBackCtrl::OnHideRealTimePlayBack);
    connect(p, &QPlaybackProgressModule::sgnProgressBarRightClicked, this,
            &QTimePlayBackCtrl::OnRightClickedProgressBar);
    connect(m_pDownloadDlg, &QDownloadByDlg::sgnDlgClose, this, &QTimePlayBackCtrl::OnSubDlgClose,
            Qt::QueuedConnection);
    connect(m_pTagMgr, &QTagMgrDlg::sgnDlgClose, this, &QTimePlayBackCtrl::OnSubDlgClose, Qt::QueuedConnection);

    if (m_c.playback && m_c.render && m_pPlaybackBridge && m_c.oprLog && m_c.deviceInfo) {
        m_pGrid->Init(m_c.playback, m_c.render, m_c.oprLog, m_c.deviceInfo, m_c.tvWall);
        m_pGrid->ConnectLastPlaybackOver(m_pPlaybackBridge);
        m_pGrid->SetIvsDraw(m_c.ivsDraw);
    }
    m_pPlayBackCtrlBar->UpdateByWndInfo(nullptr, false);
    // The rows get their pictures, texts and colour also without a readable Config.xml.
    if (ReadConfig(QDir::currentPath() + QStringLiteral("/Config.xml")) != 0)
        InitProgressModule();
    QLocalIni ini(QDir::currentPath() + QStringLiteral("/Localcfg.ini"));
    const int mode =
        ini.ReadString(QStringLiteral("DevicePlaybackMode"), QStringLiteral("PlaybackMode"), QStringLiteral("2"))
            .toInt();
    if (m_c.playback)
        m_c.playback->SetDevicePlaybackMode(mode);
    UpdateWndButtons(nullptr);
    return 0;
}

int QTimePlayBackCtrl::DoLayout()
{
    return m_pHLayout && m_pInnerVLayout && m_pOuterVLayout ? 0 : -1;
}

int QTimePlayBackCtrl::ConnectListeners()
{
    if (m_c.playback) {
        if (!m_playbackListening.Through(m_c.playback))
            m_playbackListening = ListenWithFlag(m_c.playback, m_pPlaybackBridge, 0);
        QPlayBackListener::RegisterMetaTypes();
        connect(m_pPlaybackBridge, &QPlayBackListener::SgnOnStreamRunState, this, &QTimePlayBackCtrl::OnStreamRunState,
                Qt::QueuedConnection);
        connect(m_pPlaybackBridge, &QPlayBackListener::SgnOnCenterNextFilePlay, this,
                &QTimePlayBackCtrl::OnCenterNextFilePlay, Qt::QueuedConnection);
        connect(m_pPlaybackBridge, &QPlayBackListener::SgnOnRecordTagNotify, this,
                &QTimePlayBackCtrl::OnRecordTagNotify, Qt::QueuedConnection);
        connect(m_pPlaybackBridge, &QPlayBackListener::SgnGeneralJsonNotify, this,
                &QTimePlayBackCtrl::OnGeneralJsonTransNotify, Qt::QueuedConnection);
    }
    if (m_c.download) {
        QDownLoadMgrDlg* mgr = m_pDownloadMgr;
        QDownloadListener* b = m_pDownloadBridge;
        connect(b, &QDownloadListener::sgnDownloadResult, mgr, &QDownLoadMgrDlg::OnDownloadResult,
                Qt::QueuedConnection);
        connect(
            b,
            QOverload<int, uint64_t, long, IDownloadListener*, int>::of(&QDownloadListener::sgnDownloadProgressResult),
            mgr, &QDownLoadMgrDlg::OnDownloadProgressResult, Qt::QueuedConnection);
        connect(b, &QDownloadListener::sgnCancelDownload, mgr, &QDownLoadMgrDlg::OnCancelDownload,
                Qt::QueuedConnection);
        connect(b, &QDownloadListener::sgnReDownLoadResult, mgr, &QDownLoadMgrDlg::OnReDownLoadResult,
                Qt::QueuedConnection);
        connect(b, &QDownloadListener::sgnFileDownloadFinish, mgr, &QDownLoadMgrDlg::OnFileDownloadFinish,
                Qt::QueuedConnection);
    }
    return 0;
}

IDownloadListener* QTimePlayBackCtrl::GetDownloadListener()
{
    return m_pDownloadBridge;
}

QColor QTimePlayBackCtrl::ParseColor(const QString& text)
{
    if (text.isEmpty())
        return QColor();
    bool ok = false;
    const uint v = text.toUInt(&ok, 16);
    if (!ok)
        return QColor();
    return QColor(int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff), 255);
}

int QTimePlayBackCtrl::ReadConfig(const QString& path)
{
    pugi::xml_document doc;
    if (path.isEmpty() || !doc.load_file(QFile::encodeName(path).constData())) {
        QBX_INFO(kLog, "local settings %s not read", path.toUtf8().constData());
        return -1;
    }
    bool colourSeen = false;
    pugi::xml_node module = doc.find_node([](pugi::xml_node n) { return !strcmp(n.name(), "ProgressModule"); });
    if (module) {
        for (pugi::xml_node child = module.child("ProgressColor"); child; child = child.next_sibling("ProgressColor")) {
            const char* text = child.text().get();
            if (!child.text())
                continue;
            m_progressColor =
                !strcmp(text, "TransparentColor") ? QColor(Qt::transparent) : ParseColor(QString::fromUtf8(text));
            colourSeen = true;
            break;
        }
    }
    InitProgressModule();
    pugi::xml_node base = doc.find_node([](pugi::xml_node n) { return !strcmp(n.name(), "BaseSettingInfo"); });
    if (base) {
        if (pugi::xml_node preview = base.child("PlaybackPreView"))
            m_bPreview = preview.text().as_int() != 0;
        if (pugi::xml_node split = base.child("SplitNum"); split && colourSeen)
            SetSplitForCount(split.text().as_int());
    }
    return 0;
}

void QTimePlayBackCtrl::InitProgressModule()
{
    m_pProgress->setMinimumHeight(116);
    m_pProgress->Init(QNoDstDateTime(QDate::currentDate(), QTime(12, 0)), kWnds, 4);
    m_pProgress->SetRowColor(m_progressColor);
    const QString skin = QDir::currentPath() + QStringLiteral("/skin/theme/QPlayBackCtrl/");
    const struct {
        const char* file;
        int types[3];
    } pictures[] = {{"greenrec.png", {1, 6, 7}},
                    {"yellowrec.png", {3, 4, 5}},
                    {"redrec.png", {2, 0, 0}},
                    {"bluerec.png", {8, 0, 0}}};
    for (const auto& p : pictures) {
        QPixmap picture(skin + QLatin1String(p.file));
        if (picture.isNull()) {
            // A plain colour stands in for a missing picture, so ranges still show.
            picture = QPixmap(25, 12);
            picture.fill(p.types[0] == 2   ? Qt::red
                         : p.types[0] == 8 ? Qt::blue
                         : p.types[0] == 3 ? Qt::yellow
                                           : Qt::green);
        }
        picture = picture.scaled(25, 12);
        for (int type : p.types)
            if (type)
                m_pProgress->SetRecordTypePixmap(type, picture);
    }
    for (int i = 0; i < kWnds; ++i)
        m_pProgress->SetRowText(i, tr("Window%1").arg(i + 1));
    m_pProgress->show();
}

int QTimePlayBackCtrl::NormalizeSplit(int n)
{
    switch (n) {
    case 1:
    case 6:
    case 8:
    case 9:
    case 13:
    case 16:
    case 20:
    case 25:
    case 36: return n;
    default: return 4;
    }
}

void QTimePlayBackCtrl::OnSplitChanged(int n)
{
    m_pGrid->SetRowColFlag(true);
    m_pGrid->SetCustomSplitFlag(false);
    const int split = NormalizeSplit(n);
    m_pGrid->SetSplitNum(split);
    m_pQueryPanel->SetCurWnd(0);
    m_pProgress->SelectRow(0);
    emit sgnWndDivisionChanged(split);
}

void QTimePlayBackCtrl::SetSplitForCount(int n)
{
    if (n < 0)
        return;
    const int split = SplitForCount(n);
    m_pGrid->SetCustomSplitFlag(false);
    if (m_pGrid->SetSplitNum(split) != 0)
        return;
    m_pQueryPanel->SetCurWnd(0);
    m_pProgress->SelectRow(0);
    emit sgnWndDivisionChanged(split);
}

void QTimePlayBackCtrl::OnCustomSplitClicked()
{
    if (m_pCustomSplit)
        m_pCustomSplit->exec();
}

void QTimePlayBackCtrl::OnCustomSplitChanged(int id)
{
    const SmartWnd_SplitInfo_t* layout = QWndSplitTable::CustomSplit(id);
    if (!layout)
        return;
    m_pGrid->SetCustomSplitFlag(true);
    m_pGrid->SetCustomSplit(layout);
    m_pQueryPanel->SetCurWnd(0);
    m_pProgress->SelectRow(0);
    emit sgnWndDivisionChanged(layout->count);
}

void QTimePlayBackCtrl::OnSubDlgClose()
{
    m_pGrid->activateWindow();
}

void QTimePlayBackCtrl::OnScaleCurSelChanged(int value)
{
    m_pGrid->SetAllCellsStyle(value);
}

void QTimePlayBackCtrl::SetRecordDir(QString path)
{
    if (!path.isEmpty())
        m_strRecordDir = path;
}

void QTimePlayBackCtrl::OnWndClick(int w, int, int)
{
    if (w < 0 || w >= kWnds)
        return;
    m_pProgress->SelectRow(w);
    m_pQueryPanel->SetCurWnd(w);
    UpdateCtrlBar();
    LocateFocusChannel();
}

void QTimePlayBackCtrl::LocateFocusChannel()
{
    const BaseWndInfo info = WndInfo(m_pGrid, FocusWndOf(m_pGrid));
    if (!info.strChannelId.isEmpty())
        m_pQueryPanel->LocateChannel(info.strChannelId.toUtf8().constData());
}

void QTimePlayBackCtrl::OnChannelBtnClicked(int w)
{
    if (w < 0 || w >= kWnds)
        return;
    m_pGrid->SetFocusWnd(w);
    OnWndClick(w, 0, 0);
}

void QTimePlayBackCtrl::UpdateWndButtons(const BaseWndInfo* info)
{
    if (!info || info->strChannelId.isEmpty()) {
        m_pGrid->SetTitleBtnsVisible(false);
        for (int b = 0; b < 5; ++b)
            m_pGrid->SetTitleBtnEnabled(b, false);
        return;
    }
    m_pGrid->SetTitleBtnsVisible(true);
    const bool running = info->nPlayState != PLAY_IDLE;
    for (int b : {0, 1, 3})
        m_pGrid->SetTitleBtnEnabled(b, running);
    m_pGrid->SetTitleBtnEnabled(2, true);
    m_pGrid->SetTitleBtnEnabled(4, true);
}

void QTimePlayBackCtrl::UpdateCtrlBar()
{
    const int w = FocusWndOf(m_pGrid);
    BaseWndInfo info = w >= 0 && w < kWnds ? WndInfo(m_pGrid, w) : BaseWndInfo();
    const QByteArray channel = info.strChannelId.toUtf8();
    if (w < 0 || w >= kWnds ||
        (!channel.isEmpty() && m_c.deviceInfo &&
         !m_c.deviceInfo->IsRight(channel.constData(), Zqo::RIGHT_PLAYBACK, Zqo::UNIT_ENCODER))) {
        m_pPlayBackCtrlBar->UpdateByWndInfo(nullptr, false);
        return;
    }
    UpdateWndButtons(&info);
    if (m_pPlay->SoundWnd() >= 0 && m_pPlay->SoundWnd() < kWnds && m_pPlay->SoundWnd() != w) {
        m_pGrid->AudioSwitch(m_pPlay->SoundWnd(), false);
        m_pPlay->SetSoundWnd(-1);
    }
    if (info.nPlayState == PLAY_PLAYING && info.bSoundOn && m_pPlay->SoundWnd() != w) {
        m_pGrid->AudioSwitch(w, true);
        m_pGrid->SetVolume(w, qMax(0, info.nVolume) * 5 / 65535);
        m_pPlay->SetSoundWnd(w);
        info = WndInfo(m_pGrid, w);
    }
    m_pPlayBackCtrlBar->UpdateByWndInfo(&info, m_pPlay->IsMultiPlay());
}

void QTimePlayBackCtrl::ShowNotifyDlg(const QString& text)
{
    if (text.isEmpty() || !m_pNotifyDlg)
        return;
    QBX_INFO(kLog, "notice: %s", text.toUtf8().constData());
    m_pNotifyDlg->ShowNotify(text);
    m_pNotifyDlg->show();
}

void QTimePlayBackCtrl::hideEvent(QHideEvent* event)
{
    QPlayBackBaseDlg::hideEvent(event);
    if (isVisible())
        return;
    for (QWidget* w : {static_cast<QWidget*>(m_pDownloadDlg), static_cast<QWidget*>(m_pDownloadMgr),
                       static_cast<QWidget*>(m_pFilterWnd), static_cast<QWidget*>(m_pTagMgr)})
        if (w && w->isVisible())
            w->hide();
}

} // namespace Wyn
