#include "ui/playbackdlg/QDownloadByFileWnd.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <sys/statvfs.h>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "hub/ComponentResult.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/common/QCheckBoxHeader.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/TextWidth.h"
#include "ui/playbackdlg/DownloadJobs.h"
#include "ui/playbackdlg/DownloadTaskRef.h"
#include "ui/playbackdlg/IDownloadOwner.h"
#include "ui/playbackdlg/QDownLoadMgrDlg.h"
#include "model/ChannelInfo.h"

namespace Wyn {

namespace {

const int kWidths[QDownloadByFileWnd::COLUMN_COUNT] = {70, 150, 150, 65, 65, 90, 70};
const char* const kTitles[QDownloadByFileWnd::COLUMN_COUNT] = {
    QT_TRANSLATE_NOOP("QObject", "Sequence"), QT_TRANSLATE_NOOP("QObject", "BeginTime"),
    QT_TRANSLATE_NOOP("QObject", "EndTime"),  QT_TRANSLATE_NOOP("QObject", "Length"),
    QT_TRANSLATE_NOOP("QObject", "State"),    QT_TRANSLATE_NOOP("QObject", "Source"),
    QT_TRANSLATE_NOOP("QObject", "Type")};

QString EntryTime(uint32_t seconds)
{
    return QNoDstDateTime::fromTime_t(seconds).toString("yyyy-MM-dd hh:mm:ss");
}

QStandardItem* Centred(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

bool ReadFolderFreeSpace(const QString& folder, uint64_t* available, uint64_t* total)
{
    QFileInfo at(folder);
    while (!at.isDir() && !at.absolutePath().isEmpty() && at.absoluteFilePath() != at.absolutePath())
        at = QFileInfo(at.absolutePath());
    struct statvfs fs;
    if (!at.isDir() || statvfs(QFile::encodeName(at.absoluteFilePath()).constData(), &fs) != 0)
        return false;
    *available = uint64_t(fs.f_bavail) * fs.f_frsize;
    *total = uint64_t(fs.f_bfree) * fs.f_frsize;
    return true;
}

QDownloadByFileWnd::QDownloadByFileWnd(QWidget* parent) : QWidget(parent), m_readFreeSpace(&ReadFolderFreeSpace)
{
    setObjectName("QDownloadByFileWnd");
    setWindowTitle(QCoreApplication::translate("QDownloadByFileWnd", "QDownloadByFile"));
    resize(546, 490);
    auto place = [](QWidget* w, const char* name, int x, int y, int width, int height) {
        w->setObjectName(name);
        w->setGeometry(x, y, width, height);
    };
    downloadBtn = new QPushButton(QCoreApplication::translate("QDownloadByFileWnd", "DownLoad"), this);
    place(downloadBtn, "downloadBtn", 300, 455, 100, 23);
    unDownloadBtn = new QPushButton(QCoreApplication::translate("QDownloadByFileWnd", "UnDownLoad"), this);
    place(unDownloadBtn, "unDownloadBtn", 410, 455, 100, 23);
    // The form's 100 pixels cut "UnDownLoad" under the console's sheet: both take what their texts need.
    TextWidth::AtLeast(downloadBtn, 100);
    TextWidth::AtLeast(unDownloadBtn, 100);
    diskLabel = new QLabel(QCoreApplication::translate("QDownloadByFileWnd", "Disk Size"), this);
    place(diskLabel, "diskLabel", 10, 430, 71, 21);
    fileLabel = new QLabel(QCoreApplication::translate("QDownloadByFileWnd", "File Size"), this);
    place(fileLabel, "fileLabel", 10, 410, 71, 21);
    diskSzLabel = new QLabel(QCoreApplication::translate("QDownloadByFileWnd", "1M"), this);
    place(diskSzLabel, "diskSzLabel", 110, 430, 100, 21);
    diskSzLabel->setFixedWidth(100);
    fileSzLabel = new QLabel(QCoreApplication::translate("QDownloadByFileWnd", "500M"), this);
    place(fileSzLabel, "fileSzLabel", 110, 410, 61, 21);
    tableView = new QTableView(this);
    place(tableView, "tableView", 0, 0, 516, 401);
    m_ckbtnAVI = new QCheckBox(QCoreApplication::translate("QDownloadByFileWnd", "Save to AVI"), this);
    place(m_ckbtnAVI, "m_ckbtnAVI", 10, 458, 130, 16);

    m_pModel = new QStandardItemModel(0, COLUMN_COUNT, this);
    m_pHeader = new QCheckBoxHeader(Qt::Horizontal, tableView);
    tableView->setHorizontalHeader(m_pHeader);
    tableView->setModel(m_pModel);
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        m_pModel->setHeaderData(c, Qt::Horizontal, QObject::tr(kTitles[c]));
        tableView->setColumnWidth(c, kWidths[c]);
    }
    m_pModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    m_pHeader->setStretchLastSection(true);
    TextWidth::KeepSectionsReadable(m_pHeader);
    tableView->verticalHeader()->hide();
    tableView->verticalHeader()->setDefaultSectionSize(23);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tableView->setEditTriggers(QAbstractItemView::EditKeyPressed);
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pTimer = new QTimer(this);

    connect(m_pHeader, &QCheckBoxHeader::checkAllRows, this, &QDownloadByFileWnd::OnDownloadbyFileSelAllRows);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &QDownloadByFileWnd::onItemChange);
    connect(downloadBtn, &QPushButton::clicked, this, &QDownloadByFileWnd::OnDownloadBtnClicked);
    connect(unDownloadBtn, &QPushButton::clicked, this, &QDownloadByFileWnd::OnUnDownloadBtnClicked);
    connect(tableView, &QTableView::doubleClicked, this, &QDownloadByFileWnd::OnDbClickTableView);
    connect(m_ckbtnAVI, &QCheckBox::clicked, this, &QDownloadByFileWnd::OnSaveTypeToAVIBtnClicked);
    connect(m_pTimer, &QTimer::timeout, this, &QDownloadByFileWnd::OnTimeout);
}

QDownloadByFileWnd::~QDownloadByFileWnd()
{
    m_pTimer->stop();
}

int QDownloadByFileWnd::Init(IDownloadComponent* download, IDeviceInfoComponent* deviceInfo,
                             IOprLogHandleComponent* oprLog)
{
    if (!download || !deviceInfo || !oprLog)
        return -1;
    m_pDownload = download;
    m_pDeviceInfo = deviceInfo;
    m_pOprLog = oprLog;
    return 0;
}

int QDownloadByFileWnd::SetPlayBackCtrl(QObject* owner)
{
    if (!owner)
        return -1;
    m_pOwnerObject = owner;
    return 0;
}

IDownloadOwner* QDownloadByFileWnd::Owner() const
{
    return dynamic_cast<IDownloadOwner*>(m_pOwnerObject.data());
}

QString QDownloadByFileWnd::GetStateText(int state)
{
    switch (state) {
    case DOWNLOAD_NOT_RUNNING: return QCoreApplication::translate("QDownloadByFileWnd", "Not Downloaded");
    case DOWNLOAD_WAITING: return QCoreApplication::translate("QDownloadByFileWnd", "Wait for Downloading");
    case DOWNLOAD_RUNNING: return QCoreApplication::translate("QDownloadByFileWnd", "Downloading");
    case DOWNLOAD_PAUSED: return QCoreApplication::translate("QDownloadByFileWnd", "Pause Download");
    case DOWNLOAD_FINISHED: return QCoreApplication::translate("QDownloadByFileWnd", "Finish Downloading");
    case DOWNLOAD_FAILED: return QCoreApplication::translate("QDownloadByFileWnd", "Fail to Download");
    default: return QCoreApplication::translate("QDownloadByFileWnd", "Unknow State");
    }
}

QString QDownloadByFileWnd::GetRecordTypeText(int type)
{
    switch (type) {
    case 1: return QCoreApplication::translate("QDownloadByFileWnd", "Manual Record");
    case 2: return QCoreApplication::translate("QDownloadByFileWnd", "Alarm Record");
    case 3: return QCoreApplication::translate("QDownloadByFileWnd", "Move Detection");
    case 4: return QCoreApplication::translate("QDownloadByFileWnd", "Video Lost");
    case 5: return QCoreApplication::translate("QDownloadByFileWnd", "Video Shelter");
    case 6:
    case 7: return QCoreApplication::translate("QDownloadByFileWnd", "Time Record");
    default: break;
    }
    if (type >= 10 && type <= 299)
        return QCoreApplication::translate("QDownloadByFileWnd", "Alarm Record");
    if (type >= 300 && type <= 1000)
        return QCoreApplication::translate("QDownloadByFileWnd", "IVS Alarm");
    return QString();
}

RecordfileInfo* QDownloadByFileWnd::RecordOfRow(int row) const
{
    const QStandardItem* item = m_pModel->item(row, 0);
    if (!item)
        return nullptr;
    const QVariant v = item->data(Qt::UserRole);
    return v.canConvert<RecordfileRef>() ? v.value<RecordfileRef>().record.get() : nullptr;
}

bool QDownloadByFileWnd::IsJobOfRecord(const PlayBackCtrl_DownLoad_Info& job, const RecordfileInfo& record)
{
    return job.nKind == DOWNLOAD_BY_FILE && job.strChannelId == record.strChannelId &&
           job.nRecordKey == record.nRecordKey;
}

bool QDownloadByFileWnd::FileNameOf(const RecordfileInfo& record, bool avi, std::string* name, std::string* channelName,
                                    std::string* deviceName, int* manufacturer) const
{
    ChannelInfo channel;
    DeviceInfo device;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetChnlBaseInfo(record.strChannelId.c_str(), &channel) != 0 ||
        m_pDeviceInfo->GetDeviceInfo(channel.strDeviceId.c_str(), &device) != 0)
        return false;
    const int maker = QString::fromStdString(device.strManufacturer).toInt();
    const Pavo::RecordFileInfo& e = record.fileInfo;
    *name = DownloadFileName(device.strName, channel.strName, e.nBeginTime, e.nEndTime,
                             std::string(e.szFileName, strnlen(e.szFileName, sizeof e.szFileName)),
                             DownloadExtension(maker, avi ? 1 : 0));
    if (channelName)
        *channelName = channel.strName;
    if (deviceName)
        *deviceName = device.strName;
    if (manufacturer)
        *manufacturer = maker;
    return true;
}

void QDownloadByFileWnd::SaveWndInfo(const BaseWndInfo* info)
{
    if (!m_pWndInfo)
        m_pWndInfo.reset(new BaseWndInfo);
    if (!SameRecordQuery(*m_pWndInfo, *info) || m_pWndInfo->strChannelId.isEmpty()) {
        *m_pWndInfo = *info;
        m_pWndInfo->vecTagList.clear();
    }
}

bool QDownloadByFileWnd::CheckDownloadPath(const QString& folder)
{
    return CheckDownloadFolder(folder);
}

int QDownloadByFileWnd::SetRecordInfo(const BaseWndInfo* info)
{
    if (!info || !m_pModel)
        return -1;
    SaveWndInfo(info);
    m_pModel->removeRows(0, m_pModel->rowCount());
    if (m_pDownload) {
        qbx::DMutexGuard lock(m_pDownload->GetDownloadMapMutex());
        DownloadTaskTable& tasks = m_pDownload->GetDownloadingMap();
        DownloadTaskTable& finished = m_pDownload->GetDownloadedMap();
        int n = 1;
        for (const auto& entry : info->mapRecordFiles) {
            const RecordfileInfo* record = entry.second.get();
            // A record without a file entry has nothing to show or download.
            if (!record || !record->bHasEntry)
                continue;
            const Pavo::RecordFileInfo& e = record->fileInfo;
            QString state;
            for (const auto& t : tasks)
                if (IsJobOfRecord(*t.second, *record)) {
                    state = GetStateText(t.second->nState);
                    break;
                }
            if (state.isEmpty()) {
                std::string name;
                if (!finished.empty() && FileNameOf(*record, false, &name, nullptr, nullptr, nullptr))
                    for (const auto& t : finished)
                        if (t.second->strFileName == name) {
                            state = GetStateText(DOWNLOAD_FINISHED);
                            break;
                        }
            }
            if (state.isEmpty())
                state = GetStateText(DOWNLOAD_NOT_RUNNING);
            auto* first = Centred(QString("%1").arg(n++));
            first->setCheckable(true);
            first->setCheckState(Qt::Unchecked);
            first->setData(QVariant::fromValue(RecordfileRef{entry.second}), Qt::UserRole);
            m_pModel->appendRow({first, Centred(EntryTime(e.nBeginTime)), Centred(EntryTime(e.nEndTime)),
                                 Centred(QString::number(e.nFileLength)), Centred(state),
                                 Centred(e.byCode == 2 ? QCoreApplication::translate("QDownloadByFileWnd", "Device")
                                                       : QCoreApplication::translate("QDownloadByFileWnd", "Center")),
                                 Centred(GetRecordTypeText(e.nValue2))});
        }
    }
    if (m_nTimerId == 0) {
        m_pTimer->start(1000);
        m_nTimerId = m_pTimer->timerId();
    }
    return 0;
}

bool QDownloadByFileWnd::IsDownloaded(const RecordfileInfo& record, DownloadTaskTable& finished, std::list<int>* ids,
                                      bool* lookupFailed) const
{
    bool found = false;
    for (const auto& t : finished) {
        std::string name;
        if (!FileNameOf(record, m_nSaveAsAvi == 1, &name, nullptr, nullptr, nullptr)) {
            *lookupFailed = true;
            return false;
        }
        if (name == t.second->strFileName) {
            found = true;
            if (ids)
                ids->push_back(t.second->nDownloadId);
        }
    }
    return found;
}

void QDownloadByFileWnd::OnDownloadBtnClicked()
{
    IDownloadOwner* owner = Owner();
    if (!m_pDownload || !m_pWndInfo || !m_pDeviceInfo || !owner || !m_pModel)
        return;
    std::vector<int> ticked;
    for (int r = 0; r < m_pModel->rowCount(); ++r)
        if (m_pModel->item(r, 0)->checkState() == Qt::Checked && RecordOfRow(r))
            ticked.push_back(r);
    if (ticked.empty()) {
        QCommon::ShowMessageBox(
            this, QCoreApplication::translate("QDownloadByFileWnd", "Please select a file at least!"), QCommon::MsgOk);
        return;
    }
    if (!m_bSpaceEnough) {
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QDownloadByFileWnd", "Space not Enough!"),
                                QCommon::MsgOk);
        return;
    }
    // Rows hold their records, so the records outlive the question below.
    std::vector<qbx::DRef<RecordfileInfo>> records;
    for (int r : ticked)
        records.emplace_back(RecordOfRow(r));
    std::list<int> downloadedIds;
    {
        qbx::DMutexGuard lock(m_pDownload->GetDownloadMapMutex());
        bool failed = false;
        for (const auto& record : records) {
            IsDownloaded(*record, m_pDownload->GetDownloadedMap(), &downloadedIds, &failed);
            if (failed)
                return;
        }
    }
    // Asked without the job lock: the engine's reports go on meanwhile.
    bool redownload = false;
    if (!downloadedIds.empty())
        redownload =
            QCommon::ShowMessageBox(
                this, QCoreApplication::translate("QDownloadByFileWnd", "File has been downloaded,redownload or not!"),
                QCommon::MsgOkCancel) == QCommon::AnswerOk;
    {
        qbx::DMutexGuard lock(m_pDownload->GetDownloadMapMutex());
        DownloadTaskTable& tasks = m_pDownload->GetDownloadingMap();
        for (size_t i = 0; i < records.size(); ++i) {
            const RecordfileInfo& record = *records[i];
            // The rows may have been refilled while the question was open.
            int row = -1;
            for (int r = 0; r < m_pModel->rowCount() && row < 0; ++r)
                if (RecordOfRow(r) == &record)
                    row = r;
            if (row < 0)
                continue;
            PlayBackCtrl_DownLoad_Info* running = nullptr;
            for (auto& t : tasks)
                if (IsJobOfRecord(*t.second, record)) {
                    running = t.second.get();
                    break;
                }
            if (running) {
                if (running->nState == DOWNLOAD_PAUSED) {
                    m_pDownload->ContinueDownload(running->nDownloadId);
                    running->nState = DOWNLOAD_WAITING;
                    m_pModel->item(row, COL_STATE)->setText(GetStateText(DOWNLOAD_WAITING));
                }
                continue;
            }
            bool failed = false;
            const bool done = IsDownloaded(record, m_pDownload->GetDownloadedMap(), nullptr, &failed);
            if (failed)
                break;
            if ((!done || redownload) && StartOne(row, record, tasks) == START_ENDS)
                break;
        }
    }
    if (redownload && !downloadedIds.empty() && owner->GetDownLoadMgrDlg())
        owner->GetDownLoadMgrDlg()->RemoveDownloadedInfos(downloadedIds);
}

QDownloadByFileWnd::StartResult QDownloadByFileWnd::StartOne(int row, const RecordfileInfo& record,
                                                             DownloadTaskTable& tasks)
{
    IDownloadOwner* owner = Owner();
    const QString folder = owner->GetDownloadPath();
    if (!CheckDownloadPath(folder)) {
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QDownloadByFileWnd", "DownLoad Path is not exist!"),
                                QCommon::MsgOk);
        return START_ENDS;
    }
    std::string name, channelName, deviceName;
    int manufacturer = 0;
    if (!FileNameOf(record, m_nSaveAsAvi == 1, &name, &channelName, &deviceName, &manufacturer))
        return START_ENDS;
    if (!m_pDeviceInfo->IsRight(record.strChannelId.c_str(), Zqo::RIGHT_DOWNLOAD, Zqo::UNIT_ENCODER)) {
        QCommon::ShowMessageBox(this, QObject::tr("No right to download"), QCommon::MsgOk);
        return START_ENDS;
    }
    const std::string fullPath = folder.toLocal8Bit().toStdString() + name;
    qbx::DRef<PlayBackCtrl_DownLoad_Info> job = MakeDownloadJob(DOWNLOAD_BY_FILE, fullPath, record);
    job->nSaveAsAvi = m_nSaveAsAvi;
    job->strFileName = name;
    const Pavo::RecordFileInfo& e = record.fileInfo;
    Pavo::PlaybackQueryParam param;
    param.nSource = e.byCode;
    param.nPlayMode = 2;
    CopyUtf8(param.szFileName, sizeof param.szFileName, std::string(e.szFileName, strnlen(e.szFileName, 64)));
    param.nSsId = e.nSsId;
    CopyUtf8(param.szDiskId, sizeof param.szDiskId, std::string(e.szDiskId, strnlen(e.szDiskId, 64)));
    param.nFileHandle = int64_t(job->nExtraWord);
    param.nBeginTime = job->tmBegin.GetTimeMs() / 1000;
    param.nEndTime = job->tmEnd.GetTimeMs() / 1000;
    IDownloadListener* listener = owner->GetDownloadListener();
    const uint64_t size = job->nTotalSize;
    int id = -1;
    if (job->nRecordSource == 2)
        id = m_pDownload->DownloadDeviceStreamByFile(job->strChannelId.c_str(), param, fullPath.c_str(), uint32_t(size),
                                                     uint32_t(size >> 32), manufacturer, listener, 1,
                                                     channelName.c_str(), deviceName.c_str(), m_nSaveAsAvi);
    else if (job->nRecordSource == 3)
        id = m_pDownload->DownloadCenterStreamByFile(job->strChannelId.c_str(), param, fullPath.c_str(), uint32_t(size),
                                                     uint32_t(size >> 32), manufacturer, listener, 1,
                                                     channelName.c_str(), deviceName.c_str(), m_nSaveAsAvi);
    job->nDownloadId = id;
    if (id < 0)
        return START_GOES_ON;
    const QString head = job->nRecordSource == 2 ? QObject::tr("Download device record by file,record information:")
                                                 : QObject::tr("Download center record by file,record information:");
    WriteOprLog(job->strChannelId,
                QString("%1%2").arg(head, QString("[%1_%2]").arg(EntryTime(e.nBeginTime), EntryTime(e.nEndTime))));
    m_pModel->item(row, COL_STATE)->setText(GetStateText(DOWNLOAD_WAITING));
    job->nState = DOWNLOAD_WAITING;
    job->nRecordType = e.nValue2;
    tasks[id] = job;
    QDownLoadMgrDlg* mgr = owner->GetDownLoadMgrDlg();
    if (mgr && mgr->isVisible())
        mgr->AddDownloadInfo(job.get());
    return START_GOES_ON;
}

void QDownloadByFileWnd::OnUnDownloadBtnClicked()
{
    IDownloadOwner* owner = Owner();
    if (!m_pDownload || !m_pModel || !owner)
        return;
    bool anyTicked = false;
    {
        qbx::DMutexGuard lock(m_pDownload->GetDownloadMapMutex());
        DownloadTaskTable& tasks = m_pDownload->GetDownloadingMap();
        for (int r = 0; r < m_pModel->rowCount(); ++r) {
            if (m_pModel->item(r, 0)->checkState() != Qt::Checked)
                continue;
            anyTicked = true;
            const RecordfileInfo* record = RecordOfRow(r);
            if (!record)
                continue;
            for (auto it = tasks.begin(); it != tasks.end(); ++it) {
                if (!IsJobOfRecord(*it->second, *record))
                    continue;
                const qbx::DRef<PlayBackCtrl_DownLoad_Info> job = it->second;
                tasks.erase(it);
                job->nState = DOWNLOAD_NOT_RUNNING;
                m_pDownload->StopDownload(job->nDownloadId, 1);
                if (QDownLoadMgrDlg* mgr = owner->GetDownLoadMgrDlg()) {
                    mgr->DeleteDownloadRecord(job->strSerialId);
                    if (mgr->isVisible())
                        mgr->RemoveDownloadingRow(job->nDownloadId);
                }
                m_pModel->item(r, COL_STATE)->setText(GetStateText(DOWNLOAD_NOT_RUNNING));
                break;
            }
        }
    }
    if (!anyTicked)
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QDownloadByFileWnd", "Please select a file!"),
                                QCommon::MsgOk);
}

void QDownloadByFileWnd::OnTimeout()
{
    IDownloadOwner* owner = Owner();
    if (!m_pModel || !owner)
        return;
    uint32_t sum = 0;
    for (int r = 0; r < m_pModel->rowCount(); ++r)
        if (m_pModel->item(r, 0)->checkState() == Qt::Checked)
            if (const RecordfileInfo* record = RecordOfRow(r))
                sum += record->fileInfo.nFileLength;
    const uint32_t selectedMB = sum >> 10;
    fileSzLabel->setText(selectedMB == 0 ? QString("< 1M") : QString("%1M").arg(selectedMB));
    uint64_t available = 0, total = 0;
    if (!m_readFreeSpace || !m_readFreeSpace(owner->GetDownloadPath(), &available, &total))
        available = total = 0;
    emit sgnDiskSpaceSizeChanged(total);
    const QString text = QString("%1M").arg(available / 1048576);
    diskSzLabel->setText(text);
    if (QDownLoadMgrDlg* mgr = owner->GetDownLoadMgrDlg())
        mgr->SetDiskSpaceText(text);
    m_bSpaceEnough = selectedMB < total / 1048576;
}

void QDownloadByFileWnd::OnDbClickTableView(const QModelIndex& index)
{
    QStandardItem* item = m_pModel->item(index.row(), 0);
    if (item)
        item->setCheckState(item->checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

void QDownloadByFileWnd::OnDownloadbyFileSelAllRows(int, bool checked)
{
    for (int r = 0; r < m_pModel->rowCount(); ++r)
        m_pModel->item(r, 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void QDownloadByFileWnd::onItemChange(QStandardItem* item)
{
    if (!item || item->column() != 0)
        return;
    const QModelIndexList selected = tableView->selectionModel()->selectedRows(0);
    bool inSelection = false;
    for (const QModelIndex& i : selected)
        inSelection = inSelection || i.row() == item->row();
    if (inSelection) {
        const QSignalBlocker block(m_pModel);
        for (const QModelIndex& i : selected)
            m_pModel->setData(i, item->checkState(), Qt::CheckStateRole);
        tableView->viewport()->update();
    }
    bool all = true;
    for (int r = 0; r < m_pModel->rowCount() && all; ++r)
        all = m_pModel->item(r, 0)->checkState() != Qt::Unchecked;
    m_pHeader->SetChecked(0, all);
}

void QDownloadByFileWnd::OnSaveTypeToAVIBtnClicked()
{
    m_nSaveAsAvi = m_ckbtnAVI->isChecked() ? 1 : 0;
}

void QDownloadByFileWnd::UpdateDownloadState(const QString& channelId, int key, int progress, int state)
{
    if (key < 0)
        return;
    const std::string channel = channelId.toStdString();
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        const RecordfileInfo* record = RecordOfRow(r);
        if (!record || record->nRecordKey != int64_t(key) || record->strChannelId != channel)
            continue;
        const QString text =
            progress == DOWNLOAD_PROGRESS_FINISHED ? GetStateText(DOWNLOAD_FINISHED) : GetStateText(state);
        QStandardItem* cell = m_pModel->item(r, COL_STATE);
        if (cell->text() != text)
            cell->setText(text);
        return;
    }
}

void QDownloadByFileWnd::OnDownloadedRemoved(int downloadId)
{
    if (!m_pDownload)
        return;
    qbx::DMutexGuard lock(m_pDownload->GetDownloadMapMutex());
    const auto it = m_pDownload->GetDownloadedMap().find(downloadId);
    if (it == m_pDownload->GetDownloadedMap().end())
        return;
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        const RecordfileInfo* record = RecordOfRow(r);
        if (record && IsJobOfRecord(*it->second, *record)) {
            m_pModel->item(r, COL_STATE)->setText(GetStateText(DOWNLOAD_NOT_RUNNING));
            return;
        }
    }
}

int QDownloadByFileWnd::ClearChannelRecords(const QString& channelId)
{
    if (channelId.isEmpty() || !m_pWndInfo || !m_pModel || m_pWndInfo->strChannelId != channelId)
        return -1;
    m_pModel->removeRows(0, m_pModel->rowCount());
    return 0;
}

int QDownloadByFileWnd::WriteOprLog(const std::string& channelId, const QString& text)
{
    if (!m_pOprLog)
        return COMP_BAD_ARGUMENT;
    return m_pOprLog->UploadOprLog(OPRLOG_DOWNLOAD, QNoDstDateTime::currentDateTime().toMSecsSinceEpoch(),
                                   channelId.c_str(), text.toUtf8().constData(), -1);
}

} // namespace Wyn
