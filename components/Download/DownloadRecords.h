#pragma once
// Records of the download component: the download task shared with the
// download windows, the file-name helpers.
#include <cstdint>
#include <map>
#include <string>

#include "qbx/DRefObj.h"
#include "sdk/Src/PavoTime.h"

namespace Wyn {

enum DownloadState {
    DOWNLOAD_NOT_RUNNING = 0,
    DOWNLOAD_WAITING = 1,
    DOWNLOAD_RUNNING = 2,
    DOWNLOAD_PAUSED = 3,
    DOWNLOAD_FINISHED = 4,
    DOWNLOAD_FAILED = 5
};

enum { DOWNLOAD_PROGRESS_FINISHED = -1, DOWNLOAD_PROGRESS_UNKNOWN = -2 };

// Results of the download calls and reports.
enum {
    DOWNLOAD_ERR_NO_PLAYBACK = -1,
    DOWNLOAD_ERR_UNKNOWN_ID = -2,
    DOWNLOAD_ERR_STREAM = -3,
    DOWNLOAD_ERR_OPEN = -6,
    DOWNLOAD_ERR_WRITE = -8 // the disk refused data: the partial file is kept as "<path>.part"
};

class PlayBackCtrl_DownLoad_Info : public qbx::DRefObj {
public:
    std::string strChannelId;
    int nKind = 0; // 0 by time, 1 by file
    int nDownloadId = -1;
    int nRecordSource = 3; // 2 device, 3 centre
    std::string strFilePath;
    int nState = DOWNLOAD_NOT_RUNNING;
    int nProgress = 0;
    int nRowKey = 0;         // the low half of the record key, for the by-file window's rows
    std::string strFileName; // the download file name
    int64_t nRecordKey = 0;
    int32_t nFileWord = 0;   // passed on from the record-file entry
    std::string strFileText; // passed on from the record-file entry
    uint64_t nExtraWord = 0;
    Pavo::PavoTime tmBegin;
    Pavo::PavoTime tmEnd;
    uint64_t nTotalSize = 0;      // kilobytes
    uint64_t nDownloadedSize = 0; // kilobytes
    int nStreamType = 0;
    int nRecordType = 0;
    int nSaveAsAvi = 0;
    std::string strSerialId; // the job's key text; the catalogue's serial id of the file

protected:
    ~PlayBackCtrl_DownLoad_Info() override = default;
};

typedef std::map<int64_t, qbx::DRef<PlayBackCtrl_DownLoad_Info>> DownloadTaskTable;

// "<device>_<channel>_<begin>_<end>_<text>.<ext>", names cleaned of
// \ / : * ? " < > | and "..", times as YYYYMMDDhhmmss in local time.
void MakeDownloadFileName(char* buffer, int length, const char* deviceName, const char* channelName, int64_t begin,
                          int64_t end, const char* text, const char* extension);

// The name with the extension of a stream format (1 ".zav", 2 ".hav",
// 3 ".ts", 4 ".bav"); true with newName set when the extension had to change.
bool SetRecordFileExt(int streamType, const std::string& name, std::string& newName);

} // namespace Wyn
