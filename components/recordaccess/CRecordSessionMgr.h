#pragma once
// The recording sessions: creation for opened files, routing of stream data,
// a 1000 ms timer for elapsed times and the time limit, a pool of 5.
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>

#include "components/recordaccess/RecordAccessTypes.h"
#include "qbx/DTimerMgr.h"

namespace Wyn {

class CRecordSession;

class CRecordSessionMgr : public qbx::DTimerHandler {
public:
    enum { kPoolSize = 5, kTickMs = 1000, kDefaultMaxSeconds = 1800 };

    CRecordSessionMgr();
    void SetListener(IRecordAccessListen* listener) { m_pListener = listener; }

    int CreateSession(int playId, FILE* file, int listenerKey, int fileKind, bool raw);
    int StartRecordSession(int sessionId);
    int DeleteSession(int sessionId);
    int SetSessionCallbackFlag(int sessionId, bool on);
    int GetRecordSession(int sessionId, Record_Status_t* status);
    int GetStreamFormat(int sessionId, int* format);
    int DispatchData(int playId, const uint8_t* data, int length);
    void SetMaxRecordTime(int seconds);

    // Stops and deletes every session; called before the last release.
    void ClearSession();
    size_t SessionCount();
    size_t PoolCount();
    bool HasTimer();

    void OnTimer(int timerId) override;

protected:
    ~CRecordSessionMgr() override;

private:
    std::mutex m_mutex;
    std::map<int, CRecordSession*> m_sessions;
    std::deque<CRecordSession*> m_pool;
    IRecordAccessListen* m_pListener = nullptr;
    int m_nMaxSeconds = kDefaultMaxSeconds;
    int m_nNextId = 1;
    int m_nTimer = -1;
    qbx::DTimerMgr m_timerMgr;
};

} // namespace Wyn
