#include "simulator/SimFtpServer.h"
#include "simulator/SimMediaFiles.h"

#include <cstdlib>
#include <string>

namespace tolvasim {

int SimFtpServer::Reserve()
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_socket.Open();
}

bool SimFtpServer::Ensure()
{
    const char* env = getenv("TOLVA_FTP_SCRIPT");
    const std::string script = env && *env ? std::string(env) : SimMediaFile("tolva_ftp.py");
    std::lock_guard<std::mutex> g(m_mutex);
    if (m_socket.fd() < 0)
        return false;
    return m_script.Ensure({script, "--fd", std::to_string(m_socket.fd()), "--user", User(), "--password-stdin"},
                           "FTP server", m_socket.fd(), Password());
}

} // namespace tolvasim
