#pragma once
// The simulator's picture side: an FTP server script (media/tolva_ftp.py),
// started when a console first asks for the FTP configuration, on the port
// reserved at start and with the account that answer hands out.
#include <mutex>

#include "simulator/SimListenSocket.h"
#include "simulator/SimScript.h"

namespace tolvasim {

class SimFtpServer {
public:
    static const char* User() { return "pictures"; }
    static const char* Password() { return "pictures"; }
    // Listens on a free loopback port for the server before it runs; the port, or -1.
    int Reserve();
    // Starts the server on the reserved socket unless it runs; true when it runs.
    bool Ensure();

private:
    std::mutex m_mutex;
    SimListenSocket m_socket;
    SimScript m_script;
};

} // namespace tolvasim
