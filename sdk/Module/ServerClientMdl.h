#pragma once
// Base of the modules the server manager creates, one per listed server
// (device management, alarm, peripheral-device): what they are given before
// their thread starts, and their stop.
#include "sdk/Module/ServerTimerSource.h"
#include "sdk/Src/PavoModule.h"
#include <atomic>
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
    // A tick of the heart-beat timer queues PAVO_CMD_CHECK_HB to the module,
    // one of the reconnect timer PAVO_CMD_RECON_SERVER; other ids are ignored.
    void OnTimer(int timerId) override;

protected:
    ~ServerClientMdl() override;
    ServerTimerSource* Timers() { return m_setup.timers ? m_setup.timers : &m_entityTimers; }

    // Destroys the heart-beat and reconnect timers.
    void DestroyTimers();

    ServerClientSetup m_setup;
    std::atomic<int> m_timerHeartBeat{-1};
    std::atomic<int> m_timerReconnect{-1};

private:
    EntityTimerSource m_entityTimers;
};

} // namespace Pavo
