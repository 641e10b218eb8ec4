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
    // Icons stand where the layout file puts them (lines "ID X Y", "#" comments);
    // the others in rows of ten after the placed ones. The site drawing is
    // "site_plan.svg" beside the layout file (SVG elements), when there is one.
    // With refuseLogins no account is known, so every page login is refused.
    int Ensure(const SimCredentials& creds, SimOrg& org, const std::string& layoutFile, bool refuseLogins = false);

    // The digest the page address must carry for an account.
    static std::string Digest(const std::string& user, const std::string& password);
    // The answer (status line, headers, body) to one request line's target.
    std::string Answer(const std::string& target) const;
    // The page: a side panel of commands and zoom buttons, then the SVG plan
    // (the site drawing, the icons of the organisation's devices and channels,
    // and their labels, none over another). Wheel and drag zoom and pan it.
    std::string Page() const;
    // Where the panel's buttons stand on the page: left, top of the first, step.
    static const int kPanelWidth = 150, kPanelTop = 44, kButtonStep = 32;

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
        int x = -1, y = -1; // from the layout file; -1: placed in the rows
    };
    std::vector<Icon> m_icons; // devices, each followed by its channels
    std::string m_sitePlan;    // SVG elements drawn under the icons
};

} // namespace tolvasim
