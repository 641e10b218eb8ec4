// The task editor's form: its widgets, their names and layouts, and the channel table's columns.
#include "ui/task/QTaskSetDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/common/TextWidth.h"
#include "ui/task/QButtonHeader.h"
#include "ui/task/QTabelViewAcceptVideoDrop.h"

namespace Wyn {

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

} // namespace Wyn
