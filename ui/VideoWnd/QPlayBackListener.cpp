#include "ui/VideoWnd/QPlayBackListener.h"

#include <QMetaType>

namespace Wyn {

void QPlayBackListener::RegisterMetaTypes()
{
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint64_t>("uint64_t");
    qRegisterMetaType<int64_t>("int64_t");
    qRegisterMetaType<IPlaybackListener*>("IPlaybackListener*");
}

int QPlayBackListener::OnStreamRunState(int nResult, int nCmd, uint32_t nPlaybackId, uint32_t nPlaySessionId,
                                        IPlaybackListener* pListen)
{
    emit SgnOnStreamRunState(nResult, nCmd, nPlaybackId, nPlaySessionId, pListen);
    return 0;
}

int QPlayBackListener::OnCenterNextFilePlay(uint32_t nPlaybackId, uint32_t nCurSession, uint64_t nBeginTime,
                                            IPlaybackListener* pListener)
{
    emit SgnOnCenterNextFilePlay(nPlaybackId, nCurSession, nBeginTime, pListener);
    return 0;
}

int QPlayBackListener::OnRecordTagNotify(int nResult, int nOperate, int nTagID, const char* subject,
                                         const char* content, int nSequence, IPlaybackListener* pListener)
{
    emit SgnOnRecordTagNotify(nResult, nOperate, nTagID, QString::fromUtf8(subject ? subject : ""),
                              QString::fromUtf8(content ? content : ""), nSequence, pListener);
    return 0;
}

int QPlayBackListener::OnGeneralJsonNotify(int nResult, int nSequence, IPlaybackListener* pListener)
{
    emit SgnGeneralJsonNotify(nResult, nSequence, pListener);
    return 0;
}

int QPlayBackListener::OnLastPlaybackOver(uint32_t nPlaybackId, uint32_t nLastSession, int nSource, IPlaybackListener*)
{
    emit SgnLastPlaybackOver(nPlaybackId, nLastSession, nSource);
    return 0;
}

} // namespace Wyn
