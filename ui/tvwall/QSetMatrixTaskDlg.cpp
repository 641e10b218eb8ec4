#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "ui/tvwall/TVWallBusyIndicator.h"
#include "ui/tvwall/TVWallPopupPlace.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <cstring>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Login/IClientInitComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/QDevTreeRClickAction.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/Ptz/QPtzListener.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QTaskMonitorBtnMgr.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QDeviceInfoListener.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/WaitingWidget.h"
#include "ui/tvwall/DeviceAbility.h"
#include "ui/tvwall/QSetMatrixPlanDlg.h"
#include "ui/tvwall/QEyeControlDlg.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QListShowArea.h"
#include "ui/tvwall/QMultiDealWithTV.h"
#include "ui/tvwall/QMultiDeleteTV.h"
#include "ui/tvwall/QMultiSetStreamTypeDlgTV.h"
#include "ui/tvwall/QOneKeyChangeDlg.h"
#include "ui/tvwall/QPtzCtrlerWgt.h"
#include "ui/tvwall/QScreenThumbnail.h"
#include "ui/tvwall/QTVMatrixTableView.h"
#include "ui/tvwall/QTVPushButton.h"
#include "ui/tvwall/QTVWallScreenSwitchDlg.h"
#include "ui/tvwall/TVWallEyeView.h"
#include "ui/tvwall/TVWallHistoryName.h"

namespace Wyn {

namespace {
const char* const kLog = "QSetMatrixTaskDlg";

QPushButton* ToolButton(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(24, 24);
    return b;
}

QWidget* Row(QWidget* parent, const char* name, int height)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    if (height > 0)
        w->setFixedHeight(height);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    return w;
}

// The widgets of the form the editor keeps.
struct EditorForm {
    QTVPushButton* m_btnTVWallList = nullptr;
    QTVPushButton* m_btnTVTaskList = nullptr;
    QPushButton* m_btnSaveTask = nullptr;
    QPushButton* m_btnTvPlan = nullptr;
    QWidget* m_wgtWndBk = nullptr;
    QGraphicConfigWnd* m_pWndGraphicConfig = nullptr;
    QPushButton* m_btnModelLine = nullptr;
    QPushButton* m_btnMatrix = nullptr;
    QCheckBox* m_btnStart = nullptr;
    QMap<QPushButton*, int> m_openButtons = {};
    QPushButton* m_btnClean = nullptr;
    QPushButton* m_btnSwitch = nullptr;
    QCheckBox* m_chAddFrame = nullptr;
    QPushButton* m_btnSet = nullptr;
    QPushButton* m_btnOperator = nullptr;
    QPushButton* m_btnLock = nullptr;
    QWidget* m_wgtVideoTable = nullptr;
    QPushButton* m_btnHide = nullptr;
    QTVMatrixTableView* m_tableViewVideo = nullptr;
    QWidget* m_wgtVideoTableShowBtn = nullptr;
    QPushButton* m_btnShow = nullptr;
    QStackedWidget* m_stackedWidget = nullptr;
    QDeviceTreeWnd* m_pTreeWnd = nullptr;
    QDeviceTreeWnd* m_pTemTree = nullptr;
    QLabel* m_VideoPreview = nullptr;
    QRealMonitorWnd* m_pRealMonitorWnd = nullptr;
    QWidget* m_wgtPtzCtrl = nullptr;
};

EditorForm BuildForm(QSetMatrixTaskDlg* editor)
{
    EditorForm f;
    auto* outer = new QVBoxLayout(editor);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* wgtBg = new QWidget(editor);
    wgtBg->setObjectName(QStringLiteral("wgtBg"));
    wgtBg->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(wgtBg);
    auto* top = new QHBoxLayout(wgtBg);
    top->setContentsMargins(4, 4, 4, 4);

    auto* left = new QWidget(wgtBg);
    left->setObjectName(QStringLiteral("widget_12"));
    auto* leftL = new QVBoxLayout(left);
    leftL->setContentsMargins(0, 0, 0, 0);
    leftL->setSpacing(2);

    QWidget* bar = Row(left, "widget_6", 30);
    auto* wall = Row(bar, "wgtTVWall", 0);
    wall->setMinimumWidth(200);
    f.m_btnTVWallList = new QTVPushButton(wall);
    f.m_btnTVWallList->setObjectName(QStringLiteral("m_btnTVWallList"));
    f.m_btnTVWallList->setMaximumSize(100, 24);
    f.m_btnTVWallList->setMinimumHeight(24);
    f.m_btnTVTaskList = new QTVPushButton(wall);
    f.m_btnTVTaskList->setObjectName(QStringLiteral("m_btnTVTaskList"));
    f.m_btnTVTaskList->setFixedSize(100, 24);
    wall->layout()->addWidget(f.m_btnTVWallList);
    wall->layout()->addWidget(f.m_btnTVTaskList);
    QWidget* save = Row(bar, "wgtSave", 0);
    f.m_btnSaveTask = new QPushButton(save);
    f.m_btnSaveTask->setObjectName(QStringLiteral("m_btnSaveTask"));
    save->layout()->addWidget(f.m_btnSaveTask);
    QWidget* plan = Row(bar, "widget_8", 0);
    f.m_btnTvPlan = new QPushButton(QSetMatrixTaskDlg::tr("PushButton"), plan);
    f.m_btnTvPlan->setObjectName(QStringLiteral("m_btnTvPlan"));
    plan->layout()->addWidget(f.m_btnTvPlan);
    bar->layout()->addWidget(wall);
    bar->layout()->addWidget(save);
    bar->layout()->addWidget(plan);
    static_cast<QHBoxLayout*>(bar->layout())->addStretch(1);
    leftL->addWidget(bar);

    f.m_wgtWndBk = new QWidget(left);
    f.m_wgtWndBk->setObjectName(QStringLiteral("wgtWndBk"));
    f.m_pWndGraphicConfig = new QGraphicConfigWnd(f.m_wgtWndBk);
    f.m_pWndGraphicConfig->setObjectName(QStringLiteral("m_pWndGraphicConfig"));
    // The editor's canvas in both modes (the canvas's mode 1 is the screen-switch canvas).
    f.m_pWndGraphicConfig->SetMode(0);
    leftL->addWidget(f.m_wgtWndBk, 1);

    QWidget* tools = Row(left, "widget_4", 30);
    QWidget* matrix = Row(tools, "wgtMartix", 0);
    matrix->setFixedWidth(102);
    f.m_btnModelLine = ToolButton(matrix, "m_btnModelLine", QSetMatrixTaskDlg::tr("wall"));
    f.m_btnMatrix = ToolButton(matrix, "m_btnMatrix", QSetMatrixTaskDlg::tr("wall"));
    f.m_btnStart = new QCheckBox(matrix);
    f.m_btnStart->setObjectName(QStringLiteral("m_btnStart"));
    f.m_btnStart->setFixedSize(24, 24);
    for (QWidget* w : {static_cast<QWidget*>(f.m_btnModelLine), static_cast<QWidget*>(f.m_btnMatrix),
                       static_cast<QWidget*>(f.m_btnStart)})
        matrix->layout()->addWidget(w);
    QWidget* open = Row(tools, "wgtOpenWind", 0);
    open->setFixedWidth(350);
    const struct {
        const char* name;
        int count;
    } counts[] = {{"m_btnOpenWnd_1", 1},   {"m_btnOpenWnd_4", 4},   {"m_btnOpenWnd_6", 6},
                  {"m_btnOpenWnd_8", 8},   {"m_btnOpenWnd_9", 9},   {"m_btnOpenWnd_16", 16},
                  {"m_btnOpenWnd_36", 36}, {"m_btnOpenWnd_64", 64}, {"m_btnCustomNum", kCustomOpenWndCount}};
    for (const auto& c : counts) {
        QPushButton* b = ToolButton(open, c.name);
        f.m_openButtons.insert(b, c.count);
        open->layout()->addWidget(b);
    }
    f.m_btnClean = ToolButton(open, "m_btnClean");
    f.m_btnSwitch = ToolButton(open, "m_btnSwitch");
    f.m_chAddFrame = new QCheckBox(open);
    f.m_chAddFrame->setObjectName(QStringLiteral("m_chAddFrame"));
    open->layout()->addWidget(f.m_btnClean);
    open->layout()->addWidget(f.m_btnSwitch);
    open->layout()->addWidget(f.m_chAddFrame);
    QWidget* oper = Row(tools, "wgtOperator", 0);
    oper->setFixedWidth(102);
    f.m_btnSet = ToolButton(oper, "m_btnSet", QSetMatrixTaskDlg::tr("wall"));
    f.m_btnOperator = ToolButton(oper, "m_btnOperator", QSetMatrixTaskDlg::tr("PushButton"));
    f.m_btnLock = ToolButton(oper, "m_btnLock", QSetMatrixTaskDlg::tr("PushButton"));
    for (QWidget* w : {f.m_btnSet, f.m_btnOperator, f.m_btnLock})
        oper->layout()->addWidget(w);
    tools->layout()->addWidget(matrix);
    tools->layout()->addWidget(open);
    tools->layout()->addWidget(oper);
    static_cast<QHBoxLayout*>(tools->layout())->addStretch(1);
    leftL->addWidget(tools);

    auto* w7 = new QWidget(left);
    w7->setObjectName(QStringLiteral("widget_7"));
    auto* w7L = new QVBoxLayout(w7);
    w7L->setContentsMargins(0, 0, 0, 0);
    f.m_wgtVideoTable = new QWidget(w7);
    f.m_wgtVideoTable->setObjectName(QStringLiteral("wgtVideoTable"));
    f.m_wgtVideoTable->setFixedHeight(150);
    auto* tableL = new QVBoxLayout(f.m_wgtVideoTable);
    tableL->setContentsMargins(0, 0, 0, 0);
    tableL->setSpacing(0);
    auto* showBk = new QWidget(f.m_wgtVideoTable);
    showBk->setObjectName(QStringLiteral("m_pShowBtnBk"));
    auto* showBkL = new QHBoxLayout(showBk);
    showBkL->setContentsMargins(0, 0, 0, 0);
    f.m_btnHide = new QPushButton(showBk);
    f.m_btnHide->setObjectName(QStringLiteral("m_btnHide"));
    f.m_btnHide->setFixedSize(30, 8);
    showBkL->addWidget(f.m_btnHide, 0, Qt::AlignHCenter);
    f.m_tableViewVideo = new QTVMatrixTableView(f.m_wgtVideoTable);
    f.m_tableViewVideo->setObjectName(QStringLiteral("m_tableViewVideo"));
    tableL->addWidget(showBk);
    tableL->addWidget(f.m_tableViewVideo, 1);
    f.m_wgtVideoTableShowBtn = new QWidget(w7);
    f.m_wgtVideoTableShowBtn->setObjectName(QStringLiteral("wgtVideoTableShowBtn"));
    f.m_wgtVideoTableShowBtn->setFixedHeight(15);
    auto* showBtnL = new QHBoxLayout(f.m_wgtVideoTableShowBtn);
    showBtnL->setContentsMargins(0, 0, 0, 0);
    auto* hideBk = new QWidget(f.m_wgtVideoTableShowBtn);
    hideBk->setObjectName(QStringLiteral("m_pHideBtnBk"));
    auto* hideBkL = new QHBoxLayout(hideBk);
    hideBkL->setContentsMargins(0, 0, 0, 0);
    f.m_btnShow = new QPushButton(hideBk);
    f.m_btnShow->setObjectName(QStringLiteral("m_btnShow"));
    f.m_btnShow->setFixedSize(30, 8);
    hideBkL->addWidget(f.m_btnShow, 0, Qt::AlignHCenter);
    showBtnL->addWidget(hideBk);
    w7L->addWidget(f.m_wgtVideoTable);
    w7L->addWidget(f.m_wgtVideoTableShowBtn);
    leftL->addWidget(w7);

    auto* right = new QWidget(wgtBg);
    right->setObjectName(QStringLiteral("widget_9"));
    right->setFixedWidth(190);
    auto* rightL = new QVBoxLayout(right);
    rightL->setContentsMargins(0, 0, 0, 0);
    auto* treeTop = new QWidget(right);
    treeTop->setObjectName(QStringLiteral("wgtTreeTop"));
    auto* treeL = new QVBoxLayout(treeTop);
    treeL->setContentsMargins(0, 0, 0, 0);
    f.m_stackedWidget = new QStackedWidget(treeTop);
    f.m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    auto* page = new QWidget(f.m_stackedWidget);
    page->setObjectName(QStringLiteral("page"));
    auto* pageL = new QVBoxLayout(page);
    pageL->setContentsMargins(0, 0, 0, 0);
    f.m_pTreeWnd = new QDeviceTreeWndOrg(page);
    f.m_pTreeWnd->setObjectName(QStringLiteral("m_pTreeWnd"));
    pageL->addWidget(f.m_pTreeWnd);
    auto* page2 = new QWidget(f.m_stackedWidget);
    page2->setObjectName(QStringLiteral("page_2"));
    auto* page2L = new QVBoxLayout(page2);
    page2L->setContentsMargins(0, 0, 0, 0);
    f.m_pTemTree = new QDeviceTreeWnd(page2, 3);
    f.m_pTemTree->setObjectName(QStringLiteral("m_pTemTree"));
    page2L->addWidget(f.m_pTemTree);
    f.m_stackedWidget->addWidget(page);
    f.m_stackedWidget->addWidget(page2);
    treeL->addWidget(f.m_stackedWidget);
    rightL->addWidget(treeTop, 1);
    auto* video = new QWidget(right);
    video->setObjectName(QStringLiteral("widgetvideo"));
    auto* videoL = new QVBoxLayout(video);
    videoL->setContentsMargins(0, 0, 0, 0);
    f.m_VideoPreview = new QLabel(QSetMatrixTaskDlg::tr("video preview"), video);
    f.m_VideoPreview->setObjectName(QStringLiteral("m_VideoPreview"));
    f.m_pRealMonitorWnd = new QRealMonitorWnd(video);
    f.m_pRealMonitorWnd->setObjectName(QStringLiteral("m_pRealMonitorWnd"));
    f.m_pRealMonitorWnd->setFixedSize(193, 150);
    auto* ptz = new QPtzCtrlerWgt(video);
    ptz->setObjectName(QStringLiteral("wgtPtzCtrl"));
    f.m_wgtPtzCtrl = ptz;
    videoL->addWidget(f.m_VideoPreview);
    videoL->addWidget(f.m_pRealMonitorWnd);
    videoL->addWidget(ptz);
    rightL->addWidget(video);

    top->addWidget(left, 1);
    top->addWidget(right);
    return f;
}
} // namespace

QSetMatrixTaskDlg::QSetMatrixTaskDlg(QWidget* parent, int mode) : QWidget(parent), m_nMode(mode)
{
    setObjectName(QStringLiteral("QSetMatrixTaskDlg"));
    setMouseTracking(true);
    resize(1094, 560);
    setWindowTitle(tr("QSetMatrixTaskDlg"));
    // The sheet is set once, before the children exist: children polished
    // under an earlier sheet keep its rules when it is replaced before the
    // editor is first shown.
    QString qss;
    if (!QCommon::ReadFileToString(
            QStringLiteral("skin/theme/QTVMatrixTaskCtrl/") + objectName() + QStringLiteral(".qss"), qss))
        qss = QStringLiteral("QWidget,QDialog{background:transparent;} #wgtBg{background-color:#DBDDE1;}");
    setStyleSheet(qss);
    const EditorForm form = BuildForm(this);
    m_btnTVWallList = form.m_btnTVWallList;
    m_btnTVTaskList = form.m_btnTVTaskList;
    m_btnSaveTask = form.m_btnSaveTask;
    m_btnTvPlan = form.m_btnTvPlan;
    m_wgtWndBk = form.m_wgtWndBk;
    m_pWndGraphicConfig = form.m_pWndGraphicConfig;
    m_btnModelLine = form.m_btnModelLine;
    m_btnMatrix = form.m_btnMatrix;
    m_btnStart = form.m_btnStart;
    m_openButtons = form.m_openButtons;
    m_btnClean = form.m_btnClean;
    m_btnSwitch = form.m_btnSwitch;
    m_chAddFrame = form.m_chAddFrame;
    m_btnSet = form.m_btnSet;
    m_btnOperator = form.m_btnOperator;
    m_btnLock = form.m_btnLock;
    m_wgtVideoTable = form.m_wgtVideoTable;
    m_btnHide = form.m_btnHide;
    m_tableViewVideo = form.m_tableViewVideo;
    m_wgtVideoTableShowBtn = form.m_wgtVideoTableShowBtn;
    m_btnShow = form.m_btnShow;
    m_stackedWidget = form.m_stackedWidget;
    m_pTreeWnd = form.m_pTreeWnd;
    m_pTemTree = form.m_pTemTree;
    m_VideoPreview = form.m_VideoPreview;
    m_pRealMonitorWnd = form.m_pRealMonitorWnd;
    m_wgtPtzCtrl = form.m_wgtPtzCtrl;

    connect(m_pWndGraphicConfig, &QGraphicConfigWnd::SgnReloadCurWndConfig, this,
            &QSetMatrixTaskDlg::OnReloadCurWndConfig);
    connect(m_pWndGraphicConfig, &QGraphicConfigWnd::SgnUpdateDivision, this, &QSetMatrixTaskDlg::OnUpdateDivision);
    connect(m_pWndGraphicConfig, &QGraphicConfigWnd::SgnAcceptDropEvent, this, &QSetMatrixTaskDlg::OnAcceptDropEvent);
    connect(m_pWndGraphicConfig, &QGraphicConfigWnd::SgnOnScreenClick, this, &QSetMatrixTaskDlg::OnScreenClick);
    connect(m_pWndGraphicConfig, &QGraphicConfigWnd::SgnClearSingleScreen, this,
            &QSetMatrixTaskDlg::OnClearSingleScreen);
    connect(m_pWndGraphicConfig, &QGraphicConfigWnd::sgnOnTaskStartOrStop, this, &QSetMatrixTaskDlg::OnTaskStartOrStop);
    connect(m_pWndGraphicConfig, &QGraphicConfigWnd::sgnOpenWndChange, this, &QSetMatrixTaskDlg::OnOpenWndChange);
    connect(this, &QSetMatrixTaskDlg::sgnLockBtnChange, m_pWndGraphicConfig,
            &QGraphicConfigWnd::OnCheckDialogLockClick);
    m_btnSaveTask->setText(tr("savetask"));
    m_btnMatrix->setText(tr("matrix"));

    m_pNotifyDlg = new QNotifyDlg(this);
    m_pNotifyDlg->hide();
    m_pScreenSwitchDlg = new QTVWallScreenSwitchDlg(this);
    m_pScreenSwitchDlg->hide();
    m_pListShowArea = new QListShowArea(this);
    m_thumbs.Attach(m_pListShowArea, this);
    m_pListShowArea->hide();
    m_pOneKeyChangeDlg = new QOneKeyChangeDlg(this);
    m_pOneKeyChangeDlg->hide();
    connect(m_pOneKeyChangeDlg, &QOneKeyChangeDlg::sgnSetStreamAndTimes, this, &QSetMatrixTaskDlg::OnSetStreamAndTimes);
    m_wgtWndBk->installEventFilter(this);
    m_pOneKeyChangeDlg->installEventFilter(this);
    m_pBtnEye = new QPushButton(this);
    m_pBtnEye->setObjectName(QStringLiteral("m_btnEye"));
    m_pBtnEye->setCheckable(true);
    m_pEyeControlDlg = new QEyeControlDlg(this);
    m_pEyeControlDlg->hide();
    connect(m_pEyeControlDlg, &QEyeControlDlg::sgnEyePosChange, this, &QSetMatrixTaskDlg::OnEyePosChange);
    connect(m_pEyeControlDlg, &QEyeControlDlg::sgnWheelEvent, this, &QSetMatrixTaskDlg::OnEyeControlWheelEvent);
    connect(m_pBtnEye, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBtnEyeClick);
    m_floating.SetParts(
        {this, m_wgtWndBk, m_pWndGraphicConfig, m_pListShowArea, m_pOneKeyChangeDlg, m_pBtnEye, m_pEyeControlDlg});

    connect(m_btnTVWallList, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBtnTVWallListClick);
    connect(m_btnTVTaskList, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBtnTVTaskListClick);
    connect(m_btnSaveTask, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBnClickSaveTask);
    connect(m_btnTvPlan, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBtnTVPlanClick);
    connect(m_btnModelLine, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBnClickedModeOnline);
    connect(m_btnMatrix, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBnClickSendToWall);
    connect(m_btnStart, &QCheckBox::clicked, this, &QSetMatrixTaskDlg::OnBtnTaskStartClick);
    for (auto it = m_openButtons.cbegin(); it != m_openButtons.cend(); ++it)
        connect(it.key(), &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBtnOpenWndClick);
    connect(m_btnClean, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBnClickedClear);
    connect(m_btnSwitch, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBnClickedSwitch);
    connect(m_chAddFrame, &QCheckBox::clicked, this, &QSetMatrixTaskDlg::OnBtnAddFrameClick);
    connect(m_btnSet, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBtnSetClick);
    connect(m_btnOperator, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBtnOperatorClick);
    connect(m_btnLock, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnCheckDialogLockClick);
    connect(m_btnHide, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBnClickHide);
    connect(m_btnShow, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBnClickShow);
    for (QPushButton* b : {static_cast<QPushButton*>(m_btnModelLine), static_cast<QPushButton*>(m_btnTVWallList),
                           static_cast<QPushButton*>(m_btnTVTaskList), m_btnSet, m_btnOperator, m_btnLock})
        b->setCheckable(true);
    m_btnStart->setCheckable(true);

    InitTaskTable();
    m_wgtPtzCtrl->hide();
    OnBnClickShow();

    if (m_nMode == 0) {
        m_stackedWidget->setCurrentIndex(0);
    } else {
        m_stackedWidget->setCurrentIndex(1);
        m_btnModelLine->hide();
        m_btnTvPlan->hide();
    }
    m_pWaitingWidget = new WaitingWidget(parent ? parent : this);
    int streamType = kStreamMain, stayTime = 10;
    QOneKeyChangeDlg::ReadDefaults(&streamType, &stayTime);
    TVWallChannelRules::SetDefaultStreamType(streamType);
    TVWallChannelRules::SetDefaultStayTime(stayTime);
    DeviceAbility::Load();
}

void QSetMatrixTaskDlg::OnBtnSetClick()
{
    if (!m_pOneKeyChangeDlg)
        return;
    if (!m_btnSet->isChecked()) {
        m_pOneKeyChangeDlg->hide();
        return;
    }
    PlaceOneKeyPopup(this, m_wgtWndBk, m_pOneKeyChangeDlg);
    m_pOneKeyChangeDlg->show();
    m_pOneKeyChangeDlg->raise();
    m_pOneKeyChangeDlg->SetValues(TVWallChannelRules::DefaultStreamType(), TVWallChannelRules::DefaultStayTime());
}

QSetMatrixTaskDlg::~QSetMatrixTaskDlg()
{
    delete m_pModel;
}

void QSetMatrixTaskDlg::OnBnClickShow()
{
    const int delta = m_wgtVideoTableShowBtn->height() - m_wgtVideoTable->height();
    m_wgtVideoTableShowBtn->hide();
    m_wgtVideoTable->show();
    m_pBtnEye->move(m_pBtnEye->x(), m_pBtnEye->y() + delta);
    if (m_pEyeControlDlg->isVisible())
        m_pEyeControlDlg->move(m_pEyeControlDlg->x(), m_pEyeControlDlg->y() + delta);
    TVWallEyeView::ShowView(m_pEyeControlDlg, m_pWndGraphicConfig->geometry(), m_wgtWndBk->rect());
}

void QSetMatrixTaskDlg::OnBnClickHide()
{
    const int delta = m_wgtVideoTable->height() - m_wgtVideoTableShowBtn->height();
    m_wgtVideoTable->hide();
    m_wgtVideoTableShowBtn->show();
    m_pBtnEye->move(m_pBtnEye->x(), m_pBtnEye->y() + delta);
    if (m_pEyeControlDlg->isVisible())
        m_pEyeControlDlg->move(m_pEyeControlDlg->x(), m_pEyeControlDlg->y() + delta);
    TVWallEyeView::ShowView(m_pEyeControlDlg, m_pWndGraphicConfig->geometry(), m_wgtWndBk->rect());
}

void QSetMatrixTaskDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const QRect bk = m_wgtWndBk->geometry();
    m_pBtnEye->setGeometry(QRect(QPoint(bk.right() - 7, bk.bottom() - 13), QPoint(bk.right() + 16, bk.bottom() + 10)));
    m_pListShowArea->setGeometry(QRect(QPoint(bk.left() + 16, bk.top() + 9), QPoint(bk.right() + 16, bk.top() + 148)));
}

void QSetMatrixTaskDlg::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    for (QWidget* popup : {static_cast<QWidget*>(m_pMultiDelayDlg), static_cast<QWidget*>(m_pMultiStreamDlg),
                           static_cast<QWidget*>(m_pMultiDeleteDlg), static_cast<QWidget*>(m_pScreenSwitchDlg)})
        if (popup)
            popup->hide();
}

void QSetMatrixTaskDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The drawing fills the area it sits in.
    m_pWndGraphicConfig->setGeometry(m_wgtWndBk->rect());
    m_floating.Place([this](int column) { PlaceColumnPopup(column); });
}

bool QSetMatrixTaskDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The area of the drawing also changes with the layout (the table shown
    // or hidden): the drawing fills it again and the floating widgets follow.
    // The one-key popup closed by itself (OK or Escape): its button is released.
    if (watched == m_pOneKeyChangeDlg && event->type() == QEvent::Hide && m_pOneKeyChangeDlg->isHidden())
        m_btnSet->setChecked(false);
    if (watched == m_wgtWndBk && event->type() == QEvent::Resize) {
        m_pWndGraphicConfig->setGeometry(m_wgtWndBk->rect());
        m_floating.Place([this](int column) { PlaceColumnPopup(column); });
    }
    return QWidget::eventFilter(watched, event);
}

int QSetMatrixTaskDlg::Init(ITVMatrixTaskComponent* tvWall, IDeviceInfoComponent* deviceInfo,
                            IRealStreamComponent* live, IRenderComponent* render, IOprLogHandleComponent* oprLog,
                            CTreeMsgTransfer* transfer, IClientInitComponent* login, IPtzComponent* ptz,
                            QMatrixTaskListener* listener, int userNo)
{
    if (!tvWall)
        return -1;
    m_pTVMatrixTask = tvWall;
    m_sender.SetComponent(tvWall);
    m_pMatrixListener = listener;
    if (!m_pCurTree) {
        m_pCurTree = m_nMode == 0 ? m_pTreeWnd : m_pTemTree;
        m_pCurTree->SetTreeMsgTransfer(transfer);
        connect(m_pCurTree, &QDeviceTreeWnd::sgnItemDrag, this, &QSetMatrixTaskDlg::OnItemDrag);
        connect(m_pCurTree, &QDeviceTreeWnd::sgnItemDbClicked, this, &QSetMatrixTaskDlg::OnItemDbClicked);
        if (m_nMode == 0) {
            m_pCurTree->SetTreeOption(5);
            m_pCurTree->InitDeviceTreeCtrl(NodeTypeMask::Bits({0,  1,  2,  6,  7,  8,  11, 14, 15, 16, 18, 19,
                                                               20, 21, 22, 23, 24, 38, 45, 46, 48, 49, 50, 51}),
                                           false, false, 5, 0, true, std::string(), 0);
            m_pCurTree->ReloadTree(true);
            m_state.SetCheckDevice(true);
        } else {
            m_pCurTree->SetHistoryTitle(tr("tempTree"));
            m_pCurTree->SetMaxHistory(99999);
            connect(m_pCurTree, &QDeviceTreeWnd::sgnReCreateTree, this, &QSetMatrixTaskDlg::OnReCreateTreeCallback);
            ClientInfo info;
            if (login && login->GetClientInfo(&info) == 0)
                m_strHistoryFile = TVWallHistoryFileName(
                    std::string(info.szServerIp, strnlen(info.szServerIp, sizeof info.szServerIp)),
                    std::string(info.szUserName, strnlen(info.szUserName, sizeof info.szUserName)), userNo);
            m_pCurTree->SetTreeOption(3);
            m_pCurTree->InitDeviceTreeCtrl(NodeTypeMask::Bits({KIND_CHANNEL, KIND_VIDEO_CHANNEL, 6, 7, 8, 11}), false,
                                           false, 5, 0, false, m_strHistoryFile, 0x7fff);
        }
        // The tree's own menu (display and sorting) comes first, then the preview menu.
        m_pTreeRClick = new QDevTreeRClickAction(this, nullptr);
        m_pTreeRClick->SetTreeWnd(m_pCurTree, nullptr, nullptr);
        connect(m_pCurTree, &QDeviceTreeWnd::sgnItemRClicked, m_pTreeRClick, &QDevTreeRClickAction::OnDevTreeItemRc);
        connect(m_pCurTree, &QDeviceTreeWnd::sgnItemRClicked, this, &QSetMatrixTaskDlg::OnPopRCTreeMenu);
    }
    m_pDeviceInfo = deviceInfo;
    if (deviceInfo) {
        if (!m_pDeviceListener) {
            m_pDeviceListener = new QDeviceInfoListener(this);
            connect(m_pDeviceListener, &QDeviceInfoListener::SgnDevStatusChange, this,
                    &QSetMatrixTaskDlg::OnStatusChange, Qt::QueuedConnection);
            connect(m_pDeviceListener, &QDeviceInfoListener::SgnDeviceChange, this, &QSetMatrixTaskDlg::OnDeviceChange,
                    Qt::QueuedConnection);
        }
    }
    if (!m_deviceListening.Through(deviceInfo))
        m_deviceListening = Listen(deviceInfo, m_pDeviceListener);
    m_pWndGraphicConfig->SetComponents(tvWall, deviceInfo, ptz);
    m_pScreenSwitchDlg->InitScreenSwitch(tvWall, deviceInfo, ptz);
    m_pPtz = ptz;
    m_rules.SetComponents(deviceInfo, ptz);
    if (ptz) {
        if (!m_pPtzListener) {
            m_pPtzListener = new QPtzListener(this);
            connect(m_pPtzListener, &QPtzListener::sgnQueryPrePointEx, this, &QSetMatrixTaskDlg::OnQueryPrePointEx,
                    Qt::QueuedConnection);
        }
    }
    if (!m_ptzListening.Through(ptz))
        m_ptzListening = ListenById(ptz, m_pPtzListener);
    if (live && render) {
        m_pRealMonitorWnd->SetStreamComponents(live, render, oprLog);
        m_pRealMonitorWnd->SetDeviceInfoComponent(deviceInfo);
        // Mouse-driven PTZ on the preview steers through this component.
        m_pRealMonitorWnd->SetPtzComponent(ptz);
        // The preview window's title bar: its close button.
        if (!m_pBtnMgr) {
            m_pBtnMgr = new QTaskMonitorBtnMgr(this);
            m_pBtnMgr->CreateButtons();
            m_pRealMonitorWnd->SetBtnMgr(m_pBtnMgr);
        }
        m_pRealMonitorWnd->CreateWnds(1);
        static_cast<QPtzCtrlerWgt*>(m_wgtPtzCtrl)->SetPtzComponent(ptz, m_pRealMonitorWnd);
        connect(m_pRealMonitorWnd, &QRealMonitorWnd::sgnRealStreamCloseResult, this,
                &QSetMatrixTaskDlg::OnRealStreamResult, Qt::UniqueConnection);
    }
    if (!m_pWndMenu) {
        m_pWndMenu = new QMenu(this);
        m_pWndMenu->setObjectName(QStringLiteral("m_pWndMenu"));
        auto* open = new QMenu(m_pWndMenu);
        m_pActOpenMain = open->addAction(tr("open video by main stream"));
        m_pActOpenSub = open->addAction(tr("open video by sub stream"));
        m_pActOpenThree = open->addAction(tr("open video by three stream"));
        connect(m_pActOpenMain, &QAction::triggered, this, &QSetMatrixTaskDlg::OnMenuOpenVideo);
        connect(m_pActOpenSub, &QAction::triggered, this, &QSetMatrixTaskDlg::OnMenuOpenVideoBySub);
        connect(m_pActOpenThree, &QAction::triggered, this, &QSetMatrixTaskDlg::OnMenuOpenVideoByThree);
        m_pActOpenVideo = new QAction(tr("Open Video"), m_pWndMenu);
        m_pActOpenVideo->setMenu(open);
        m_pActCloseVideo = new QAction(tr("Close Video"), m_pWndMenu);
        connect(m_pActCloseVideo, &QAction::triggered, this, &QSetMatrixTaskDlg::OnMenuCloseVideo);
        m_pWndMenu->addAction(m_pActOpenVideo);
        m_pWndMenu->addAction(m_pActCloseVideo);
    }
    DeviceAbility::PushOpenWindowLimits(tvWall);
    DeviceAbility::PushBigSourceFlag(tvWall);
    return 0;
}

void QSetMatrixTaskDlg::UnInit()
{
    OnTaskStartOrStop(false, m_nStartedWallId, -1, -1);
    // The grid lets go of the stream components, which may go before the editor does.
    m_pRealMonitorWnd->UnInit();
    m_deviceListening.Reset();
    if (m_pCurTree)
        m_pCurTree->UnregisterTreeListener();
    m_ptzListening.Reset();
    m_pPtz = nullptr;
    m_pTVMatrixTask = nullptr;
    m_pDeviceInfo = nullptr;
    m_sender.SetComponent(nullptr);
    m_rules.SetComponents(nullptr, nullptr);
    m_pWndGraphicConfig->ClearComponents();
    m_pScreenSwitchDlg->UnInitScreenSwitch();
    m_pMatrixListener = nullptr;
    if (m_pPlanDlg) {
        m_pPlanDlg->hide();
        m_pPlanDlg->ReleaseTVMatrixComponent();
    }
}

void QSetMatrixTaskDlg::ResetAll()
{
    m_pScreenSwitchDlg->hide();
    m_pScreenSwitchDlg->ClearSwitchWall();
    ClearTaskTable();
    m_pWndGraphicConfig->ClearScreens();
    m_state.SetCurTVWallId(-1);
    if (m_pTVMatrixTask)
        m_pTVMatrixTask->GetTVWallList();
}

int QSetMatrixTaskDlg::ClearTaskTable()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_btnMatrix->setEnabled(true);
    m_btnModelLine->setChecked(false);
    m_pWndGraphicConfig->ClearTask();
    m_state.ClearTask();
    m_pWndGraphicConfig->SetOnlineMode(false);
    m_btnStart->setChecked(false);
    m_btnOperator->setChecked(false);
    m_btnLock->setChecked(false);
    return 0;
}

void QSetMatrixTaskDlg::SetOnlineState(bool online)
{
    m_btnModelLine->setEnabled(online);
    if (!online && m_pCurTree)
        m_pCurTree->ClearTree();
    for (QWidget* w :
         {static_cast<QWidget*>(m_btnClean), static_cast<QWidget*>(m_tableViewVideo),
          static_cast<QWidget*>(m_btnSaveTask), static_cast<QWidget*>(m_btnMatrix), static_cast<QWidget*>(m_btnTvPlan),
          static_cast<QWidget*>(m_btnSwitch), static_cast<QWidget*>(m_btnSet), static_cast<QWidget*>(m_btnOperator),
          static_cast<QWidget*>(m_chAddFrame)})
        w->setEnabled(online);
    for (QPushButton* b :
         {static_cast<QPushButton*>(m_btnTVWallList), static_cast<QPushButton*>(m_btnTVTaskList), m_btnLock}) {
        b->setChecked(false);
        b->setEnabled(online);
    }
    m_btnStart->setEnabled(online && m_state.CurTaskId() != -1);
    m_pBtnEye->setChecked(false);
    m_pBtnEye->setEnabled(online);
    if (m_pEyeControlDlg->isVisible())
        m_pEyeControlDlg->hide();
    for (auto it = m_openButtons.cbegin(); it != m_openButtons.cend(); ++it)
        it.key()->setEnabled(online);
    if (m_pListShowArea->isVisible()) {
        m_pListShowArea->ClearThumbs();
        m_pListShowArea->hide();
    }
}

int QSetMatrixTaskDlg::RemoveChanlFromWnd(const char* channelId)
{
    if (!channelId) {
        QBX_ERROR(kLog, "***** QSetMatrixTaskDlg::RemoveChanlFromWnd szChnlId = NULL ");
        return -1;
    }
    if (!m_pWndGraphicConfig) {
        QBX_ERROR(kLog, "***** QSetMatrixTaskDlg::RemoveChanlFromWnd m_pWndGraphicConfig = NULL");
        return -1;
    }
    m_pWndGraphicConfig->RemoveChnlFromTaskWnd(channelId);
    return 0;
}

int QSetMatrixTaskDlg::ModifyChanl(const char* deviceId)
{
    if (!deviceId) {
        QBX_ERROR(kLog, " ***** QSetMatrixTaskDlg::ModifyChanl szDevId = NULL");
        return -1;
    }
    if (!m_pWndGraphicConfig) {
        QBX_ERROR(kLog, "***** QSetMatrixTaskDlg::ModifyChanl m_pWndGraphicConfig = NULL");
        return -1;
    }
    m_pWndGraphicConfig->ChannelModify(deviceId);
    return 0;
}

int QSetMatrixTaskDlg::ChangeConfigInfo(bool instantPlayback)
{
    if (!m_pTVMatrixTask || !m_pRealMonitorWnd)
        return -1;
    m_bInstantPlayback = instantPlayback;
    m_pTVMatrixTask->SetInstantPlayback(instantPlayback);
    m_pRealMonitorWnd->SetInstantPlaybackEnable(instantPlayback);
    return 0;
}

void QSetMatrixTaskDlg::CloseBusyIndicator()
{
    TVWallBusyIndicator::Close(m_pWaitingWidget);
}

} // namespace Wyn
