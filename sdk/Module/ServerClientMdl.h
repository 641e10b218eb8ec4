#pragma once
// Base of the modules the server manager creates, one per listed server
// (device management, alarm, peripheral-device): what they are given before
// their thread starts, and their stop.
#include "sdk/Module/ServerTimerSource.h"
#include "sdk/Src/PavoModule.h"
#include <cstdint>
#include <string>

namespace Pavo {

struct ServerClientSetup {
    qbx::DNetEngine* engine = nullptr;
    uint32_t clientId = 0;
    std::string userName;                // of the central login
    std::string loginText;               // handed to alarm modules
    ServerTimerSource* timers = nullptr; // null: the entity's timer manager
};

class ServerClientMdl : public PavoModule {
public:
    ServerClientMdl(int type, PavoEntityImpl* entity);
    const char* GetObjInfo() const override { return "ServerClientMdl"; }

    // Before Start.
    void Configure(const ServerClientSetup& setup);
    // Stops the queue thread, the timers and every session.
    virtual int StopMdl();

protected:
    ~ServerClientMdl() override;
    ServerTimerSource* Timers() { return m_setup.timers ? m_setup.timers : &m_entityTimers; }

    ServerClientSetup m_setup;

private:
    EntityTimerSource m_entityTimers;
};

} // namespace Pavo
