#include "simulator/SimOptions.h"

#include "protocol/CFLOperationTable.h"

#include <asio/ip/address.hpp>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace tolvasim {

const char* const kSimHelp =
    "usage: tolva-sim [--port P] [--org FILE] [--user U] [--password W] [options]\n"
    "\n"
    "Simulated central management server on 127.0.0.1. Prints \"listening PORT\"\n"
    "once it accepts connections.\n"
    "\n"
    "  --port P          listen port (0 or none: a free port)\n"
    "  --listen A        loopback address (127.x.x.x, default 127.0.0.1) the\n"
    "                    central server and its side servers listen on; the\n"
    "                    server lists still name them at 127.0.0.1\n"
    "  --org FILE        organisation document (default: demo/org.xml next to\n"
    "                    the program, else resources/demo/org.xml of the source tree)\n"
    "  --map-layout FILE icon places of the map page, lines \"ID X Y\" (default:\n"
    "                    map_layout.txt beside the organisation)\n"
    "  --user U          the account's user name (default admin)\n"
    "  --password W      its password; without it TOLVA_SIM_PASSWORD is used, and\n"
    "                    with neither the simulator does not start\n"
    "  --realm R         digest realm (default tolva)\n"
    "  --colleague NAME:ID\n"
    "                    one more account with the same password and that user\n"
    "                    id (repeatable; operator2:1002 and operator3:1003 exist\n"
    "                    already); the accounts and their online state are the\n"
    "                    user file (type 101), and a video share (\"shareVideo\")\n"
    "                    reaches the sessions of the users it names as\n"
    "                    \"funShareVideo\"\n"
    "  --user-file NAME=FILE\n"
    "                    every user reads the contents of FILE as the stored\n"
    "                    file NAME (e.g. task.xml) until they store their own\n"
    "                    (repeatable; FILE of at most 16 MiB)\n"
    "  --user-files DIR  also write every file a user stores (\"cuSaveData\") to\n"
    "                    DIR/USER-NAME, NAME being the stored file name (names\n"
    "                    with '/' or a leading '.' are not written)\n"
    "  --plain-only      refuse the digest pre-login (status 424)\n"
    "  --packed-details  answer \"cuGetDevTree\" packed (Base64 of zlib data) when\n"
    "                    the request asks compresstype 1; by default plain\n"
    "  --map-refuse-login\n"
    "                    the map server refuses every map page login (403), while\n"
    "                    the central login still works\n"
    "  --empty-server-lists\n"
    "                    answer every server list (\"cuGetServerList\") with its\n"
    "                    list element and no server in it\n"
    "  --user-level N    the account's user level in the login answer (default 1)\n"
    "  --expires S       keep-alive seconds of the login answer (default 40); a\n"
    "                    logged-in session that sends nothing for longer is closed\n"
    "  --no-expiry       keep silent sessions open\n"
    "  --records-daily   cameras record on every day (else not on the 7th, 14th, 21st and from the 28th)\n"
    "  --demo-alarms     the demo schemes cover the organisation's alarm inputs and\n"
    "                    cameras, so that their alarms are listed from the first\n"
    "                    login (scripts/run.sh gives it; see \"schemes\" below)\n"
    "  --fault garbage   answer every login with bytes that are no message\n"
    "  --fault huge-length\n"
    "                    answer every login with a Content-Length of 2147483632\n"
    "  --fault mute      accept logins, then answer nothing on that session\n"
    "  --silent OP[:N]   never answer operation OP, by name (its N-th request only)\n"
    "  --late OP:N:MS    answer the N-th request of OP (0: every one) MS ms late\n"
    "  --cut OP[:N]      send half of the answer of OP, then close the connection\n"
    "  --garble OP[:N]   answer OP with its body's bytes turned to garbage\n"
    "  --strip OP[:N]    answer OP with status 200 and its body left out\n"
    "  --reorder OP[:N]  answer OP out of order: the session's previous answer\n"
    "                    again first, OP's own after the next answer (or 1 s)\n"
    "  --user-states     tell the logged-in sessions when another user logs in\n"
    "                    and when a user's last session goes (cuFunMessage 400, 401)\n"
    "  --quiet           no session event lines on standard output\n"
    "  --verbose         log every request\n"
    "  --help            this text\n"
    "\n"
    "Commands on standard input, one per line (each answered by one line\n"
    "beginning \"ok\" or \"error\"; an unknown command or bad arguments are\n"
    "also told on standard error, one line \"tolva-sim: error ...\"):\n"
    "  notify org-change KIND ITEMS [MSG2]\n"
    "                    organisation change to every logged-in session, as the\n"
    "                    function message of change type KIND: 1 devices added,\n"
    "                    2 devices moved, 3 devices removed, 4 department added,\n"
    "                    5 department re-created, 6 department removed, 7 reload,\n"
    "                    11 channel moved, 14 full reload. ITEMS: comma-separated,\n"
    "                    fields joined with '$' (e.g. 1000004$001001 for kind 1 or 3,\n"
    "                    001002003 for kind 4). Kinds 1 to 6 are applied to the\n"
    "                    simulator's own organisation first (kind 4 adds each\n"
    "                    department below its parent, named MSG2 or its code;\n"
    "                    5 renames it to MSG2 when given and advances its\n"
    "                    modification time; 6 removes it with what it holds);\n"
    "                    an item that cannot be applied is refused and nothing\n"
    "                    is changed or sent. For kinds 4 and 5 MSG2 is the name\n"
    "                    only and the notice's msg2 is empty (the client reads\n"
    "                    msg1 and msg2 as one list).\n"
    "  notify fun CODE [MSG1 [MSG2 [PARAM1 [PARAM2]]]]\n"
    "                    any function message\n"
    "  notify tree       the whole organisation document as a tree notification\n"
    "  notify video-lock CAMERA [OPERATOR]\n"
    "                    a video-lock notice of the camera (device$index),\n"
    "                    operator type 1 unless given\n"
    "  notify sync-time  start the clock exchange (step 1; the client's step 2\n"
    "                    answer is followed by step 3)\n"
    "  sessions          count of sessions and of logged-in sessions\n"
    "  logins            login requests received: plain, with a clear-text\n"
    "                    password among them, pre-login and digest\n"
    "  lookups           device-server lookups received, by their query mode\n"
    "  org               counts of departments, devices and channels\n"
    "  org remove-channel ID\n"
    "                    take a channel out of its device (clients see it after\n"
    "                    a full reload, \"notify org-change 14 001\")\n"
    "  org rename-channel ID NAME\n"
    "                    give a channel another name (seen after a full reload)\n"
    "  ports             the port of every side server (dms-01=N ... ftp=N)\n"
    "  ftp               start the picture FTP server (root: the media folder's\n"
    "                    \"ftp\"); its port and account\n"
    "  oprlog            count of operation-log entries received, and the last one\n"
    "  ptz               count of PTZ requests received, and the last one\n"
    "  ptz get N | clear the N-th PTZ request (from 0) | forget them\n"
    "  ptz presets|cruises|holder CAMERA   a camera's presets, cruise document, lock holder\n"
    "  ptz hold CAMERA USER | release CAMERA   another user takes or leaves the camera\n"
    "  shares            count of video shares received, and the body of the last\n"
    "  talklogs          count of talk logs received, and the body of the last\n"
    "  tvwall tasks WALL | task WALL ID | project-file NAME   a wall's tasks; a task or project file (hex)\n"
    "  tvwall records | record N | clear-records   matrix controls the decoders received\n"
    "  tvwall screen-power DEC OUTPUT   what a decoder output was last switched to (on, off)\n"
    "  tvwall play-ports count of playback ports told to decoders, and the last\n"
    "                    (DEVICE:PORT:SPEED)\n"
    "  tvwall last-lock  the params of the latest lock request (name:type:value)\n"
    "  tvwall decoder DEV offline|online | bind WALL SCREEN DEV | running WALL TYPE TASK PROJ\n"
    "  tvwall notify KIND WALL VALUE [NAME] | notify org-change   wall notice 611 or change 9\n"
    "                    one (backslash, CR and LF written as \\\\, \\r and \\n)\n"
    "  kick              drop every session\n"
    "  tags              record tags added by clients (id:camera each)\n"
    "  locks             record locks made, and the last lock request's parameters\n"
    "  locks hold on|off leave lock requests unanswered, or answer them again\n"
    "  hold on|off       leave requests unanswered (login and logout still answered)\n"
    "  hold keep         keep the answers back until \"hold off\", then send them in order\n"
    "  heartbeats silent|answer\n"
    "                    leave every heartbeat unanswered (the sessions stay open\n"
    "                    and do not expire), or answer them again\n"
    "  people silent|answer CAMERA\n"
    "                    leave that camera's people-count pages unanswered, or answer them\n"
    "  people counts IN OUT | counts auto\n"
    "                    every count page reports IN entered and OUT left per slot,\n"
    "                    or counts made from the slot again\n"
    "  peer ID status    a device management (dms-01, dms-02), alarm (ads-01) or\n"
    "                    peripheral-device (pes-01) server: its port and counts\n"
    "                    of login requests, answered logins, heart-beats,\n"
    "                    answered device requests and alarm-scheme subscriptions,\n"
    "                    and the options received (NAME:DEVID, comma-joined)\n"
    "  peer ID stop|start  close it (sessions dropped) or listen again, same port\n"
    "  peer ID mute|unmute  read everything and answer nothing, or answer again\n"
    "  peer ID device-status DEV STATUS  a device status notice to its sessions\n"
    "  peer ID alarm DEV CHANNEL TYPE ALARMID [MESSAGE]  an alarm report to its sessions\n"
    "  peer ads-01 ivs-face-alarm DEV CHANNEL N  a face alarm with N candidates\n"
    "  peer ads-01 transfer DEV CHANNEL TYPE ALARMID USER  an alarm handed on by USER\n"
    "  peer ads-01 alarm-dealt ALARMID USER MEMO  an alarm handled elsewhere\n"
    "  peer ads-01 peccancy DRIVER SPEED LIMIT  a traffic violation\n"
    "  peer ads-01 alarm-refuse CODE  answer alarm requests with CODE (200: serve)\n"
    "  peer ads-01 alarm-status  stored alarms, requests served, the last update's\n"
    "                    deal-with bit, last one's fields\n"
    "  peer ads-01 alarm-storm DEV CHANNEL TYPE RATE SECONDS  RATE reports a second\n"
    "                    (1-5000) for SECONDS (1-60); storm-status: sent, running\n"
    "  schemes list|journal|enables|enable N|clear  the alarm-scheme store, the\n"
    "                    scheme and template requests seen, the alarm-enable\n"
    "                    documents the alarm server received (one per line,\n"
    "                    newline, tab and backslash written as \\n, \\t, \\\\)\n"
    "  schemes put DBID STATUS TEMPLATE NAME FILE | delete DBID | empty |\n"
    "                    fail-file DBID   store, remove, drop all, refuse once\n"
    "  schemes show DBID  a stored scheme's status, template and document (one line)\n"
    "  schemes desc DBID  a stored scheme's description (one line)\n"
    "                    At the start the store holds the demo schemes 1 \"Night\n"
    "                    intrusion\" and 2 \"Smoke\" (open) and 3 \"Holiday\" (closed),\n"
    "                    external alarms of no source. With --demo-alarms, made from\n"
    "                    the organisation: 1 covers every alarm input (each showing\n"
    "                    its device's camera or the site's first), and 4 \"Camera\n"
    "                    events\" (open) video loss, motion, masking and the video-\n"
    "                    analysis types of every video channel (each showing itself)\n"
    "  peer pes-01 env-report ID DEVTYPE SUBTYPE MESSAGE TIME  an environment report\n"
    "  peer pes-01 all-status DEV=STATUS...  the states of many devices\n"
    "  peer pes-01 env-answer usual|refuse|unreadable|empty  environment queries answered\n"
    "                    as usual, with 404, with a body that does not read, or with\n"
    "                    an empty ability item\n"
    "  peer pes-01 meter-data ID T1:T2:VALUE:N1:N2:DATA:T3...  a meter data report\n"
    "  peer pcs-01 traffic-flow CHANNEL DIRECT INTERVAL TYPE TIME | dev-traffic-flow\n"
    "                    CHANNEL DIRECT LANES | span-test AREA CARNUM SPEED |\n"
    "                    face-alarm DEV JSON  picture-server traffic notifications\n"
    "  peer pcs-01 car-burst N | car-timer MS | car-pictures COUNT CHUNK BYTES\n"
    "                    car sets of every picture session: N more now, one every\n"
    "                    MS (0: only the first), COUNT pictures cut into CHUNK-byte\n"
    "                    chunks (at most 65515, a frame of the largest length), each\n"
    "                    padded to BYTES\n"
    "  peer pcs-01 entrance-car CHANNEL PLATE OWNER PHONE ALARMTYPE PICTURE\n"
    "                    an entrance car notice with its owner (ALARMTYPE 1 internal,\n"
    "                    2 external); its picture (0-2: red, green, blue car) is\n"
    "                    served by the map server under /pic/\n"
    "  peer scs-01 challenge REALM USER PASSWORD  the call server asks REGISTERs\n"
    "                    for a digest of that account; peer scs-01 open: no more\n"
    "  demo alarm [TYPE]  the reception dome (1000002) reports a motion alarm\n"
    "                    (type 3, or TYPE) through ads-01; with --demo-alarms the\n"
    "                    scheme \"Camera events\" covers it: listed, it brings up the dome\n"
    "  demo face [N]     the lobby face camera (1000043) reports a face with N\n"
    "                    candidates (default 3)\n"
    "  demo behaviour [TYPE]  the warehouse behaviour camera (1000042) reports a\n"
    "                    line crossing (302, or TYPE)\n"
    "  demo tracking     the yard tracking dome (1000041) reports an intruder in\n"
    "                    its region (303), the target to follow with Track\n"
    "  demo count IN OUT the people counter's pages (1000015) report IN and OUT\n"
    "                    per slot (\"people counts\")\n"
    "  quit              stop\n"
    "\n"
    "Session events are printed as lines such as \"session 3 login ok\",\n"
    "\"session 3 login refused 424\" and \"session 3 closed\".\n";

namespace {

bool readInt(const char* text, long lo, long hi, long& out)
{
    if (!text || !*text)
        return false;
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (*end != '\0' || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

// "OP[:N]" for --silent, --cut, --garble, --reorder and --strip, "OP:N:MS" for --late.
bool parseOpFault(const std::string& option, const char* value, SimConfig::OpFault& out)
{
    std::vector<std::string> parts;
    std::string text = value, part;
    std::stringstream in(text);
    while (std::getline(in, part, ':'))
        parts.push_back(part);
    const bool late = option == "--late";
    if (parts.empty() || parts.size() > 3 || (late && parts.size() != 3) || (!late && parts.size() > 2))
        return false;
    long op = long(CFLOperationCodeOf(parts[0].c_str())), nth = 0, ms = 0;
    if (op == 0 || (parts.size() > 1 && !readInt(parts[1].c_str(), 0, 1000000, nth)) ||
        (late && !readInt(parts[2].c_str(), 1, 600000, ms)))
        return false;
    out.kind = late                    ? SimConfig::OpFault::Late
               : option == "--cut"     ? SimConfig::OpFault::Cut
               : option == "--garble"  ? SimConfig::OpFault::Garble
               : option == "--reorder" ? SimConfig::OpFault::Reorder
               : option == "--strip"   ? SimConfig::OpFault::Strip
                                       : SimConfig::OpFault::Silent;
    out.op = uint32_t(op);
    out.nth = uint32_t(nth);
    out.delayMs = uint32_t(ms);
    return true;
}

bool readSmallFile(const std::string& path, std::string& out)
{
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return false;
    std::ostringstream text;
    text << f.rdbuf();
    if (!f && !f.eof())
        return false;
    out = text.str();
    return out.size() <= (16u << 20);
}

bool exists(const std::string& path)
{
    std::ifstream f(path);
    return f.good();
}

} // namespace

int parseOptions(int argc, char** argv, const char* passwordEnv, SimConfig& cfg, std::string& error)
{
    bool havePassword = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        auto needValue = [&]() {
            if (!v) {
                error = a + " needs a value";
                return false;
            }
            ++i;
            return true;
        };
        long n = 0;
        if (a == "--help" || a == "-h") {
            return 1;
        } else if (a == "--listen") {
            if (!needValue())
                return -1;
            asio::error_code ec;
            const asio::ip::address address = asio::ip::make_address(v, ec);
            if (ec || !address.is_v4() || !address.is_loopback()) {
                error = "--listen takes a loopback address 127.x.x.x";
                return -1;
            }
            cfg.listenAddress = address.to_string();
        } else if (a == "--port") {
            if (!needValue())
                return -1;
            if (!readInt(v, 0, 65535, n)) {
                error = "--port takes a number from 0 to 65535";
                return -1;
            }
            cfg.port = static_cast<int>(n);
        } else if (a == "--org") {
            if (!needValue())
                return -1;
            cfg.orgFile = v;
        } else if (a == "--map-layout") {
            if (!needValue())
                return -1;
            cfg.mapLayoutFile = v;
        } else if (a == "--user") {
            if (!needValue())
                return -1;
            cfg.user = v;
        } else if (a == "--password") {
            if (!needValue())
                return -1;
            cfg.password = v;
            havePassword = true;
        } else if (a == "--user-files") {
            if (!needValue())
                return -1;
            cfg.userFilesDir = v;
        } else if (a == "--user-file") {
            if (!needValue())
                return -1;
            const std::string text = v;
            const size_t eq = text.find('=');
            std::string contents;
            if (eq == std::string::npos || eq == 0 || eq > 63 || !readSmallFile(text.substr(eq + 1), contents)) {
                error = "--user-file takes NAME=FILE (a name of 1 to 63 characters, a readable file of at most 16 MiB)";
                return -1;
            }
            cfg.userFileSeeds.emplace_back(text.substr(0, eq), contents);
        } else if (a == "--realm") {
            if (!needValue())
                return -1;
            cfg.realm = v;
        } else if (a == "--colleague") {
            if (!needValue())
                return -1;
            std::string text = v;
            size_t colon = text.rfind(':');
            if (colon == std::string::npos || colon == 0 || colon > 63 ||
                !readInt(text.c_str() + colon + 1, 1, 2147483647, n)) {
                error = "--colleague takes NAME:ID (a name of 1 to 63 characters, an id above 0)";
                return -1;
            }
            cfg.colleagues.emplace_back(text.substr(0, colon), static_cast<uint32_t>(n));
        } else if (a == "--expires") {
            if (!needValue())
                return -1;
            if (!readInt(v, 1, 86400, n)) {
                error = "--expires takes seconds from 1 to 86400";
                return -1;
            }
            cfg.expires = static_cast<uint32_t>(n);
        } else if (a == "--fault") {
            if (!needValue())
                return -1;
            std::string f = v;
            if (f == "garbage")
                cfg.fault = SimFault::Garbage;
            else if (f == "huge-length")
                cfg.fault = SimFault::HugeLength;
            else if (f == "mute")
                cfg.fault = SimFault::Mute;
            else {
                error = "--fault takes garbage, huge-length or mute";
                return -1;
            }
        } else if (a == "--silent" || a == "--late" || a == "--cut" || a == "--garble" || a == "--reorder" ||
                   a == "--strip") {
            if (!needValue())
                return -1;
            if (!parseOpFault(a, v, cfg.opFault)) {
                error = a + " takes OP[:N]" + (a == "--late" ? std::string(":MS") : std::string());
                return -1;
            }
        } else if (a == "--no-expiry") {
            cfg.expiry = false;
        } else if (a == "--records-daily") {
            cfg.recordsDaily = true;
        } else if (a == "--demo-alarms") {
            cfg.demoAlarms = true;
        } else if (a == "--plain-only") {
            cfg.plainOnly = true;
        } else if (a == "--packed-details") {
            cfg.packedDetails = true;
        } else if (a == "--map-refuse-login") {
            cfg.mapRefuseLogin = true;
        } else if (a == "--empty-server-lists") {
            cfg.emptyServerLists = true;
        } else if (a == "--user-level") {
            if (!needValue())
                return -1;
            if (!readInt(v, 1, 9, n)) {
                error = "--user-level takes a number from 1 to 9";
                return -1;
            }
            cfg.level = int32_t(n);
        } else if (a == "--user-states") {
            cfg.userStates = true;
        } else if (a == "--quiet") {
            cfg.quietEvents = true;
        } else if (a == "--verbose") {
            cfg.verbose = true;
        } else {
            error = "unknown option " + a;
            return -1;
        }
    }
    if (!havePassword && passwordEnv && *passwordEnv) {
        cfg.password = passwordEnv;
        havePassword = true;
    }
    if (!havePassword || cfg.password.empty()) {
        error = "no password: give --password or set TOLVA_SIM_PASSWORD";
        return -1;
    }
    if (cfg.user.empty() || cfg.user.size() > 63) {
        error = "--user takes a name of 1 to 63 characters";
        return -1;
    }
    return 0;
}

std::string defaultOrgFile(const std::string& programDir, const std::string& sourceTreeFile)
{
    std::string next = programDir + "/demo/org.xml";
    if (exists(next))
        return next;
    return sourceTreeFile;
}

} // namespace tolvasim
