// The download manager following the download engine: start results,
// progress and completion, cancellation, continuation, the written file and
// its row in the local recording catalogue.
#include <QFile>
#include <QFileInfo>
#include <QStandardItemModel>
#include <cstdio>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/recordaccess/IRecordAccessComponent.h"
#include "ui/playbackdlg/DownloadJobs.h"
#include "ui/playbackdlg/DownloadTaskRef.h"
#include "ui/playbackdlg/IDownloadOwner.h"
#include "ui/playbackdlg/QDownLoadMgrDlg.h"
#include "ui/playbackdlg/QDownloadByDlg.h"

namespace Wyn {

namespace {

enum { DOWNLOAD_NO_RIGHT = 7 };

bool EndsWithAvi(const std::string& path)
{
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".avi") == 0;
}

} // namespace

void QDownLoadMgrDlg::OnDownloadResult(int result, int, long downloadid, IDownloadListener*)
{
    if (!m_pDownload)
        return;
    qbx::DMutexGuard lock(m_pDownload->GetTaskLock());
    DownloadTaskTable& tasks = m_pDownload->GetTaskTable();
    const auto it = tasks.find(int64_t(downloadid));
    if (it == tasks.end())
        return;
    PlayBackCtrl_DownLoad_Info* task = it->second.get();
    const QString period = QString(" %1,%2 ").arg(CalendarText(task->tmBegin), CalendarText(task->tmEnd));
    QString channelName;
    ChannelInfo channel;
    if (m_pDeviceInfo && m_pDeviceInfo->GetChnlBaseInfo(task->strChannelId.c_str(), &channel) == 0)
        channelName = QString::fromStdString(channel.strName);
    IDownloadOwner* owner = Owner();
    if (!owner || result == 0)
        return;
    const QString reason =
        result == DOWNLOAD_NO_RIGHT ? QObject::tr("No right to download") : owner->GetPlaybackErrorText(result);
    owner->ShowNotifyDlg(channelName + period + "\n" + tr("Fail to Download ") + " " + reason);
}

void QDownLoadMgrDlg::OnDownloadProgressResult(int progress, uint64_t currentsize, long downloadid, IDownloadListener*,
                                               int nStreamType)
{
    IDownloadOwner* owner = Owner();
    if (!m_pDownload || !m_pDownloadingModel || !owner)
        return;
    qbx::DMutexGuard lock(m_pDownload->GetTaskLock());
    DownloadTaskTable& tasks = m_pDownload->GetTaskTable();
    PlayBackCtrl_DownLoad_Info* task = nullptr;
    for (auto& entry : tasks)
        if (entry.second->nDownloadId == downloadid) {
            task = entry.second.get();
            break;
        }
    if (!task)
        return;
    // The task stays alive while the rows and tables change.
    const qbx::DRef<PlayBackCtrl_DownLoad_Info> hold(task);
    task->nProgress = progress;
    task->nDownloadedSize = currentsize;
    const int oldState = task->nState;
    if (isVisible())
        for (int r = 0; r < m_pDownloadingModel->rowCount(); ++r) {
            PlayBackCtrl_DownLoad_Info* rowTask = TaskOfItem(m_pDownloadingModel->item(r, 0));
            if (!rowTask || rowTask->nDownloadId != downloadid)
                continue;
            rowTask->nProgress = progress;
            if (rowTask->nState != DOWNLOAD_PAUSED)
                rowTask->nState = DOWNLOAD_RUNNING;
            if (progress == DOWNLOAD_PROGRESS_FINISHED) {
                rowTask->nProgress = 100;
                rowTask->nDownloadedSize = rowTask->nTotalSize;
                AddDownloadedItem(rowTask);
                m_pDownloadingModel->removeRow(r);
                Renumber(m_pDownloadingModel);
            } else if (progress > 99) {
                rowTask->nProgress = 99;
                rowTask->nDownloadedSize = rowTask->nTotalSize;
            } else if (progress == DOWNLOAD_PROGRESS_UNKNOWN) {
                rowTask->nDownloadedSize = currentsize;
            }
            break;
        }
    if (task->nState != DOWNLOAD_PAUSED)
        task->nState = DOWNLOAD_RUNNING;
    if (progress == DOWNLOAD_PROGRESS_FINISHED) {
        std::string renamed;
        if (!EndsWithAvi(task->strFilePath) && SetRecordFileExt(nStreamType, task->strFilePath, renamed))
            task->strFilePath = renamed;
        task->nState = DOWNLOAD_FINISHED;
        task->nProgress = 100;
        m_pDownload->GetFinishedTable()[task->nDownloadId] = hold;
        ChannelInfo channel;
        if (!m_pDeviceInfo || m_pDeviceInfo->GetChnlBaseInfo(task->strChannelId.c_str(), &channel) != 0)
            return;
        owner->ShowNotifyDlg(tr("Finish Downloading"));
        ReleaseDeferredSeries(downloadid);
        m_pDownload->StopDownload(int(downloadid), 0);
        tasks.erase(int64_t(downloadid));
    }
    if (task->nState != oldState && owner->GetDownloadByDlg())
        owner->GetDownloadByDlg()->UpdateDownloadState(QString::fromStdString(task->strChannelId), downloadid,
                                                       task->nRowKey, progress, DOWNLOAD_RUNNING);
}

void QDownLoadMgrDlg::OnCancelDownload(int, uint64_t, long downloadid, IDownloadListener*)
{
    IDownloadOwner* owner = Owner();
    if (!m_pDownload || !m_pDownloadingModel || !owner || !owner->GetDownloadByDlg())
        return;
    for (int r = m_pDownloadingModel->rowCount() - 1; r >= 0; --r) {
        PlayBackCtrl_DownLoad_Info* task = TaskOfItem(m_pDownloadingModel->item(r, 0));
        if (task && task->nDownloadId == downloadid)
            m_pDownloadingModel->removeRow(r);
    }
    qbx::DMutexGuard lock(m_pDownload->GetTaskLock());
    DownloadTaskTable& tasks = m_pDownload->GetTaskTable();
    for (auto it = tasks.begin(); it != tasks.end(); ++it)
        if (it->second->nDownloadId == downloadid) {
            owner->GetDownloadByDlg()->UpdateDownloadState(QString::fromStdString(it->second->strChannelId), downloadid,
                                                           it->second->nRowKey, 0, 0);
            owner->GetDownloadByDlg()->ClearTimeDownloadId(downloadid);
            tasks.erase(it);
            break;
        }
}

void QDownLoadMgrDlg::OnReDownLoadResult(int nOldDownLoadID, int nCurDownLoadid, IDownloadListener*)
{
    IDownloadOwner* owner = Owner();
    if (!m_pDownload || !owner)
        return;
    if (owner->GetDownloadByDlg())
        owner->GetDownloadByDlg()->ReplaceDownloadId(nOldDownLoadID, nCurDownLoadid);
    qbx::DMutexGuard lock(m_pDownload->GetTaskLock());
    const auto it = m_pDownload->GetTaskTable().find(nCurDownLoadid);
    if (it != m_pDownload->GetTaskTable().end())
        AddDownloadingItem(it->second.get());
}

void QDownLoadMgrDlg::OnFileDownloadFinish(int, QString filePath, uint64_t filelength, int64_t nStartTime,
                                           int64_t nEndTime, long downloadid, IDownloadListener* pListen,
                                           int nStreamType)
{
    if (!m_pDownload || !m_pDeviceInfo || !Owner())
        return;
    bool completed = false;
    {
        qbx::DMutexGuard lock(m_pDownload->GetTaskLock());
        PlayBackCtrl_DownLoad_Info* task = nullptr;
        for (auto& entry : m_pDownload->GetTaskTable())
            if (entry.second->nDownloadId == downloadid) {
                task = entry.second.get();
                break;
            }
        if (!task)
            return;
        std::string path = filePath.toLocal8Bit().toStdString();
        std::string renamed;
        // rename() puts the file in place of one already there in one step.
        if (!EndsWithAvi(path) && SetRecordFileExt(nStreamType, path, renamed) &&
            IsDownloadFile(QString::fromLocal8Bit(path.c_str())) && rename(path.c_str(), renamed.c_str()) == 0)
            path = renamed;
        AddLocalRecord(task->strChannelId, path, task->strSerialId, filelength, nStartTime, nEndTime);
        // The record files give a nominal size; the written file gives the real one.
        task->nTotalSize = (filelength + 1023) / 1024;
        task->nDownloadedSize = task->nTotalSize;
        completed = task->nState != DOWNLOAD_FINISHED;
        for (int r = 0; !completed && r < m_pDownloadedModel->rowCount(); ++r)
            if (TaskOfItem(m_pDownloadedModel->item(r, 0)) == task)
                m_pDownloadedModel->item(r, COL_SIZE)->setText(QString::number(task->nTotalSize));
    }
    // The engine ends a download with this notice alone: it completes the task.
    if (completed)
        OnDownloadProgressResult(DOWNLOAD_PROGRESS_FINISHED, (filelength + 1023) / 1024, downloadid, pListen,
                                 nStreamType);
}

int QDownLoadMgrDlg::AddLocalRecord(const std::string& channelId, const std::string& filePath,
                                    const std::string& serialId, uint64_t length, int64_t start, int64_t end)
{
    if (!m_pRecordAccess || !m_pDeviceInfo)
        return -1;
    LocalRecInfo row;
    DeviceInfo device;
    if (m_pDeviceInfo->GetChnlDeviceInfo(channelId.c_str(), &device) == 0) {
        row.nProvider = device.strManufacturer == "1" ? 1 : 2;
        CopyUtf8(row.szDevID, sizeof row.szDevID, device.strDeviceId);
        CopyUtf8(row.szDevTitle, sizeof row.szDevTitle, device.strName);
    }
    EncChannelInfo channel;
    if (m_pDeviceInfo->GetChnlInfo(channelId.c_str(), &channel, 1) == 0) {
        CopyUtf8(row.szChnlID, sizeof row.szChnlID, channel.strChannelId);
        CopyUtf8(row.szChnlTitle, sizeof row.szChnlTitle, channel.strName);
    }
    row.nLenth = int64_t(uint32_t(length));
    row.nStartTime = start;
    row.nEndTime = end;
    const std::string utf8 = QString::fromLocal8Bit(filePath.c_str()).toUtf8().toStdString();
    if (QFileInfo::exists(QString::fromUtf8(utf8.c_str()))) {
        const size_t slash = utf8.rfind('/');
        CopyUtf8(row.szFilePath, sizeof row.szFilePath, slash == std::string::npos ? "" : utf8.substr(0, slash + 1));
        CopyUtf8(row.szFileName, sizeof row.szFileName, slash == std::string::npos ? utf8 : utf8.substr(slash + 1));
    }
    CopyUtf8(row.szFileSNid, sizeof row.szFileSNid, serialId);
    LocalRecInfo found;
    m_pRecordAccess->GetLocalRecByPath(row.szFilePath, row.szFileName, &found);
    if (std::string(found.szFileName) == row.szFileName)
        return 0;
    return m_pRecordAccess->AddLocalRec(&row);
}

bool QDownLoadMgrDlg::HasSeriesDownload(int seriesId, bool remember)
{
    if (!m_pDownload)
        return false;
    bool has = false;
    qbx::DMutexGuard lock(m_pDownload->GetTaskLock());
    for (auto& entry : m_pDownload->GetTaskTable())
        if (m_pDownload->GetSeriesId(entry.second->nDownloadId) == seriesId) {
            has = true;
            if (remember)
                m_lstDeferredSeries.push_back(seriesId);
        }
    return has;
}

void QDownLoadMgrDlg::ReleaseDeferredSeries(long downloadId)
{
    if (!m_pDownload)
        return;
    const int series = m_pDownload->GetSeriesId(int(downloadId));
    for (auto it = m_lstDeferredSeries.begin(); it != m_lstDeferredSeries.end(); ++it)
        if (*it == series && HasSeriesDownload(*it, false)) {
            const int entry = *it;
            m_lstDeferredSeries.erase(it);
            emit sgnClearCenterFile(entry);
            return;
        }
}

} // namespace Wyn
