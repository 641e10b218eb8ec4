#include "ui/query/QQueryRecordCtrl.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <list>
#include <mutex>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QLocalIni.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/query/QQueryCalendarWnd.h"
#include "ui/query/QQueryFoldForm.h"
#include "ui/query/QQueryRecordCondWnd.h"
#include "ui/query/QQueryRecordDateImp.h"
#include "ui/query/QQueryRecordImp.h"
#include "ui/query/QRecTypeComboBox.h"
#include "ui/query/QueryCond.h"
#include "ui/query/QueryPanelSheet.h"

namespace Wyn {

namespace {

// The form's own sheet, with the pictures of the tree frame, the fold bars,
// the search button and the time edits' arrows.
QString FormSheet()
{
    return QString::fromLatin1(
               "QWidget#widget, QWidget#widget_7, QWidget#wgtCal, QWidget#wgtBtnShow, "
               "QWidget#wgtCalShowSub, QWidget#widget_10, QWidget#widget_11, QWidget#widget_2, QWidget#widget_3, "
               "QWidget#widget_4, QWidget#wgtTime, QWidget#widget_14, QWidget#widget_15, QWidget#m_GroupWidget, "
               "QWidget#widget_8, QWidget#widget_9, QWidget#widget_12, QWidget#widget_13 { background: transparent; }\n"
               "QWidget#wgtCalShow { background-color: #2D3643; border-radius: 13px; }\n"
               "QWidget#wgtCalShow QLabel, QWidget#wgtCalShow QCheckBox { background: transparent; color: #D8DDE6; }\n"
               "QComboBox { color: white; background-color: #161B22; height: 23px; }\n"
               "QComboBox::drop-down { width: 18px; }\n"
               "QCheckBox { spacing: 8px; }\n"
               "QCheckBox::indicator { width: 17px; height: 17px; }\n"
               "QRadioButton::indicator { width: 14px; height: 14px; }\n") +
           QueryPanelSheet::TreeFrame() + QueryPanelSheet::FoldButtons() + QueryPanelSheet::PushButtons() +
           QueryPanelSheet::TimeEdits();
}

QWidget* Named(QWidget* parent, const char* name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

// A box layout of the form: its name, spacing (-1 keeps the style's) and margins.
template <class Layout>
Layout* Box(QWidget* owner, const char* name, int spacing, const QMargins& margins)
{
    auto* layout = new Layout(owner);
    layout->setObjectName(name);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

} // namespace

std::vector<int> ParseRecordDays(const QString& days)
{
    // One value per day from the 1st on; only the month's 31 days count.
    std::vector<int> flags(31, 0);
    const QStringList parts = days.split(QLatin1Char(','));
    for (int i = 0; i < parts.size() && i < 31; ++i) {
        bool ok = false;
        const qlonglong value = parts[i].trimmed().toLongLong(&ok, 10);
        if (ok)
            flags[size_t(i)] = value != 0 ? 1 : 0;
        else if (!parts[i].trimmed().isEmpty())
            QBX_TRACE("Query", "record day %d value \"%s\" read as none", i + 1, parts[i].toUtf8().constData());
    }
    return flags;
}

QQueryRecordCtrl::QQueryRecordCtrl(QWidget* parent) : QQueryBaseCtrl(parent)
{
    BuildForm();
    setStyleSheet(FormSheet());
    setObjectName("QQueryRecordCtrl");
    m_pDateImp = new QQueryRecordDateImp(this);
    m_groupWidget->show();
    LoadSkin();
    // 70 wide, or as wide as its text needs in the sheets' font.
    m_btnTimeSlice->setFixedWidth(qMax(70, m_btnTimeSlice->sizeHint().width()));
    m_settings.reset(new QLocalIni(QLocalIni::DefaultPath()));
    m_nRecSource = m_settings->ReadString("playback", "recordtype", "2") == QLatin1String("2") ? 3 : 2;
    m_wgtTime->hide();
    if (m_nRecSource == 2)
        m_widget4->hide();
    connect(m_btnTimeSlice, SIGNAL(clicked()), this, SLOT(OnShowTimeSlice()));
    const int row = m_settings->ReadInt("playback", "videotype", 0);
    m_comVideoType->SetRecTypeMode(m_nRecSource);
    m_comVideoType->UpdateDisplayText();
    m_comVideoType->setCurrentIndex(row < m_comVideoType->count() ? row : 0);
    connect(m_comVideoType, SIGNAL(currentIndexChanged(int)), this, SLOT(OnComVideoTypeChange(int)));
    connect(m_pTree, SIGNAL(sgnReCreateTree(bool, QWidget*)), this, SLOT(OnTreeRecreated()));
    ClearRecordDates();
}

QQueryRecordCtrl::~QQueryRecordCtrl()
{
    ClearRecordDates();
}

void QQueryRecordCtrl::BuildForm()
{
    resize(272, 620);
    setWindowTitle(tr("QQueryRecordCtrl"));
    auto* top = Box<QVBoxLayout>(this, "verticalLayout", 0, {0, 0, 0, 0});
    QWidget* body = Named(this, "widget");
    top->addWidget(body);
    auto* bodyLayout = Box<QVBoxLayout>(body, "m_pVBoxLayout", 5, {0, 6, 0, 0});

    QWidget* treeTop = Named(body, "wgtTreeTop");
    auto* treeLayout = Box<QVBoxLayout>(treeTop, "verticalLayout_2", 0, {0, 1, 0, 8});
    m_pRecordCondWnd = new QQueryRecordCondWnd(treeTop);
    m_pRecordCondWnd->setObjectName("m_pRecordCondWnd");
    m_pRecordCondWnd->setFixedHeight(25);
    m_pTree = new QDeviceTreeWndOrg(treeTop);
    m_pTree->setObjectName("m_pTreeWnd");
    QueryPanelTree(m_pTree);
    treeLayout->addWidget(m_pRecordCondWnd);
    treeLayout->addWidget(m_pTree);
    bodyLayout->addWidget(treeTop);

    QWidget* widget7 = Named(body, "widget_7");
    widget7->setMaximumSize(272, 338);
    auto* layout7 = Box<QVBoxLayout>(widget7, "verticalLayout_9", -1, {0, 0, 0, 0});
    QWidget* cal = Named(widget7, "wgtCal");
    layout7->addWidget(cal);
    auto* calOuter = Box<QVBoxLayout>(cal, "verticalLayout_5", -1, {0, 0, 0, 0});
    QWidget* calShow = Named(cal, "wgtCalShow");
    calShow->setMaximumSize(272, 338);
    calOuter->addWidget(calShow);
    auto* calLayout = Box<QVBoxLayout>(calShow, "verticalLayout_6", 3, {5, 0, 5, 5});
    m_wgtBtnShow = Named(calShow, "wgtBtnShow");
    m_wgtBtnShow->setFixedHeight(13);
    auto* showLayout = Box<QHBoxLayout>(m_wgtBtnShow, "m_pHBoxShowLayout_2", -1, {0, 0, 0, 0});
    m_btnShow = new QPushButton(m_wgtBtnShow);
    m_btnShow->setObjectName("m_btnShow");
    m_btnShow->setFixedHeight(8);
    showLayout->addWidget(m_btnShow);
    calLayout->addWidget(m_wgtBtnShow);

    m_wgtCalShowSub = Named(calShow, "wgtCalShowSub");
    auto* subLayout = Box<QVBoxLayout>(m_wgtCalShowSub, "verticalLayout_3", 3, {0, 0, 0, 0});
    QWidget* hideRow = Named(m_wgtCalShowSub, "widget_10");
    auto* hideLayout = Box<QHBoxLayout>(hideRow, "m_pHBoxHideLayout_2", -1, {0, 0, 0, 0});
    m_btnHide = new QPushButton(hideRow);
    m_btnHide->setObjectName("m_btnHide");
    m_btnHide->setFixedHeight(8);
    hideLayout->addWidget(m_btnHide);
    subLayout->addWidget(hideRow);

    QWidget* calRow = Named(m_wgtCalShowSub, "widget_11");
    auto* calRowLayout = Box<QHBoxLayout>(calRow, "m_pHBoxCelLayout_2", -1, {0, 0, 0, 0});
    QWidget* column = Named(calRow, "widget_2");
    column->setFixedWidth(182);
    auto* columnLayout = Box<QVBoxLayout>(column, "verticalLayout_4", -1, {0, 0, 0, 0});
    calRowLayout->addStretch();
    calRowLayout->addWidget(column);
    calRowLayout->addStretch();
    QWidget* calendarBox = Named(column, "widget_3");
    auto* calendarLayout = Box<QHBoxLayout>(calendarBox, "horizontalLayout", -1, {0, 0, 0, 0});
    m_pCelendarWidget = new QQueryCalendarWnd(calendarBox, 1);
    m_pCelendarWidget->setObjectName("m_pCelendarWidget");
    m_pCelendarWidget->setMinimumWidth(168);
    m_pCelendarWidget->setMaximumWidth(180);
    m_pCelendarWidget->setFixedHeight(185);
    calendarLayout->addSpacing(4);
    calendarLayout->addWidget(m_pCelendarWidget);
    calendarLayout->addSpacing(4);
    columnLayout->addWidget(calendarBox);
    m_widget4 = Named(column, "widget_4");
    auto* sliceLayout = Box<QHBoxLayout>(m_widget4, "horizontalLayout_7", 2, {8, 0, 0, 0});
    m_btnTimeSlice = new QCheckBox(tr("TimeSlice"), m_widget4);
    m_btnTimeSlice->setObjectName("m_btnTimeSlice");
    m_btnTimeSlice->setFixedSize(70, 18);
    sliceLayout->addWidget(m_btnTimeSlice);
    sliceLayout->addStretch();
    columnLayout->addWidget(m_widget4);
    m_wgtTime = Named(column, "wgtTime");
    auto* timeLayout = Box<QVBoxLayout>(m_wgtTime, "verticalLayout_10", 1, {0, 0, 0, 0});
    auto timeRow = [&](const char* rowName, const char* layoutName, const QString& caption, const char* labelName,
                       const char* editName, QTimeEdit*& edit) {
        QWidget* row = Named(m_wgtTime, rowName);
        auto* rowLayout = Box<QHBoxLayout>(row, layoutName, -1, {0, 0, 0, 0});
        auto* label = new QLabel(caption, row);
        label->setObjectName(labelName);
        label->setMinimumSize(80, 20);
        edit = new QTimeEdit(row);
        edit->setObjectName(editName);
        edit->setDisplayFormat("hh:mm:ss");
        rowLayout->addWidget(label);
        rowLayout->addWidget(edit);
        timeLayout->addWidget(row);
    };
    timeRow("widget_14", "horizontalLayout_3", tr("begin time"), "m_textBeginTime", "m_editBeginTime", m_editBeginTime);
    timeRow("widget_15", "horizontalLayout_4", tr("end time"), "m_textEndTime", "m_editEndTime", m_editEndTime);
    m_editEndTime->setTime(QTime(23, 59, 59));
    columnLayout->addWidget(m_wgtTime);
    subLayout->addWidget(calRow);

    m_groupWidget = Named(m_wgtCalShowSub, "m_GroupWidget");
    auto* groupLayout = Box<QVBoxLayout>(m_groupWidget, "verticalLayout_11", 1, {0, 0, 0, 5});
    QWidget* typeRow = Named(m_groupWidget, "widget_8");
    auto* typeRowLayout = Box<QHBoxLayout>(typeRow, "horizontalLayout_6", -1, {0, 0, 0, 0});
    QWidget* typeBox = Named(typeRow, "widget_9");
    typeBox->setMaximumWidth(182);
    auto* typeLayout = Box<QHBoxLayout>(typeBox, "horizontalLayout_2", -1, {0, 0, 0, 0});
    auto* typeLabel = new QLabel(tr("videoType"), typeBox);
    typeLabel->setObjectName("label_3");
    typeLabel->setMinimumWidth(68);
    m_comVideoType = new QRecTypeComboBox(typeBox);
    m_comVideoType->setObjectName("m_comVideoType");
    m_comVideoType->setMinimumWidth(108);
    typeLayout->addWidget(typeLabel);
    typeLayout->addWidget(m_comVideoType);
    typeRowLayout->addStretch();
    typeRowLayout->addWidget(typeBox);
    // A designer spacer: 38 pixels wide when there is room, less in a narrow column.
    typeRowLayout->addItem(new QSpacerItem(38, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    groupLayout->addWidget(typeRow);
    subLayout->addWidget(m_groupWidget);
    calLayout->addWidget(m_wgtCalShowSub);

    QWidget* searchBox = Named(calShow, "widget_12");
    auto* searchBoxLayout = Box<QVBoxLayout>(searchBox, "m_pVBtnBoxLayout_2", 5, {0, 0, 0, 0});
    QWidget* buttons = Named(searchBox, "widget_13");
    auto* buttonLayout = Box<QHBoxLayout>(buttons, "m_pHLayout_2", -1, {9, 0, 9, 0});
    m_btnSearch = new QPushButton(tr("SearchTag"), buttons);
    m_btnSearch->setObjectName("m_btnSearch");
    m_btnSearch->setFixedHeight(24);
    buttonLayout->addWidget(m_btnSearch);
    searchBoxLayout->addWidget(buttons);
    calLayout->addWidget(searchBox);
    bodyLayout->addWidget(widget7);
}

int QQueryRecordCtrl::InitRecordQuery(IDeviceInfoComponent* deviceInfo, IQueryComponent* query,
                                      IOprLogHandleComponent* oprLog, void* other)
{
    if (!deviceInfo || !query || !oprLog || !other)
        return -1;
    m_pOther = other;
    InitQueryCtrl(deviceInfo, oprLog);
    if (m_pRecordImp)
        m_pRecordImp->SetQueryComponent(query);
    m_pDateImp->SetQueryComponent(query);
    m_btnSearch->setText(QCoreApplication::translate("QObject", "SearchRecord"));
    auto* subscriber = new QQuerySubsscriber(this);
    SetSubscriber(subscriber);
    connect(subscriber, &QQuerySubsscriber::SgnQueryInfoNotify, this, &QQueryRecordCtrl::OnCtrlQueryRecord);
    connect(subscriber, &QQuerySubsscriber::SgnQueryRecordTagNotify, this, &QQueryRecordCtrl::OnCtrlQueryTag);
    connect(subscriber, &QQuerySubsscriber::SgnQueryHasRecordDate, this, &QQueryRecordCtrl::OnQueryHasRecordDate,
            Qt::QueuedConnection);
    connect(subscriber, &QQuerySubsscriber::SgnQueryRecordLockNotify, this, &QQueryRecordCtrl::OnCtrlQueryLockRec);
    connect(this, &QQueryBaseCtrl::sgnQueryBusy, this, &QQueryRecordCtrl::OnQueryRecordBusy);
    return 0;
}

NodeTypeMask QQueryRecordCtrl::TreeKinds() const
{
    return BaseKinds() | NodeTypeMask::Bits({32, 33, 34});
}

int QQueryRecordCtrl::InitDeviceTree()
{
    return QQueryBaseCtrl::InitDeviceTree();
}

QQueryBaseImp* QQueryRecordCtrl::CreateQueryImp()
{
    m_pRecordImp = new QQueryRecordImp(this);
    return m_pRecordImp;
}

QQueryCondBaseWnd* QQueryRecordCtrl::GetCondWnd()
{
    connect(m_pRecordCondWnd, SIGNAL(SgnClickRecSource(int)), this, SLOT(OnChangeRecSrc(int)), Qt::UniqueConnection);
    connect(m_pRecordCondWnd, SIGNAL(SgnSelectTimeSlice()), this, SLOT(OnShowTimeSlice()), Qt::UniqueConnection);
    return m_pRecordCondWnd;
}

QQueryCalendarWnd* QQueryRecordCtrl::GetCalendarWnd()
{
    return m_pCelendarWidget;
}

QDeviceTreeWndOrg* QQueryRecordCtrl::GetTreeWnd()
{
    return m_pTree;
}

QAbstractButton* QQueryRecordCtrl::GetSearchButton()
{
    return m_btnSearch;
}

QAbstractButton* QQueryRecordCtrl::GetShowButton()
{
    return m_btnShow;
}

QAbstractButton* QQueryRecordCtrl::GetHideButton()
{
    return m_btnHide;
}

QueryCondBase* QQueryRecordCtrl::CreateQueryCondition()
{
    auto* cond = new QueryRecordCond;
    m_pRecordCondWnd->GetQueryCondition(cond);
    cond->nStreamType = m_nStreamType;
    cond->nRecordType = m_nRecordType;
    cond->recordTypes = m_recordTypes;
    return cond;
}

void QQueryRecordCtrl::ReadQueryTime()
{
    QQueryBaseCtrl::ReadQueryTime();
    if (m_nRecSource == 3) {
        m_nBeginTime -= 86400;
        m_nEndTime += 86400;
    }
    m_nLatchedStartWnd = m_nStartWnd;
}

void QQueryRecordCtrl::ShowCalendar(bool show)
{
    if (show) {
        m_wgtCalShowSub->show();
        m_wgtBtnShow->hide();
        const bool slice = (m_nRecSource == 2 && m_bDevTimeSlice) || (m_nRecSource == 3 && m_bCenterTimeSlice);
        m_wgtTime->setVisible(slice);
        m_btnTimeSlice->setChecked(slice);
    } else {
        m_wgtBtnShow->show();
        m_wgtCalShowSub->hide();
        m_wgtTime->hide();
        m_btnTimeSlice->setChecked(false);
    }
}

void QQueryRecordCtrl::OnShowTimeSlice()
{
    const bool on = m_btnTimeSlice->isChecked();
    m_wgtTime->setVisible(on);
    if (m_nRecSource == 2)
        m_bDevTimeSlice = on;
    else if (m_nRecSource == 3)
        m_bCenterTimeSlice = on;
}

void QQueryRecordCtrl::OnChangeRecSrc(int n)
{
    if (n == 2) {
        m_btnTimeSlice->setChecked(m_bDevTimeSlice);
        m_wgtTime->hide();
        m_widget4->hide();
    } else if (n == 3) {
        m_widget4->show();
        m_wgtTime->setVisible(m_bCenterTimeSlice);
        m_btnTimeSlice->setChecked(m_bCenterTimeSlice);
    }
    if (n == m_nRecSource)
        return;
    m_nRecSource = n;
    QueryRecordDates(true);
    m_comVideoType->SetRecTypeMode(n);
    m_comVideoType->UpdateDisplayText();
}

void QQueryRecordCtrl::OnComVideoTypeChange(int row)
{
    if (m_settings)
        m_settings->WriteInt("playback", "videotype", row);
}

void QQueryRecordCtrl::DoSearch()
{
    const QTime begin = m_editBeginTime->time();
    const QTime end = m_editEndTime->time();
    m_nStreamType = 0;
    m_comVideoType->GetRecordTypes(m_recordTypes);
    if (m_recordTypes.empty()) {
        QCommon::ShowMessageBox(this, tr("please choose record video type."), QCommon::MsgOk);
        return;
    }
    m_nRecordType = m_recordTypes.front();
    const int source = m_pRecordCondWnd->RecordSource();
    if (source == 2)
        m_bTimeSlice = m_bDevTimeSlice;
    else if (source == 3)
        m_bTimeSlice = m_bCenterTimeSlice;
    if (m_bTimeSlice) {
        emit SgnSelectFirstWnd();
        if (begin < end)
            TimeSliceSearch();
        else
            QCommon::ShowMessageBox(this, tr("Begintime must bigger than endtime"), QCommon::MsgOk);
        return;
    }
    QQueryBaseCtrl::DoSearch();
}

void QQueryRecordCtrl::TimeSliceSearch()
{
    if (!m_pQueryImp || !m_pCondWnd || !m_pCalendar)
        return;
    std::unique_ptr<QueryCondBase> cond(CreateQueryCondition());
    std::list<TreeItem*> checked;
    m_pTree->GetCheckedItems(checked);
    std::vector<std::string> ids;
    for (TreeItem* item : checked)
        if (item && item->IsChannel())
            ids.push_back(item->GetId().toStdString());
    if (ids.empty()) {
        QCommon::ShowMessageBox(
            this, QCoreApplication::translate("QQueryBaseCtrl", "Please select one channel at least!"), QCommon::MsgOk);
        return;
    }
    if (ids.size() > 1) {
        QCommon::ShowMessageBox(this, tr("TimeSlice Query:you can only select one channel!"), QCommon::MsgOk);
        return;
    }
    m_nStartWnd = 0;
    ReadQueryTime();
    int year = 0, month = 0, day = 0;
    m_pCalendar->GetSelectedDate(&year, &month, &day);
    const QDate date(year, month, day);
    const qint64 begin = date.isValid() ? qint64(QNoDstDateTime(date, m_editBeginTime->time()).toTime_t()) : 0;
    const qint64 end = date.isValid() ? qint64(QNoDstDateTime(date, m_editEndTime->time()).toTime_t()) : 0;
    if (begin == 0 || end == 0 || begin >= end) {
        QCommon::ShowMessageBox(this, tr("Please check the time!"), QCommon::MsgOk);
        return;
    }
    if (end - begin < m_nWndCount) {
        QCommon::ShowMessageBox(this, tr("record length is too short!"), QCommon::MsgOk);
        return;
    }
    const QByteArray text = QCoreApplication::translate("QObject", "Query Record in time Slice").toUtf8();
    WriteOprLog(ids[0].c_str(), text.constData());
    m_nBeginTime = begin;
    m_nEndTime = end;
    cond->channelIds = ids;
    cond->nBeginTime = begin;
    cond->nEndTime = end;
    cond->pSubscriber = dynamic_cast<IQuerySubsscriber*>(m_pSubscriber);
    emit sgnBtnSearchClickedWithoutRes();
    const int result = m_pRecordImp->QueryTimeSlice(cond.get(), m_nWndCount);
    if (result == -7308)
        emit sgnQueryBusy();
    else
        emit sgnBnSearchClicked(1);
}

void QQueryRecordCtrl::OnQueryRecordBusy()
{
    if (QCommon::ShowMessageBox(this, QCoreApplication::translate("QObject", "Querying now,cancel or not!"),
                                QCommon::MsgOkCancel) != QCommon::AnswerOk)
        return;
    if (m_pRecordImp)
        m_pRecordImp->CancelQuery();
    DoSearch();
}

int QQueryRecordCtrl::GetLastDate(int* year, int* month, int* day)
{
    if (m_pCalendar)
        m_pCalendar->GetLastDate(year, month, day);
    return 0;
}

void QQueryRecordCtrl::LocateChannel(const char* id)
{
    if (m_pTree && id)
        m_pTree->LocateItem(id);
}

bool QQueryRecordCtrl::IsTreeLoaded() const
{
    return m_pTree && m_pTree->IsTreeLoaded();
}

void QQueryRecordCtrl::ClearRecordDates()
{
    std::lock_guard<qbx::DMutex> lock(m_guard);
    m_dayFlags.clear();
    m_nMarkSource = 0;
    m_nMarkYear = 0;
    m_nMarkMonth = 0;
}

std::vector<std::string> QQueryRecordCtrl::DateChannels()
{
    std::lock_guard<qbx::DMutex> lock(m_guard);
    std::vector<std::string> out;
    for (const auto& entry : m_dayFlags)
        out.push_back(entry.first);
    return out;
}

std::vector<int> QQueryRecordCtrl::DayFlags(const std::string& channel)
{
    std::lock_guard<qbx::DMutex> lock(m_guard);
    auto it = m_dayFlags.find(channel);
    return it == m_dayFlags.end() ? std::vector<int>() : it->second;
}

void QQueryRecordCtrl::OnMonthYearChanged(int, int)
{
    QueryRecordDates(true);
}

void QQueryRecordCtrl::QueryRecordDates(bool clear)
{
    if (!m_pCalendar || !m_pTree)
        return;
    std::list<TreeItem*> checked;
    m_pTree->GetCheckedItems(checked);
    int year = 0, month = 0;
    m_pCalendar->GetYearMonth(&year, &month);
    const int days = m_pCalendar->DaysInMonth(year, month);
    if (days <= 0)
        return;
    const qint64 begin = QNoDstDateTime(QDate(year, month, 1), QTime(0, 0, 0)).toTime_t();
    const qint64 end = QNoDstDateTime(QDate(year, month, days), QTime(23, 59, 59)).toTime_t();
    if (clear) {
        ClearRecordDates();
        m_pCalendar->ClearRecordMarks();
    }
    {
        std::lock_guard<qbx::DMutex> lock(m_guard);
        m_nMarkSource = m_nRecSource;
        m_nMarkYear = year;
        m_nMarkMonth = month;
    }
    int walked = 0;
    for (TreeItem* item : checked) {
        if (++walked > 36)
            break;
        if (!item || !item->IsChannel())
            continue;
        const std::string id = item->GetId().toStdString();
        {
            std::lock_guard<qbx::DMutex> lock(m_guard);
            if (m_dayFlags.count(id))
                continue;
        }
        if (!m_pDateImp || !m_pDeviceInfo)
            break;
        const int source = m_pRecordCondWnd->RecordSource();
        if (source == 2) {
            DeviceInfo device;
            int status = 0;
            if (m_pDeviceInfo->GetDeviceInfoOfChannel(id.c_str(), &device) != 0 || device.strManufacturer == "2" ||
                m_pDeviceInfo->GetDeviceStatus(device.strDeviceId.c_str(), &status) != 0 || status != 1)
                continue;
        } else if (source != 3) {
            continue;
        }
        QueryRecordCond cond;
        cond.channelIds = {id};
        cond.nRecordSource = source;
        cond.nRecordType = 0;
        cond.nBeginTime = begin;
        cond.nEndTime = end;
        cond.pSubscriber = dynamic_cast<IQuerySubsscriber*>(m_pSubscriber);
        m_strLastDateChannel = id;
        m_pDateImp->Query(&cond);
        std::lock_guard<qbx::DMutex> lock(m_guard);
        m_dayFlags[id];
    }
}

int QQueryRecordCtrl::OnQueryHasRecordDate(QString cameraId, QString days, int year, int month, int source)
{
    if (!m_pCalendar)
        return -1;
    int shownYear = 0, shownMonth = 0;
    m_pCalendar->GetYearMonth(&shownYear, &shownMonth);
    {
        std::lock_guard<qbx::DMutex> lock(m_guard);
        if (year != m_nMarkYear || month != m_nMarkMonth || year != shownYear || month != shownMonth ||
            source != m_nMarkSource)
            return -1;
        auto it = m_dayFlags.find(cameraId.toStdString());
        if (it == m_dayFlags.end())
            return 0;
        it->second = ParseRecordDays(days);
    }
    RefreshMarks();
    return 0;
}

void QQueryRecordCtrl::RefreshMarks()
{
    if (!m_pCalendar)
        return;
    int marks[31] = {};
    int year = 0, month = 0;
    {
        std::lock_guard<qbx::DMutex> lock(m_guard);
        year = m_nMarkYear;
        month = m_nMarkMonth;
        for (const auto& entry : m_dayFlags)
            for (size_t d = 0; d < 31 && d < entry.second.size(); ++d)
                marks[d] |= entry.second[d];
    }
    for (int d = 1; d <= 31; ++d)
        m_pCalendar->MarkRecordDay(year, month, d, marks[d - 1] != 0);
}

bool QQueryRecordCtrl::RemoveDateChannel(const std::string& id)
{
    std::lock_guard<qbx::DMutex> lock(m_guard);
    return m_dayFlags.erase(id) > 0;
}

void QQueryRecordCtrl::OnTreeItemCheckClicked(TreeItem* hItem, bool bCheck, QWidget*)
{
    if (!hItem)
        return;
    if (bCheck) {
        QueryRecordDates(false);
        return;
    }
    if (hItem->IsChannel()) {
        if (RemoveDateChannel(hItem->GetId().toStdString())) {
            RefreshMarks();
            QueryRecordDates(false);
        }
        return;
    }
    if (hItem->IsDevice()) {
        bool removed = false;
        if (m_pDeviceInfo) {
            const std::string devId = hItem->GetId().toStdString();
            int units = 0;
            if (m_pDeviceInfo->GetUnitCount(devId.c_str(), 1, &units) == 0)
                for (int unit = 0; unit < units; ++unit) {
                    const int count = m_pDeviceInfo->GetChnlCount(devId.c_str(), 1, unit);
                    for (int pos = 0; pos < count; ++pos) {
                        EncChannelInfo channel;
                        if (m_pDeviceInfo->GetChnlInfoByIndex(devId.c_str(), 1, unit, pos, &channel) == 0)
                            removed = RemoveDateChannel(channel.strChannelId) || removed;
                    }
                }
        }
        if (removed) {
            RefreshMarks();
            QueryRecordDates(false);
        }
        return;
    }
    QueryRecordDates(true);
}

void QQueryRecordCtrl::OnTreeRecreated()
{
    ClearRecordDates();
    if (m_pCalendar)
        m_pCalendar->ClearRecordMarks();
}

} // namespace Wyn
