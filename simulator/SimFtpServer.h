#pragma once
// The simulator's picture side: an FTP server script (media/tolva_ftp.py),
// started when a console first asks for the FTP configuration, on the port
// and with the account that answer hands out.
#include <mutex>

#include "simulator/SimScript.h"

namespace tolvasim {

class SimFtpServer {
public:
    static const char* User() { return "pictures"; }
    static const char* Password() { return "pictures"; }
    // Starts the server on port unless it runs; true when it runs.
    bool Ensure(int port);

private:
    std::mutex m_mutex;
    SimScript m_script;
};

} // namespace tolvasim
