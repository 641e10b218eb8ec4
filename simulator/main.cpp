// tolva-sim: the simulated central management server (see --help).

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "qbx/DHeap.h"
#include "qbx/DSecretEnv.h"
#include "simulator/SimMediaFiles.h"
#include "simulator/SimOptions.h"
#include "simulator/SimServer.h"

using namespace tolvasim;

int main(int argc, char** argv)
{
    // One heap pool: the call server's thread kept a pool of its own whose
    // pages grew by some 40 kB a minute under a logged-in console.
    qbx::LimitHeapArenas(1);
    SimConfig cfg;
    std::string error;
    int rc = parseOptions(argc, argv, qbx::TakeSecretEnv("TOLVA_SIM_PASSWORD").c_str(), cfg, error);
    if (rc == 1) {
        std::fputs(kSimHelp, stdout);
        return 0;
    }
    if (rc != 0) {
        std::fprintf(stderr, "tolva-sim: %s\n", error.c_str());
        return 2;
    }
    if (cfg.orgFile.empty())
        cfg.orgFile = defaultOrgFile(SimProgramDir(), TOLVA_SIM_SOURCE_ORG);
    if (cfg.mapLayoutFile.empty()) {
        const size_t slash = cfg.orgFile.rfind('/');
        cfg.mapLayoutFile =
            (slash == std::string::npos ? std::string(".") : cfg.orgFile.substr(0, slash)) + "/map_layout.txt";
    }

    SimOrg org;
    if (org.load(cfg.orgFile) != 0) {
        std::fprintf(stderr, "tolva-sim: cannot load the organisation %s\n", cfg.orgFile.c_str());
        return 2;
    }
    {
        // Large trees are packed before a console's first login asks for them.
        const std::string tree = org.orgTree();
        if (tree.size() >= SimAnswers::kKeptPackBytes) {
            SimAnswers::packTree(tree);
            SimAnswers::packTree(org.devTree(org.deviceIds()));
        }
    }
    SimServer server(cfg, org);
    cfg.password.clear();
    if (server.listen(error) != 0) {
        std::fprintf(stderr, "tolva-sim: cannot listen on %s:%d: %s\n", cfg.listenAddress.c_str(), cfg.port,
                     error.c_str());
        return 2;
    }
    asio::signal_set signals(server.io(), SIGINT, SIGTERM);
    signals.async_wait([&](const asio::error_code& ec, int) {
        if (!ec)
            server.stop();
    });
    std::printf("listening %d\n", server.port());
    std::fflush(stdout);

    // Operator commands: read here, run on the server's thread. The reader
    // is left to end with the process.
    std::thread([&server] {
        std::string line;
        while (std::getline(std::cin, line)) {
            if (line == "quit") {
                server.stop();
                return;
            }
            asio::post(server.io(), [&server, line] {
                std::string reply = server.command(line);
                if (!reply.empty()) {
                    std::printf("%s\n", reply.c_str());
                    std::fflush(stdout);
                }
                // A refused command is also told on standard error, on one line.
                if (reply.rfind("error", 0) == 0) {
                    for (char& c : reply)
                        if (c == '\n' || c == '\r')
                            c = ' ';
                    std::fprintf(stderr, "tolva-sim: %s\n", reply.c_str());
                    std::fflush(stderr);
                }
            });
        }
    }).detach();

    server.run();
    std::fflush(stdout);
    return 0;
}
