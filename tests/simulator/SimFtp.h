#pragma once
// tolva-sim with its picture FTP server started: the server's root is the
// folder "ftp" of a media folder of the test's own.
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "tests/simulator/SimProcess.h"

namespace simtest {

class SimFtp {
public:
    ~SimFtp()
    {
        sim.stop();
        if (!media.empty()) {
            const std::string cmd = "rm -rf '" + media + "'";
            if (std::system(cmd.c_str()) != 0)
                media.clear();
        }
    }
    // Starts the simulator and its FTP server; false when either fails.
    bool Start()
    {
        char tmpl[] = "/tmp/tolva-simftp-XXXXXX";
        if (!mkdtemp(tmpl))
            return false;
        media = tmpl;
        mediaEnv = "TOLVA_MEDIA_CACHE=" + media;
        std::vector<std::string> args = {"--org", demoOrg(), "--user", "admin", "--password", "s3cret"};
        if (!sim.start(args, {mediaEnv}) || !sim.waitListening())
            return false;
        const std::string reply = sim.command("ftp");
        const auto at = reply.find("port=");
        if (reply.rfind("ok ftp", 0) != 0 || at == std::string::npos)
            return false;
        port = std::atoi(reply.c_str() + at + 5);
        const auto u = reply.find(" user="), p = reply.find(" password=");
        if (u == std::string::npos || p == std::string::npos)
            return false;
        user = reply.substr(u + 6, p - u - 6);
        password = reply.substr(p + 10);
        return port > 0;
    }
    // The URL of a folder under the server's root, ending in "/".
    std::string Url(const std::string& folder) const
    {
        return "ftp://127.0.0.1:" + std::to_string(port) + "/" + folder + "/";
    }
    // Where a file of the server's root lies on disk.
    std::string Path(const std::string& name) const { return media + "/ftp/" + name; }

    SimProcess sim;
    std::string media, mediaEnv, user, password;
    int port = 0;
};

} // namespace simtest
