#pragma once
// Qt bridge of the download component's listener: every report becomes a
// signal with copied values, emitted on the component's thread; receivers
// connect queued.
#include <QObject>
#include <QString>
#include <cstdint>
#include <string>

#include "components/Download/IDownloadListener.h"

namespace Wyn {

class QDownloadListener : public QObject, public IDownloadListener {
    Q_OBJECT
public:
    explicit QDownloadListener(QObject* parent = nullptr) : QObject(parent) {}
    // "uint32_t", "uint64_t", "int64_t" and the listener pointer, for queued connections.
    static void RegisterMetaTypes();

    int OnDownloadResult(int result, int nCmd, long downloadid, IDownloadListener* pListen) override;
    int OnDownloadProgressResult(int progress, uint64_t currentsize, long downloadid, IDownloadListener* pListen,
                                 int nStreamType) override;
    int OnCancelDownload(int progress, uint64_t currentsize, long downloadid, IDownloadListener* pListen) override;
    int OnReDownLoadResult(int nOldDownLoadID, int nCurDownLoadid, IDownloadListener* pListener) override;
    // The path comes in the local 8-bit code page.
    int OnFileDownloadFinish(int result, std::string strFilePath, uint64_t filelength, int64_t nStartTime,
                             int64_t nEndTime, long downloadid, IDownloadListener* pListen, int nStreamType) override;

signals:
    void sgnDownloadResult(int result, int nCmd, long downloadid, IDownloadListener* pListen);
    void sgnDownloadProgressResult(int progress, uint64_t currentsize, long downloadid, IDownloadListener* pListen,
                                   int nStreamType);
    // Declared for receivers of the older four-value form; no report emits it.
    void sgnDownloadProgressResult(int progress, uint64_t currentsize, long downloadid, IDownloadListener* pListen);
    void sgnCancelDownload(int progress, uint64_t currentsize, long downloadid, IDownloadListener* pListen);
    void sgnReDownLoadResult(int nOldDownLoadID, int nCurDownLoadid, IDownloadListener* pListener);
    void sgnFileDownloadFinish(int result, QString strFilePath, uint64_t filelength, int64_t nStartTime,
                               int64_t nEndTime, long downloadid, IDownloadListener* pListen, int nStreamType);
};

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::IDownloadListener*)
