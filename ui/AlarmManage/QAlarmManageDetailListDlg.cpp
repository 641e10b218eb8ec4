#include "ui/AlarmManage/QAlarmManageDetailListDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <cstring>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

namespace {
enum { ROW_NUMBER, ROW_LEVEL, ROW_TYPE, ROW_TIME, ROW_EVENT, ROW_DEVICE, ROW_CHANNEL, BASE_ROWS };

QTableView* MakeTable(QWidget* parent, const char* name, QStandardItemModel* model)
{
    auto* table = new QTableView(parent);
    table->setObjectName(QLatin1String(name));
    table->setModel(model);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(20);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list's width comes from its radio buttons; the table takes what is left.
    table->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    return table;
}

QString Text(const std::string& s)
{
    return QString::fromLocal8Bit(s.c_str());
}

// A cell of the narrow tables: its whole text in its tool tip, for when the column cuts it.
QStandardItem* TippedItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setToolTip(text);
    return item;
}

QString TimeText(uint32_t seconds)
{
    return QNoDstDateTime::fromTime_t(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}
} // namespace

QAlarmManageDetailListDlg::QAlarmManageDetailListDlg(QWidget* parent)
    : QWidget(parent), m_radioBaseInfo(new QRadioButton(this)), m_radioRecordInfo(new QRadioButton(this)),
      m_radioRealInfo(new QRadioButton(this)), m_pBaseModel(new QStandardItemModel(BASE_ROWS, 2, this)),
      m_pRealModel(new QStandardItemModel(0, 3, this)), m_pRecordModel(new QStandardItemModel(0, 6, this))
{
    qRegisterMetaType<Wyn::RecordFile_t*>("RecordFile_t*");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmManageDetailListDlg"));
    resize(404, 399);
    auto* layout = new QVBoxLayout(this);
    // Two radio buttons a line: the detail window's narrow list cannot hold three.
    auto* radios = new QGridLayout;
    const struct {
        QRadioButton* radio;
        const char* name;
        const char* text;
    } radioForms[] = {{m_radioBaseInfo, "m_radioBaseInfo", QT_TR_NOOP("Base Info")},
                      {m_radioRecordInfo, "m_radioRecordInfo", QT_TR_NOOP("Record File")},
                      {m_radioRealInfo, "m_radioRealInfo", QT_TR_NOOP("Link Camera")}};
    int at = 0;
    for (const auto& r : radioForms) {
        r.radio->setObjectName(QLatin1String(r.name));
        r.radio->setText(tr(r.text));
        r.radio->setMinimumWidth(90);
        r.radio->setFixedHeight(22);
        r.radio->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        radios->addWidget(r.radio, at / 2, at % 2);
        ++at;
        connect(r.radio, &QRadioButton::clicked, this, &QAlarmManageDetailListDlg::OnRadioClicked);
    }
    radios->setColumnStretch(2, 1);
    layout->addLayout(radios);
    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("m_groupBoxBk"));
    layout->addWidget(box);
    auto* boxLayout = new QVBoxLayout(box);
    m_listBaseInfo = MakeTable(box, "m_listBaseInfo", m_pBaseModel);
    m_listRealInfo = MakeTable(box, "m_listRealInfo", m_pRealModel);
    m_listRecordInfo = MakeTable(box, "m_listRecordInfo", m_pRecordModel);
    for (QTableView* t : {m_listBaseInfo, m_listRealInfo, m_listRecordInfo})
        boxLayout->addWidget(t);

    m_pBaseModel->setHorizontalHeaderLabels({tr("Field"), tr("Content")});
    const char* const fields[] = {QT_TR_NOOP("Number"),      QT_TR_NOOP("Alarm Level"), QT_TR_NOOP("AlarmType"),
                                  QT_TR_NOOP("Occur Time"),  QT_TR_NOOP("Event Type"),  QT_TR_NOOP("Device Name"),
                                  QT_TR_NOOP("Channel Name")};
    for (int row = 0; row < BASE_ROWS; ++row) {
        m_pBaseModel->setItem(row, 0, new QStandardItem(tr(fields[row])));
        m_pBaseModel->setItem(row, 1, new QStandardItem);
    }
    m_listBaseInfo->setColumnWidth(0, 90);
    m_listBaseInfo->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_listBaseInfo->setColumnWidth(1, 150);
    // The panel keeps its width: the values take what they need and the list scrolls sideways.
    m_listBaseInfo->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_listBaseInfo->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_pRealModel->setHorizontalHeaderLabels({tr("Sequence"), tr("Channel name"), tr("Channel ID")});
    m_listRealInfo->setColumnWidth(0, 30);
    m_listRealInfo->setColumnWidth(1, 60);
    m_listRealInfo->setColumnHidden(2, true);
    m_listRealInfo->horizontalHeader()->setStretchLastSection(true);
    m_pRecordModel->setHorizontalHeaderLabels(
        {tr("Number"), tr("Channel Name"), tr("BeginTime"), tr("EndTime"), tr("RecordType"), tr("File Length(KB)")});
    m_listRecordInfo->setColumnWidth(0, 30);
    m_listRecordInfo->setColumnWidth(1, 70);
    m_listRecordInfo->horizontalHeader()->setStretchLastSection(true);
    // The narrow first columns widen as far as their titles need; titles read whole in their tool tips too.
    for (QStandardItemModel* model : {m_pRealModel, m_pRecordModel})
        for (int c = 0; c < model->columnCount(); ++c)
            model->setHeaderData(c, Qt::Horizontal, model->headerData(c, Qt::Horizontal), Qt::ToolTipRole);
    for (QTableView* table : {m_listRealInfo, m_listRecordInfo}) {
        table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        TextWidth::KeepSectionsReadable(table->horizontalHeader());
    }
    connect(m_listRealInfo, &QTableView::doubleClicked, this, &QAlarmManageDetailListDlg::OnTableViewDbClicked);
    connect(m_listRecordInfo, &QTableView::doubleClicked, this, &QAlarmManageDetailListDlg::OnTableViewDbClicked);

    m_radioBaseInfo->setChecked(true);
    m_radioRealInfo->hide();
    ShowTable(m_listBaseInfo);
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
}

QAlarmManageDetailListDlg::~QAlarmManageDetailListDlg()
{
    ClearLists();
}

void QAlarmManageDetailListDlg::SetDeviceInfoComponent(IDeviceInfoComponent* deviceInfo)
{
    if (deviceInfo)
        m_pDeviceInfo = deviceInfo;
}

void QAlarmManageDetailListDlg::SetAlarmInfo(const Alarm_Info* alarm)
{
    if (!alarm)
        return;
    // Each value is also its tool tip.
    auto set = [this](int row, const QString& text) {
        m_pBaseModel->item(row, 1)->setData(text, Qt::EditRole);
        m_pBaseModel->item(row, 1)->setData(text, Qt::ToolTipRole);
    };
    set(ROW_NUMBER, QStringLiteral("%1-%2").arg(alarm->nLevel).arg(alarm->nSequence));
    set(ROW_LEVEL, alarm->nLevel != 0 ? QStringLiteral("%1%2").arg(tr("Level")).arg(alarm->nLevel) : QString());
    m_listBaseInfo->setRowHidden(ROW_LEVEL, alarm->nLevel == 0);
    set(ROW_TYPE, QCommon::CovertAlarmNameByType(alarm->nAlarmType));
    set(ROW_TIME, alarm->tmAlarmTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    set(ROW_EVENT, QCommon::GetAlarmStateText(alarm->nEventKind));
    set(ROW_DEVICE, alarm->strDevName);
    set(ROW_CHANNEL, alarm->strChannelName);
}

int QAlarmManageDetailListDlg::SetLinkCameras(const std::vector<std::string>& cameraIds)
{
    int inserted = 0;
    for (const std::string& id : cameraIds) {
        ChannelInfo channel;
        if (m_pDeviceInfo && m_pDeviceInfo->GetChannelInfo(id.c_str(), &channel) != 0)
            continue;
        m_pRealModel->insertRow(inserted,
                                {new QStandardItem(QString::number(inserted + 1)), TippedItem(Text(channel.strName)),
                                 new QStandardItem(Text(channel.strChannelId))});
        ++inserted;
    }
    return int(cameraIds.size());
}

QString QAlarmManageDetailListDlg::RecordTypeText(int recordType)
{
    switch (recordType) {
    case 1: return tr("Manual Record");
    case 2: return tr("Alarm Record");
    case 3: return tr("Move Detection");
    case 4: return tr("Video Lost");
    case 5: return tr("Video Shelter");
    case 6:
    case 7: return tr("Time Record");
    default: break;
    }
    if (recordType >= 10 && recordType <= 299)
        return tr("Alarm Record");
    if (recordType >= 300 && recordType <= 1000)
        return tr("IVS Alarm");
    return QString();
}

void QAlarmManageDetailListDlg::AddRecordFile(const RecordFile_t* entry)
{
    if (!m_pDeviceInfo || !entry)
        return;
    const std::string devId(entry->szDeviceId, strnlen(entry->szDeviceId, sizeof entry->szDeviceId));
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfo(devId.c_str(), &device) != 0)
        return;
    auto* copy = new RecordFile_t(*entry);
    const int row = m_pRecordModel->rowCount();
    auto* number = new QStandardItem(QString::number(row + 1));
    number->setData(QVariant::fromValue(quintptr(copy)), Qt::UserRole);
    QString channelName;
    const int count = m_pDeviceInfo->GetChnlCount(devId.c_str(), 1, 0);
    for (int pos = 0; pos < count; ++pos) {
        EncChannelInfo channel;
        if (m_pDeviceInfo->GetChnlInfoByIndex(devId.c_str(), 1, 0, pos, &channel) == 0 &&
            channel.nChannelIndex == entry->nChannelNo) {
            channelName = Text(channel.strName);
            break;
        }
    }
    m_pRecordModel->appendRow({number, TippedItem(channelName), TippedItem(TimeText(entry->nBeginTime)),
                               TippedItem(TimeText(entry->nEndTime)), TippedItem(RecordTypeText(entry->nValue2)),
                               TippedItem(QString::number(entry->nFileLength))});
}

RecordFile_t* QAlarmManageDetailListDlg::EntryOfRow(int row) const
{
    QStandardItem* item = m_pRecordModel->item(row, 0);
    return item ? reinterpret_cast<RecordFile_t*>(item->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

void QAlarmManageDetailListDlg::ClearLists()
{
    m_pRealModel->removeRows(0, m_pRealModel->rowCount());
    while (m_pRecordModel->rowCount() > 0) {
        delete EntryOfRow(0);
        m_pRecordModel->removeRow(0);
    }
}

void QAlarmManageDetailListDlg::ShowTable(QTableView* shown)
{
    for (QTableView* t : {m_listBaseInfo, m_listRealInfo, m_listRecordInfo})
        t->setVisible(t == shown);
}

void QAlarmManageDetailListDlg::OnRadioClicked()
{
    if (sender() == m_radioRecordInfo)
        ShowTable(m_listRecordInfo);
    else if (sender() == m_radioRealInfo)
        ShowTable(m_listRealInfo);
    else
        ShowTable(m_listBaseInfo);
}

void QAlarmManageDetailListDlg::OnShowTypeChanged(int nType)
{
    if (nType == 0) {
        m_radioRecordInfo->setChecked(true);
        m_radioRecordInfo->show();
        m_radioRealInfo->hide();
        ShowTable(m_listRecordInfo);
    } else if (nType == 1) {
        m_radioRealInfo->setChecked(true);
        m_radioRealInfo->show();
        m_radioRecordInfo->hide();
        ShowTable(m_listRealInfo);
    } else {
        m_radioBaseInfo->setChecked(true);
        m_radioRecordInfo->hide();
        m_radioRealInfo->hide();
        ShowTable(m_listBaseInfo);
    }
    m_radioBaseInfo->show();
}

void QAlarmManageDetailListDlg::OnTableViewDbClicked(QModelIndex index)
{
    if (!index.isValid())
        return;
    if (index.model() == m_pRealModel) {
        QStandardItem* item = m_pRealModel->item(index.row(), 2);
        if (!item)
            return;
        const QByteArray id = item->text().toLocal8Bit();
        emit sgnOpenRealVideo(id.constData(), 1);
    } else if (index.model() == m_pRecordModel) {
        if (RecordFile_t* entry = EntryOfRow(index.row()))
            emit sgnOpenRecordFile(entry);
    }
}

void QAlarmManageDetailListDlg::OnStartPlay()
{
    if (m_pRecordModel->rowCount() == 0) {
        QCommon::ShowMessageBox(this, tr("Has no record file!"), QCommon::MsgOk);
        emit sgnResetPlayBtn();
        return;
    }
    if (!m_listRecordInfo->currentIndex().isValid())
        m_listRecordInfo->setCurrentIndex(m_pRecordModel->index(0, 0));
    const QModelIndex current = m_listRecordInfo->currentIndex();
    RecordFile_t* entry = current.isValid() ? EntryOfRow(current.row()) : nullptr;
    if (!entry) {
        QCommon::ShowMessageBox(this, tr("Please select one record file firstly!"), QCommon::MsgOk);
        emit sgnResetPlayBtn();
        return;
    }
    emit sgnOpenRecordFile(entry);
}

} // namespace Wyn
