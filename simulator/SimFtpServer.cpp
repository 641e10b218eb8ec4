#include "simulator/SimFtpServer.h"

#include <cstdlib>
#include <string>

namespace tolvasim {

bool SimFtpServer::Ensure(int port)
{
    const char* env = getenv("TOLVA_FTP_SCRIPT");
    const std::string script = env && *env ? env : TOLVA_FTP_SCRIPT_DEFAULT;
    std::lock_guard<std::mutex> g(m_mutex);
    return m_script.Ensure({script, "--port", std::to_string(port), "--user", User(), "--password", Password()},
                           "FTP server");
}

} // namespace tolvasim
