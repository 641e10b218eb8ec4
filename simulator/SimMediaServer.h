#pragma once
// The simulator's media side: the GStreamer RTSP server script, started on
// the first live-video request with its RTSP front on the media port, one
// mount per camera asked for. It ends with the simulator (its standard input
// closes) or when this object goes. Cameras listed in TOLVA_SIM_OUTSIDE_RTSP
// ("camera=rtsp://...;camera=...", cameras as video requests name them, such
// as "1000002$1") are served by that outside server instead, their
// recordings (playback by time or by file) as well.
#include <mutex>
#include <string>

#include "simulator/SimListenSocket.h"
#include "simulator/SimScript.h"

namespace tolvasim {

class SimMediaServer {
public:
    // Listens on a free loopback port for the front, before the server runs,
    // so that the port can be announced and no other process takes it; the
    // port, or -1.
    int ReserveFront();
    // Starts the server unless it runs, its front on the reserved socket;
    // true when it runs.
    bool Ensure();
    // The server dies (every stream it serves is cut); the next request
    // for media starts it again. False when it did not run.
    bool Kill();
    // Freezes the media server with its connections open, or thaws it.
    bool Pause(bool paused);
    // The outside RTSP URL given for camera ("DEV$N", or the channel id
    // "DEV$1$0$N"), or empty.
    static std::string OutsideUrl(const std::string& camera);

private:
    std::mutex m_mutex;
    SimListenSocket m_front;
    SimScript m_script;
};

} // namespace tolvasim
