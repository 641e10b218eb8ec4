#include "ui/playbackdlg/DownloadJobs.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

#include "ui/VideoWnd/BaseWndInfo.h"

namespace Wyn {

namespace {

const size_t kNameMax = 255; // bytes of one file name

struct tm Fields(const Pavo::PavoTime& time)
{
    const int64_t seconds = time.GetTimeMs() / 1000;
    struct tm out = {};
    Pavo::PavoLocalTime(&seconds, &out);
    return out;
}

} // namespace

std::string Utf8Cut(const std::string& text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    size_t end = maxBytes;
    // Step back over continuation bytes to the start of the cut character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

void CopyUtf8(char* buffer, size_t size, const std::string& text)
{
    if (!buffer || size == 0)
        return;
    const std::string cut = Utf8Cut(text, size - 1);
    memcpy(buffer, cut.data(), cut.size());
    buffer[cut.size()] = '\0';
}

QString CalendarText(const Pavo::PavoTime& time)
{
    const struct tm t = Fields(time);
    return QString::asprintf("%d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                             t.tm_min, t.tm_sec);
}

std::string CalendarKey(const Pavo::PavoTime& time)
{
    const struct tm t = Fields(time);
    char text[32];
    snprintf(text, sizeof text, "%d%02d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
             t.tm_min, t.tm_sec);
    return text;
}

bool SameRecordQuery(const BaseWndInfo& a, const BaseWndInfo& b)
{
    return a.nRecordQueryId == b.nRecordQueryId && a.nWndIndex == b.nWndIndex && a.strChannelId == b.strChannelId &&
           a.nQueryBegin == b.nQueryBegin && a.nQueryEnd == b.nQueryEnd;
}

qbx::DRef<PlayBackCtrl_DownLoad_Info> MakeDownloadJob(int kind, const std::string& fullPath,
                                                      const RecordfileInfo& record)
{
    auto job = qbx::DRef<PlayBackCtrl_DownLoad_Info>::adopt(new PlayBackCtrl_DownLoad_Info);
    job->strChannelId = record.strChannelId;
    job->nKind = kind;
    job->nDownloadId = -1;
    job->strFilePath = fullPath;
    job->nState = DOWNLOAD_NOT_RUNNING;
    job->nRecordKey = record.nRecordKey;
    // A by-time job stands for no row of the by-file list.
    job->nRowKey = kind == DOWNLOAD_BY_FILE ? int(record.nRecordKey) : -1;
    job->nStreamType = 1;
    job->nSaveAsAvi = 0;
    if (!record.bHasEntry)
        return job;
    const Pavo::RecordFileInfo& e = record.fileInfo;
    job->nRecordSource = e.byCode;
    job->strFileName = std::string(e.szFileName, strnlen(e.szFileName, sizeof e.szFileName));
    job->tmBegin.SetTimeMs(int64_t(e.nBeginTime) * 1000);
    job->tmEnd.SetTimeMs(int64_t(e.nEndTime) * 1000);
    job->nFileWord = e.nSsId;
    job->strFileText = std::string(e.szDiskId, strnlen(e.szDiskId, sizeof e.szDiskId));
    job->nExtraWord = uint64_t(e.nFileHandle);
    job->nTotalSize = uint64_t(e.nFileLength);
    char key[256];
    if (kind == DOWNLOAD_BY_FILE)
        snprintf(key, sizeof key, "%s_%d_%s", job->strFileName.c_str(), int(job->nExtraWord), job->strFileText.c_str());
    else
        snprintf(key, sizeof key, "%s_%d_%s_%s", job->strChannelId.c_str(), job->nRecordSource,
                 CalendarKey(job->tmBegin).c_str(), CalendarKey(job->tmEnd).c_str());
    job->strSerialId = key;
    return job;
}

std::string DownloadFileName(const std::string& device, const std::string& channel, int64_t beginSeconds,
                             int64_t endSeconds, const std::string& text, const char* extension)
{
    char probe[1024];
    MakeDownloadFileName(probe, sizeof probe, "", "", beginSeconds, endSeconds, "", extension);
    const size_t fixed = strlen(probe);
    // The three names take what is left, the longest cut first.
    std::string parts[3] = {device, channel, text};
    const size_t room = kNameMax > fixed ? kNameMax - fixed : 0;
    size_t total = parts[0].size() + parts[1].size() + parts[2].size();
    while (total > room) {
        size_t longest = 0;
        for (size_t i = 1; i < 3; ++i)
            if (parts[i].size() > parts[longest].size())
                longest = i;
        const size_t over = total - room;
        const size_t keep = parts[longest].size() > over ? parts[longest].size() - over : 0;
        const std::string cut = Utf8Cut(parts[longest], keep);
        total -= parts[longest].size() - cut.size();
        parts[longest] = cut;
    }
    char name[1024];
    MakeDownloadFileName(name, sizeof name, parts[0].c_str(), parts[1].c_str(), beginSeconds, endSeconds,
                         parts[2].c_str(), extension);
    return name;
}

const char* DownloadExtension(int manufacturer, int saveAsAvi)
{
    if (saveAsAvi == 1)
        return "avi";
    return manufacturer == 2 ? "hav" : "zav";
}

bool CheckDownloadFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    if (QFileInfo(folder).isDir())
        return true;
    const QByteArray text = folder.toUtf8();
    bool missing = false, separator = false;
    for (int i = 1; i < text.size(); ++i) {
        if (text[i] != '/')
            continue;
        separator = true;
        if (!QFileInfo(QString::fromUtf8(text.left(i))).isDir()) {
            missing = true;
            break;
        }
    }
    if (missing || !separator)
        return QDir().mkdir(folder) || QFileInfo(folder).isDir();
    return false;
}

} // namespace Wyn
