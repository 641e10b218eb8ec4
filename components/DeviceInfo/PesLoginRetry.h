#pragma once
// Requests the peripheral-device server client refused as "not logged in":
// it logs in a few seconds after it connects, so each is asked again once a
// second until it is answered otherwise or has been asked kMaxAttempts times.
#include <functional>
#include <map>
#include <string>

#include "qbx/DMutex.h"
#include "qbx/DTimerMgr.h"

namespace Wyn {

class PesLoginRetry : public qbx::DTimerHandler {
public:
    static const int kPeriodMs = 1000;
    static const int kMaxAttempts = 20;

    PesLoginRetry() = default;
    // Asks again later under key (a newer ask replaces the one under the same
    // key); false once that key has been asked kMaxAttempts times.
    bool Retry(const std::string& key, std::function<void()> ask);
    // The request was answered otherwise: no more asking.
    void Forget(const std::string& key);
    // Ends the asking; no ask runs after it returns.
    void Stop();

    void OnTimer(int timerId) override;
    const char* GetObjInfo() const override { return "PesLoginRetry"; }

private:
    ~PesLoginRetry() override;
    struct Entry {
        std::function<void()> ask;
        int attempts = 0;
        bool due = false;
    };
    qbx::DMutex m_lock;
    std::map<std::string, Entry> m_entries;
    qbx::DTimerMgr m_timers;
    int m_timerId = -1;
    bool m_ticking = false;
    bool m_stopped = false;
};

} // namespace Wyn
