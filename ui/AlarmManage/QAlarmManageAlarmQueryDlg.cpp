#include "ui/AlarmManage/QAlarmManageAlarmQueryDlg.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>
#include <cstring>
#include <vector>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "ui/AlarmLink/AlarmDisplayTexts.h"
#include "ui/AlarmManage/AlarmQueryRecord.h"
#include "ui/AlarmManage/AlarmTimeConverter.h"
#include "ui/AlarmManage/QAlarmManageAlarmDealWithDlgEx.h"
#include "ui/AlarmManage/QAlarmManageAlarmDelegate.h"
#include "ui/AlarmManage/QAlarmManageAlarmOutListDlg.h"
#include "ui/AlarmManage/QAlarmManageTableView.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/common/QCheckBoxHeader.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/query/QQueryAlarmCtrl.h"
#include "ui/query/QQueryAlarmImp.h"

namespace Wyn {

namespace {

const char* const kHeaders[] = {QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmQueryDlg", "SN"),
                                QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmQueryDlg", "Dealwith State"),
                                QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmQueryDlg", "AlarmType"),
                                QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmQueryDlg", "Time"),
                                QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmQueryDlg", "EventType"),
                                QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmQueryDlg", "Device"),
                                QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmQueryDlg", "Channel"),
                                QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmQueryDlg", "Operation")};
const int kInitialWidths[] = {60, 75, 75, 130, 60, 60, 60, 60};
const int kBaseWidths[] = {60, 80, 80, 120, 60, 60, 60, 60};
const int kPanelWidth = 190;

void SetPalette(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, QColor(QStringLiteral("#4a5377")));
    label->setPalette(palette);
}

QByteArray Key(const QString& alarmId)
{
    return alarmId.toUtf8();
}

// A text cell of a record: its text (the display and edit roles, as a plain
// item keeps them) held by the cell itself, without the item's list of role
// values and the list of roles each setting of a plain item makes.
class TextCell : public QStandardItem {
public:
    explicit TextCell(const QString& text) : m_text(text) {}

    QVariant data(int role) const override
    {
        return role == Qt::DisplayRole || role == Qt::EditRole ? m_text : QStandardItem::data(role);
    }
    void setData(const QVariant& value, int role) override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QStandardItem::setData(value, role);
        // As a plain item: the same value again changes nothing.
        if (m_text.isValid() && value.isValid() && m_text.userType() == value.userType() && m_text == value)
            return;
        m_text = value;
        emitDataChanged();
    }
    QStandardItem* clone() const override { return new TextCell(*this); }

private:
    TextCell(const TextCell& other) = default;

    QVariant m_text;
};

} // namespace

QAlarmManageAlarmQueryDlg::QAlarmManageAlarmQueryDlg(QWidget* parent)
    : QWidget(parent), m_lableBkgGroupBox(new QGroupBox(this)), m_pBtnBatchDealWith(new QPushButton(this)),
      m_labelSelect(new QLabel(this)), m_labelSelectNum(new QLabel(this)), m_labelDbclickInfo(new QLabel(this)),
      m_pTableView(new QAlarmManageTableView(m_lableBkgGroupBox)), m_pModel(new QStandardItemModel(0, COLUMN_COUNT)),
      m_pHeader(new QCheckBoxHeader(Qt::Horizontal, m_pTableView)), m_pDelegate(new QAlarmManageAlarmDelegate()),
      m_pQueryCtrl(new QQueryAlarmCtrl(this)), m_pTimer(new QTimer(this)), m_pNotifyDlg(new QNotifyDlg(this)),
      m_pNumberPrototype(new QStandardItem)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmManageAlarmQueryDlg"));
    resize(400, 300);
    setWindowTitle(QCoreApplication::translate("QAlarmManageAlarmQueryDlg", "QAlarmManageAlarmQueryDlg"));
    m_lableBkgGroupBox->setObjectName(QStringLiteral("m_lableBkgGroupBox"));
    m_lableBkgGroupBox->lower();
    m_pBtnBatchDealWith->setObjectName(QStringLiteral("m_pBtnBatchDealWith"));
    m_pBtnBatchDealWith->setText(QObject::tr("Batch Process"));
    m_pBtnBatchDealWith->setFixedHeight(23);
    m_pBtnBatchDealWith->setMinimumWidth(
        m_pBtnBatchDealWith->fontMetrics().horizontalAdvance(m_pBtnBatchDealWith->text()) + 25);
    connect(m_pBtnBatchDealWith, &QPushButton::clicked, this, &QAlarmManageAlarmQueryDlg::OnBatchDealWith);
    m_labelSelect->setObjectName(QStringLiteral("m_labelSelect"));
    m_labelSelect->setText(tr("Has Selected:"));
    m_labelSelect->setFixedHeight(23);
    m_labelSelectNum->setObjectName(QStringLiteral("m_labelSelectNum"));
    m_labelSelectNum->setText(tr("0"));
    m_labelDbclickInfo->setObjectName(QStringLiteral("m_labelDbclickInfo"));
    m_labelDbclickInfo->setText(tr("*Dbclick to show detail info"));
    for (QLabel* l : {m_labelSelect, m_labelSelectNum, m_labelDbclickInfo})
        SetPalette(l);

    m_mapResults.reserve(PAGE_SIZE);
    m_pNumberPrototype->setData(QString(), Qt::DisplayRole);
    m_pNumberPrototype->setCheckable(true);
    m_pNumberPrototype->setData(QVariant::fromValue<quintptr>(0), Qt::UserRole);
    m_batch.reserve(size_t(PAGE_SIZE) * COLUMN_COUNT);
    m_pTableView->setObjectName(QStringLiteral("m_tableAlarmQuery"));
    m_pTableView->setModel(m_pModel);
    m_pHeader->SetChecked(0, false);
    m_pHeader->setSectionsClickable(true);
    m_pTableView->setHorizontalHeader(m_pHeader);
    m_pHeader->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pHeader->setStretchLastSection(true);
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        m_pModel->setHeaderData(c, Qt::Horizontal, tr(kHeaders[c]), Qt::EditRole);
        m_pTableView->setColumnWidth(c, kInitialWidths[c]);
    }
    m_pDelegate->SetOperationColumn(COLUMN_OP);
    m_pTableView->setItemDelegate(m_pDelegate);
    m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTableView->verticalHeader()->hide();
    m_pTableView->verticalHeader()->setDefaultSectionSize(20);
    m_pTableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &QAlarmManageAlarmQueryDlg::OnTableViewCheckBox);
    connect(m_pTableView, &QAbstractItemView::doubleClicked, this, &QAlarmManageAlarmQueryDlg::OnTableViewDbClicked);
    connect(m_pTableView, &QAlarmManageTableView::sgnProcessClicked, this,
            &QAlarmManageAlarmQueryDlg::OnProcessClicked);
    connect(m_pTableView->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &QAlarmManageAlarmQueryDlg::OnScrollBarValueChanged);
    connect(m_pHeader, &QCheckBoxHeader::checkAllRows, this, &QAlarmManageAlarmQueryDlg::OnSelAllRows);

    auto* top = new QHBoxLayout;
    top->addWidget(m_pBtnBatchDealWith);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_labelSelect);
    bottom->addWidget(m_labelSelectNum);
    bottom->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bottom->addWidget(m_labelDbclickInfo);
    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(m_pTableView);
    left->addLayout(bottom);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    m_pQueryCtrl->setFixedWidth(kPanelWidth);
    layout->addWidget(m_pQueryCtrl);
    m_pQueryCtrl->show();

    connect(m_pQueryCtrl, &QQueryBaseCtrl::sgnBnSearchClicked, this, &QAlarmManageAlarmQueryDlg::OnBnSearchClicked);
    connect(m_pQueryCtrl, &QQueryAlarmCtrl::SgnAlarmLinkActionMore, this,
            &QAlarmManageAlarmQueryDlg::OnAlarmLinkActionMore);
    connect(m_pQueryCtrl, &QQueryAlarmCtrl::SgnAlarmQueryNotify, this, &QAlarmManageAlarmQueryDlg::OnAlarmQueryNotify);
    connect(m_pTimer, &QTimer::timeout, this, &QAlarmManageAlarmQueryDlg::OnTimer);
    m_pTimer->start(1000);
    connect(this, &QAlarmManageAlarmQueryDlg::sgnShowNotify, this, &QAlarmManageAlarmQueryDlg::ShowNotifyDlg);
    m_pNotifyDlg->hide();
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QAlarmCtrl/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
}

QAlarmManageAlarmQueryDlg::~QAlarmManageAlarmQueryDlg()
{
    m_pTableView->setModel(nullptr);
    delete m_pModel;
    m_pTableView->setItemDelegate(nullptr);
    delete m_pDelegate;
}

void QAlarmManageAlarmQueryDlg::SetPanelHelpers(IOprLogHandleComponent* oprLog, IPtzComponent* ptz,
                                                CTreeMsgTransfer* treeWorker)
{
    m_pOprLog = oprLog;
    m_pPtz = ptz;
    m_pTreeWorker = treeWorker;
}

int QAlarmManageAlarmQueryDlg::SetComponents(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo,
                                             IAlarmAnalyseComponent* analyse, IOprLogHandleComponent* oprLog,
                                             CTreeMsgTransfer* treeWorker)
{
    if (!deviceInfo || !analyse || !treeWorker)
        return -1;
    m_pOprLog = oprLog;
    m_pTreeWorker = treeWorker;
    return InitPanel(entity, deviceInfo, analyse);
}

int QAlarmManageAlarmQueryDlg::Init(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo,
                                    IAlarmAnalyseComponent* analyse, int option, ITreeDataMgrComponent* treeData)
{
    (void)option; // the panel of this console takes the operation log in its place
    if (!deviceInfo || !analyse || !treeData)
        return -1;
    m_pTreeData = treeData;
    return InitPanel(entity, deviceInfo, analyse);
}

int QAlarmManageAlarmQueryDlg::InitPanel(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo,
                                         IAlarmAnalyseComponent* analyse)
{
    m_pQueryCtrl->SetSdkEntity(entity);
    m_pQueryCtrl->SetPtzComponent(m_pPtz);
    if (m_pTreeWorker)
        m_pQueryCtrl->SetTreeMsgTransfer(m_pTreeWorker);
    if (m_pQueryCtrl->InitAlarmQuery(deviceInfo, analyse, m_pOprLog) != 0)
        return -1;
    m_pQueryCtrl->InitDeviceTree();
    m_pEntity = entity;
    m_pDeviceInfo = deviceInfo;
    m_pAlarmAnalyse = analyse;
    return 0;
}

void QAlarmManageAlarmQueryDlg::UnInit()
{
    m_pQueryCtrl->UnInit();
    m_pDeviceInfo = nullptr;
}

void QAlarmManageAlarmQueryDlg::SetControlsEnabled(bool enabled)
{
    m_pTableView->setEnabled(enabled);
    m_pQueryCtrl->SetCtrlEnabled(enabled);
    if (m_pDealWithDlg)
        m_pDealWithDlg->SetEnabled(enabled);
}

void QAlarmManageAlarmQueryDlg::CollectSelectedAlarms(QList<Alarm_Info>& out) const
{
    for (const AlarmInfoPtr& a : m_mapSelected)
        out.append(*a);
}

void QAlarmManageAlarmQueryDlg::FillFromDealWithDialog(Alarm_Info* out) const
{
    if (m_pDealWithDlg && out)
        m_pDealWithDlg->GetAlarmInfo(out);
}

void QAlarmManageAlarmQueryDlg::ColumnWidths(int tableWidth, int out[COLUMN_COUNT])
{
    const int c = tableWidth - 600;
    const int d = c > 0 ? c / 8 : 0, e = c > 0 ? c % 8 : 0;
    for (int i = 0; i < COLUMN_COUNT; ++i)
        out[i] = kBaseWidths[i] + d;
    out[COLUMN_COUNT - 1] += e;
}

void QAlarmManageAlarmQueryDlg::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_pDealWithDlg)
        m_pDealWithDlg->hide();
    if (m_pNotifyDlg)
        m_pNotifyDlg->Withdraw();
}

void QAlarmManageAlarmQueryDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_lableBkgGroupBox->setGeometry(0, 0, width(), height());
    int widths[COLUMN_COUNT];
    ColumnWidths(m_pTableView->width(), widths);
    for (int i = 0; i < COLUMN_COUNT; ++i)
        m_pTableView->setColumnWidth(i, widths[i]);
}

void QAlarmManageAlarmQueryDlg::OnBnSearchClicked(int nSearchCount)
{
    (void)nSearchCount;
    m_pModel->removeRows(0, m_pModel->rowCount());
    // Emptied entry by entry: the table keeps its buckets for the next search.
    for (auto it = m_mapResults.begin(); it != m_mapResults.end();)
        it = m_mapResults.erase(it);
    m_mapSelected.clear();
    m_nSelectedCount = 0;
    m_labelSelectNum->setText(QStringLiteral("0"));
    m_emptyChannels.clear();
}

void QAlarmManageAlarmQueryDlg::OnAlarmQueryNotify(QueryAlarmMsgPtr pNotifyMsg)
{
    if (!pNotifyMsg)
        return;
    const Pavo::QueryAlarmMsg& reply = *pNotifyMsg;
    const char* channel = reply.stCondition.szChannelId;
    const QString channelId = QString::fromUtf8(channel, int(strnlen(channel, sizeof(reply.stCondition.szChannelId))));
    const QByteArray channelKey = channelId.toUtf8();
    if (reply.nRecordCount < 1) {
        ChannelInfo info;
        QString name;
        if (m_pDeviceInfo && m_pDeviceInfo->GetChannelInfo(channelKey.constData(), &info) == 0)
            name = QString::fromUtf8(info.strName.c_str());
        m_emptyChannels << tr("channel") + name + tr("don't have any alarm info!");
    } else {
        const AlarmTimeConverter times;
        const size_t count = AlarmQueryRecordCount(reply);
        m_batch.clear();
        AlarmQueryRecord record;
        ReplyChannel facts;
        facts.channelId = channelId;
        for (size_t i = 0; i < count; ++i) {
            ReadAlarmQueryRecord(reply, i, record);
            AddToBatch(record, facts, times, m_pModel->rowCount() + int(m_batch.size() / COLUMN_COUNT) + 1);
        }
        AppendBatch();
    }
    if (reply.nRecordCount >= reply.nCount && reply.nRecordCount > 0) {
        m_nNextStart = reply.nFirstNo + reply.nRecordCount;
        TellEmptyChannels();
        return;
    }
    m_nNextStart = 0;
    const QQueryAlarmImp* search = m_pQueryCtrl->AlarmImp();
    if ((m_pModel->rowCount() <= PAGE_SIZE || reply.nRecordCount < 1) && search && !search->IsLastChannel()) {
        m_pQueryCtrl->QueryNextAlarmPage(0);
        return;
    }
    TellEmptyChannels();
}

void QAlarmManageAlarmQueryDlg::TellEmptyChannels()
{
    if (m_emptyChannels.isEmpty())
        return;
    emit sgnShowNotify(m_emptyChannels.join(QLatin1Char('\n')));
    m_emptyChannels.clear();
}

void QAlarmManageAlarmQueryDlg::ReplyChannel::LookUp(IDeviceInfoComponent* deviceInfo)
{
    if (looked || !deviceInfo)
        return;
    looked = true;
    const QByteArray channel = channelId.toUtf8();
    std::string id;
    if (deviceInfo->GetDevIdOfChnl(channel.toStdString(), &id) == 0 && !id.empty()) {
        devId = QString::fromStdString(id);
        DeviceInfo device;
        if (deviceInfo->GetDeviceInfo(id.c_str(), &device) == 0) {
            devName = QString::fromStdString(device.strName);
            hasDevName = true;
        }
    }
    ChannelInfo info;
    if (deviceInfo->GetChannelInfo(channel.constData(), &info) == 0) {
        channelName = QString::fromStdString(info.strName);
        hasChannelName = true;
    }
}

const QString& QAlarmManageAlarmQueryDlg::ReplyChannel::Text(TextCache& cache, int value, QString (*make)(int))
{
    if (!cache.have || cache.value != value) {
        cache.text = make(value);
        cache.value = value;
        cache.have = true;
    }
    return cache.text;
}

void QAlarmManageAlarmQueryDlg::AddToBatch(const AlarmQueryRecord& record, ReplyChannel& channel,
                                           const AlarmTimeConverter& times, int sequence)
{
    // One look-up: a new id's place is made here and filled below.
    AlarmInfoPtr& kept = m_mapResults[Key(record.strAlarmId)];
    if (kept)
        return;
    QString timeText;
    AlarmInfoPtr alarm = AdoptAlarm(new Alarm_Info(times.Convert(uint(record.nAlarmTime), &timeText)));
    alarm->nDealState = DealStateFromBit(record.nDealStateMask);
    alarm->nAlarmType = record.nAlarmType;
    alarm->nEventKind = record.nEventKind;
    alarm->strDealIdea = record.strDealIdea;
    alarm->strSourceId = channel.channelId;
    alarm->strAlarmId = record.strAlarmId;
    alarm->nLevel = 0;
    if (record.bSecondForm)
        alarm->strDevName = record.strSourceName;
    else
        alarm->strAlarmPicPath = record.strPicPath;
    if (!record.bSecondForm && m_pDeviceInfo) {
        // Every record of a reply is of its channel: looked up once.
        channel.LookUp(m_pDeviceInfo);
        alarm->strDevId = channel.devId;
        if (channel.hasDevName)
            alarm->strDevName = channel.devName;
        if (channel.hasChannelName)
            alarm->strChannelName = channel.channelName;
    }
    alarm->nSequence = sequence;
    kept = alarm;

    // Checkable and unchecked: a copy of the prototype, with its number and record.
    QStandardItem* sn = m_pNumberPrototype->clone();
    sn->setData(QString::number(alarm->nSequence), Qt::DisplayRole);
    sn->setData(QVariant::fromValue<quintptr>(quintptr(alarm.get())), Qt::UserRole);
    m_batch.push_back(sn);
    const QString texts[] = {ReplyChannel::Text(channel.state, alarm->nDealState, &AlarmStateText),
                             ReplyChannel::Text(channel.type, alarm->nAlarmType, &QCommon::CovertAlarmNameByType),
                             timeText,
                             ReplyChannel::Text(channel.event, alarm->nEventKind, &QCommon::GetAlarmStateText),
                             alarm->strDevName,
                             alarm->strChannelName,
                             QString()};
    for (const QString& t : texts)
        m_batch.push_back(new TextCell(t));
}

void QAlarmManageAlarmQueryDlg::AppendBatch()
{
    const int count = int(m_batch.size() / COLUMN_COUNT);
    if (count == 0)
        return;
    // One insertion for the whole reply: the table lays its rows out once. The
    // cells then go in quietly, before the table first paints those rows: no
    // layout and no check-box reaction per cell, as appending them would not
    // have reacted either.
    const int first = m_pModel->rowCount();
    m_pModel->insertRows(first, count);
    {
        const QSignalBlocker quiet(m_pModel);
        for (int r = 0; r < count; ++r)
            for (int c = 0; c < COLUMN_COUNT; ++c)
                m_pModel->setItem(first + r, c, m_batch[size_t(r * COLUMN_COUNT + c)]);
    }
    m_batch.clear();
    m_pTableView->viewport()->update();
}

Alarm_Info* QAlarmManageAlarmQueryDlg::RecordAt(int row, int column) const
{
    QStandardItem* item = m_pModel->item(row, column);
    return item ? reinterpret_cast<Alarm_Info*>(item->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

void QAlarmManageAlarmQueryDlg::OnScrollBarValueChanged(int nValue)
{
    if (m_pQueryCtrl && nValue == m_pTableView->verticalScrollBar()->maximum())
        m_pQueryCtrl->QueryNextAlarmPage(m_nNextStart);
}

void QAlarmManageAlarmQueryDlg::UpdateRowSelection(int row, int column)
{
    Alarm_Info* alarm = RecordAt(row, column);
    QStandardItem* item = m_pModel->item(row, column);
    if (!alarm || !item)
        return;
    const QByteArray key = Key(alarm->strAlarmId);
    if (item->checkState() == Qt::Checked) {
        auto found = m_mapResults.constFind(key);
        if (!m_mapSelected.contains(key) && found != m_mapResults.constEnd()) {
            m_mapSelected.insert(key, found.value());
            ++m_nSelectedCount;
        }
    } else if (item->checkState() == Qt::Unchecked && m_mapSelected.remove(key) > 0) {
        --m_nSelectedCount;
    }
}

void QAlarmManageAlarmQueryDlg::ShowSelectedCount()
{
    m_labelSelectNum->setText(QString::number(m_nSelectedCount));
    SetPalette(m_labelSelectNum);
}

void QAlarmManageAlarmQueryDlg::OnTableViewCheckBox(QStandardItem* item)
{
    if (!item || item->column() != 0)
        return;
    const int own = item->row();
    const QModelIndexList selected = m_pTableView->selectionModel()->selectedRows(0);
    bool ownSelected = false;
    for (const QModelIndex& index : selected)
        ownSelected = ownSelected || index.row() == own;
    if (ownSelected) {
        const QSignalBlocker quiet(m_pModel);
        for (const QModelIndex& index : selected) {
            m_pModel->item(index.row(), 0)->setCheckState(item->checkState());
            UpdateRowSelection(index.row(), 0);
        }
        m_pTableView->viewport()->update();
    }
    UpdateRowSelection(own, 0);
    bool allChecked = true;
    for (int row = 0; row < m_pModel->rowCount() && allChecked; ++row)
        allChecked = m_pModel->item(row, 0)->checkState() != Qt::Unchecked;
    m_pHeader->SetChecked(0, allChecked);
    m_pHeader->viewport()->update();
    if (isVisible())
        ShowSelectedCount();
}

void QAlarmManageAlarmQueryDlg::OnSelAllRows(int coloum, bool bCheck)
{
    (void)coloum;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        m_pModel->item(row, 0)->setCheckState(bCheck ? Qt::Checked : Qt::Unchecked);
        UpdateRowSelection(row, 0);
    }
}

void QAlarmManageAlarmQueryDlg::OnTimer()
{
    if (!isVisible())
        return;
    int removed = 0;
    for (auto it = m_mapSelected.begin(); it != m_mapSelected.end();) {
        if (m_mapResults.contains(it.key())) {
            ++it;
            continue;
        }
        it = m_mapSelected.erase(it);
        --m_nSelectedCount;
        ++removed;
    }
    if (removed > 0)
        m_labelSelectNum->setText(QString::number(m_nSelectedCount));
}

void QAlarmManageAlarmQueryDlg::OnProcessClicked(int nRow)
{
    if (Alarm_Info* alarm = RecordAt(nRow, 0))
        OpenDealWith(ALARM_SENDER_QUERY_SINGLE, alarm->strAlarmId);
}

void QAlarmManageAlarmQueryDlg::OnBatchDealWith()
{
    QList<Alarm_Info> alarms;
    CollectSelectedAlarms(alarms);
    if (alarms.isEmpty()) {
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QAlarmManageCtrl", "Please select one alarm"),
                                QCommon::MsgOk);
        return;
    }
    OpenDealWith(ALARM_SENDER_QUERY_BATCH, alarms.first().strAlarmId);
}

void QAlarmManageAlarmQueryDlg::OpenDealWith(Alarm_DealWith_Sender_e sender, const QString& alarmId)
{
    if (!m_pDealWithDlg) {
        m_pDealWithDlg = new QAlarmManageAlarmDealWithDlgEx(this);
        connect(m_pDealWithDlg, &QAlarmManageAlarmDealWithDlgEx::sgnBtnOkClicked, this,
                &QAlarmManageAlarmQueryDlg::sgnAlarmStateChange);
    }
    m_pDealWithDlg->SetSender(sender);
    auto found = m_mapResults.constFind(Key(alarmId));
    if (found == m_mapResults.constEnd())
        return;
    m_pDealWithDlg->SetAlarmInfo(found.value());
    if (m_pDealWithDlg->isHidden())
        m_pDealWithDlg->show();
    m_pDealWithDlg->raise();
}

void QAlarmManageAlarmQueryDlg::UpdateAlarmState(const QString& alarmId, const Alarm_Info& confirmed)
{
    if (!m_mapResults.contains(Key(alarmId)))
        return;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        Alarm_Info* alarm = RecordAt(row, 0);
        if (!alarm || alarm->strAlarmId != alarmId)
            continue;
        alarm->strDealIdea = confirmed.strDealIdea;
        alarm->nDealState = confirmed.nDealState;
        m_pModel->item(row, 1)->setData(AlarmStateText(alarm->nDealState), Qt::EditRole);
        m_pModel->item(row, 0)->setCheckState(Qt::Unchecked);
        return;
    }
}

void QAlarmManageAlarmQueryDlg::OnTableViewDbClicked(QModelIndex index)
{
    (void)index;
    const QModelIndex current = m_pTableView->currentIndex();
    if (!current.isValid())
        return;
    Alarm_Info* alarm = RecordAt(current.row(), 0);
    if (alarm && m_mapResults.contains(Key(alarm->strAlarmId)))
        emit sgnDbClickedAlarmInfo(alarm);
}

void QAlarmManageAlarmQueryDlg::OnAlarmLinkActionMore(QString strDevId)
{
    QAlarmManageAlarmOutListDlg outputs(this);
    outputs.Init(m_pEntity, m_pPtz, m_pDeviceInfo, strDevId);
    outputs.exec();
}

void QAlarmManageAlarmQueryDlg::ShowNotifyDlg(QString strMsg)
{
    if (!m_pNotifyDlg || strMsg.isEmpty())
        return;
    // Channels without alarms are news, not a warning.
    m_pNotifyDlg->ShowNotify(strMsg, QNotifyDlg::NoticeInformation);
    m_pNotifyDlg->show();
}

} // namespace Wyn
