#include "ui/AlarmScheme/QAlarmSchemeListDlg.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <cstring>

#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "ui/AlarmScheme/QAlarmMultiSetSattusDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeListDelegate.h"
#include "ui/common/QCheckBoxHeader.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QLocalIni.h"
#include "ui/common/QNoDstDateTime.h"

namespace Wyn {

namespace {

const int kRecordRole = Qt::UserRole;

QString Utf8(const std::string& s)
{
    return QString::fromUtf8(s.c_str());
}

QPushButton* Button(QWidget* parent, const char* name, int w, int h)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(w, h);
    return b;
}

int ReadMaxSchemeNum()
{
    QLocalIni ini(QDir::currentPath() + QStringLiteral("/Localcfg.ini"));
    bool ok = false;
    const int n = ini.ReadString(QStringLiteral("AlarmSchemeMaxNum"), QStringLiteral("maxnum"), QStringLiteral("80"))
                      .trimmed()
                      .toInt(&ok);
    return ok && n > 0 ? n : 80;
}

} // namespace

QAlarmSchemeListDlg::QAlarmSchemeListDlg(QWidget* parent) : QWidget(parent)
{
    qRegisterMetaType<char*>("char*");
    qRegisterMetaType<AlarmScheme_t*>("Wyn::AlarmScheme_t*");
    qRegisterMetaType<Operator_Scheme_e>("Wyn::Operator_Scheme_e");
    BuildForm();
    m_nMaxSchemeNum = ReadMaxSchemeNum();

    m_pDelegate = new QAlarmSchemeListDelegate(this);
    m_listAlarmScheme->setItemDelegate(m_pDelegate);
    m_pModel = new QStandardItemModel(0, 5, this);
    m_pModel->setHorizontalHeaderLabels({tr("No."), tr("Action"), tr("Launch time"), tr("Name"), tr("Description")});
    m_listAlarmScheme->setModel(m_pModel);
    m_listAlarmScheme->verticalHeader()->hide();
    m_listAlarmScheme->verticalHeader()->setDefaultSectionSize(23);
    m_listAlarmScheme->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listAlarmScheme->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listAlarmScheme->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listAlarmScheme->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_pCheckBoxHeader = new QCheckBoxHeader(Qt::Horizontal, m_listAlarmScheme);
    for (int column = 0; column < 3; ++column)
        m_pCheckBoxHeader->SetChecked(column, false);
    m_listAlarmScheme->setHorizontalHeader(m_pCheckBoxHeader);
    m_pCheckBoxHeader->setStretchLastSection(true);
    m_pModel->horizontalHeaderItem(0)->setTextAlignment(Qt::AlignCenter);
    const int widths[] = {65, m_listAlarmScheme->fontMetrics().horizontalAdvance(tr("Action")) + 40, 130, 150, 700};
    for (int column = 0; column < 5; ++column)
        m_listAlarmScheme->setColumnWidth(column, widths[column]);

    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(true);
    connect(m_btnAdd, &QPushButton::clicked, this, &QAlarmSchemeListDlg::OnBnClickedBtnAdd);
    connect(m_btnImport, &QPushButton::clicked, this, &QAlarmSchemeListDlg::OnBnClickedBtnImport);
    connect(m_btnDel, &QPushButton::clicked, this, &QAlarmSchemeListDlg::OnBnClickedBtnDel);
    connect(m_btnModify, &QPushButton::clicked, this, &QAlarmSchemeListDlg::OnBnClickedBtnRevise);
    connect(m_btnExport, &QPushButton::clicked, this, &QAlarmSchemeListDlg::OnBnClickedBtnExport);
    connect(m_listAlarmScheme, &QTableView::clicked, this, &QAlarmSchemeListDlg::OnTableViewAlarmSchemeClicked);
    connect(m_listAlarmScheme, &QTableView::doubleClicked, this, &QAlarmSchemeListDlg::OnDoubleClickedAlarmScheme);
    connect(m_pCheckBoxHeader, &QCheckBoxHeader::checkAllRows, this, &QAlarmSchemeListDlg::OnSelectAllSchemeRows);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &QAlarmSchemeListDlg::tableItemChanged);
    connect(m_pTimer, &QTimer::timeout, this, &QAlarmSchemeListDlg::OnTimer);
    connect(this, &QAlarmSchemeListDlg::sgnSaveAlarmSchemeNotify, this, &QAlarmSchemeListDlg::OnSaveAlarmSchemeNotify,
            Qt::QueuedConnection);
    connect(this, &QAlarmSchemeListDlg::sgnDelAlarmSchemeNotify, this, &QAlarmSchemeListDlg::OnDelAlarmSchemeNotify,
            Qt::QueuedConnection);
    connect(this, &QAlarmSchemeListDlg::sgnUpdateTimeTemplateNotify, this,
            &QAlarmSchemeListDlg::OnUpdateTimeTemplateNotify, Qt::QueuedConnection);
    connect(this, &QAlarmSchemeListDlg::sgnUpdateAlarmSchemeNotify, this,
            &QAlarmSchemeListDlg::OnUpdateAlarmSchemeNotify, Qt::QueuedConnection);
    m_btnAdd->setText(tr("AddScheme"));
    m_btnImport->setText(tr("ImportScheme"));
    m_btnExport->setText(tr("EmportScheme"));

    m_pMultiSetStatusDlg = new QAlarmMultiSetSattusDlg(this);
    m_pMultiSetAlarmTemDlg = new QAlarmMultiSetAlarmTemDlg(this);
    connect(m_pMultiSetStatusDlg, &QAlarmMultiSetSattusDlg::SetStatusFinished, this,
            &QAlarmSchemeListDlg::OnMultiSetStatusFinished);
    connect(m_pMultiSetAlarmTemDlg, &QAlarmMultiSetAlarmTemDlg::SetAlarmTempFinished, this,
            &QAlarmSchemeListDlg::OnMultiSetAlarmTempFinished);
    m_pMultiSetStatusDlg->hide();
    m_pMultiSetAlarmTemDlg->hide();
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
}

QAlarmSchemeListDlg::~QAlarmSchemeListDlg()
{
    ClearSchemeMaps();
    DiscardEdited();
    for (auto& e : m_mapAlarmScheme)
        delete e.second;
    m_mapAlarmScheme.clear();
    for (auto& e : m_mapTimeTemplate)
        delete e.second;
    m_mapTimeTemplate.clear();
}

void QAlarmSchemeListDlg::BuildForm()
{
    setObjectName(QStringLiteral("QAlarmSchemeListDlg"));
    resize(668, 651);
    setWindowTitle(tr("QAlarmSchemeListDlg"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(20, 15, 20, 15);
    auto* w04 = new QWidget(this);
    w04->setObjectName(QStringLiteral("widget_04"));
    auto* l04 = new QVBoxLayout(w04);
    l04->setSpacing(0);
    l04->setContentsMargins(0, 0, 0, 0);
    auto* top = new QWidget(w04);
    top->setObjectName(QStringLiteral("wgtTop"));
    top->setMinimumHeight(20);
    auto* lTop = new QVBoxLayout(top);
    lTop->setSpacing(0);
    lTop->setContentsMargins(0, 0, 0, 0);
    auto* elems = new QWidget(top);
    elems->setObjectName(QStringLiteral("wgtElmes"));
    auto* lElems = new QVBoxLayout(elems);
    lElems->setSpacing(10);
    lElems->setContentsMargins(0, 0, 0, 0);
    auto* w01 = new QWidget(elems);
    w01->setObjectName(QStringLiteral("widget_01"));
    auto* l01 = new QHBoxLayout(w01);
    l01->setSpacing(20);
    l01->setContentsMargins(0, 0, 0, 0);
    m_btnAdd = Button(w01, "m_btnAdd", 80, 23);
    m_btnImport = Button(w01, "m_btnImport", 80, 23);
    m_btnExport = Button(w01, "m_btnExport", 80, 23);
    for (QPushButton* b : {m_btnAdd, m_btnImport, m_btnExport}) {
        QFont f = b->font();
        f.setPointSize(9);
        b->setFont(f);
        l01->addWidget(b);
    }
    l01->addStretch(1);
    m_listAlarmScheme = new QTableView(elems);
    m_listAlarmScheme->setObjectName(QStringLiteral("m_listAlarmScheme"));
    QFont f = m_listAlarmScheme->font();
    f.setPointSize(9);
    m_listAlarmScheme->setFont(f);
    auto* w03 = new QWidget(elems);
    w03->setObjectName(QStringLiteral("widge_03"));
    auto* l03 = new QHBoxLayout(w03);
    l03->setSpacing(20);
    l03->setContentsMargins(0, 0, 0, 0);
    m_btnModify = Button(w03, "m_btnModify", 76, 24);
    m_btnDel = Button(w03, "m_btnDel", 76, 24);
    m_btnModify->setText(tr("Modify"));
    m_btnDel->setText(tr("Delete"));
    l03->addWidget(m_btnModify);
    l03->addWidget(m_btnDel);
    l03->addStretch(1);
    lElems->addWidget(w01);
    lElems->addWidget(m_listAlarmScheme, 1);
    lElems->addWidget(w03);
    lTop->addWidget(elems);
    l04->addWidget(top);
    outer->addWidget(w04);
}

void QAlarmSchemeListDlg::Init(IDeviceInfoComponent* deviceInfo, IAlarmAnalyseComponent* alarmAnalyse)
{
    if (!deviceInfo && !alarmAnalyse)
        return;
    m_pDeviceInfo = deviceInfo;
    m_pAlarmAnalyse = alarmAnalyse;
    LoadTimeTemplates();
    if (!m_alarmListening.Through(alarmAnalyse))
        m_alarmListening = Listen(alarmAnalyse, static_cast<IAlarmListener*>(this));
    LoadSchemeList();
    ShowScheme();
}

void QAlarmSchemeListDlg::UnInit()
{
    m_alarmListening.Reset();
    m_pAlarmAnalyse = nullptr;
    m_pDeviceInfo = nullptr;
}

void QAlarmSchemeListDlg::SetOnline(bool online)
{
    m_bMultiSetIdle = true;
    ReloadSchemeList();
    for (QWidget* w : {static_cast<QWidget*>(m_btnDel), static_cast<QWidget*>(m_btnImport),
                       static_cast<QWidget*>(m_btnAdd), static_cast<QWidget*>(m_btnExport),
                       static_cast<QWidget*>(m_btnModify), static_cast<QWidget*>(m_listAlarmScheme)})
        w->setEnabled(online);
    if (online) {
        LoadTimeTemplates();
        LoadSchemeList();
        ShowScheme();
    }
}

void QAlarmSchemeListDlg::ReloadSchemeList()
{
    LoadSchemeList();
    if (m_pCurAlarmScheme)
        UpdateSchemeMapByName(m_pCurAlarmScheme->strName);
    DiscardEdited();
    ShowScheme();
}

void QAlarmSchemeListDlg::SetCurrentScheme(const AlarmScheme_t& scheme)
{
    if (m_pCurAlarmScheme)
        *m_pCurAlarmScheme = scheme;
}

void QAlarmSchemeListDlg::GetAlarmSchemeList(SchemeListMap& list)
{
    list = m_mapSchemeList;
}

void QAlarmSchemeListDlg::DiscardEdited()
{
    if (m_pCurAlarmScheme) {
        bool owned = false;
        for (const auto& e : m_mapAlarmScheme)
            owned = owned || e.second == m_pCurAlarmScheme;
        if (!owned)
            delete m_pCurAlarmScheme;
    }
    m_pCurAlarmScheme = nullptr;
}

void QAlarmSchemeListDlg::ClearSchemeMaps()
{
    for (auto& e : m_mapSchemeList)
        delete e.second;
    m_mapSchemeList.clear();
    m_mapSchemeState.clear();
    m_bMultiSetIdle = true;
}

void QAlarmSchemeListDlg::ShowScheme()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    int n = 0;
    for (auto& e : m_mapSchemeList) {
        SchemeListInfo_t* row = e.second;
        auto* number = new QStandardItem(QString::number(n + 1));
        number->setCheckable(true);
        number->setCheckState(Qt::Unchecked);
        number->setData(QVariant::fromValue(quintptr(row)), kRecordRole);
        auto* action = new QStandardItem;
        action->setData(row->nStatus, kRecordRole);
        auto* launch = new QStandardItem;
        auto t = m_mapTimeTemplate.find(row->nTemplateId);
        if (t != m_mapTimeTemplate.end()) {
            launch->setText(QString::fromUtf8(t->second->szName));
        } else {
            QBX_INFO("QAlarmSchemeListDlg", "Not find timeplate");
            launch->setText(tr(" "));
            row->nTemplateId = 0;
        }
        launch->setTextAlignment(Qt::AlignCenter);
        auto* name = new QStandardItem(QString::fromUtf8(row->szSchemeName));
        auto* description = new QStandardItem(QString::fromUtf8(row->szDesc).remove(QLatin1Char('\n')));
        m_pModel->insertRow(n, {number, action, launch, name, description});
        m_listAlarmScheme->setRowHeight(n, 23);
        ++n;
    }
    m_listAlarmScheme->viewport()->update();
}

void QAlarmSchemeListDlg::LoadTimeTemplates()
{
    if (!m_pAlarmAnalyse)
        return;
    for (auto& e : m_mapTimeTemplate)
        delete e.second;
    m_mapTimeTemplate.clear();
    TimeTemplateMap templates;
    m_pAlarmAnalyse->GetTimeTemplateList(templates);
    for (const auto& e : templates) {
        auto* t = new Pavo::TimeTemplateInfo;
        t->nId = e.second.nId;
        qbx::DStr::strcpy_x(t->szName, sizeof t->szName, e.second.szName);
        qbx::DStr::strcpy_x(t->szRemark, sizeof t->szRemark, e.second.szRemark);
        qbx::DStr::strcpy_x(t->szFlag, sizeof t->szFlag, e.second.szFlag);
        m_mapTimeTemplate[e.first] = t;
    }
    m_pMultiSetAlarmTemDlg->SetTimeTemplates(m_mapTimeTemplate);
}

void QAlarmSchemeListDlg::LoadSchemeList()
{
    if (!m_pAlarmAnalyse)
        return;
    SchemeInfoMap list;
    m_pAlarmAnalyse->GetAlarmSchemeList(list);
    ClearSchemeMaps();
    for (const auto& e : list) {
        auto* row = new SchemeListInfo_t;
        qbx::DStr::strcpy_x(row->szDesc, sizeof row->szDesc, e.second.szDesc);
        qbx::DStr::strcpy_x(row->szSchemeName, sizeof row->szSchemeName, e.second.szSchemeName);
        row->nDBId = e.second.nDBId;
        row->nTemplateId = e.second.nTemplateId;
        row->nStatus = e.second.nStatus;
        m_mapSchemeList[e.first] = row;
        m_mapSchemeState[e.first] = 0;
        UpdateSchemeMapByName(e.first);
    }
}

SchemeListInfo_t* QAlarmSchemeListDlg::RowRecord(int row) const
{
    if (row < 0 || row >= m_pModel->rowCount())
        return nullptr;
    return reinterpret_cast<SchemeListInfo_t*>(m_pModel->item(row, 0)->data(kRecordRole).value<quintptr>());
}

bool QAlarmSchemeListDlg::IsPending(const std::string& name) const
{
    auto it = m_mapSchemeState.find(name);
    return it != m_mapSchemeState.end() && it->second == 1;
}

bool QAlarmSchemeListDlg::RowChecked(int row) const
{
    return m_pModel->item(row, 0)->checkState() != Qt::Unchecked;
}

void QAlarmSchemeListDlg::ShowMessage(const QString& text)
{
    QCommon::ShowMessageBox(this, text, QCommon::MsgOk);
}

void QAlarmSchemeListDlg::ShowUploading(const std::string& name)
{
    ShowMessage(tr("Alarm scheme: %1 is uploading, please wait a moment").arg(Utf8(name)));
}

AlarmScheme_t* QAlarmSchemeListDlg::LoadedScheme(const std::string& name)
{
    if (!m_mapAlarmScheme.count(name))
        UpdateSchemeMapByName(name);
    auto it = m_mapAlarmScheme.find(name);
    return it == m_mapAlarmScheme.end() ? nullptr : it->second;
}

void QAlarmSchemeListDlg::OnBnClickedBtnAdd()
{
    if (int(m_mapAlarmScheme.size()) >= m_nMaxSchemeNum) {
        ShowMessage(tr("The max count of scheme is %1!").arg(m_nMaxSchemeNum));
        return;
    }
    DiscardEdited();
    m_pCurAlarmScheme = new AlarmScheme_t;
    m_pCurAlarmScheme->nSchemeId = int64_t(QNoDstDateTime::currentDateTime().toTime_t());
    m_nOperator = OPERATOR_SCHEME_ADD;
    hide();
    m_pMultiSetStatusDlg->hide();
    m_pMultiSetAlarmTemDlg->hide();
    emit sgnInitAlarmScheme(m_pCurAlarmScheme, OPERATOR_SCHEME_ADD, true);
}

void QAlarmSchemeListDlg::OnBnClickedBtnRevise()
{
    m_nCurRow = m_listAlarmScheme->currentIndex().isValid() ? m_listAlarmScheme->currentIndex().row() : -1;
    for (int row = 0; m_nCurRow < 0 && row < m_pModel->rowCount(); ++row)
        if (RowChecked(row))
            m_nCurRow = row;
    EditAlarmScheme();
}

void QAlarmSchemeListDlg::OnDoubleClickedAlarmScheme(const QModelIndex& index)
{
    m_nCurRow = index.row();
    if (index.isValid() && index.column() >= 0)
        EditAlarmScheme();
}

void QAlarmSchemeListDlg::EditAlarmScheme()
{
    if (m_nCurRow < 0) {
        ShowMessage(tr("Be true select one alarm scheme"));
        return;
    }
    SchemeListInfo_t* row = RowRecord(m_nCurRow);
    if (!row)
        return;
    const std::string name = row->szSchemeName;
    if (IsPending(name)) {
        ShowUploading(name);
        return;
    }
    AlarmScheme_t* full = LoadedScheme(name);
    if (!full) {
        QBX_ERROR("QAlarmSchemeListDlg", "scheme file[%s] has been deleted", name.c_str());
        LoadSchemeList();
        ShowScheme();
        return;
    }
    DiscardEdited();
    m_pCurAlarmScheme = new AlarmScheme_t(*full);
    m_pCurAlarmScheme->nStatus = row->nStatus;
    m_nOperator = OPERATOR_SCHEME_MODIFY;
    hide();
    emit sgnInitAlarmScheme(m_pCurAlarmScheme, OPERATOR_SCHEME_MODIFY, true);
}

void QAlarmSchemeListDlg::OnBnClickedBtnDel()
{
    if (!m_pAlarmAnalyse)
        return;
    m_nCurRow = m_listAlarmScheme->currentIndex().row();
    m_nCurColumn = m_listAlarmScheme->currentIndex().column();
    bool any = false;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        any = any || RowChecked(row);
    if (!any) {
        ShowMessage(tr("no scheme is selected."));
        return;
    }
    if (QCommon::ShowMessageBox(this, tr("Sure to delete the selected alarm schemes"), QCommon::MsgOkCancel) !=
        QCommon::AnswerOk)
        return;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        if (RowChecked(row))
            DeleteSchemeAtRow(row);
    ShowScheme();
    m_nCurRow = -1;
    m_pCheckBoxHeader->SetChecked(0, false);
}

bool QAlarmSchemeListDlg::DeleteSchemeAtRow(int row)
{
    SchemeListInfo_t* record = RowRecord(row);
    if (!record)
        return false;
    const std::string name = record->szSchemeName;
    if (IsPending(name)) {
        ShowUploading(name);
        return false;
    }
    if (record->nStatus == 1) {
        ShowMessage(tr("Alarm scheme: %1 is opened, can not be deleted").arg(Utf8(name)));
        return false;
    }
    if (!m_pAlarmAnalyse)
        return false;
    if (m_pAlarmAnalyse->DeleteAlarmScheme(record->nDBId) <= 0) {
        ShowMessage(tr("Failed to delete"));
        return false;
    }
    m_mapSchemeState[name] = 1;
    auto full = m_mapAlarmScheme.find(name);
    if (full != m_mapAlarmScheme.end()) {
        if (full->second == m_pCurAlarmScheme)
            m_pCurAlarmScheme = nullptr;
        delete full->second;
        m_mapAlarmScheme.erase(full);
    }
    // The table row keeps the record's address until it is redrawn.
    m_pModel->item(row, 0)->setData(QVariant::fromValue<quintptr>(0), kRecordRole);
    delete record;
    m_mapSchemeList.erase(name);
    return true;
}

void QAlarmSchemeListDlg::RemoveCellWidget()
{
    if (m_nCurRow < 0 || m_nCurColumn < 0)
        return;
    const QModelIndex cell = m_pModel->index(m_nCurRow, m_nCurColumn);
    if (QWidget* w = m_listAlarmScheme->indexWidget(cell)) {
        m_listAlarmScheme->setIndexWidget(cell, nullptr);
        w->deleteLater();
    }
}

void QAlarmSchemeListDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pMultiSetStatusDlg && m_pMultiSetStatusDlg->isVisible())
        MoveMultiSetDlg(1);
    if (m_pMultiSetAlarmTemDlg && m_pMultiSetAlarmTemDlg->isVisible())
        MoveMultiSetDlg(2);
}

void QAlarmSchemeListDlg::hideEvent(QHideEvent* event)
{
    m_pMultiSetStatusDlg->hide();
    m_pMultiSetAlarmTemDlg->hide();
    QWidget::hideEvent(event);
}

int QAlarmSchemeListDlg::OnAlarmNotify(AlarmLinkInfo*)
{
    return 0;
}

int QAlarmSchemeListDlg::OnQueryIvsbPicData(Pavo::QueryIvsbAlarmPicMsg*)
{
    return 0;
}

} // namespace Wyn
