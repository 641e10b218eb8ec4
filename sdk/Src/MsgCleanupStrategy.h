#pragma once
// Request clean-up service: every 20 s it posts a clean-up message (5112)
// with the module's window into each registered module, which then expires
// the parked requests older than the window.
#include "qbx/DMutex.h"
#include "qbx/DRefObj.h"
#include "qbx/DTimerMgr.h"
#include <cstdint>
#include <map>

namespace Pavo {

class PavoModule;
class MsgCleanupStrategy;

class MsgCleanupHandle : public qbx::DTimerHandler {
public:
    explicit MsgCleanupHandle(MsgCleanupStrategy* strategy) : m_strategy(strategy) {}
    void OnTimer(int timerId) override;

private:
    MsgCleanupStrategy* m_strategy;
};

class MsgCleanupStrategy : public qbx::DTimerMgr {
public:
    static const int kTickMs = 20000;

    // The process-wide instance, created and started on the first call.
    static MsgCleanupStrategy* GetInstance();

    // Adds module with its window (a registered module keeps its first window). 0.
    int Register(PavoModule* module, uint32_t windowMs);
    // Removes the module's registration when there is one; after it returns
    // nothing is pushed into the module any more. 0.
    int Unregister(PavoModule* module);
    bool IsRegistered(PavoModule* module) const;

    // One clean-up round: a 5112 message to every registered module. Called
    // by the timer every kTickMs; tests call it directly.
    void RunRound();

    MsgCleanupStrategy();
    ~MsgCleanupStrategy() override;

private:
    qbx::DRef<MsgCleanupHandle> m_handle;
    int m_timerId = -1;
    std::map<PavoModule*, uint32_t> m_registrations;
    mutable qbx::DMutex m_mutex;
};

} // namespace Pavo
