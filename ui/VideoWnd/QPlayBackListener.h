#pragma once
// Qt bridge of the playback component's listener: every report becomes a
// signal with copied values, emitted on the component's thread; receivers
// connect queued.
#include <QObject>
#include <QString>
#include <cstdint>

#include "components/Playback/IPlaybackListener.h"

namespace Wyn {

class QPlayBackListener : public QObject, public IPlaybackListener {
    Q_OBJECT
public:
    explicit QPlayBackListener(QObject* parent = nullptr) : QObject(parent) {}
    // "uint32_t", "uint64_t", "int64_t" and the listener pointers, for queued connections.
    static void RegisterMetaTypes();

    int OnStreamRunState(int nResult, int nCmd, uint32_t nPlaybackId, uint32_t nPlaySessionId,
                         IPlaybackListener* pListen) override;
    int OnCenterNextFilePlay(uint32_t nPlaybackId, uint32_t nCurSession, uint64_t nBeginTime,
                             IPlaybackListener* pListener) override;
    int OnRecordTagNotify(int nResult, int nOperate, int nTagID, const char* subject, const char* content,
                          int nSequence, IPlaybackListener* pListener) override;
    int OnGeneralJsonNotify(int nResult, int nSequence, IPlaybackListener* pListener) override;
    int OnLastPlaybackOver(uint32_t nPlaybackId, uint32_t nLastSession, int nSource,
                           IPlaybackListener* pListener) override;

signals:
    void SgnOnStreamRunState(int nResult, int nCmd, uint32_t nPlaybackId, uint32_t nPlaySessionId,
                             IPlaybackListener* pListen);
    void SgnOnCenterNextFilePlay(uint32_t nPlaybackId, uint32_t nCurSession, uint64_t nBeginTime,
                                 IPlaybackListener* pListener);
    void SgnOnRecordTagNotify(int nResult, int nOperate, int nTagID, QString strSubject, QString strContent,
                              int nSequence, IPlaybackListener* pListener);
    void SgnGeneralJsonNotify(int nResult, int nSequence, IPlaybackListener* pListener);
    void SgnLastPlaybackOver(uint32_t nPlaybackId, uint32_t nLastSession, int nSource);
};

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::IPlaybackListener*)
