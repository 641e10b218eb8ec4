#include "simulator/SimMediaServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

SimMediaServer::~SimMediaServer()
{
    if (m_frontFd >= 0)
        close(m_frontFd);
}

int SimMediaServer::ReserveFront()
{
    std::lock_guard<std::mutex> g(m_mutex);
    if (m_frontFd >= 0)
        close(m_frontFd);
    m_frontFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (m_frontFd < 0 || bind(m_frontFd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        listen(m_frontFd, 64) != 0 || getsockname(m_frontFd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        if (m_frontFd >= 0)
            close(m_frontFd);
        m_frontFd = -1;
        return -1;
    }
    return ntohs(a.sin_port);
}

bool SimMediaServer::Ensure(int frontPort)
{
    std::lock_guard<std::mutex> g(m_mutex);
    const bool reserved = m_frontFd >= 0;
    // The server takes a reserved front socket over.
    return m_script.Ensure({ScriptPath(), "--port", "0", reserved ? "--front-fd" : "--front-port",
                            std::to_string(reserved ? m_frontFd : frontPort), "--on-demand"},
                           "media server", reserved ? m_frontFd : -1);
}

} // namespace tolvasim
