#pragma once
// The simulator's map server: a loopback HTTP server that checks the map
// page's login digest and serves an SVG plan of the organisation whose script
// asks the console for device states and draws what it is told.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "simulator/SimListenSocket.h"

namespace tolvasim {

class SimCredentials;
class SimOrg;

class SimMapServer {
public:
    ~SimMapServer();
    // Starts the server unless it runs; its port, or -1.
    int Ensure(const SimCredentials& creds, SimOrg& org);

    // The digest the page address must carry for an account.
    static std::string Digest(const std::string& user, const std::string& password);
    // The answer (status line, headers, body) to one request line's target.
    std::string Answer(const std::string& target) const;
    // The SVG page of the organisation's devices and channels, ten icons a row.
    std::string Page() const;

private:
    void Run();
    void Serve(int fd);

    std::mutex m_mutex;
    SimListenSocket m_socket;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::vector<std::pair<std::string, std::string>> m_accounts; // name, map digest
    struct Icon {
        std::string id;
        std::string name;
        int nodeType;
    };
    std::vector<Icon> m_icons; // devices, each followed by its channels
};

} // namespace tolvasim
