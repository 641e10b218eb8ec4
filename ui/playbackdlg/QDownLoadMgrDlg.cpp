#include "ui/playbackdlg/QDownLoadMgrDlg.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/recordaccess/IRecordAccessComponent.h"
#include "ui/common/QCheckBoxHeader.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/TextWidth.h"
#include "ui/playbackdlg/DownloadJobs.h"
#include "ui/playbackdlg/DownloadTaskRef.h"
#include "ui/playbackdlg/IDownloadOwner.h"
#include "ui/playbackdlg/IFolderLauncher.h"
#include "ui/playbackdlg/QDownloadByDlg.h"

namespace Wyn {

namespace {
const char kFormSheet[] =
    "QDialog{background:transparent;}"
    "QTableView{color:#D8DDE6;background:#1E242E;border:1px solid #3C4656;selection-background-color:"
    "#3B82C4;selection-color:white;gridline-color:#2F3846;}"
    "QHeaderView::section{color:#D8DDE6;background:#2B3340;border-bottom:1px solid #3C4656;}"
    "QTabBar::tab{width:109px;}";

const int kColumnWidths[QDownLoadMgrDlg::COLUMN_COUNT] = {70, 120, 120, 70, 70, 70, 80, 80, 80};
const char* const kColumnTitles[QDownLoadMgrDlg::COLUMN_COUNT] = {
    QT_TRANSLATE_NOOP("Wyn::QDownLoadMgrDlg", "Sequence"), QT_TRANSLATE_NOOP("Wyn::QDownLoadMgrDlg", "BeginTime"),
    QT_TRANSLATE_NOOP("Wyn::QDownLoadMgrDlg", "EndTime"),  QT_TRANSLATE_NOOP("Wyn::QDownLoadMgrDlg", "Size(KB)"),
    QT_TRANSLATE_NOOP("Wyn::QDownLoadMgrDlg", "State"),    QT_TRANSLATE_NOOP("Wyn::QDownLoadMgrDlg", "Device"),
    QT_TRANSLATE_NOOP("Wyn::QDownLoadMgrDlg", "Channel"),  QT_TRANSLATE_NOOP("Wyn::QDownLoadMgrDlg", "Source"),
    QT_TRANSLATE_NOOP("Wyn::QDownLoadMgrDlg", "Type")};

QPushButton* Button(const char* name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setMinimumSize(72, 24);
    return b;
}

QLabel* Label(const char* name, const QString& text, int width, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    if (width > 0)
        l->setFixedWidth(width);
    return l;
}

} // namespace

QDownLoadMgrDlg::QDownLoadMgrDlg(QWidget* parent) : QBmpDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::Dialog);
    SetupForm();
    m_pDownloadingModel = new QStandardItemModel(0, COLUMN_COUNT, this);
    m_pDownloadedModel = new QStandardItemModel(0, COLUMN_COUNT, this);
    m_pDownloadingHeader = new QCheckBoxHeader(Qt::Horizontal, m_downloadinglst);
    m_pDownloadedHeader = new QCheckBoxHeader(Qt::Horizontal, m_downloadedlst);
    SetupTable(m_downloadinglst, m_pDownloadingModel, m_pDownloadingHeader);
    SetupTable(m_downloadedlst, m_pDownloadedModel, m_pDownloadedHeader);
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &QDownLoadMgrDlg::OnTimeout);

    connect(tabWidget, &QTabWidget::currentChanged, this, &QDownLoadMgrDlg::OnTabChanged);
    connect(m_btnDownload, &QPushButton::clicked, this, &QDownLoadMgrDlg::OnDownload);
    connect(m_btnPause, &QPushButton::clicked, this, &QDownLoadMgrDlg::OnPause);
    connect(m_btnDel, &QPushButton::clicked, this, &QDownLoadMgrDlg::OnDelete);
    connect(m_btnClose, &QPushButton::clicked, this, &QDownLoadMgrDlg::OnClose);
    connect(m_downloadedlst, &QTableView::doubleClicked, this, &QDownLoadMgrDlg::OnDBClickOpen);
    connect(m_pDownloadingModel, &QStandardItemModel::itemChanged, this, &QDownLoadMgrDlg::OnClickDownloadingListChk);
    connect(m_pDownloadedModel, &QStandardItemModel::itemChanged, this, &QDownLoadMgrDlg::OnClickDownloadedListChk);
    connect(m_pDownloadingHeader, &QCheckBoxHeader::checkAllRows, this, &QDownLoadMgrDlg::OnDownloadingListSelAllRows);
    connect(m_pDownloadedHeader, &QCheckBoxHeader::checkAllRows, this, &QDownLoadMgrDlg::OnDownloadedListSelAllRows);

    tabWidget->setCurrentIndex(0);
    UpdateDownloadingBtnState();
    m_labelTip->hide();
    setObjectName("QDownLoadMgrDlg");
    // The skin file, when readable, stands in for the form's own sheet: one sheet
    // is set, as a second one set before the first show does not reach the children.
    QString sheet = QString::fromLatin1(kFormSheet);
    QCommon::ReadFileToString("skin/theme/QPlayBackCtrl/" + objectName() + ".qss", sheet);
    setStyleSheet(sheet);
    m_pOwnLauncher.reset(new QDesktopFolderLauncher);
    m_pLauncher = m_pOwnLauncher.get();
}

QDownLoadMgrDlg::~QDownLoadMgrDlg()
{
    m_pTimer->stop();
}

void QDownLoadMgrDlg::SetupForm()
{
    resize(596, 527);
    setWindowTitle(tr("QDownLoadMgrDlg"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(this);
    body->setObjectName("widget_5");
    outer->addWidget(body);
    auto* column = new QVBoxLayout(body);
    column->setObjectName("verticalLayout_2");
    column->setSpacing(12);
    const QMargins m = column->contentsMargins();
    column->setContentsMargins(9, 5, m.right(), m.bottom());

    auto* title = new QWidget(body);
    title->setObjectName("widget_4");
    auto* titleRow = new QHBoxLayout(title);
    labelvideodownload = Label("labelvideodownload", tr("download manage"), 0, title);
    titleRow->addWidget(labelvideodownload);
    titleRow->addItem(new QSpacerItem(465, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnClose = new QPushButton(title);
    m_btnClose->setObjectName("m_btnClose");
    m_btnClose->setFixedSize(20, 20);
    titleRow->addWidget(m_btnClose);
    column->addWidget(title);

    tabWidget = new QTabWidget(body);
    tabWidget->setObjectName("tabWidget");
    auto* tabDownloading = new QWidget;
    tabDownloading->setObjectName("tabDownloading");
    auto* l1 = new QVBoxLayout(tabDownloading);
    l1->setContentsMargins(0, 0, 0, 0);
    m_downloadinglst = new QTableView(tabDownloading);
    m_downloadinglst->setObjectName("m_downloadinglst");
    l1->addWidget(m_downloadinglst);
    auto* tabDownloaded = new QWidget;
    tabDownloaded->setObjectName("tabDownloaded");
    auto* l2 = new QVBoxLayout(tabDownloaded);
    l2->setContentsMargins(0, 0, 0, 0);
    m_downloadedlst = new QTableView(tabDownloaded);
    m_downloadedlst->setObjectName("m_downloadedlst");
    l2->addWidget(m_downloadedlst);
    tabWidget->addTab(tabDownloading, tr("downloading"));
    tabWidget->addTab(tabDownloaded, tr("downloaded"));
    column->addWidget(tabWidget);

    auto* sizes = new QWidget(body);
    sizes->setObjectName("widget");
    auto* sizeRow = new QHBoxLayout(sizes);
    m_labelDownloaded = Label("m_labelDownloaded", tr("downloaded size:"), 120, sizes);
    m_labelDownloadedSz = Label("m_labelDownloadedSz", tr("0 M"), 50, sizes);
    auto* tip = new QWidget(sizes);
    tip->setObjectName("wgtLabelTip");
    auto* tipRow = new QHBoxLayout(tip);
    m_labelTip = Label("m_labelTip", tr("*double list item to open file directory"), 0, tip);
    tipRow->addWidget(m_labelTip);
    sizeRow->addWidget(m_labelDownloaded);
    sizeRow->addWidget(m_labelDownloadedSz);
    sizeRow->addWidget(tip);
    column->addWidget(sizes);

    auto* disk = new QWidget(body);
    disk->setObjectName("widget_2");
    auto* diskRow = new QHBoxLayout(disk);
    m_labelFreeDisk = Label("m_labelFreeDisk", tr("disk free space:"), 120, disk);
    m_labelFreeDiskSz = Label("m_labelFreeDiskSz", tr("1 M"), 100, disk);
    diskRow->addWidget(m_labelFreeDisk);
    diskRow->addWidget(m_labelFreeDiskSz);
    diskRow->addItem(new QSpacerItem(40, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addWidget(disk);

    auto* buttons = new QWidget(body);
    buttons->setObjectName("widget_3");
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnDownload = Button("m_btnDownload", tr("download"), buttons);
    m_btnPause = Button("m_btnPause", tr("pause"), buttons);
    m_btnDel = Button("m_btnDel", tr("delete"), buttons);
    buttonRow->addWidget(m_btnDownload);
    buttonRow->addWidget(m_btnPause);
    buttonRow->addWidget(m_btnDel);
    column->addWidget(buttons);
}

void QDownLoadMgrDlg::SetupTable(QTableView* table, QStandardItemModel* model, QCheckBoxHeader* header)
{
    table->setHorizontalHeader(header);
    table->setModel(model);
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        model->setHeaderData(c, Qt::Horizontal, tr(kColumnTitles[c]));
        table->setColumnWidth(c, kColumnWidths[c]);
    }
    model->setHeaderData(0, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    header->SetChecked(0, false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(20);
    header->setStretchLastSection(true);
    TextWidth::KeepSectionsReadable(header);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setEditTriggers(QAbstractItemView::EditKeyPressed);
}

int QDownLoadMgrDlg::SetComponents(IDownloadComponent* download, IDeviceInfoComponent* deviceInfo,
                                   IRecordAccessComponent* records)
{
    if (!download || !deviceInfo)
        return -1;
    m_pDownload = download;
    m_pDeviceInfo = deviceInfo;
    m_pRecordAccess = records;
    return 0;
}

void QDownLoadMgrDlg::SetFolderLauncher(IFolderLauncher* launcher)
{
    m_pLauncher = launcher ? launcher : m_pOwnLauncher.get();
}

IDownloadOwner* QDownLoadMgrDlg::Owner() const
{
    return m_pOwner ? m_pOwner : dynamic_cast<IDownloadOwner*>(parent());
}

QString QDownLoadMgrDlg::GetRecordTypeName(int type)
{
    switch (type) {
    case 1: return tr("Manual Record");
    case 2: return tr("Alarm Record");
    case 3: return tr("Move Detection");
    case 4: return tr("Video Lost");
    case 5: return tr("Video Shelter");
    case 6:
    case 7: return tr("Time Record");
    default: break;
    }
    if (type >= 10 && type <= 299)
        return tr("Alarm Record");
    if (type >= 300 && type <= 1000)
        return tr("IVS Alarm");
    return QString();
}

void QDownLoadMgrDlg::AddRow(QStandardItemModel* model, PlayBackCtrl_DownLoad_Info* task, bool downloading)
{
    if (!task || !m_pDeviceInfo || !model)
        return;
    const int row = model->rowCount();
    QList<QStandardItem*> items;
    auto* first = new QStandardItem(QString("%1").arg(row + 1));
    first->setCheckable(true);
    first->setCheckState(Qt::Unchecked);
    items << first << new QStandardItem(CalendarText(task->tmBegin)) << new QStandardItem(CalendarText(task->tmEnd))
          << new QStandardItem(downloading && task->nTotalSize == 0 ? QString("--") : QString::number(task->nTotalSize))
          << new QStandardItem(QString("%1%").arg(task->nProgress < 0 ? 0 : task->nProgress));
    model->appendRow(items);
    EncChannelInfo channel;
    DeviceInfo device;
    if (m_pDeviceInfo->GetChnlInfo(task->strChannelId.c_str(), &channel, 1) != 0 ||
        m_pDeviceInfo->GetDeviceInfo(channel.strDeviceId.c_str(), &device) != 0)
        return;
    model->setItem(row, COL_DEVICE, new QStandardItem(QString::fromStdString(device.strName)));
    model->setItem(row, COL_CHANNEL, new QStandardItem(QString::fromStdString(channel.strName)));
    model->setItem(row, COL_SOURCE,
                   new QStandardItem(task->nRecordSource == 2 ? QObject::tr("Device Record") : tr("Center")));
    model->setItem(row, COL_TYPE, new QStandardItem(GetRecordTypeName(task->nRecordType)));
    SetItemTask(first, task);
    // Finished rows count in the downloaded size too, so either list starts the refresh.
    if (m_nTimerId == 0) {
        m_pTimer->start(1000);
        m_nTimerId = m_pTimer->timerId();
    }
}

void QDownLoadMgrDlg::AddDownloadingItem(PlayBackCtrl_DownLoad_Info* task)
{
    AddRow(m_pDownloadingModel, task, true);
}

void QDownLoadMgrDlg::AddDownloadedItem(PlayBackCtrl_DownLoad_Info* task)
{
    AddRow(m_pDownloadedModel, task, false);
}

void QDownLoadMgrDlg::ReloadDownloadList()
{
    if (!m_pDownload)
        return;
    m_pDownloadingModel->removeRows(0, m_pDownloadingModel->rowCount());
    m_pDownloadedModel->removeRows(0, m_pDownloadedModel->rowCount());
    {
        qbx::DMutexGuard lock(m_pDownload->GetTaskLock());
        for (auto& entry : m_pDownload->GetTaskTable())
            AddDownloadingItem(entry.second.get());
    }
    for (auto& entry : m_pDownload->GetFinishedTable())
        AddDownloadedItem(entry.second.get());
    m_btnDownload->setEnabled(false);
    m_btnPause->setEnabled(false);
    m_btnDel->setEnabled(false);
}

void QDownLoadMgrDlg::RemoveDownloadingItem(long downloadId)
{
    for (int r = 0; r < m_pDownloadingModel->rowCount(); ++r) {
        PlayBackCtrl_DownLoad_Info* task = TaskOfItem(m_pDownloadingModel->item(r, 0));
        if (!task)
            return;
        if (task->nDownloadId == downloadId) {
            m_pDownloadingModel->removeRow(r);
            return;
        }
    }
}

void QDownLoadMgrDlg::RemoveDownloadedItems(const std::list<int>& downloadIds)
{
    if (!m_pDownload || !m_pDownloadingModel)
        return;
    DownloadTaskTable& finished = m_pDownload->GetFinishedTable();
    for (int id : downloadIds)
        for (int r = m_pDownloadedModel->rowCount() - 1; r >= 0; --r) {
            PlayBackCtrl_DownLoad_Info* task = TaskOfItem(m_pDownloadedModel->item(r, 0));
            if (!task || task->nDownloadId != id)
                continue;
            for (auto it = finished.begin(); it != finished.end(); ++it)
                if (it->second->nDownloadId == id) {
                    finished.erase(it);
                    break;
                }
            m_pDownloadedModel->removeRow(r);
        }
}

int QDownLoadMgrDlg::DeleteLocalRecord(const std::string& serialId)
{
    return m_pRecordAccess ? m_pRecordAccess->DelLocalRecBySN(serialId.c_str()) : -1;
}

void QDownLoadMgrDlg::SetDiskFreeSpaceText(const QString& text)
{
    if (!text.isEmpty())
        m_labelFreeDiskSz->setText(text);
}

void QDownLoadMgrDlg::OnTabChanged(int nIndex)
{
    if (nIndex == 0)
        OnDownloadingBtnClicked();
    else if (nIndex == 1)
        OnDownloadedBtnClicked();
}

void QDownLoadMgrDlg::OnDownloadingBtnClicked()
{
    m_btnDownload->show();
    m_btnPause->show();
    m_btnDel->show();
    m_labelTip->hide();
    UpdateDownloadingBtnState();
}

void QDownLoadMgrDlg::OnDownloadedBtnClicked()
{
    m_btnDownload->hide();
    m_btnPause->hide();
    m_btnDel->show();
    m_labelTip->show();
    UpdateDownloadedBtnState();
}

void QDownLoadMgrDlg::UpdateDownloadingBtnState()
{
    bool del = false, pause = false, resume = false;
    for (int r = 0; r < m_pDownloadingModel->rowCount() && !(del && pause && resume); ++r) {
        QStandardItem* item = m_pDownloadingModel->item(r, 0);
        if (!item || item->checkState() == Qt::Unchecked)
            continue;
        del = true;
        if (PlayBackCtrl_DownLoad_Info* task = TaskOfItem(item)) {
            if (task->nState == DOWNLOAD_RUNNING || task->nState == DOWNLOAD_WAITING)
                pause = true;
            else if (task->nState == DOWNLOAD_PAUSED)
                resume = true;
        }
    }
    m_btnDel->setEnabled(del);
    m_btnPause->setEnabled(pause);
    m_btnDownload->setEnabled(resume);
}

void QDownLoadMgrDlg::UpdateDownloadedBtnState()
{
    bool del = false;
    for (int r = 0; r < m_pDownloadedModel->rowCount() && !del; ++r) {
        QStandardItem* item = m_pDownloadedModel->item(r, 0);
        del = item && item->checkState() != Qt::Unchecked;
    }
    m_btnDel->setEnabled(del);
}

void QDownLoadMgrDlg::ListCheckChanged(QStandardItem* item, QTableView* table, QStandardItemModel* model,
                                       QCheckBoxHeader* header)
{
    if (!item || item->column() != 0)
        return;
    const QModelIndexList selected =
        table->selectionModel() ? table->selectionModel()->selectedIndexes() : QModelIndexList();
    bool inSelection = false;
    for (const QModelIndex& i : selected)
        inSelection = inSelection || i.row() == item->row();
    if (inSelection) {
        const QSignalBlocker block(model);
        for (const QModelIndex& i : selected)
            if (i.column() == 0)
                model->setData(i, item->checkState(), Qt::CheckStateRole);
        table->viewport()->update();
    }
    bool allChecked = item->checkState() == Qt::Checked;
    for (int r = 0; r < model->rowCount() && allChecked; ++r)
        allChecked = model->item(r, 0) && model->item(r, 0)->checkState() != Qt::Unchecked;
    header->SetChecked(0, allChecked);
}

void QDownLoadMgrDlg::OnClickDownloadingListChk(QStandardItem* item)
{
    ListCheckChanged(item, m_downloadinglst, m_pDownloadingModel, m_pDownloadingHeader);
    UpdateDownloadingBtnState();
}

void QDownLoadMgrDlg::OnClickDownloadedListChk(QStandardItem* item)
{
    ListCheckChanged(item, m_downloadedlst, m_pDownloadedModel, m_pDownloadedHeader);
    UpdateDownloadedBtnState();
}

void QDownLoadMgrDlg::SetAllChecked(QStandardItemModel* model, bool checked)
{
    for (int r = 0; r < model->rowCount(); ++r)
        if (QStandardItem* item = model->item(r, 0))
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void QDownLoadMgrDlg::OnDownloadingListSelAllRows(int, bool checked)
{
    SetAllChecked(m_pDownloadingModel, checked);
}

void QDownLoadMgrDlg::OnDownloadedListSelAllRows(int, bool checked)
{
    SetAllChecked(m_pDownloadedModel, checked);
}

void QDownLoadMgrDlg::Renumber(QStandardItemModel* model)
{
    for (int r = 0; r < model->rowCount(); ++r)
        if (QStandardItem* item = model->item(r, 0))
            item->setText(QString("%1").arg(r + 1));
}

void QDownLoadMgrDlg::OnTimeout()
{
    if (!m_pDownloadingModel || !m_pDownloadedModel)
        return;
    uint64_t finished = 0, running = 0;
    for (int r = 0; r < m_pDownloadedModel->rowCount(); ++r)
        if (PlayBackCtrl_DownLoad_Info* task = TaskOfItem(m_pDownloadedModel->item(r, 0)))
            finished += task->nTotalSize;
    for (int r = 0; r < m_pDownloadingModel->rowCount(); ++r) {
        PlayBackCtrl_DownLoad_Info* task = TaskOfItem(m_pDownloadingModel->item(r, 0));
        if (!task)
            continue;
        QString text;
        if (task->nProgress == DOWNLOAD_PROGRESS_UNKNOWN)
            text = QString("%1kb").arg(task->nDownloadedSize);
        else if (task->nDownloadedSize >= task->nTotalSize)
            text = QString("100%(%1/%2)").arg(task->nDownloadedSize).arg(task->nTotalSize);
        else
            text = QString("%1%(%2/%3)").arg(task->nProgress).arg(task->nDownloadedSize).arg(task->nTotalSize);
        QStandardItem* state = m_pDownloadingModel->item(r, COL_STATE);
        if (state && state->text() != text)
            state->setText(text);
        running += task->nDownloadedSize;
    }
    const uint32_t megabytes = uint32_t((finished + running) / 1024);
    if (m_pDownloadingModel->rowCount() == 0 && m_pDownloadedModel->rowCount() == 0)
        m_labelDownloadedSz->setText("0");
    else
        m_labelDownloadedSz->setText(megabytes == 0 ? QString("< 1M") : QString("%1M").arg(megabytes));
}

void QDownLoadMgrDlg::OnDownload()
{
    if (!m_pDownload || !m_pDownloadingModel)
        return;
    for (int r = 0; r < m_pDownloadingModel->rowCount(); ++r) {
        QStandardItem* item = m_pDownloadingModel->item(r, 0);
        if (!item || item->checkState() != Qt::Checked)
            continue;
        PlayBackCtrl_DownLoad_Info* task = TaskOfItem(item);
        if (!task)
            return;
        if (task->nState != DOWNLOAD_PAUSED)
            continue;
        task->nState = DOWNLOAD_RUNNING;
        m_pDownload->ContinueDownload(task->nDownloadId);
        IDownloadOwner* owner = Owner();
        if (!owner || !owner->GetDownloadByDlg())
            return;
        owner->GetDownloadByDlg()->UpdateDownloadState(QString::fromStdString(task->strChannelId), task->nDownloadId,
                                                       task->nRowKey, task->nProgress, task->nState);
    }
    UpdateDownloadingBtnState();
}

void QDownLoadMgrDlg::OnPause()
{
    if (!m_pDownload || !m_pDownloadingModel)
        return;
    for (int r = 0; r < m_pDownloadingModel->rowCount(); ++r) {
        QStandardItem* item = m_pDownloadingModel->item(r, 0);
        if (!item || item->checkState() != Qt::Checked)
            continue;
        PlayBackCtrl_DownLoad_Info* task = TaskOfItem(item);
        if (!task)
            return;
        if (task->nState != DOWNLOAD_RUNNING && task->nState != DOWNLOAD_WAITING)
            continue;
        task->nState = DOWNLOAD_PAUSED;
        m_pDownload->PauseDownload(task->nDownloadId);
        IDownloadOwner* owner = Owner();
        if (!owner || !owner->GetDownloadByDlg())
            return;
        owner->GetDownloadByDlg()->UpdateDownloadState(QString::fromStdString(task->strChannelId), task->nDownloadId,
                                                       task->nRowKey, task->nProgress, task->nState);
    }
    UpdateDownloadingBtnState();
}

void QDownLoadMgrDlg::StopDownloadAt(int row)
{
    if (!m_pDownload || !m_pDownloadingModel || row < 0 || row >= m_pDownloadingModel->rowCount())
        return;
    PlayBackCtrl_DownLoad_Info* task = TaskOfItem(m_pDownloadingModel->item(row, 0));
    if (!task || task->nState == DOWNLOAD_FINISHED)
        return;
    task->nState = DOWNLOAD_NOT_RUNNING;
    ReleaseDeferredSeries(task->nDownloadId);
    m_pDownload->StopDownload(task->nDownloadId, 1);
    IDownloadOwner* owner = Owner();
    if (owner && owner->GetDownloadByDlg())
        owner->GetDownloadByDlg()->UpdateDownloadState(QString::fromStdString(task->strChannelId), task->nDownloadId,
                                                       task->nRowKey, task->nProgress, 0);
}

bool QDownLoadMgrDlg::IsDownloadFile(const QString& path) const
{
    IDownloadOwner* owner = Owner();
    if (!owner)
        return false;
    const QFileInfo file(path);
    if (!file.isFile() || file.isSymLink())
        return false;
    const QString folder = QFileInfo(owner->GetDownloadPath()).canonicalFilePath();
    return !folder.isEmpty() && QFileInfo(file.canonicalPath()).canonicalFilePath() == folder;
}

void QDownLoadMgrDlg::OnDelete()
{
    if (!m_pDownload || !m_pDownloadingModel || !m_pDownloadedModel)
        return;
    IDownloadOwner* owner = Owner();
    if (tabWidget->currentIndex() == 0) {
        {
            qbx::DMutexGuard lock(m_pDownload->GetTaskLock());
            DownloadTaskTable& tasks = m_pDownload->GetTaskTable();
            for (int r = m_pDownloadingModel->rowCount() - 1; r >= 0; --r) {
                QStandardItem* item = m_pDownloadingModel->item(r, 0);
                PlayBackCtrl_DownLoad_Info* task =
                    item && item->checkState() == Qt::Checked ? TaskOfItem(item) : nullptr;
                if (!task)
                    continue;
                const auto it = tasks.find(task->nDownloadId);
                if (it != tasks.end()) {
                    // The row keeps the task alive through the stop.
                    StopDownloadAt(r);
                    DeleteLocalRecord(task->strSerialId);
                    if (!owner || !owner->GetDownloadByDlg())
                        return;
                    owner->GetDownloadByDlg()->ClearTimeDownloadId(task->nDownloadId);
                    tasks.erase(task->nDownloadId);
                }
                m_pDownloadingModel->removeRow(r);
            }
        }
        Renumber(m_pDownloadingModel);
        UpdateDownloadingBtnState();
        return;
    }
    DownloadTaskTable& finished = m_pDownload->GetFinishedTable();
    for (int r = m_pDownloadedModel->rowCount() - 1; r >= 0; --r) {
        QStandardItem* item = m_pDownloadedModel->item(r, 0);
        PlayBackCtrl_DownLoad_Info* task = item && item->checkState() == Qt::Checked ? TaskOfItem(item) : nullptr;
        if (!task)
            continue;
        const auto it = finished.find(task->nDownloadId);
        if (it != finished.end()) {
            const QString path = QString::fromLocal8Bit(task->strFilePath.c_str());
            if (IsDownloadFile(path))
                QFile::remove(path);
            DeleteLocalRecord(task->strSerialId);
            if (!owner || !owner->GetDownloadByDlg())
                return;
            owner->GetDownloadByDlg()->ResetDownload(task->nDownloadId);
            finished.erase(task->nDownloadId);
        }
        m_pDownloadedModel->removeRow(r);
    }
    Renumber(m_pDownloadedModel);
    UpdateDownloadedBtnState();
}

void QDownLoadMgrDlg::OnDBClickOpen(const QModelIndex& index)
{
    PlayBackCtrl_DownLoad_Info* task = TaskOfItem(m_pDownloadedModel->item(index.row(), 0));
    if (!task)
        return;
    QString path = QString::fromLocal8Bit(task->strFilePath.c_str());
    if (!QFileInfo(path).exists() && m_pRecordAccess &&
        m_pRecordAccess->GetLocalRecCountBySN(task->strSerialId.c_str()) > 0) {
        LocalRecInfo row;
        if (m_pRecordAccess->GetLocalRecBySN(task->strSerialId.c_str(), 1, &row) >= 0)
            path = QString::fromUtf8(Utf8Cut(std::string(row.szFilePath) + row.szFileName, 1023).c_str());
    }
    if (!QFileInfo(path).exists()) {
        QCommon::ShowMessageBox(this, tr("The file is not existed!"), QCommon::MsgOk);
        return;
    }
    m_pLauncher->ShowFile(path);
}

void QDownLoadMgrDlg::OnClose()
{
    done(0);
}

} // namespace Wyn
