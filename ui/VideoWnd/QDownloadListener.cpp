#include "ui/VideoWnd/QDownloadListener.h"

#include <QMetaType>

namespace Wyn {

void QDownloadListener::RegisterMetaTypes()
{
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint64_t>("uint64_t");
    qRegisterMetaType<int64_t>("int64_t");
    qRegisterMetaType<IDownloadListener*>("IDownloadListener*");
}

int QDownloadListener::OnDownloadResult(int result, int nCmd, long downloadid, IDownloadListener* pListen)
{
    emit sgnDownloadResult(result, nCmd, downloadid, pListen);
    return 0;
}

int QDownloadListener::OnDownloadProgressResult(int progress, uint64_t currentsize, long downloadid,
                                                IDownloadListener* pListen, int nStreamType)
{
    emit sgnDownloadProgressResult(progress, currentsize, downloadid, pListen, nStreamType);
    return 0;
}

int QDownloadListener::OnCancelDownload(int progress, uint64_t currentsize, long downloadid, IDownloadListener* pListen)
{
    emit sgnCancelDownload(progress, currentsize, downloadid, pListen);
    return 0;
}

int QDownloadListener::OnReDownLoadResult(int nOldDownLoadID, int nCurDownLoadid, IDownloadListener* pListener)
{
    emit sgnReDownLoadResult(nOldDownLoadID, nCurDownLoadid, pListener);
    return 0;
}

int QDownloadListener::OnFileDownloadFinish(int result, std::string strFilePath, uint64_t filelength,
                                            int64_t nStartTime, int64_t nEndTime, long downloadid,
                                            IDownloadListener* pListen, int nStreamType)
{
    emit sgnFileDownloadFinish(result, QString::fromLocal8Bit(strFilePath.data(), int(strFilePath.size())), filelength,
                               nStartTime, nEndTime, downloadid, pListen, nStreamType);
    return 0;
}

} // namespace Wyn
