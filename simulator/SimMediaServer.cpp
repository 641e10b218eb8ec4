#include "simulator/SimMediaServer.h"

#include <cstdlib>
#include <string>

namespace tolvasim {

namespace {

std::string ScriptPath()
{
    const char* env = getenv("TOLVA_MEDIA_SCRIPT");
    return env && *env ? env : TOLVA_MEDIA_SCRIPT_DEFAULT;
}

} // namespace

std::string SimMediaServer::OutsideUrl(const std::string& camera)
{
    const char* env = getenv("TOLVA_SIM_OUTSIDE_RTSP");
    std::string list = env ? env : "";
    for (size_t at = 0; at < list.size();) {
        size_t end = list.find(';', at);
        if (end == std::string::npos)
            end = list.size();
        const std::string entry = list.substr(at, end - at);
        const size_t eq = entry.find('=');
        if (eq != std::string::npos && entry.compare(0, eq, camera) == 0 && eq == camera.size())
            return entry.substr(eq + 1);
        at = end + 1;
    }
    return "";
}

int SimMediaServer::ReserveFront()
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_front.Open();
}

bool SimMediaServer::Ensure()
{
    std::lock_guard<std::mutex> g(m_mutex);
    // The server takes the reserved front socket over.
    if (m_front.fd() < 0)
        return false;
    return m_script.Ensure({ScriptPath(), "--port", "0", "--front-fd", std::to_string(m_front.fd()), "--on-demand"},
                           "media server", m_front.fd());
}

} // namespace tolvasim
