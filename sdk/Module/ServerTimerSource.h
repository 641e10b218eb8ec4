#pragma once
// Where the server client modules get their periodic timers: the entity's
// timer manager in the product, a hand-driven clock in tests.
#include "qbx/DTimerMgr.h"

namespace Pavo {

class PavoEntityImpl;

class ServerTimerSource {
public:
    virtual ~ServerTimerSource() = default;
    // A started periodic timer that calls handler->OnTimer(id); id >= 0, or -1.
    virtual int StartTimer(qbx::DTimerHandler* handler, int periodMs) = 0;
    // The handler is not called for id after this returns.
    virtual void DestroyTimer(int id) = 0;
};

// The entity's timer manager.
class EntityTimerSource : public ServerTimerSource {
public:
    explicit EntityTimerSource(PavoEntityImpl* entity) : m_entity(entity) {}
    int StartTimer(qbx::DTimerHandler* handler, int periodMs) override;
    void DestroyTimer(int id) override;

private:
    PavoEntityImpl* m_entity;
};

} // namespace Pavo
