#pragma once
// Settings of one simulator run, from the command line.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tolvasim {

enum class SimFault { None, Garbage, HugeLength, Mute };

struct SimConfig {
    int port = 0; // 0: a free port
    // Loopback address of the central server and its side servers; the server
    // lists still name them at 127.0.0.1.
    std::string listenAddress = "127.0.0.1";
    std::string orgFile;
    // Icon places of the map page ("ID X Y" lines); empty: "map_layout.txt" beside the organisation.
    std::string mapLayoutFile;
    std::string user = "admin";
    std::string password; // never logged
    std::string realm = "tolva";
    bool plainOnly = false;     // refuse the digest pre-login with 424
    bool packedDetails = false; // "cuGetDevTree" answers packed when the request asks (compresstype 1)
    uint32_t expires = 40;      // keep-alive seconds of the login answer
    bool expiry = true;         // close sessions silent for longer than that
    bool recordsDaily = false;  // cameras record on every day of the month
    bool demoAlarms = false;    // the demo schemes cover the organisation's alarm inputs and cameras
    bool userStates = false;    // sessions are told when other users log in and out
    // The map server knows no account, so it refuses every page login.
    bool mapRefuseLogin = false;
    // Every server list ("cuGetServerList") is answered with its list element and no server.
    bool emptyServerLists = false;
    uint32_t userId = 1001;
    // Further accounts (name, user id) with the same password, listed with
    // the main one in the user and organisation file.
    std::vector<std::pair<std::string, uint32_t>> colleagues = {{"operator2", 1002}, {"operator3", 1003}};
    int32_t level = 1;
    // When set, stored user files are also written to this folder.
    std::string userFilesDir;
    // Files every user reads until they store their own: name, then contents.
    std::vector<std::pair<std::string, std::string>> userFileSeeds;
    SimFault fault = SimFault::None;
    // One operation's answer misbehaving: op 0 is none; nth counts that
    // operation's requests from 1 across sessions, 0 means every one.
    struct OpFault {
        enum Kind { Silent, Late, Cut, Garble, Reorder, Strip } kind = Silent;
        uint32_t op = 0;
        uint32_t nth = 0;
        uint32_t delayMs = 0; // Late
    } opFault;
    bool verbose = false;     // one log line per request
    bool quietEvents = false; // no session event lines on standard output
};

} // namespace tolvasim
