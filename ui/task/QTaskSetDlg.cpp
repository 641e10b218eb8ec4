#include "ui/task/QTaskSetDlg.h"
#include "ui/task/PurgeTaskChannels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "components/picaccess/SanitizeFileName.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/VideoWnd/QCustomSplitDlg.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QWndSplitTable.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QLocalIni.h"
#include "ui/common/TextWidth.h"
#include "ui/task/QButtonHeader.h"
#include "ui/task/QMultiDealWith.h"
#include "ui/task/QMultiDelete.h"
#include "ui/task/QMultiSetStreamTypeDlg.h"
#include "ui/task/QMoveItemToOtherWnd.h"
#include "ui/task/QTabelViewAcceptVideoDrop.h"
#include "ui/VideoWnd/QTaskMonitorBtnMgr.h"
#include "ui/task/QTaskSetMenu.h"
#include "ui/task/QWndSchemeDlg.h"
#include "ui/task/TaskEditRules.h"

namespace Wyn {

namespace {
const int kSplitCounts[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64};
const char* const kStreamNames[] = {QT_TRANSLATE_NOOP("Wyn::QTaskSetDlg", "main stream"),
                                    QT_TRANSLATE_NOOP("Wyn::QTaskSetDlg", "assist stream"),
                                    QT_TRANSLATE_NOOP("Wyn::QTaskSetDlg", "third stream")};

QString StreamText(int type)
{
    return QTaskSetDlg::tr(kStreamNames[type == 1 ? 0 : type == 2 ? 1 : 2]);
}

NodeTypeMask EditorTreeKinds()
{
    return NodeTypeMask::Bits(
        {0, 1, 2, 6, 7, 8, 14, 15, 16, 18, 19, 23, 24, 25, 26, 27, 28, 30, 31, 37, 38, 45, 46, 49, 50, 51});
}
} // namespace

QTaskSetDlg::QTaskSetDlg(QWidget* parent) : QWidget(parent), m_windows(kMaxWindows)
{
    m_prevSplit.count = 0;
    m_task.split.count = 0;
    BuildForm();
    BuildTable();
    for (const char* name : kStreamNames)
        cmbStreamType->addItem(tr(name));
    for (int i = 0; i < 3; ++i)
        cmbStreamType->setItemData(i, i + 1);
    QLocalIni ini(QLocalIni::DefaultPath());
    m_nDefaultStreamType =
        TaskEditRules::ClampStreamType(ini.ReadInt(QStringLiteral("TaskConfig"), QStringLiteral("streamType"), 1));
    m_nDefaultStayTime =
        TaskEditRules::ClampStayTime(ini.ReadInt(QStringLiteral("TaskConfig"), QStringLiteral("spinTimes"), 10));
    cmbStreamType->setCurrentIndex(m_nDefaultStreamType - 1);
    lineEditSpinTimes->setText(QString::number(m_nDefaultStayTime));

    m_bTaskCtrlWnd->SetSplitNum(1, true);
    m_bTaskCtrlWnd->SetChangeOrderEnable(false);
    m_bTaskCtrlWnd->SetWndText(0, tr("No video binded"));
    m_bTaskCtrlWnd->installEventFilter(this);

    for (int count : kSplitCounts)
        m_cmbWindowNum->addItem(QString::number(count), count);
    m_cmbWindowNum->addItem(tr("Custom Layout"), -1);

    connect(m_btnCancel, &QPushButton::clicked, this, &QTaskSetDlg::OnBtnClicked);
    connect(m_btnOK, &QPushButton::clicked, this, &QTaskSetDlg::OnBtnClicked);
    connect(cmbStreamType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QTaskSetDlg::OneCmbStreamTypChanged);
    connect(lineEditSpinTimes, &QLineEdit::editingFinished, this, &QTaskSetDlg::OnLineEditSpinTimesFinished,
            Qt::QueuedConnection);
    connect(m_cmbWindowNum, QOverload<int>::of(&QComboBox::activated), this,
            &QTaskSetDlg::OnCurrentIndexChangedAlarmType);
    connect(m_bTaskCtrlWnd, &QSmartWnd::sgnClick, this, &QTaskSetDlg::OnClick);
    connect(m_bTaskCtrlWnd, &QSmartWnd::sgnRClick, this, &QTaskSetDlg::OnRClick);
    connect(m_bTaskCtrlWnd, &QSmartWnd::sgnAcceptDropEvent, m_pDevTreeCtrl, &QDeviceTreeWnd::OnAcceptDropEvent);
    connect(m_pDevTreeCtrl, &QDeviceTreeWnd::sgnItemDbClicked, this, &QTaskSetDlg::OnDbClickAddItem);
    connect(m_pDevTreeCtrl, &QDeviceTreeWnd::sgnItemDrag, this, &QTaskSetDlg::OnItemDrag);
    connect(m_pDevTreeCtrl, &QDeviceTreeWnd::sgnItemRClicked, this, &QTaskSetDlg::OnPopRCTreeMenu);

    m_pMultiDealWith = new QMultiDealWith(this);
    m_pMultiStream = new QMultiSetStreamTypeDlg(this);
    m_pMultiDelete = new QMultiDelete(this);
    connect(m_pMultiDealWith, &QMultiDealWith::SetFinished, this, &QTaskSetDlg::OnMultiSetDelayTimeFinished);
    connect(m_pMultiStream, &QMultiSetStreamTypeDlg::SetSteamTypeFinished, this,
            &QTaskSetDlg::OnMultiSetSteamTypeFinished);
    connect(m_pMultiDelete, &QMultiDelete::SetDeleteAllFinished, this, &QTaskSetDlg::OnMultiDeleteAllFinished);

    m_pWndSchemeDlg = new QWndSchemeDlg(nullptr);
    connect(m_openWndScheme, &QCheckBox::stateChanged, this, &QTaskSetDlg::OnChangeWndSchemeState);
    connect(m_btnWndScheme, &QPushButton::clicked, this, &QTaskSetDlg::OnShowSetWndSchemeDlg);

    m_pMoveDlg = new QMoveItemToOtherWnd(this);
    m_pMoveDlg->setModal(true);
    connect(this, &QTaskSetDlg::sgnCurrentwndNum, m_pMoveDlg, &QMoveItemToOtherWnd::OnSetComboNum);
    connect(m_pMoveDlg, &QMoveItemToOtherWnd::sgnSendChangeWnd, this, &QTaskSetDlg::OnChangeWndNum);

    m_pGridMenu = new QTaskSetMenu(this);
    m_pTreeMenu = new QMenu(this);
    m_pOpenMenu = new QMenu(tr("Open Video"), m_pTreeMenu);
    connect(m_pOpenMenu->addAction(tr("open video by main stream")), &QAction::triggered, this,
            &QTaskSetDlg::OnTaskMenuOpenVideo);
    m_actOpenSub = m_pOpenMenu->addAction(tr("open video by sub stream"));
    connect(m_actOpenSub, &QAction::triggered, this, &QTaskSetDlg::OnTaskMenuOpenVideoBySub);
    m_actOpenThree = m_pOpenMenu->addAction(tr("open video by three stream"));
    connect(m_actOpenThree, &QAction::triggered, this, &QTaskSetDlg::OnTaskMenuOpenVideoByThree);
    m_pTreeMenu->addMenu(m_pOpenMenu);
    m_actClose = m_pTreeMenu->addAction(tr("Close Video"));
    connect(m_actClose, &QAction::triggered, this, &QTaskSetDlg::OnTaskMenuCloseVideo);

    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QTaskCtrl/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
}

QTaskSetDlg::~QTaskSetDlg()
{
    delete m_pWndSchemeDlg;
}

namespace {
// The form's own sheet; a skin file, when readable, replaces it with the pictures.
const char kFormSheet[] =
    "QWidget#widget_7, QWidget#widget_6, QWidget#widget_5, QWidget#wgtHide, QWidget#widget_8, QWidget#widget_01, "
    "QWidget#widget_02, QWidget#wgtDefault, QWidget#widget_15, QWidget#widget_16, QWidget#widget_9, "
    "QWidget#widget_14, QWidget#m_bTaskCtrlHideWidget, QWidget#widget_2, QWidget#widget_4, QWidget#widget_10, "
    "QWidget#widget_11, QWidget#widget_3, QWidget#m_pRightBack, QWidget#wgtTreeTop, QWidget#widget, "
    "QWidget#widget_12, QLabel#m_pTaskName, QLabel#m_pWndNum, QLabel#m_pDescrip, QLabel#label_3, QLabel#label_4, "
    "QLabel#label, QLabel#label_2, QLabel#m_videoPreview { background: transparent; color: #D8DDE6; }\n"
    "QGroupBox#m_pTopBack, QGroupBox#m_pBottomBack { background-color: #2B3240; border: 1px solid #5C6576; }\n"
    "QLineEdit { color: #DBDDE1; background-color: #161B22; height: 21px; }\n"
    "QLineEdit:disabled, QLineEdit:read-only { color: #9a9b9c; }\n"
    "QComboBox { color: white; background-color: #161B22; height: 23px; }\n"
    "QComboBox::drop-down { width: 18px; }\n"
    "QComboBox QAbstractItemView { color: #D8DDE6; background-color: #161B22; border: 1px solid #5C6576; "
    "padding: 4px; }\n"
    "QTableView { color: #D8DDE6; background-color: #161B22; border: 1px solid #5C6576; gridline-color: #3C4656; "
    "selection-color: white; selection-background-color: #3B82C4; }\n"
    "QHeaderView::section { color: #D8DDE6; background-color: #2D3643; padding: 4px; height: 16px; border: none; "
    "border-bottom: 1px solid #5C6576; border-right: 1px solid #3C4656; }\n"
    "QTreeWidget { background-color: #161B22; }\n"
    "QPushButton#openVideoBtn, QPushButton#upBtn, QPushButton#downBtn, QPushButton#deleteBtn { border: none; "
    "padding: 0; background: transparent; }\n"
    "QPushButton#openVideoBtn:hover, QPushButton#upBtn:hover, QPushButton#downBtn:hover, "
    "QPushButton#deleteBtn:hover { background-color: #4F5C73; }\n"
    "QPushButton#openVideoBtn { image: url(skin/theme/QTaskCtrl/play.svg); }\n"
    "QPushButton#upBtn { image: url(skin/theme/QTaskCtrl/up.svg); }\n"
    "QPushButton#downBtn { image: url(skin/theme/QTaskCtrl/dw.svg); }\n"
    "QPushButton#deleteBtn { image: url(skin/theme/QTaskCtrl/de.svg); }\n";

// A child widget with its object name and a layout of the given kind and name.
template <class Layout>
QWidget* NamedBox(QWidget* parent, const char* name, const char* layoutName, Layout** layout,
                  const QMargins& margins = QMargins())
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    *layout = new Layout(w);
    (*layout)->setObjectName(QLatin1String(layoutName));
    (*layout)->setContentsMargins(margins);
    return w;
}

// The form's width, or the text's where a translation needs more.
QLabel* FixedLabel(QWidget* parent, const QString& text, const char* name, int width)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setFixedWidth(qMax(width, l->fontMetrics().horizontalAdvance(text) + 4));
    return l;
}
} // namespace

void QTaskSetDlg::BuildForm()
{
    setObjectName(QStringLiteral("QTaskSetDlg"));
    setWindowTitle(tr("QMonitorProjSetDlg"));
    resize(927, 646);
    setStyleSheet(QLatin1String(kFormSheet));
    auto* verticalLayout_9 = new QVBoxLayout(this);
    verticalLayout_9->setObjectName(QStringLiteral("verticalLayout_9"));
    verticalLayout_9->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* verticalLayout_8 = nullptr;
    QWidget* widget_7 = NamedBox(this, "widget_7", "verticalLayout_8", &verticalLayout_8, QMargins(5, 20, 5, 12));
    verticalLayout_9->addWidget(widget_7);
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QWidget* widget_6 = NamedBox(widget_7, "widget_6", "horizontalLayout_5", &horizontalLayout_5);
    verticalLayout_8->addWidget(widget_6);

    // Left: the hidden scheme row, the task texts, the grid and the channel table.
    QVBoxLayout* verticalLayout_7 = nullptr;
    QWidget* widget_5 = NamedBox(widget_6, "widget_5", "verticalLayout_7", &verticalLayout_7);
    horizontalLayout_5->addWidget(widget_5, 1);

    QHBoxLayout* horizontalLayout_6 = nullptr;
    QWidget* wgtHide =
        NamedBox(widget_5, "wgtHide", "horizontalLayout_6", &horizontalLayout_6, QMargins(11, 11, 11, 11));
    m_openWndScheme = new QCheckBox(tr("Wnd Scheme"), wgtHide);
    m_openWndScheme->setObjectName(QStringLiteral("m_openWndScheme"));
    horizontalLayout_6->addWidget(m_openWndScheme);
    m_btnWndScheme = new QPushButton(tr("Set Wnd Scheme"), wgtHide);
    m_btnWndScheme->setObjectName(QStringLiteral("m_btnWndScheme"));
    m_btnWndScheme->setFixedSize(105, 23);
    horizontalLayout_6->addWidget(m_btnWndScheme);
    horizontalLayout_6->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_checkBox = new QCheckBox(tr("Single Wnd"), wgtHide);
    m_checkBox->setObjectName(QStringLiteral("m_checkBox"));
    m_checkBox->setChecked(true);
    horizontalLayout_6->addWidget(m_checkBox);
    wgtHide->hide();
    verticalLayout_7->addWidget(wgtHide);

    auto* top = new QGroupBox(widget_5);
    top->setObjectName(QStringLiteral("m_pTopBack"));
    auto* horizontalLayout_7 = new QHBoxLayout(top);
    horizontalLayout_7->setObjectName(QStringLiteral("horizontalLayout_7"));
    horizontalLayout_7->setContentsMargins(0, 2, 20, 2);
    QVBoxLayout* verticalLayout_6 = nullptr;
    QWidget* widget_8 = NamedBox(top, "widget_8", "verticalLayout_6", &verticalLayout_6, QMargins(0, 8, 0, 8));
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QWidget* widget_01 = NamedBox(widget_8, "widget_01", "horizontalLayout_3", &horizontalLayout_3);
    horizontalLayout_3->addWidget(FixedLabel(widget_01, tr("task name"), "m_pTaskName", 90));
    m_editTaskName = new QLineEdit(widget_01);
    m_editTaskName->setObjectName(QStringLiteral("m_editTaskName"));
    m_editTaskName->setFixedWidth(178);
    horizontalLayout_3->addWidget(m_editTaskName);
    horizontalLayout_3->addWidget(FixedLabel(widget_01, tr("wind num"), "m_pWndNum", 78));
    m_cmbWindowNum = new QComboBox(widget_01);
    m_cmbWindowNum->setObjectName(QStringLiteral("m_cmbWindowNum"));
    m_cmbWindowNum->setFixedWidth(110);
    horizontalLayout_3->addWidget(m_cmbWindowNum);
    verticalLayout_6->addWidget(widget_01);
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QWidget* widget_02 = NamedBox(widget_8, "widget_02", "horizontalLayout_4", &horizontalLayout_4);
    horizontalLayout_4->addWidget(FixedLabel(widget_02, tr("task description"), "m_pDescrip", 90));
    m_editDescription = new QLineEdit(widget_02);
    m_editDescription->setObjectName(QStringLiteral("m_editDescription"));
    m_editDescription->setMinimumSize(379, 20);
    horizontalLayout_4->addWidget(m_editDescription);
    verticalLayout_6->addWidget(widget_02);
    horizontalLayout_7->addWidget(widget_8);
    horizontalLayout_7->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QVBoxLayout* verticalLayout_14 = nullptr;
    QWidget* wgtDefault = NamedBox(top, "wgtDefault", "verticalLayout_14", &verticalLayout_14, QMargins(0, 8, 2, 8));
    TextWidth::AtLeast(wgtDefault, 188);
    QHBoxLayout* horizontalLayout_10 = nullptr;
    QWidget* widget_15 = NamedBox(wgtDefault, "widget_15", "horizontalLayout_10", &horizontalLayout_10);
    horizontalLayout_10->addWidget(FixedLabel(widget_15, tr("stream type"), "label_3", 80));
    cmbStreamType = new QComboBox(widget_15);
    cmbStreamType->setObjectName(QStringLiteral("cmbStreamType"));
    TextWidth::AtLeast(cmbStreamType, 100);
    horizontalLayout_10->addWidget(cmbStreamType);
    verticalLayout_14->addWidget(widget_15);
    QHBoxLayout* horizontalLayout_11 = nullptr;
    QWidget* widget_16 = NamedBox(wgtDefault, "widget_16", "horizontalLayout_11", &horizontalLayout_11);
    horizontalLayout_11->addWidget(FixedLabel(widget_16, tr("spin times"), "label_4", 80));
    lineEditSpinTimes = new QLineEdit(widget_16);
    lineEditSpinTimes->setObjectName(QStringLiteral("lineEditSpinTimes"));
    lineEditSpinTimes->setFixedWidth(100);
    horizontalLayout_11->addWidget(lineEditSpinTimes);
    verticalLayout_14->addWidget(widget_16);
    horizontalLayout_7->addWidget(wgtDefault);
    verticalLayout_7->addWidget(top);

    QVBoxLayout* verticalLayout_10 = nullptr;
    QWidget* widget_9 = NamedBox(widget_5, "widget_9", "verticalLayout_10", &verticalLayout_10, QMargins(1, 1, 1, 1));
    auto* bottom = new QGroupBox(widget_9);
    bottom->setObjectName(QStringLiteral("m_pBottomBack"));
    auto* verticalLayout_13 = new QVBoxLayout(bottom);
    verticalLayout_13->setObjectName(QStringLiteral("verticalLayout_13"));
    verticalLayout_13->setContentsMargins(1, 1, 1, 1);
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widget_14 = NamedBox(bottom, "widget_14", "verticalLayout", &verticalLayout, QMargins(1, 1, 1, 1));
    m_bTaskCtrlWnd = new QSmartWnd(widget_14);
    m_bTaskCtrlWnd->setObjectName(QStringLiteral("m_bTaskCtrlWnd"));
    verticalLayout->addWidget(m_bTaskCtrlWnd, 1);
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* bar = NamedBox(widget_14, "m_bTaskCtrlHideWidget", "horizontalLayout", &horizontalLayout);
    bar->setFixedHeight(26);
    auto* label = new QLabel(tr("Window detail"), bar);
    label->setObjectName(QStringLiteral("label"));
    horizontalLayout->addWidget(label);
    horizontalLayout->addItem(new QSpacerItem(205, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* label_2 = new QLabel(tr("drag video to window"), bar);
    label_2->setObjectName(QStringLiteral("label_2"));
    horizontalLayout->addWidget(label_2);
    verticalLayout->addWidget(bar);
    auto* table = new QTabelViewAcceptVideoDrop(widget_14);
    m_listWndInfo = table;
    m_listWndInfo->setObjectName(QStringLiteral("m_listWndInfo"));
    m_listWndInfo->setFixedHeight(200);
    m_listWndInfo->setTextElideMode(Qt::ElideRight);
    verticalLayout->addWidget(m_listWndInfo);
    verticalLayout_13->addWidget(widget_14);
    verticalLayout_10->addWidget(bottom, 1);
    QVBoxLayout* verticalLayout_12 = nullptr;
    QWidget* widget_2 = NamedBox(widget_9, "widget_2", "verticalLayout_12", &verticalLayout_12);
    widget_2->setFixedHeight(5);
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QWidget* widget_4 = NamedBox(widget_2, "widget_4", "horizontalLayout_2", &horizontalLayout_2);
    horizontalLayout_2->addItem(new QSpacerItem(152, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_12->addWidget(widget_4);
    verticalLayout_10->addWidget(widget_2);
    verticalLayout_7->addWidget(widget_9, 1);

    // Right: the device tree and the preview, then Save and Cancel.
    QVBoxLayout* verticalLayout_11 = nullptr;
    QWidget* widget_10 = NamedBox(widget_6, "widget_10", "verticalLayout_11", &verticalLayout_11);
    horizontalLayout_5->addWidget(widget_10);
    QHBoxLayout* horizontalLayout_8 = nullptr;
    QWidget* widget_11 = NamedBox(widget_10, "widget_11", "horizontalLayout_8", &horizontalLayout_8);
    QVBoxLayout* verticalLayout_5 = nullptr;
    QWidget* widget_3 = NamedBox(widget_11, "widget_3", "verticalLayout_5", &verticalLayout_5);
    verticalLayout_5->addItem(new QSpacerItem(20, 176, QSizePolicy::Minimum, QSizePolicy::Expanding));
    verticalLayout_5->addItem(new QSpacerItem(20, 176, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout_8->addWidget(widget_3);
    QVBoxLayout* verticalLayout_4 = nullptr;
    QWidget* right = NamedBox(widget_11, "m_pRightBack", "verticalLayout_4", &verticalLayout_4);
    right->setFixedWidth(190);
    QVBoxLayout* verticalLayout_2 = nullptr;
    QWidget* treeTop = NamedBox(right, "wgtTreeTop", "verticalLayout_2", &verticalLayout_2, QMargins(2, 10, 0, 8));
    m_pDevTreeCtrl = new QDeviceTreeWndOrg(treeTop);
    m_pDevTreeCtrl->setObjectName(QStringLiteral("m_pDevTreeCtrl"));
    verticalLayout_2->addWidget(m_pDevTreeCtrl);
    verticalLayout_4->addWidget(treeTop, 1);
    QVBoxLayout* verticalLayout_3 = nullptr;
    QWidget* previewBox = NamedBox(right, "widget", "verticalLayout_3", &verticalLayout_3);
    auto* preview = new QLabel(tr("video preview"), previewBox);
    preview->setObjectName(QStringLiteral("m_videoPreview"));
    preview->setFixedSize(qMax(80, preview->fontMetrics().horizontalAdvance(preview->text()) + 4), 15);
    verticalLayout_3->addWidget(preview);
    m_pRealMonitorWnd = new QRealMonitorWnd(previewBox);
    m_pRealMonitorWnd->setObjectName(QStringLiteral("m_pRealMonitorWnd"));
    m_pRealMonitorWnd->setFixedHeight(150);
    verticalLayout_3->addWidget(m_pRealMonitorWnd);
    verticalLayout_4->addWidget(previewBox);
    horizontalLayout_8->addWidget(right);
    verticalLayout_11->addWidget(widget_11, 1);
    QHBoxLayout* horizontalLayout_9 = nullptr;
    QWidget* widget_12 =
        NamedBox(widget_10, "widget_12", "horizontalLayout_9", &horizontalLayout_9, QMargins(0, 13, 0, 13));
    widget_12->setFixedHeight(49);
    horizontalLayout_9->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnOK = new QPushButton(tr("Save"), widget_12);
    m_btnOK->setObjectName(QStringLiteral("m_btnOK"));
    m_btnOK->setFixedSize(75, 24);
    horizontalLayout_9->addWidget(m_btnOK);
    m_btnCancel = new QPushButton(tr("Cancel"), widget_12);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setFixedSize(75, 24);
    horizontalLayout_9->addWidget(m_btnCancel);
    verticalLayout_11->addWidget(widget_12);
}

void QTaskSetDlg::BuildTable()
{
    m_pModel = new QStandardItemModel(0, 8, this);
    const char* headers[] = {QT_TR_NOOP("channel name"), QT_TR_NOOP("channel id"),  QT_TR_NOOP("stop time(s)"),
                             QT_TR_NOOP("Pre Point"),    QT_TR_NOOP("Stream Type"), QT_TR_NOOP("node type"),
                             QT_TR_NOOP("operation"),    QT_TR_NOOP("window num")};
    for (int c = 0; c < 8; ++c) {
        m_pModel->setHeaderData(c, Qt::Horizontal, tr(headers[c]), Qt::EditRole);
        m_pModel->setHeaderData(c, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    }
    m_pHeader = new QButtonHeader(Qt::Horizontal, m_listWndInfo);
    m_listWndInfo->setHorizontalHeader(m_pHeader);
    m_listWndInfo->setModel(m_pModel);
    for (int section : {COL_STAY, COL_STREAM, COL_OPERATION})
        m_pHeader->SetSectionChecked(section, false);
    connect(m_pHeader, &QButtonHeader::checkAllRows, this, &QTaskSetDlg::OnSelectAllSchemeRows);
    connect(m_listWndInfo, &QTableView::doubleClicked, this, &QTaskSetDlg::OnTableItemEdit);
    connect(m_listWndInfo, &QTableView::clicked, this, &QTaskSetDlg::OnTableItemChanged);
    connect(m_listWndInfo->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &QTaskSetDlg::OnTableSelectionChanged);
    auto* table = static_cast<QTabelViewAcceptVideoDrop*>(m_listWndInfo);
    connect(table, &QTabelViewAcceptVideoDrop::sgnTabelViewActive, this, &QTaskSetDlg::OnDragCallback);
    connect(table, &QTabelViewAcceptVideoDrop::sgnMoveItemToOtherWnd, this, &QTaskSetDlg::OnShowMoveItemToOtherWnd);
    m_listWndInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listWndInfo->verticalHeader()->hide();
    m_listWndInfo->verticalHeader()->setDefaultSectionSize(20);
    m_listWndInfo->horizontalHeader()->setMinimumSectionSize(50);
    m_listWndInfo->horizontalHeader()->setHighlightSections(false);
    m_listWndInfo->horizontalHeader()->setStretchLastSection(true);
    m_listWndInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listWndInfo->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listWndInfo->setColumnHidden(COL_ID, true);
    m_listWndInfo->setColumnHidden(COL_WINDOW, true);
    for (int c : {COL_NAME, COL_STAY, COL_STREAM, COL_NODE})
        m_listWndInfo->setColumnWidth(c, 130);
    m_listWndInfo->setColumnWidth(COL_PRESET, 120);
}

int QTaskSetDlg::Init(ITaskComponent* task, IPtzComponent* ptz, IRealStreamComponent* live, IRenderComponent* render,
                      IClientInitComponent*, IDeviceInfoComponent* deviceInfo, IOprLogHandleComponent* oprLog,
                      CTreeMsgTransfer* treeWorker)
{
    if (!task || !ptz || !deviceInfo || !oprLog)
        return -1;
    m_pTask = task;
    m_pPtz = ptz;
    m_pDeviceInfo = deviceInfo;
    if (treeWorker) {
        m_pDevTreeCtrl->SetTreeMsgTransfer(treeWorker);
        m_pDevTreeCtrl->SetTreeOption(19);
        m_pDevTreeCtrl->InitDeviceTreeCtrl(EditorTreeKinds(), false, false, 1, 0, true, std::string(), 0);
    }
    m_pRealMonitorWnd->SetStreamComponents(live, render);
    m_pRealMonitorWnd->SetDeviceInfoComponent(deviceInfo);
    connect(m_pRealMonitorWnd, &QRealMonitorWnd::sgnWndClick, this, &QTaskSetDlg::OnWndClick, Qt::UniqueConnection);
    if (!m_pBtnMgr) {
        m_pBtnMgr = new QTaskMonitorBtnMgr(this);
        m_pBtnMgr->CreateButtons();
        m_pRealMonitorWnd->SetBtnMgr(m_pBtnMgr);
    }
    if (!m_bInitDone) {
        m_pRealMonitorWnd->CreateWnds(1);
        m_bInitDone = true;
    }
    return 0;
}

void QTaskSetDlg::SetTreeDataManager(ITreeDataMgrComponent*)
{
    // The device tree reads the tree message worker's documents.
}

void QTaskSetDlg::UnInit()
{
    m_pDevTreeCtrl->UnregisterTreeListener();
    m_pRealMonitorWnd->UnInit();
    m_pTask = nullptr;
    m_pPtz = nullptr;
    m_pDeviceInfo = nullptr;
}

void QTaskSetDlg::ClearTreeSearch()
{
    m_pDevTreeCtrl->ClearSearch();
}

void QTaskSetDlg::SetEditEnable(bool on)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_openWndScheme, m_btnWndScheme, m_checkBox, m_btnOK, m_btnCancel})
        w->setEnabled(on);
    if (!on) {
        m_pDevTreeCtrl->ClearTree();
        m_pRealMonitorWnd->CloseAllVideo(1);
    }
}

void QTaskSetDlg::OnLoginReady()
{
    m_pRealMonitorWnd->ReOpenAllVideo(false);
}

int QTaskSetDlg::SetInstantPlayback(bool on)
{
    m_bInstantPlayback = on;
    return m_pRealMonitorWnd->SetInstantPlaybackEnable(on);
}

void QTaskSetDlg::RefreshWndText(int index)
{
    if (index < 0 || index >= kMaxWindows)
        return;
    const int n = int(m_windows[size_t(index)].channels.size());
    m_bTaskCtrlWnd->SetWndText(index, n > 0 ? tr("%d video binded").replace(QLatin1String("%d"), QString::number(n))
                                            : tr("No video binded"));
    m_bTaskCtrlWnd->SetWndTextStyle(index, n > 0 ? m_boundColour : m_emptyColour);
    m_bTaskCtrlWnd->SetWndTextSize(index, 10);
}

void QTaskSetDlg::ResetWindows()
{
    for (int i = 0; i < kMaxWindows; ++i) {
        m_windows[size_t(i)].channels.clear();
        m_windows[size_t(i)].wndIndex = i;
        if (i < m_bTaskCtrlWnd->GetWndCount())
            RefreshWndText(i);
    }
    m_nShownWnd = 1;
    m_nWndCount = 0;
    m_bEditing = false;
}

void QTaskSetDlg::ResetTask()
{
    ResetWindows();
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_editTaskName->clear();
    m_editDescription->clear();
    m_cmbWindowNum->setCurrentIndex(0);
    m_bTaskCtrlWnd->SetCustomSplitFlag(false);
    m_bTaskCtrlWnd->SetSplitNum(1, true);
    SetWndCount(1);
    RefreshWndText(0);
    m_task.split.count = -1;
    m_nEditTaskId = -1;
    m_bModified = false;
}

void QTaskSetDlg::SetWndCount(int count)
{
    if (count == m_nWndCount)
        return;
    m_listWndInfo->showColumn(COL_NAME);
    m_nWndCount = count;
    m_bTaskCtrlWnd->SetFocusWnd(0);
    OnTabBtnClicked(1, false);
}

void QTaskSetDlg::OnTabBtnClicked(int window, bool drag)
{
    if (window < 1 || window > kMaxWindows || window == m_nShownWnd)
        return;
    m_pModel->removeRows(0, m_pModel->rowCount());
    ShowWndChannels(window);
    m_nShownWnd = window;
    m_listWndInfo->showColumn(COL_NAME);
    if (!drag)
        RefreshWndText(window - 1);
}

void QTaskSetDlg::ShowWndChannels(int window)
{
    if (window > kMaxWindows || window > m_nWndCount || window < 0)
        return;
    const int from = window == 0 ? 1 : window, to = window == 0 ? m_nWndCount : window;
    for (int w = from; w <= to; ++w)
        for (const Task_Chnl_Info& c : m_windows[size_t(w - 1)].channels)
            FillTableRow(m_pModel->rowCount(), w, c);
}

void QTaskSetDlg::FillTableRow(int row, int window, const Task_Chnl_Info& channel)
{
    std::string name = channel.text;
    int cameraType = 0;
    if (m_pDeviceInfo) {
        std::string channelName, deviceName;
        if (m_pDeviceInfo->GetChnlAndDevName(channel.channelId.c_str(), &channelName, &deviceName) == 0)
            name = channelName;
        m_pDeviceInfo->GetCameraType(channel.channelId.c_str(), &cameraType);
    }
    const QString nodeType = cameraType == 1   ? tr("ball camera")
                             : cameraType == 2 ? tr("half ball camera")
                                               : tr("normal camera");
    QList<QStandardItem*> items;
    items << new QStandardItem(QString::fromStdString(name))
          << new QStandardItem(QString::fromStdString(channel.channelId))
          << new QStandardItem(QString::number(channel.stayTime))
          // No preset: an empty cell (it reads back as preset 0).
          << new QStandardItem(
                 HasPreset(channel.channelId, cameraType, channel.preset) ? QString::number(channel.preset) : QString())
          << new QStandardItem(StreamText(channel.streamType)) << new QStandardItem(nodeType) << new QStandardItem
          << new QStandardItem(QString::number(window));
    for (QStandardItem* i : items)
        i->setTextAlignment(Qt::AlignCenter);
    m_pModel->insertRow(std::min(row, m_pModel->rowCount()), items);
}

bool QTaskSetDlg::HasPreset(const std::string& channelId, int cameraType, int preset) const
{
    std::vector<PtzPrePoint> points;
    if (preset == 0 || cameraType != 1 || !m_pPtz || m_pPtz->GetPrePointList(channelId.c_str(), &points) != 0)
        return false;
    return std::any_of(points.begin(), points.end(), [&](const PtzPrePoint& p) { return int(p.number) == preset; });
}

void QTaskSetDlg::EditTableRow(int op, int row, int window, const Task_Chnl_Info& channel)
{
    if (window < 1 || window > kMaxWindows || row < 0 || row > m_pModel->rowCount() + 1)
        return;
    if (op == 0) {
        FillTableRow(row, window, channel);
    } else if (op == 1 && row < m_pModel->rowCount()) {
        m_pModel->removeRow(row);
        FillTableRow(row, window, channel);
    } else if (op == 2 && row < m_pModel->rowCount()) {
        m_pModel->removeRow(row);
    }
}

void QTaskSetDlg::EditWndChannel(int op, int pos, int window, const Task_Chnl_Info& channel)
{
    if (window < 1 || window > kMaxWindows)
        return;
    Task_Wnd_Info& w = m_windows[size_t(window - 1)];
    auto it = w.channels.begin();
    std::advance(it, std::min<size_t>(size_t(std::max(pos, 0)), w.channels.size()));
    if (op == 0)
        w.channels.insert(pos < 0 ? w.channels.end() : it, channel);
    else if (op == 1 && it != w.channels.end())
        *it = channel;
    else if (op == 2 && it != w.channels.end())
        w.channels.erase(it);
    w.wndIndex = window - 1;
    m_bModified = true;
}

int QTaskSetDlg::UnitStreams(const std::string& channelId) const
{
    int streams = 1;
    ChannelInfo channel;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetChnlBaseInfo(channelId.c_str(), &channel) != 0 ||
        m_pDeviceInfo->GetEncUnitParam(channel.strDeviceId.c_str(), channel.nUnitIndex, &streams) != 0)
        return 1;
    return streams;
}

void QTaskSetDlg::AddChannelToWnd(const Task_Chnl_Info& channel, int row, int window)
{
    if (window < 1 || window > kMaxWindows)
        return;
    if (m_pPtz)
        m_pPtz->QueryAllPrePoint(channel.channelId.c_str());
    const int size = int(m_windows[size_t(window - 1)].channels.size());
    const int at = row < 0 || row > size ? size : row;
    if (window == m_nShownWnd)
        EditTableRow(0, at, window, channel);
    EditWndChannel(0, at, window, channel);
}

bool QTaskSetDlg::AddTreeItemToWnd(QWidget* tree, TreeItem* item, int row, int window)
{
    if (!item)
        return true;
    if (window < 1 || window > kMaxWindows)
        return false;
    if (!item->IsChannel()) {
        for (TreeItem* child : item->children())
            if (!AddTreeItemToWnd(tree, child, row, window))
                return false;
        return true;
    }
    bool added = false;
    if (int(m_windows[size_t(window - 1)].channels.size()) < kChannelLimit) {
        Task_Chnl_Info c;
        c.text = item->GetName().toStdString();
        c.channelId = item->GetId().toStdString();
        c.stayTime = m_nDefaultStayTime;
        c.streamType = TaskEditRules::StreamTypeForUnit(m_nDefaultStreamType, UnitStreams(c.channelId));
        AddChannelToWnd(c, row, window);
        added = true;
    }
    RefreshWndText(window - 1);
    return added;
}

void QTaskSetDlg::OnDbClickAddItem(Wyn::TreeItem* item, QWidget* tree)
{
    if (tree != m_pDevTreeCtrl || !item)
        return;
    if (m_bTaskCtrlWnd->GetFocusWnd() < 0) {
        m_bTaskCtrlWnd->SetFocusWnd(0);
        OnTabBtnClicked(1, false);
    }
    m_nShownWnd = m_bTaskCtrlWnd->GetFocusWnd() + 1;
    if (!AddTreeItemToWnd(tree, item, -1, m_nShownWnd))
        ShowRefusal(tr("the window bind channel num is over %1 limit!").arg(int(kChannelLimit)));
    if (m_pModel->rowCount() > 0)
        m_listWndInfo->setCurrentIndex(m_pModel->index(m_pModel->rowCount() - 1, 0));
}

void QTaskSetDlg::OnItemDrag(Wyn::TreeItem* item, int, int, QWidget* tree)
{
    if (tree != m_pDevTreeCtrl || !item || m_bTaskCtrlWnd->GetFocusWnd() < 0)
        return;
    const int window = m_bTaskCtrlWnd->GetFocusWnd() + 1;
    if (window != m_nShownWnd)
        OnTabBtnClicked(window, false);
    if (!AddTreeItemToWnd(tree, item, -1, window))
        ShowRefusal(tr("the window bind channel num is over %1 limit!").arg(int(kChannelLimit)));
    if (m_pModel->rowCount() > 0)
        m_listWndInfo->setCurrentIndex(m_pModel->index(m_pModel->rowCount() - 1, 0));
}

bool QTaskSetDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_bTaskCtrlWnd && (event->type() == QEvent::Drop || event->type() == QEvent::DragEnter)) {
        auto* drop = static_cast<QDropEvent*>(event);
        // A tree drag is taken only when it began in this process.
        if (drop->mimeData()->hasFormat(QLatin1String(QSmartWnd::TreeMimeType())) && !drop->source()) {
            if (event->type() == QEvent::Drop)
                QBX_ERROR("QTaskSetDlg", "drop from outside the process ignored");
            drop->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QTaskSetDlg::OnClick(int wnd, int, int)
{
    OnTabBtnClicked(wnd + 1, false);
}

void QTaskSetDlg::OnRClick(int wnd, int x, int y)
{
    OnClick(wnd, x, y);
    if (!m_pGridMenu)
        return;
    m_pGridMenu->BuildMenu();
    QAction* chosen = m_pGridMenu->exec(QCursor::pos());
    if (chosen && chosen->data().toInt() == QTaskSetMenu::ACTION_CLEAR_WND)
        ClearShownWnd();
}

void QTaskSetDlg::ClearShownWnd()
{
    if (m_nShownWnd < 1 || m_nShownWnd > kMaxWindows)
        return;
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_windows[size_t(m_nShownWnd - 1)].channels.clear();
    m_bModified = true;
    RefreshWndText(m_nShownWnd - 1);
}

void QTaskSetDlg::OnBnClickedDelete()
{
    QList<int> rows;
    for (const QModelIndex& i : m_listWndInfo->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows) {
        m_pModel->removeRow(row);
        EditWndChannel(2, row, m_nShownWnd, Task_Chnl_Info());
    }
    RefreshWndText(m_nShownWnd - 1);
}

void QTaskSetDlg::MoveRows(int step)
{
    QList<int> rows;
    for (const QModelIndex& i : m_listWndInfo->selectionModel()->selectedRows())
        rows << i.row();
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    if (rows.last() - rows.first() + 1 != rows.size()) {
        ShowRefusal(tr("the selection is not continuum!"));
        return;
    }
    if (step < 0 && rows.first() == 0) {
        ShowRefusal(tr("the selection has on the top of list!"));
        return;
    }
    if (step > 0 && rows.last() == m_pModel->rowCount() - 1) {
        ShowRefusal(tr("the selection has on the bottom of list!"));
        return;
    }
    // The neighbour row goes round to the other end of the run.
    const int neighbour = step < 0 ? rows.first() - 1 : rows.last() + 1;
    const int target = step < 0 ? rows.last() : rows.first();
    QList<QStandardItem*> moved = m_pModel->takeRow(neighbour);
    m_pModel->insertRow(target, moved);
    std::list<Task_Chnl_Info>& list = m_windows[size_t(m_nShownWnd - 1)].channels;
    std::vector<Task_Chnl_Info> v(list.begin(), list.end());
    if (neighbour < int(v.size()) && target < int(v.size())) {
        const Task_Chnl_Info c = v[size_t(neighbour)];
        v.erase(v.begin() + neighbour);
        v.insert(v.begin() + target, c);
        list.assign(v.begin(), v.end());
        m_bModified = true;
    }
    m_listWndInfo->clearSelection();
    for (int r : rows)
        m_listWndInfo->selectionModel()->select(m_pModel->index(r + step, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void QTaskSetDlg::OnBnClickedMoveUp()
{
    MoveRows(-1);
}

void QTaskSetDlg::OnBnClickedMoveDown()
{
    MoveRows(1);
}

void QTaskSetDlg::RemoveChannels(const char* devId)
{
    const std::string device = devId ? std::string(devId) : std::string();
    auto matches = [&](const Task_Chnl_Info& c) {
        if (!device.empty())
            return TaskEditRules::DeviceIdOfChannel(c.channelId) == device;
        return m_pDeviceInfo && !m_pDeviceInfo->IsExist(c.channelId.c_str(), 0);
    };
    if (m_nShownWnd >= 1 && m_nShownWnd <= kMaxWindows) {
        int row = 0;
        for (const Task_Chnl_Info& c : m_windows[size_t(m_nShownWnd - 1)].channels) {
            if (matches(c))
                m_pModel->removeRow(row);
            else
                ++row;
        }
    }
    const int count = m_cmbWindowNum->currentData().toInt();
    const int windows = count < 0 ? m_nWndCount : count;
    for (int w = 0; w < windows && w < kMaxWindows; ++w) {
        auto& list = m_windows[size_t(w)].channels;
        const size_t before = list.size();
        list.remove_if(matches);
        if (list.size() != before) {
            if (m_bEditing)
                m_bModified = true;
            RefreshWndText(w);
        }
    }
}

int QTaskSetDlg::SplitNumOfIndex(int index)
{
    const int n = int(sizeof(kSplitCounts) / sizeof(kSplitCounts[0]));
    return index >= 0 && index < n ? kSplitCounts[index] : 1;
}

int QTaskSetDlg::IndexOfSplitNum(int count)
{
    for (int i = 0; i < int(sizeof(kSplitCounts) / sizeof(kSplitCounts[0])); ++i)
        if (kSplitCounts[i] == count)
            return i;
    return 1;
}

void QTaskSetDlg::EmptyWindowsFrom(int count)
{
    for (int w = std::max(count, 0); w < kMaxWindows; ++w) {
        m_windows[size_t(w)].channels.clear();
        m_windows[size_t(w)].wndIndex = 0;
        if (w < m_bTaskCtrlWnd->GetWndCount())
            RefreshWndText(w);
    }
}

void QTaskSetDlg::OnCurrentIndexChangedAlarmType(int index)
{
    if (index < 0)
        return;
    if (index == m_cmbWindowNum->count() - 1 && m_cmbWindowNum->itemData(index).toInt() == -1) {
        if (!m_pCustomSplitDlg) {
            m_pCustomSplitDlg = new QCustomSplitDlg(QWndSplitTable::CustomSplits(), this, kMaxWindows);
            connect(m_pCustomSplitDlg, &QCustomSplitDlg::sgnOnCustomSplit, this, &QTaskSetDlg::OnCustomSplitChanged);
        }
        m_pCustomSplitDlg->exec();
        return;
    }
    const int count = SplitNumOfIndex(index);
    m_bTaskCtrlWnd->SetCustomSplitFlag(false);
    m_bTaskCtrlWnd->SetRowColFlag(true);
    m_bTaskCtrlWnd->SetSplitNum(count, true);
    m_bTaskCtrlWnd->SetFocusWnd(0);
    for (int w = 0; w < count; ++w)
        RefreshWndText(w);
    EmptyWindowsFrom(count);
    m_nWndCount = 0;
    SetWndCount(count);
    m_bModified = true;
    m_task.split.count = -1;
}

void QTaskSetDlg::OnCustomSplitChanged(int id)
{
    const SmartWnd_SplitInfo_t* layout = QWndSplitTable::CustomSplit(id);
    if (!layout || layout->count < 1 || layout->count > kMaxWindows)
        return;
    m_bTaskCtrlWnd->SetCustomSplitFlag(true);
    m_bTaskCtrlWnd->SetCustomSplit(*layout);
    m_prevSplit = m_task.split;
    m_task.split = *layout;
    m_nWndCount = layout->count;
    m_bTaskCtrlWnd->SetWndNum(m_nWndCount, true);
    m_bTaskCtrlWnd->SetFocusWnd(0);
    for (int w = 0; w < m_nWndCount; ++w)
        RefreshWndText(w);
    EmptyWindowsFrom(m_nWndCount);
    m_bModified = true;
}

int QTaskSetDlg::LoadTask(int taskId)
{
    if (!m_pTask)
        return -1;
    Task_Info loaded;
    if (m_pTask->LoadTaskToInfoListEx(taskId, loaded) != 0)
        return 0;
    m_nEditTaskId = taskId;
    m_bEditing = true;
    m_bModified = false;
    if (loaded.split.count <= 0) {
        m_nLoadedWndCount = int(loaded.windows.size());
        m_cmbWindowNum->setCurrentIndex(IndexOfSplitNum(m_nLoadedWndCount));
        m_bTaskCtrlWnd->SetCustomSplitFlag(false);
        m_bTaskCtrlWnd->SetSplitNum(m_nLoadedWndCount, true);
        m_prevSplit.count = -1;
    } else {
        m_nLoadedWndCount = loaded.split.count;
        m_prevSplit = loaded.split;
        m_cmbWindowNum->setCurrentIndex(m_cmbWindowNum->count() - 1);
        m_bTaskCtrlWnd->SetCustomSplitFlag(true);
        m_bTaskCtrlWnd->SetCustomSplit(loaded.split);
        m_bTaskCtrlWnd->SetWndNum(m_nLoadedWndCount, true);
    }
    m_nWndCount = 0;
    SetWndCount(m_nLoadedWndCount);
    m_strLoadedName = QString::fromStdString(m_pTask->GetTaskName(taskId));
    m_strLoadedDesp = QString::fromStdString(m_pTask->GetTaskDesp(taskId));
    m_editTaskName->setText(m_strLoadedName);
    m_editDescription->setText(m_strLoadedDesp);
    PurgeTaskChannels(m_pDeviceInfo, loaded.windows);
    int w = 0;
    for (Task_Wnd_Info& window : loaded.windows) {
        if (w >= kMaxWindows || w >= m_nLoadedWndCount)
            break;
        m_windows[size_t(w)].channels = window.channels;
        m_windows[size_t(w)].wndIndex = w;
        ++w;
    }
    EmptyWindowsFrom(m_nLoadedWndCount);
    for (int i = 0; i < m_nLoadedWndCount && i < kMaxWindows; ++i)
        RefreshWndText(i);
    m_task.split = loaded.split;
    m_pModel->removeRows(0, m_pModel->rowCount());
    if (m_bTaskCtrlWnd->GetFocusWnd() >= 0)
        ShowWndChannels(m_bTaskCtrlWnd->GetFocusWnd() + 1);
    m_bModified = false;
    return 0;
}

bool QTaskSetDlg::ShowRefusal(const QString& text)
{
    QCommon::ShowMessageBox(this, text, QCommon::MsgOk);
    return false;
}

void QTaskSetDlg::SaveTask()
{
    const QString name = m_editTaskName->text().trimmed();
    QString desp = m_editDescription->text();
    desp.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString refusal = TaskEditRules::CheckTaskTexts(name, desp);
    if (!refusal.isEmpty()) {
        ShowRefusal(tr(refusal.toUtf8().constData()));
        return;
    }
    if (m_pTask) {
        std::map<int, std::string> tasks;
        m_pTask->GetTaskList(tasks);
        for (auto& t : tasks) {
            if (m_bEditing && t.first == m_nEditTaskId)
                continue;
            if (QString::fromStdString(t.second) == name) {
                ShowRefusal(tr("task cannot be renamed!"));
                return;
            }
        }
    }
    // A cell editor still open is committed as a click on the first cell would.
    if (m_pModel->rowCount() > 0)
        OnTableItemChanged(m_pModel->index(0, 0));
    if (m_bEditing && !m_bModified) {
        m_bModified = name != m_strLoadedName || desp != m_strLoadedDesp || m_nWndCount != m_nLoadedWndCount ||
                      !(m_task.split == m_prevSplit || (m_task.split.count <= 0 && m_prevSplit.count <= 0));
    }
    const std::string nameBytes = CutUtf8(name.toStdString(), 1023), despBytes = CutUtf8(desp.toStdString(), 1023);
    Task_Info out;
    out.split = m_task.split;
    for (int w = 0; w < m_nWndCount && w < kMaxWindows; ++w)
        out.windows.push_back(m_windows[size_t(w)]);
    int result = -1;
    bool modified = false, stored = false;
    if (m_pTask) {
        if (!m_bEditing) {
            stored = true;
            result = m_pTask->AddTaskEx(nameBytes.c_str(), m_nWndCount, despBytes.c_str(), out);
            // The component's refusals are shown, not dropped.
            if (result <= TASK_ERR_NAME_TOO_LONG && result >= TASK_ERR_NAME_USED) {
                ShowRefusal(result == TASK_ERR_NAME_TOO_LONG   ? tr("Task name is not longer than 20!")
                            : result == TASK_ERR_DESP_TOO_LONG ? tr("Task description is not longer than 80!")
                            : result == TASK_ERR_NAME_EMPTY    ? tr("task cannot be null!")
                                                               : tr("task cannot be renamed!"));
                return;
            }
        } else if (m_bModified) {
            modified = stored = true;
            result = m_pTask->ModifyTaskEx(m_nEditTaskId, nameBytes.c_str(), m_nWndCount, despBytes.c_str(), out);
            if (result <= TASK_ERR_NAME_TOO_LONG && result >= TASK_ERR_NAME_USED) {
                ShowRefusal(tr("task cannot be renamed!"));
                return;
            }
        }
    }
    // The scheme is kept also for a task saved without changes, not for one the component refused.
    if (m_openWndScheme->isChecked() && m_pTask && (!stored || result == 0))
        SaveWndScheme(nameBytes);
    m_pRealMonitorWnd->CloseVideoByWnd(0);
    if (modified && result == 0)
        ShowRefusal(tr("save success!"));
    emit sgnChangeShowWnd();
}

void QTaskSetDlg::OnBtnClicked()
{
    if (sender() == m_btnCancel) {
        ResetWindows();
        m_pRealMonitorWnd->CloseVideoByWnd(0);
        emit sgnChangeShowWnd();
    } else if (sender() == m_btnOK) {
        SaveTask();
    }
}

void QTaskSetDlg::OnLineEditSpinTimesFinished()
{
    const bool blocked = lineEditSpinTimes->blockSignals(true);
    lineEditSpinTimes->clearFocus();
    lineEditSpinTimes->blockSignals(blocked);
    const QString refusal = TaskEditRules::CheckStayTime(lineEditSpinTimes->text());
    if (!refusal.isEmpty()) {
        ShowRefusal(tr(refusal.toUtf8().constData()));
        lineEditSpinTimes->setFocus();
        lineEditSpinTimes->selectAll();
        return;
    }
    m_nDefaultStayTime = lineEditSpinTimes->text().toInt();
    QLocalIni(QLocalIni::DefaultPath())
        .WriteInt(QStringLiteral("TaskConfig"), QStringLiteral("spinTimes"), m_nDefaultStayTime);
}

void QTaskSetDlg::OneCmbStreamTypChanged(int index)
{
    if (index < 0)
        return;
    const int type = cmbStreamType->itemData(index).toInt();
    if (type < 1)
        return;
    m_nDefaultStreamType = type;
    QLocalIni(QLocalIni::DefaultPath()).WriteInt(QStringLiteral("TaskConfig"), QStringLiteral("streamType"), type);
}

bool QTaskSetDlg::PrepareTreeMenu(TreeItem* item, QWidget* tree)
{
    if (!item || !tree || tree != m_pDevTreeCtrl || !item->IsChannel())
        return false;
    if (item->GetStatus() == 0) {
        m_pOpenMenu->menuAction()->setEnabled(false);
        m_actClose->setEnabled(false);
        return true;
    }
    m_strMenuChannel = item->GetId().toStdString();
    const bool playing = PreviewPlays(m_strMenuChannel, 0);
    m_pOpenMenu->menuAction()->setEnabled(!playing);
    m_actClose->setEnabled(playing);
    m_actOpenSub->setEnabled(!m_bInstantPlayback);
    m_actOpenThree->setEnabled(!m_bInstantPlayback);
    return true;
}

void QTaskSetDlg::OnPopRCTreeMenu(TreeItem* item, QWidget* tree)
{
    if (PrepareTreeMenu(item, tree))
        m_pTreeMenu->exec(QCursor::pos());
}

void QTaskSetDlg::OnWndClick(int wnd, int, int)
{
    RealWndInfo info;
    if (m_pRealMonitorWnd->GetWndInfo(wnd, &info) != 0 || info.nVideoState == RealWndInfo::VideoIdle ||
        info.strCameraId.isEmpty())
        return;
    m_pDevTreeCtrl->LocateItem(info.strCameraId.toStdString());
}

bool QTaskSetDlg::PreviewPlaying() const
{
    RealWndInfo info;
    int focus = 0;
    if (m_pRealMonitorWnd->GetFocusWnd(&focus, nullptr) != 0 || m_pRealMonitorWnd->GetWndInfo(focus, &info) != 0)
        return false;
    return info.nVideoState != RealWndInfo::VideoIdle && info.nVideoState != RealWndInfo::VideoFailed;
}

bool QTaskSetDlg::PreviewPlays(const std::string& channelId, int streamType) const
{
    RealWndInfo info;
    if (m_pRealMonitorWnd->GetWndInfo(0, &info) != 0 || info.strCameraId.toStdString() != channelId)
        return false;
    if (info.nVideoState == RealWndInfo::VideoIdle || info.nVideoState == RealWndInfo::VideoFailed)
        return false;
    return streamType == 0 || info.nStreamType == streamType;
}

bool QTaskSetDlg::OpenPreview(const std::string& channelId, int streamType)
{
    DeviceInfo device;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetChnlDeviceInfo(channelId.c_str(), &device) != 0)
        return false;
    m_pRealMonitorWnd->SetInstantPlaybackEnable(m_bInstantPlayback);
    m_pRealMonitorWnd->OpenVideo(QString::fromStdString(channelId), streamType,
                                 std::atoi(device.strManufacturer.c_str()), -1, 1);
    m_strPreviewChannel = channelId;
    return true;
}

void QTaskSetDlg::OnTaskMenuOpenVideo()
{
    if (m_strMenuChannel.empty())
        return;
    if (m_strMenuChannel != m_strPreviewChannel || !PreviewPlaying())
        OpenPreview(m_strMenuChannel, 1);
}

void QTaskSetDlg::OpenMenuChannelStream(int streamType)
{
    if (m_strMenuChannel.empty())
        return;
    const int streams = UnitStreams(m_strMenuChannel);
    if (streams < streamType) {
        ShowRefusal(streamType == 2 ? tr("This device has no AssisStream!") : tr("This device has no ThirdStream!"));
        return;
    }
    if (m_strMenuChannel != m_strPreviewChannel || !PreviewPlays(m_strMenuChannel, streamType) || !PreviewPlaying())
        OpenPreview(m_strMenuChannel, streamType);
}

void QTaskSetDlg::OnTaskMenuOpenVideoBySub()
{
    OpenMenuChannelStream(2);
}

void QTaskSetDlg::OnTaskMenuOpenVideoByThree()
{
    OpenMenuChannelStream(3);
}

void QTaskSetDlg::OnTaskMenuCloseVideo()
{
    m_pRealMonitorWnd->CloseVideoByWnd(0);
}

int QTaskSetDlg::OnDevStatusChange(const char* devId, int kind)
{
    if (kind != 1 || !m_pDeviceInfo || !devId)
        return 0;
    int status = 0;
    m_pDeviceInfo->GetDeviceStatus(devId, &status);
    if (status == 0 || status == 2)
        m_pRealMonitorWnd->OnDeviceOffline(QString::fromUtf8(devId), 0);
    else if (status == 1)
        m_pRealMonitorWnd->ReOpenDeviceVideo(QString::fromUtf8(devId));
    return 0;
}

int QTaskSetDlg::OnDeviceChange(const char* devId, int operation)
{
    if (!devId || !*devId || operation == 0)
        return -1;
    if (operation == 1)
        RemoveChannels(devId);
    RealWndInfo info;
    if (m_pRealMonitorWnd->GetWndInfo(0, &info) != 0 || info.strCameraId.isEmpty() ||
        TaskEditRules::DeviceIdOfChannel(info.strCameraId.toStdString()) != devId)
        return -1;
    const std::string channelId = info.strCameraId.toStdString();
    if (operation == 1) {
        if (info.nVideoState == RealWndInfo::VideoShown)
            m_pRealMonitorWnd->CloseVideoByWnd(0);
        return 0;
    }
    if (operation != 2)
        return 0;
    if (!m_pDeviceInfo || !m_pDeviceInfo->IsExist(channelId.c_str(), 0)) {
        m_pRealMonitorWnd->CloseVideoByWnd(0);
        return 0;
    }
    if (PreviewNeedsReopen(info))
        ReopenPreview(info);
    return 0;
}

bool QTaskSetDlg::PreviewNeedsReopen(const RealWndInfo& info) const
{
    const std::string channelId = info.strCameraId.toStdString();
    if (UnitStreams(channelId) < info.nStreamType)
        return true;
    // SetInstantPlaybackEnable marks the window's stream as locked.
    if (!info.bStreamLocked)
        return false;
    ChannelInfo channel;
    DeviceInfo device;
    if (m_pDeviceInfo->GetChnlBaseInfo(channelId.c_str(), &channel) != 0 ||
        m_pDeviceInfo->GetChnlDeviceInfo(channelId.c_str(), &device) != 0)
        return true;
    const QString title = channel.strName.empty() ? info.strCameraId : QString::fromStdString(channel.strName);
    return title != info.strTitle || std::atoi(device.strManufacturer.c_str()) != info.nManufacturer;
}

void QTaskSetDlg::ReopenPreview(const RealWndInfo& info)
{
    const RealWndInfo former = info; // closing clears the window's record
    // The device's current number, so a changed one is not reopened again at every change.
    int number = former.nManufacturer;
    DeviceInfo device;
    if (m_pDeviceInfo->GetChnlDeviceInfo(former.strCameraId.toUtf8().constData(), &device) == 0)
        number = std::atoi(device.strManufacturer.c_str());
    m_pRealMonitorWnd->CloseVideoByWnd(0);
    m_pRealMonitorWnd->OpenVideo(former.strCameraId, 1, number, 0, former.nOpenFlag);
}

int QTaskSetDlg::OnGrantChange()
{
    if (!m_pDevTreeCtrl || !m_pDeviceInfo)
        return -1;
    m_pRealMonitorWnd->CloseAllVideo(1);
    if (!m_pDevTreeCtrl->IsTreeLoaded() || !m_pDeviceInfo->IsGroupLoaded()) {
        m_pRealMonitorWnd->ReOpenAllVideo(true);
        return 0;
    }
    // Only the live channels the organisation still has come back, as they were opened.
    for (int w = 0; w < kMaxWindows; ++w) {
        RealWndInfo info;
        if (m_pRealMonitorWnd->GetWndInfo(w, &info) != 0 || info.strCameraId.isEmpty() || info.nKind != 1)
            continue;
        const std::string id = info.strCameraId.toStdString();
        if (m_pDeviceInfo->IsExist(id.c_str(), 0))
            m_pRealMonitorWnd->OpenVideo(info.strCameraId, info.nStreamType, info.nManufacturer, w, info.nOpenFlag);
        else
            m_pRealMonitorWnd->CloseVideoByWnd(w); // forgets the channel, so no later reopen brings it back
    }
    RemoveChannels(nullptr);
    return 0;
}

int QTaskSetDlg::OnGroupChange(int kind, const QString& depCode)
{
    if ((kind != 1 && kind != 2) || depCode.startsWith(QLatin1String("001")))
        return 0;
    if (!m_pDevTreeCtrl->IsTreeLoaded() || !m_pDeviceInfo || !m_pDeviceInfo->IsGroupLoaded())
        return 0;
    RemoveChannels(nullptr);
    RealWndInfo info;
    if (m_pRealMonitorWnd->GetWndInfo(0, &info) == 0 && info.nVideoState == RealWndInfo::VideoShown &&
        !info.strCameraId.isEmpty() && !m_pDeviceInfo->IsExist(info.strCameraId.toStdString().c_str(), 0))
        m_pRealMonitorWnd->CloseVideoByWnd(0);
    return 0;
}

} // namespace Wyn
