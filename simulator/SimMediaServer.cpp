#include "simulator/SimMediaServer.h"
#include "simulator/SimMediaFiles.h"

#include <cstdlib>
#include <string>

namespace tolvasim {

namespace {

std::string ScriptPath()
{
    const char* env = getenv("TOLVA_MEDIA_SCRIPT");
    return env && *env ? std::string(env) : SimMediaFile("tolva_media.py");
}

} // namespace

std::string SimMediaServer::OutsideUrl(const std::string& camera)
{
    // A channel id "DEV$1$0$N" is listed as its video requests name it, "DEV$N".
    std::string shortName;
    const size_t a = camera.find('$');
    const size_t b = a == std::string::npos ? a : camera.find('$', a + 1);
    const size_t c = b == std::string::npos ? b : camera.find('$', b + 1);
    if (c != std::string::npos && camera.find('$', c + 1) == std::string::npos)
        shortName = camera.substr(0, a) + camera.substr(c);
    const char* env = getenv("TOLVA_SIM_OUTSIDE_RTSP");
    std::string list = env ? env : "";
    for (size_t at = 0; at < list.size();) {
        size_t end = list.find(';', at);
        if (end == std::string::npos)
            end = list.size();
        const std::string entry = list.substr(at, end - at);
        const std::string name = entry.substr(0, entry.find('='));
        if (name.size() < entry.size() && (name == camera || (!shortName.empty() && name == shortName)))
            return entry.substr(name.size() + 1);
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

bool SimMediaServer::Kill()
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_script.Kill();
}

bool SimMediaServer::Pause(bool paused)
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_script.Pause(paused);
}

} // namespace tolvasim
