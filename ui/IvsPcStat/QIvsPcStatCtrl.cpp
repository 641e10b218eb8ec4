#include "ui/IvsPcStat/QIvsPcStatCtrl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QStackedWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <map>
#include <utility>

#include <qwt_plot_renderer.h>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/TreeDataManager/ShowMask.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoIntelligent.h"
#include "sdk/Src/PavoRecordsServer.h"
#include "ui/DeviceTree/NodeTypeMask.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/IvsPcStat/BarChart.h"
#include "ui/IvsPcStat/Plot.h"
#include "ui/IvsPcStat/QIvsPcPerCntTlbviewModel.h"
#include "ui/common/CExcelHtmlWriter.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/TextWidth.h"
#include "ui/query/QCalendarTimeRange.h"
#include "ui/query/QQueryCalWndHideHoriz.h"

namespace Wyn {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("QIvsPcStatCtrl", text);
}

const char* const kUnitTexts[5] = {
    QT_TRANSLATE_NOOP("QIvsPcStatCtrl", "Minute"), QT_TRANSLATE_NOOP("QIvsPcStatCtrl", "Hour"),
    QT_TRANSLATE_NOOP("QIvsPcStatCtrl", "Day"), QT_TRANSLATE_NOOP("QIvsPcStatCtrl", "Month"),
    QT_TRANSLATE_NOOP("QIvsPcStatCtrl", "Year")};

int LastDay(int year, int month)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 2: return year % 4 == 0 ? 29 : 28;
    default: return 31;
    }
}

QWidget* Row(QWidget* parent, const char* name, QHBoxLayout** layout)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    *layout = new QHBoxLayout(w);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    return w;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

QIvsPcStatCtrl::QIvsPcStatCtrl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QIvsPcStatCtrl"));
    resize(884, 595);
    BuildForm();
    m_pModel = new QIvsPcPerCntTlbviewModel(this);
    connect(m_pModel, &QIvsPcPerCntTlbviewModel::sgnViewModelReseted, this, &QIvsPcStatCtrl::sltViewModelReseted);
    m_pModel->UpdatePageCount();
    m_pTbviewPsonInOut->setModel(m_pModel);
    m_pTbviewPsonInOut->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTbviewPsonInOut->verticalHeader()->hide();
    m_pTbviewPsonInOut->verticalHeader()->setDefaultSectionSize(20);
    m_pTbviewPsonInOut->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* header = new QHeaderView(Qt::Horizontal, m_pTbviewPsonInOut);
    m_pTbviewPsonInOut->setHorizontalHeader(header);
    header->setSectionResizeMode(QHeaderView::Stretch);
    const int widths[5] = {50, 190, 190, 180, 180};
    for (int c = 0; c < 5; ++c)
        m_pTbviewPsonInOut->setColumnWidth(c, widths[c]);

    m_lnEdCompensat->setText(QString::number(0.87));
    m_lnEdCompensat->setEnabled(false);
    m_chkboxDataCompensate->setChecked(false);
    for (int id = 0; id < 5; ++id)
        m_groupStatUnit->setId(m_rdioUnits[id], id);
    m_rdioPolygram->setChecked(true);
    m_btnExportPic->show();
    m_btnExportExcel->hide();
    m_stkWgtChart->setCurrentWidget(m_pgPolygram);
    m_rdioUnits[2]->setChecked(true);
    m_ckboxIn->setChecked(true);
    m_ckboxOut->setChecked(true);

    connect(m_groupRltStyle, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &QIvsPcStatCtrl::sltChartModeChanged);
    connect(m_groupStatUnit, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &QIvsPcStatCtrl::sltQueryModeChanged);
    connect(m_btnExportPic, &QPushButton::clicked, this, &QIvsPcStatCtrl::sltBtnExportPicClicked);
    connect(m_btnExportExcel, &QPushButton::clicked, this, &QIvsPcStatCtrl::sltBtnExportExcelClicked);
    connect(m_btnSearch, &QPushButton::clicked, this, &QIvsPcStatCtrl::sltBtnSearchClicked);
    connect(m_btnPrePage, &QPushButton::clicked, this, &QIvsPcStatCtrl::sltBtnPrePageClicked);
    connect(m_btnFirstPage, &QPushButton::clicked, this, &QIvsPcStatCtrl::sltBtnFirstPageClicked);
    connect(m_btnNextPage, &QPushButton::clicked, this, &QIvsPcStatCtrl::sltBtnNextPageClicked);
    connect(m_btnLastPage, &QPushButton::clicked, this, &QIvsPcStatCtrl::sltBtnLastPageClicked);
    connect(m_btnGoPage, &QPushButton::clicked, this, &QIvsPcStatCtrl::sltBtnGoPageClicked);
    connect(this, &QIvsPcStatCtrl::sgnShowMsgInfo, this, &QIvsPcStatCtrl::sltShowMsgInfo);
    connect(this, &QIvsPcStatCtrl::sgnSetButtonState, this, &QIvsPcStatCtrl::SetButtonState);
    connect(this, &QIvsPcStatCtrl::sgnShowNotifyDlg, this, &QIvsPcStatCtrl::ShowNotifyDlg);
    connect(m_ckboxIn, &QCheckBox::stateChanged, this, &QIvsPcStatCtrl::sltContentShowChanged);
    connect(m_ckboxOut, &QCheckBox::stateChanged, this, &QIvsPcStatCtrl::sltContentShowChanged);
    connect(m_chkboxDataCompensate, &QCheckBox::stateChanged, this, &QIvsPcStatCtrl::sltCompensateEnableChanged);

    const QDate today = QDate::currentDate();
    m_pCelendarWidget->SetStartTime(QDateTime(today, QTime(0, 0, 0)));
    m_pCelendarWidget->SetEndTime(QDateTime(today, QTime(23, 59, 59)));
    m_lnEdCountEachPage->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^[0-9]*$")), this));
    m_lnEdCompensat->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^(?:0|1|0.[0-9]{1,2})$")), this));
    findChild<QWidget*>(QStringLiteral("wgtPageEvery"))->hide();
    ResetResultView();
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QIvsPcStatCtrl/QIvsPcStatCtrl.qss"), sheet)) {
        // Polished first: children polished under the form's sheet then take the skin's.
        ensurePolished();
        setStyleSheet(sheet);
    }
    // The form's 35 pixels cut "0.87" under the console's sheet: the field holds its widest value.
    TextWidth::FieldHolds(m_lnEdCompensat, QStringLiteral("0.00"));
    m_pNotifyDlg = new QNotifyDlg(this);
    m_pNotifyDlg->hide();
}

QIvsPcStatCtrl::~QIvsPcStatCtrl()
{
    UnInitModule();
    delete m_pNotifyDlg;
}

void QIvsPcStatCtrl::BuildForm()
{
    setStyleSheet(QStringLiteral("QTableView { background: #C3C9D5; color: #1f252e; selection-background-color: "
                                 "#316AC5; selection-color: white; }"
                                 "#lbColorIn { background: rgb(0, 116, 216); }"
                                 "#lbColorOut { background: rgb(113, 183, 80); }"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* wgtRoot = new QWidget(this);
    wgtRoot->setObjectName(QStringLiteral("wgtRoot"));
    outer->addWidget(wgtRoot);
    auto* rootLayout = new QVBoxLayout(wgtRoot);
    rootLayout->setContentsMargins(25, 0, 0, 0);
    QHBoxLayout* l9 = nullptr;
    QWidget* widget9 = Row(wgtRoot, "widget_9", &l9);
    rootLayout->addWidget(widget9);
    auto* widget10 = new QWidget(widget9);
    widget10->setObjectName(QStringLiteral("widget_10"));
    auto* column = new QVBoxLayout(widget10);
    column->setContentsMargins(0, 0, 0, 0);
    l9->addWidget(widget10, 1);
    auto* wgtTreeTop = new QWidget(widget9);
    wgtTreeTop->setObjectName(QStringLiteral("wgtTreeTop"));
    wgtTreeTop->setFixedWidth(190);
    auto* treeLayout = new QVBoxLayout(wgtTreeTop);
    treeLayout->setContentsMargins(2, 10, 2, 8);
    m_pTreeWnd = new QDeviceTreeWndOrg(wgtTreeTop);
    m_pTreeWnd->setObjectName(QStringLiteral("m_pTreeWnd"));
    treeLayout->addWidget(m_pTreeWnd);
    l9->addWidget(wgtTreeTop);

    // Query area.
    auto* wgtQueryArea = new QWidget(widget10);
    wgtQueryArea->setObjectName(QStringLiteral("wgtQueryArea"));
    auto* queryLayout = new QVBoxLayout(wgtQueryArea);
    queryLayout->setContentsMargins(0, 0, 0, 13);
    column->addWidget(wgtQueryArea);
    QHBoxLayout* l = nullptr;
    QWidget* w17 = Row(wgtQueryArea, "widget_17", &l);
    w17->setMinimumHeight(28);
    Label(w17, "label_13", QCoreApplication::translate("QIvsPcStatCtrl", "StatObj"))->setFixedWidth(73);
    l->addWidget(w17->findChild<QLabel*>(QStringLiteral("label_13")));
    m_lbPerSonNumberStat = Label(w17, "lbPerSonNumberStat", QString());
    l->addWidget(m_lbPerSonNumberStat, 1);
    auto* widget3 = new QWidget(w17);
    widget3->setObjectName(QStringLiteral("widget_3"));
    widget3->setFixedWidth(15);
    l->addWidget(widget3);
    l->addWidget(
        Label(w17, "lbFindObjRight", QCoreApplication::translate("QIvsPcStatCtrl", "find obj in the right tree")));
    queryLayout->addWidget(w17);

    m_wgtQueryMode = Row(wgtQueryArea, "wgtQueryMode", &l);
    m_wgtQueryMode->setMinimumHeight(28);
    auto* unitLabel = Label(m_wgtQueryMode, "label_16", QCoreApplication::translate("QIvsPcStatCtrl", "StatUnit"));
    unitLabel->setFixedWidth(75);
    l->addWidget(unitLabel);
    m_groupStatUnit = new QButtonGroup(this);
    m_groupStatUnit->setObjectName(QStringLiteral("groupStatUnit"));
    const char* unitNames[5] = {"rdioMinute", "rdioHour", "rdioDay", "rdioMonth", "rdioYear"};
    for (int id = 0; id < 5; ++id) {
        m_rdioUnits[id] = new QRadioButton(Tr(kUnitTexts[id]), m_wgtQueryMode);
        m_rdioUnits[id]->setObjectName(QString::fromLatin1(unitNames[id]));
        m_rdioUnits[id]->setFixedWidth(85);
        m_groupStatUnit->addButton(m_rdioUnits[id]);
        l->addWidget(m_rdioUnits[id]);
    }
    l->addStretch();
    queryLayout->addWidget(m_wgtQueryMode);

    QWidget* w21 = Row(wgtQueryArea, "widget_21", &l);
    w21->setMinimumHeight(28);
    auto* rangeLabel = Label(w21, "label_17", QCoreApplication::translate("QIvsPcStatCtrl", "StatRange"));
    rangeLabel->setMinimumWidth(80);
    rangeLabel->setMaximumWidth(95);
    l->addWidget(rangeLabel);
    m_pCelendarWidget = new QCalendarTimeRange(w21);
    m_pCelendarWidget->setObjectName(QStringLiteral("m_pCelendarWidget"));
    m_pCelendarWidget->setMinimumSize(400, 24); // two dates with their times in one row
    l->addWidget(m_pCelendarWidget);
    m_btnSearch = Button(w21, "btnSearch", QCoreApplication::translate("QIvsPcStatCtrl", "Search"));
    m_btnSearch->setMinimumSize(80, 24);
    m_btnSearch->setMaximumWidth(110);
    l->addWidget(m_btnSearch);
    l->addStretch();
    queryLayout->addWidget(w21);

    QWidget* w19 = Row(wgtQueryArea, "widget_19", &l);
    l->setContentsMargins(13, 0, 0, 0);
    QHBoxLayout* lc = nullptr;
    m_wgtCompensat = Row(w19, "wgtCompensat", &lc);
    m_wgtCompensat->setMinimumWidth(120);
    m_chkboxDataCompensate =
        new QCheckBox(QCoreApplication::translate("QIvsPcStatCtrl", "DataCompensate"), m_wgtCompensat);
    m_chkboxDataCompensate->setObjectName(QStringLiteral("chkboxDataCompensate"));
    m_lnEdCompensat = new QLineEdit(m_wgtCompensat);
    m_lnEdCompensat->setObjectName(QStringLiteral("lnEdCompensat"));
    m_lnEdCompensat->setMaximumWidth(35);
    m_lnEdCompensat->setAlignment(Qt::AlignCenter);
    lc->addWidget(m_chkboxDataCompensate);
    lc->addWidget(m_lnEdCompensat);
    l->addWidget(m_wgtCompensat);
    l->addStretch();
    queryLayout->addWidget(w19);

    // Result style and unit.
    auto* widget6 = new QWidget(widget10);
    widget6->setObjectName(QStringLiteral("widget_6"));
    widget6->setFixedHeight(83);
    auto* l6Outer = new QVBoxLayout(widget6);
    l6Outer->setContentsMargins(0, 0, 0, 0);
    column->addWidget(widget6);
    auto* widget8 = new QWidget(widget6);
    widget8->setObjectName(QStringLiteral("widget_8"));
    l6Outer->addWidget(widget8);
    auto* l6 = new QVBoxLayout(widget8);
    l6->setContentsMargins(0, 0, 0, 0);
    m_wgtChartMode = Row(widget8, "wgtChartMode", &l);
    l->addWidget(Label(m_wgtChartMode, "label_15", QCoreApplication::translate("QIvsPcStatCtrl", "ResultStyle")));
    m_groupRltStyle = new QButtonGroup(this);
    m_groupRltStyle->setObjectName(QStringLiteral("groupRltStyle"));
    m_rdioHistogram = new QRadioButton(QCoreApplication::translate("QIvsPcStatCtrl", "histogram"), m_wgtChartMode);
    m_rdioHistogram->setObjectName(QStringLiteral("rdioHistogram"));
    m_rdioPolygram = new QRadioButton(QCoreApplication::translate("QIvsPcStatCtrl", "polygram"), m_wgtChartMode);
    m_rdioPolygram->setObjectName(QStringLiteral("rdioPolygram"));
    m_rdioDetail = new QRadioButton(QCoreApplication::translate("QIvsPcStatCtrl", "detail"), m_wgtChartMode);
    m_rdioDetail->setObjectName(QStringLiteral("rdioDetail"));
    for (QRadioButton* b : {m_rdioHistogram, m_rdioPolygram, m_rdioDetail}) {
        m_groupRltStyle->addButton(b);
        l->addWidget(b);
    }
    l->addStretch();
    l6->addWidget(m_wgtChartMode);
    QWidget* w18 = Row(widget8, "widget_18", &l);
    l->addWidget(Label(w18, "label", QCoreApplication::translate("QIvsPcStatCtrl", "Unit")));
    m_lbStatUnit = Label(
        w18, "lbStatUnit",
        QCoreApplication::translate("QObject", "People/%1").arg(QCoreApplication::translate("QIvsPcStatCtrl", "Day")));
    m_lbStatUnit->setAlignment(Qt::AlignCenter);
    l->addWidget(m_lbStatUnit);
    QHBoxLayout* ls = nullptr;
    QWidget* widget4 = Row(w18, "widget_4", &ls);
    m_ckboxIn = new QCheckBox(QCoreApplication::translate("QIvsPcStatCtrl", "In"), widget4);
    m_ckboxIn->setObjectName(QStringLiteral("ckboxIn"));
    ls->addWidget(m_ckboxIn);
    auto* swatchIn = Label(widget4, "lbColorIn", QString());
    swatchIn->setFixedSize(13, 13);
    ls->addWidget(swatchIn);
    l->addWidget(widget4);
    QWidget* widget5 = Row(w18, "widget_5", &ls);
    m_ckboxOut = new QCheckBox(QCoreApplication::translate("QIvsPcStatCtrl", "Out"), widget5);
    m_ckboxOut->setObjectName(QStringLiteral("ckboxOut"));
    ls->addWidget(m_ckboxOut);
    auto* swatchOut = Label(widget5, "lbColorOut", QString());
    swatchOut->setFixedSize(13, 13);
    ls->addWidget(swatchOut);
    l->addWidget(widget5);
    l->addStretch();
    l6->addWidget(w18);

    // Charts, table and paging.
    auto* widget11 = new QWidget(widget10);
    widget11->setObjectName(QStringLiteral("widget_11"));
    auto* l11 = new QVBoxLayout(widget11);
    l11->setContentsMargins(0, 0, 0, 0);
    column->addWidget(widget11, 5);
    m_stkWgtChart = new QStackedWidget(widget11);
    m_stkWgtChart->setObjectName(QStringLiteral("stkWgtChart"));
    l11->addWidget(m_stkWgtChart, 1);
    // Each page holds its view inside a wrapper widget.
    auto page = [&](const char* name, const char* wrapperName, QWidget** out) {
        *out = new QWidget(m_stkWgtChart);
        (*out)->setObjectName(QString::fromLatin1(name));
        auto* pl = new QVBoxLayout(*out);
        pl->setContentsMargins(0, 0, 0, 0);
        m_stkWgtChart->addWidget(*out);
        auto* wrapper = new QWidget(*out);
        wrapper->setObjectName(QString::fromLatin1(wrapperName));
        pl->addWidget(wrapper);
        auto* wl = new QVBoxLayout(wrapper);
        wl->setContentsMargins(0, 0, 0, 0);
        return std::make_pair(wrapper, wl);
    };
    auto polygram = page("pgPolygram", "widget_14", &m_pgPolygram);
    polygram.second->addWidget(m_pPlot = new Plot(polygram.first));
    m_pPlot->setObjectName(QStringLiteral("frmPolygram"));
    auto histogram = page("pgHistogram", "widget_13", &m_pgHistogram);
    histogram.second->addWidget(m_pBarChart = new BarChart(histogram.first));
    m_pBarChart->setObjectName(QStringLiteral("frmHistogram"));
    auto detail = page("pgDetail", "widget_22", &m_pgDetail);
    detail.second->addWidget(m_pTbviewPsonInOut = new QTableView(detail.first));
    m_pTbviewPsonInOut->setObjectName(QStringLiteral("m_pTbviewPsonInOut"));
    for (QwtPlot* chart : {static_cast<QwtPlot*>(m_pPlot), static_cast<QwtPlot*>(m_pBarChart)}) {
        chart->setFrameShape(QFrame::NoFrame);
        chart->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }

    auto* widget7 = new QWidget(widget11);
    widget7->setObjectName(QStringLiteral("widget_7"));
    auto* l7 = new QVBoxLayout(widget7);
    l7->setContentsMargins(0, 0, 0, 0);
    QWidget* w12 = Row(widget7, "widget_12", &l);
    l7->addWidget(w12);
    w12->setFixedHeight(30);
    l->setContentsMargins(10, 0, 0, 0);
    QHBoxLayout* lx = nullptr;
    QWidget* widget15 = Row(w12, "widget_15", &lx);
    m_btnExportPic = Button(widget15, "btnExportPic", QCoreApplication::translate("QIvsPcStatCtrl", "Export Pic"));
    m_btnExportExcel =
        Button(widget15, "btnExportExcel", QCoreApplication::translate("QIvsPcStatCtrl", "Export Excel"));
    for (QPushButton* b : {m_btnExportPic, m_btnExportExcel}) {
        b->setFixedHeight(24);
        lx->addWidget(b);
    }
    l->addWidget(widget15);
    l->addStretch();
    m_btnFirstPage = Button(w12, "btnFirstPage", QString());
    m_btnFirstPage->setFixedSize(16, 16);
    m_btnPrePage = Button(w12, "btnPrePage", QString());
    m_btnPrePage->setFixedSize(13, 13);
    m_lbCurPage = Label(w12, "lbCurPage", QStringLiteral("20"));
    m_lbTotalPage = Label(w12, "lbTotalPage", QStringLiteral("20"));
    QHBoxLayout* le = nullptr;
    QWidget* every = Row(w12, "wgtPageEvery", &le);
    le->addWidget(Label(every, "label_8", QStringLiteral("(")));
    m_lnEdCountEachPage = new QLineEdit(every);
    m_lnEdCountEachPage->setObjectName(QStringLiteral("lnEdCountEachPage"));
    m_lnEdCountEachPage->setFixedWidth(20);
    le->addWidget(m_lnEdCountEachPage);
    le->addWidget(Label(every, "label_10", QCoreApplication::translate("QIvsPcStatCtrl", "Every Page")));
    le->addWidget(Label(every, "label_9", QStringLiteral(")")));
    m_btnNextPage = Button(w12, "btnNextPage", QString());
    m_btnNextPage->setFixedSize(13, 13);
    m_btnLastPage = Button(w12, "btnLastPage", QString());
    m_btnLastPage->setFixedSize(16, 16);
    l->addWidget(m_btnFirstPage);
    l->addWidget(m_btnPrePage);
    l->addWidget(m_lbCurPage);
    l->addWidget(Label(w12, "label_6", QStringLiteral("/")));
    l->addWidget(m_lbTotalPage);
    l->addWidget(every);
    l->addWidget(m_btnNextPage);
    l->addWidget(m_btnLastPage);
    QHBoxLayout* lg = nullptr;
    QWidget* widget20 = Row(w12, "widget_20", &lg);
    // No width caps on the go-to wrappers: with the console's font they would cut "Go to", "page" and "gopage".
    QWidget* widget23 = Row(widget20, "widget_23", &lx);
    lx->addWidget(Label(widget23, "label_2", QCoreApplication::translate("QIvsPcStatCtrl", "Go to")));
    m_editCurPage = new QLineEdit(widget23);
    m_editCurPage->setObjectName(QStringLiteral("editCurPage"));
    m_editCurPage->setFixedWidth(20);
    lx->addWidget(m_editCurPage);
    lx->addWidget(Label(widget23, "label_3", QCoreApplication::translate("QIvsPcStatCtrl", "page")));
    lg->addWidget(widget23);
    m_btnGoPage = Button(widget20, "btnGoPage", QCoreApplication::translate("QIvsPcStatCtrl", "gopage"));
    m_btnGoPage->setFixedHeight(24);
    lg->addWidget(m_btnGoPage);
    l->addWidget(widget20);
    l11->addWidget(widget7);
}

int QIvsPcStatCtrl::Init(IDeviceInfoComponent* deviceInfo, Pavo::IPavoEntity* entity, CTreeMsgTransfer* transfer)
{
    auto* intelligent =
        entity ? dynamic_cast<Pavo::IPavoIntelligent*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_INTELLIGENT)) : nullptr;
    if (!intelligent) {
        m_pIntelligent = nullptr;
        return -1;
    }
    if (m_pIntelligent)
        m_pIntelligent->DelCallbackInfo(&QIvsPcStatCtrl::PersonCountCallback, this);
    m_pIntelligent = intelligent;
    m_pIntelligent->AddCallbackInfo(&QIvsPcStatCtrl::PersonCountCallback, this);
    if (!m_pTreeWnd)
        return -1;
    m_pTreeWnd->SetTreeMsgTransfer(transfer);
    m_pDeviceInfo = deviceInfo;
    return 0;
}

void QIvsPcStatCtrl::InitDeviceTree()
{
    if (!m_pTreeWnd)
        return;
    m_pTreeWnd->SetTreeOption(10);
    // Departments, devices and channels of the people-count device types, with check boxes.
    m_pTreeWnd->InitDeviceTreeCtrl(NodeTypeMask::Bits({0, 1, 2, 6, 7, 8, 25}), true, false, 1, 0, true, std::string(),
                                   0x7fff);
}

bool QIvsPcStatCtrl::ClockRunning() const
{
    return m_pClockTimer && m_pClockTimer->isActive();
}

int QIvsPcStatCtrl::UnInitModule()
{
    delete m_pClockTimer;
    m_pClockTimer = nullptr;
    if (m_pTreeWnd)
        m_pTreeWnd->UnregisterTreeListener();
    if (m_pIntelligent)
        m_pIntelligent->DelCallbackInfo(&QIvsPcStatCtrl::PersonCountCallback, this);
    m_pIntelligent = nullptr;
    m_pDeviceInfo = nullptr;
    return 0;
}

int QIvsPcStatCtrl::CheckedUnit() const
{
    const int id = m_groupStatUnit->checkedId();
    return id >= 0 && id < 5 ? id : 2;
}

void QIvsPcStatCtrl::ResetResultView()
{
    m_pModel->ClearRecords();
    m_lbPerSonNumberStat->clear();
    m_lbStatUnit->setText(QCoreApplication::translate("QObject", "People/%1").arg(Tr(kUnitTexts[CheckedUnit()])));
    m_pModel->UpdatePageCount();
}

bool QIvsPcStatCtrl::AlignRange(int unit, QDateTime& begin, QDateTime& end)
{
    const QDate b = begin.date(), e = end.date();
    const QTime bt = begin.time(), et = end.time();
    QDateTime nb = begin, ne = end;
    switch (unit) {
    case 0:
        nb = QDateTime(b, QTime(bt.hour(), bt.minute(), 0));
        ne = QDateTime(e, QTime(et.hour(), et.minute(), 59));
        break;
    case 1:
        nb = QDateTime(b, QTime(bt.hour(), 0, 0));
        ne = QDateTime(e, QTime(et.hour(), 59, 59));
        break;
    case 3:
        nb = QDateTime(QDate(b.year(), b.month(), 1), QTime(0, 0, 0));
        ne = QDateTime(QDate(e.year(), e.month(), LastDay(e.year(), e.month())), QTime(23, 59, 59));
        break;
    case 4:
        nb = QDateTime(QDate(b.year(), 1, 1), QTime(0, 0, 0));
        ne = QDateTime(QDate(e.year(), 12, 31), QTime(23, 59, 59));
        break;
    default: return true;
    }
    const bool accepted = nb == begin && ne == end;
    begin = nb;
    end = ne;
    return accepted;
}

bool QIvsPcStatCtrl::CheckTimeUnitAlignment()
{
    int y1, mo1, d1, h1, mi1, s1, y2, mo2, d2, h2, mi2, s2;
    if (m_pCelendarWidget->GetStartTime(&y1, &mo1, &d1, &h1, &mi1, &s1) != 0 ||
        m_pCelendarWidget->GetEndTime(&y2, &mo2, &d2, &h2, &mi2, &s2) != 0)
        return false;
    QDateTime begin(QDate(y1, mo1, d1), QTime(h1, mi1, s1));
    QDateTime end(QDate(y2, mo2, d2), QTime(h2, mi2, s2));
    if (AlignRange(CheckedUnit(), begin, end))
        return true;
    emit sgnShowMsgInfo(QCoreApplication::translate("QIvsPcStatCtrl", "Entered time can't catch with time unit!"));
    m_pCelendarWidget->SetStartTime(begin);
    m_pCelendarWidget->SetEndTime(end);
    return false;
}

void QIvsPcStatCtrl::sltBtnSearchClicked()
{
    ResetResultView();
    if (!CheckTimeUnitAlignment())
        return;
    m_pendingChannels.clear();
    m_queryChannels.clear();
    QStringList offline, online;
    std::list<TreeItem*> checked;
    m_pTreeWnd->GetCheckedItems(checked);
    for (TreeItem* item : checked) {
        if (item->IsChannel()) {
            DeviceInfo device;
            if (!m_pDeviceInfo ||
                m_pDeviceInfo->GetDeviceInfoOfChannel(item->GetId().toUtf8().constData(), &device) != 0)
                return;
            int status = 0;
            if (m_pDeviceInfo->GetDeviceStatus(device.strDeviceId.c_str(), &status) != 0 || status != 1) {
                offline << item->GetName();
            } else {
                m_pendingChannels << item->GetId();
                online << item->GetName();
            }
        }
        m_pTreeWnd->SetItemChecked(item, false, 1);
    }
    if (online.isEmpty() && offline.isEmpty()) {
        emit sgnShowMsgInfo(QCoreApplication::translate("QIvsPcStatCtrl", "Please select one channel at least!"));
        return;
    }
    if (!offline.isEmpty())
        ShowNotifyDlg(
            QCoreApplication::translate("QObject", "Channel [%1] offline!").arg(offline.join(QStringLiteral(", "))));
    SearchChannels(m_pendingChannels, online);
}

void QIvsPcStatCtrl::SearchChannels(const QStringList& channelIds, const QStringList& names)
{
    m_pendingChannels = channelIds;
    if (m_pendingChannels.isEmpty())
        return;

    int y1, mo1, d1, h1, mi1, s1, y2, mo2, d2, h2, mi2, s2;
    m_pCelendarWidget->GetStartTime(&y1, &mo1, &d1, &h1, &mi1, &s1);
    m_pCelendarWidget->GetEndTime(&y2, &mo2, &d2, &h2, &mi2, &s2);
    if (y1 < 1970 || y1 > 2037 || y2 < 1970 || y2 > 2037) {
        emit sgnShowMsgInfo(QCoreApplication::translate("QIvsPcStatCtrl", "Year should be between 1970 and 2037!"));
        return;
    }
    const QNoDstDateTime begin(QDate(y1, mo1, d1), QTime(h1, mi1, s1));
    const QNoDstDateTime end(QDate(y2, mo2, d2), QTime(h2, mi2, s2));
    const int64_t beginSeconds = begin.toTime_t(), endSeconds = end.toTime_t();
    if (beginSeconds == 0 || endSeconds == 0) {
        emit sgnShowMsgInfo(QCoreApplication::translate("QIvsPcStatCtrl", "Please select query time!"));
        return;
    }
    if (endSeconds < beginSeconds) {
        emit sgnShowMsgInfo(QCoreApplication::translate("QIvsPcStatCtrl", "Begin time must less than end time!"));
        return;
    }
    const int unit = CheckedUnit();
    const qint64 days = QDate(y1, mo1, d1).daysTo(QDate(y2, mo2, d2));
    if ((unit == 1 && days >= 7) || (unit == 0 && days != 0)) {
        emit sgnShowMsgInfo(
            QCoreApplication::translate("QIvsPcStatCtrl", "Please make sure your search time between %1 days!")
                .arg(unit == 1 ? 7 : 1));
        return;
    }
    m_beginTime = beginSeconds;
    m_endTime = endSeconds;
    if (m_chkboxDataCompensate->isChecked()) {
        m_factor = m_lnEdCompensat->text().toFloat();
        if (m_factor <= 0) {
            ShowNotifyDlg(QCoreApplication::translate("QIvsPcStatCtrl", "Data compensate should be larger than 0!"));
            return;
        }
        m_pModel->SetCompensateFactor(m_factor);
    } else {
        m_factor = 1.0f;
        m_pModel->SetCompensateFactor(1.0f);
    }
    QString shown;
    QCommon::ElideTextRight(m_lbPerSonNumberStat->fontMetrics(), 535, names.join(QStringLiteral(", ")), shown);
    m_lbPerSonNumberStat->setText(shown);
    m_lbStatUnit->setText(QCoreApplication::translate("QObject", "People/%1").arg(Tr(kUnitTexts[unit])));
    m_pModel->SetStatUnit(unit);
    m_queryChannels = m_pendingChannels;

    emit sgnSetButtonState(false);
    DropEarlierSearch();
    m_stoppedChannels.clear();
    m_channelsLeft = m_pendingChannels.size();
    QueryNextChannel();
    if (!m_pClockTimer) {
        m_pClockTimer = new QTimer(this);
        connect(m_pClockTimer, &QTimer::timeout, this, &QIvsPcStatCtrl::OnClockTimerOut);
    }
    m_pClockTimer->stop();
    m_pClockTimer->start(1000);
}

void QIvsPcStatCtrl::sltShowMsgInfo(QString msg)
{
    QCommon::ShowMessageBox(this, msg, QCommon::MsgOk);
}

void QIvsPcStatCtrl::ShowNotifyDlg(QString strMsg)
{
    if (!m_pNotifyDlg || strMsg.isEmpty())
        return;
    m_pNotifyDlg->ShowNotify(strMsg);
    m_pNotifyDlg->show();
}

void QIvsPcStatCtrl::sltBtnPrePageClicked()
{
    m_pModel->PrePage();
}

void QIvsPcStatCtrl::sltBtnFirstPageClicked()
{
    m_pModel->FirstPage();
}

void QIvsPcStatCtrl::sltBtnNextPageClicked()
{
    m_pModel->NextPage();
}

void QIvsPcStatCtrl::sltBtnLastPageClicked()
{
    m_pModel->LastPage();
}

void QIvsPcStatCtrl::sltBtnGoPageClicked()
{
    if (QCommon::IsDigits(m_editCurPage->text()) != 0) {
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QObject", "Be true the input is Digital"),
                                QCommon::MsgOk);
        m_editCurPage->setText(m_lbCurPage->text());
        return;
    }
    m_pModel->GoToPage(m_editCurPage->text().toInt());
}

void QIvsPcStatCtrl::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_editCurPage->hasFocus()) {
        sltBtnGoPageClicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void QIvsPcStatCtrl::SetButtonState(bool state)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_wgtChartMode, m_wgtQueryMode, m_wgtCompensat, m_pCelendarWidget,
                                                      m_btnSearch, m_btnExportPic, m_btnExportExcel, m_btnFirstPage,
                                                      m_btnPrePage, m_btnNextPage, m_btnLastPage, m_btnGoPage})
        w->setEnabled(state);
}

void QIvsPcStatCtrl::sltViewModelReseted(int nCurPageIndex, int, int nTotalPageCount, int nRowsInEachPage)
{
    m_lbCurPage->setText(QString::number(nCurPageIndex));
    m_lbTotalPage->setText(QString::number(nTotalPageCount == 0 ? 1 : nTotalPageCount));
    m_lnEdCountEachPage->setText(QString::number(nRowsInEachPage));
    if (!m_editCurPage->hasFocus())
        m_editCurPage->setText(QString::number(nCurPageIndex));
    RefreshCharts();
}

void QIvsPcStatCtrl::sltChartModeChanged(QAbstractButton* radioChart)
{
    if (radioChart == m_rdioPolygram || radioChart == m_rdioHistogram) {
        m_stkWgtChart->setCurrentWidget(radioChart == m_rdioPolygram ? m_pgPolygram : m_pgHistogram);
        m_btnExportPic->show();
        m_btnExportExcel->hide();
    } else if (radioChart == m_rdioDetail) {
        m_stkWgtChart->setCurrentWidget(m_pgDetail);
        m_btnExportPic->hide();
        m_btnExportExcel->show();
    } else {
        return;
    }
    RefreshCharts();
}

void QIvsPcStatCtrl::sltContentShowChanged(int)
{
    RefreshCharts();
}

void QIvsPcStatCtrl::sltCompensateEnableChanged(int)
{
    m_lnEdCompensat->setEnabled(m_chkboxDataCompensate->isChecked());
}

void QIvsPcStatCtrl::sltQueryModeChanged(QAbstractButton* radioQuery)
{
    QQueryCalWndHideHoriz* calendar = m_pCelendarWidget->CalendarWnd();
    if (!calendar)
        return;
    const bool enabled = radioQuery != m_rdioUnits[2];
    calendar->StartHorizEdit()->setEnabled(enabled);
    calendar->EndHorizEdit()->setEnabled(enabled);
}

void QIvsPcStatCtrl::RefreshCharts()
{
    std::vector<QPointF> inPoints, outPoints;
    uint64_t maxCount = 0;
    m_pModel->GetPagePoints(inPoints, outPoints, maxCount);
    const quint64 xMin = inPoints.empty() ? 0 : quint64(int64_t(inPoints.front().x()));
    const quint64 xMax = inPoints.empty() ? 0 : xMin + inPoints.size() - 1;
    const quint64 yMax = maxCount - maxCount % 10 + 10;
    const bool showIn = m_ckboxIn->isChecked(), showOut = m_ckboxOut->isChecked();
    if (m_stkWgtChart->currentWidget() == m_pgPolygram)
        m_pPlot->setChartData(inPoints, outPoints, xMin, xMax, 0, yMax, showIn, showOut);
    m_pBarChart->setChartData(inPoints, outPoints, xMin, xMax, 0, yMax, showIn, showOut);
    UpdatePsonInOutView();
}

void QIvsPcStatCtrl::UpdatePsonInOutView()
{
    const bool in = m_ckboxIn->isChecked(), out = m_ckboxOut->isChecked();
    if (!in && !out) {
        m_pTbviewPsonInOut->hide();
        return;
    }
    m_pTbviewPsonInOut->show();
    m_pTbviewPsonInOut->setColumnHidden(3, !in);
    m_pTbviewPsonInOut->setColumnHidden(4, !out);
    const int w = m_pTbviewPsonInOut->width();
    const int s = in && out ? w - 790 : w - 610;
    const int parts = in && out ? 5 : 4;
    const int r = s > 0 ? s % parts : 0;
    const int f = s > 0 ? (s - r) / parts : 0;
    const int widths[5] = {50 + f, 190 + f, 190 + f, 180 + f, 180 + f + r};
    for (int c = 0; c < 5; ++c)
        m_pTbviewPsonInOut->setColumnWidth(c, widths[c]);
}

} // namespace Wyn
