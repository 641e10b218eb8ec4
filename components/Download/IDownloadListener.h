#pragma once
// Listener of the download component; reports run on the component's threads.
#include <cstdint>
#include <string>

namespace Wyn {

class IDownloadListener {
public:
    virtual ~IDownloadListener() = default;
    // A download failed or was refused (nResult < 0) or its stream reported (nCmd).
    virtual int OnDownloadResult(int nResult, int nCmd, long nDownloadId, IDownloadListener* listener) = 0;
    virtual int OnDownloadProgressResult(int nProgress, uint64_t nCurSize, long nDownloadId,
                                         IDownloadListener* listener, int nStreamType) = 0;
    virtual int OnCancelDownload(int nProgress, uint64_t nCurSize, long nDownloadId, IDownloadListener* listener) = 0;
    virtual int OnReDownLoadResult(int nOldId, int nNewId, IDownloadListener* listener) = 0;
    // The file is complete (nResult 0).
    virtual int OnFileDownloadFinish(int nResult, std::string strFilePath, uint64_t nFileLength, int64_t nStartTime,
                                     int64_t nEndTime, long nDownloadId, IDownloadListener* listener,
                                     int nStreamType) = 0;
};

} // namespace Wyn
