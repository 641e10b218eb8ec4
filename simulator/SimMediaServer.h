#pragma once
// The simulator's media side: the GStreamer RTSP server script, started on
// the first live-video request with its RTSP front on the media port, one
// mount per camera asked for. It ends with the simulator (its standard input
// closes) or when this object goes. Cameras listed in TOLVA_SIM_OUTSIDE_RTSP
// ("camera=rtsp://...;camera=...", cameras as video requests name them, such
// as "1000002$1") are served by that outside server instead.
#include <sys/types.h>

#include <mutex>
#include <string>

namespace tolvasim {

class SimMediaServer {
public:
    SimMediaServer() = default;
    ~SimMediaServer();
    SimMediaServer(const SimMediaServer&) = delete;
    SimMediaServer& operator=(const SimMediaServer&) = delete;

    // Listens on a free loopback port for the front, before the server runs,
    // so that the port can be announced and no other process takes it; the
    // port, or -1.
    int ReserveFront();
    // Starts the server unless it runs, its front on the reserved socket (else
    // on frontPort); true when it runs.
    bool Ensure(int frontPort);
    // The outside RTSP URL given for camera, or empty.
    static std::string OutsideUrl(const std::string& camera);

private:
    std::mutex m_mutex;
    pid_t m_pid = -1;
    int m_stdin = -1;
    int m_frontFd = -1;
    bool m_failed = false;
};

} // namespace tolvasim
