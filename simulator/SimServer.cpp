#include "simulator/SimServer.h"
#include "protocol/CFLFunctionCodes.h"

#include "simulator/SimDmsDevice.h"
#include "simulator/SimRecordLocks.h"

#include "qbx/DXml.h"
#include "simulator/SimAlarmSchemes.h"
#include "simulator/SimPtz.h"
#include "simulator/SimOprLog.h"
#include "simulator/SimRecordTags.h"

#include <cstdio>
#include <ctime>
#include <sstream>

#include "protocol/messages/CFLCUMessage.h"
#include "protocol/messages/CFLNotify.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "simulator/SimSession.h"
#include "simulator/SimTvWallTasks.h"

namespace tolvasim {

namespace {

std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

// Function-message code that carries an organisation change of a type.
int changeCode(int kind)
{
    static const struct {
        int kind, code;
    } kTable[] = {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}, {6, 10}, {7, 3}, {11, 168}, {14, 538}};
    for (const auto& e : kTable)
        if (e.kind == kind)
            return e.code;
    return -1;
}

bool parseNumber(const std::string& text, uint64_t& out)
{
    if (text.empty() || text.size() > 20)
        return false;
    uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        uint64_t next = v * 10 + static_cast<uint64_t>(c - '0');
        if (next / 10 != v)
            return false;
        v = next;
    }
    out = v;
    return true;
}

} // namespace

SimServer::SimServer(const SimConfig& cfg, SimOrg& org)
    : m_cfg(cfg), m_org(org), m_creds(cfg.user, cfg.userId, cfg.realm, cfg.password, cfg.colleagues),
      m_answers(m_cfg, m_creds, m_org, m_ports), m_acceptor(m_io), m_sweep(m_io)
{
    m_cfg.password.clear(); // only its digest is kept
    m_answers.setDirectory(this);
    SimSchemeStore::instance().seedDemo(m_org, m_cfg.demoAlarms);
}

SimServer::~SimServer() = default;

int SimServer::listen(std::string& error)
{
    asio::error_code ec;
    asio::ip::tcp::endpoint ep(asio::ip::make_address(m_cfg.listenAddress), static_cast<unsigned short>(m_cfg.port));
    m_acceptor.open(ep.protocol(), ec);
    if (!ec)
        m_acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
    if (!ec)
        m_acceptor.bind(ep, ec);
    if (!ec)
        m_acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        error = ec.message();
        return -1;
    }
    m_port = m_acceptor.local_endpoint(ec).port();
    // Every side server holds a free port of its own from the start.
    m_ports.mediaGateway = m_answers.reserveMediaFront();
    m_ports.ftp = m_answers.reserveFtp();
    // The device gateway is listed but not served: its port is bound only, so connections are refused.
    m_ports.deviceGateway = m_deviceGateway.Open(false);
    if (m_ports.mediaGateway < 0 || m_ports.ftp < 0 || m_ports.deviceGateway < 0) {
        error = "no free port for a side server";
        return -1;
    }
    // The device management, alarm and peripheral-device servers listen on
    // free ports; the list names them.
    for (const char* id : {"dms-01", "dms-02"}) {
        std::string name = id;
        auto owns = [this, name](const std::string& dev) { return m_answers.dmsOf(dev) == name; };
        m_peers.push_back(
            std::unique_ptr<SimPeerServer>(new SimPeerServer(m_io, SimPeerKind::DeviceManagement, name, 0, owns)));
        if (m_peers.back()->start(m_cfg.listenAddress, error) != 0)
            return -1;
        (name == "dms-01" ? m_ports.dms : m_ports.dms2) = m_peers.back()->port();
    }
    m_peers.push_back(std::unique_ptr<SimPeerServer>(
        new SimPeerServer(m_io, SimPeerKind::Alarm, "ads-01", 0, [](const std::string&) { return false; })));
    if (m_peers.back()->start(m_cfg.listenAddress, error) != 0)
        return -1;
    m_ports.alarm = m_peers.back()->port();
    m_peers.push_back(std::unique_ptr<SimPeerServer>(
        new SimPeerServer(m_io, SimPeerKind::Peripheral, "pes-01", 0,
                          [this](const std::string& dev) { return m_answers.pesHolds(dev); })));
    if (m_peers.back()->start(m_cfg.listenAddress, error) != 0)
        return -1;
    m_ports.peripheral = m_peers.back()->port();
    m_peers.push_back(std::unique_ptr<SimPeerServer>(
        new SimPeerServer(m_io, SimPeerKind::Picture, "pcs-01", 0, [](const std::string&) { return false; })));
    if (m_peers.back()->start(m_cfg.listenAddress, error) != 0)
        return -1;
    m_ports.picture = m_peers.back()->port();
    m_callServer.reset(new SimCallServer());
    if (m_callServer->start(0) != 0) {
        error = "call server: no UDP port";
        return -1;
    }
    m_ports.call = m_callServer->port();
    accept();
    sweep();
    return 0;
}

void SimServer::sweep()
{
    auto now = std::chrono::steady_clock::now();
    std::vector<std::shared_ptr<SimSession>> all(m_sessions.begin(), m_sessions.end());
    for (auto& s : all) {
        const SimSessionState& st = s->state();
        if (m_cfg.expiry && st.loggedIn && now - st.lastSeen > std::chrono::seconds(m_cfg.expires)) {
            event("session " + std::to_string(s->number()) + " expired");
            s->close();
        }
    }
    m_sweep.expires_after(std::chrono::milliseconds(250));
    m_sweep.async_wait([this](const asio::error_code& ec) {
        if (!ec)
            sweep();
    });
}

void SimServer::accept()
{
    m_acceptor.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        if (ec) {
            if (ec != asio::error::operation_aborted && m_acceptor.is_open())
                accept();
            return;
        }
        asio::error_code ignored;
        socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        auto s = std::make_shared<SimSession>(*this, std::move(socket), ++m_sessionNumbers);
        m_sessions.insert(s);
        s->start();
        accept();
    });
}

void SimServer::run()
{
    m_io.run();
}

void SimServer::stop()
{
    asio::post(m_io, [this] {
        asio::error_code ec;
        m_acceptor.close(ec);
        m_sweep.cancel();
        std::vector<std::shared_ptr<SimSession>> all(m_sessions.begin(), m_sessions.end());
        for (auto& s : all)
            s->close();
        m_io.stop();
    });
}

void SimServer::forget(SimSession* s)
{
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it) {
        if (it->get() == s) {
            m_sessions.erase(it);
            return;
        }
    }
}

void SimServer::event(const std::string& text)
{
    if (m_cfg.verbose || !m_cfg.quietEvents) {
        std::fprintf(stdout, "%s\n", text.c_str());
        std::fflush(stdout);
    }
}

int SimServer::broadcast(const std::function<std::string(SimSession&)>& make)
{
    int n = 0;
    std::vector<std::shared_ptr<SimSession>> all(m_sessions.begin(), m_sessions.end());
    for (auto& s : all) {
        if (!s->open() || !s->state().loggedIn)
            continue;
        std::string bytes = make(*s);
        if (bytes.empty())
            continue;
        s->send(std::move(bytes));
        ++n;
    }
    return n;
}

bool SimServer::online(uint32_t userId)
{
    for (auto& s : m_sessions)
        if (s->open() && s->state().loggedIn && s->state().userId == userId)
            return true;
    return false;
}

int SimServer::deliver(uint32_t userId, const std::function<std::string(SimSessionState&)>& make)
{
    int n = 0;
    std::vector<std::shared_ptr<SimSession>> all(m_sessions.begin(), m_sessions.end());
    for (auto& s : all) {
        if (!s->open() || !s->state().loggedIn || s->state().userId != userId)
            continue;
        std::string bytes = make(s->state());
        if (bytes.empty())
            continue;
        s->send(std::move(bytes));
        ++n;
    }
    return n;
}

std::string SimServer::funMessage(SimSession& s, int code, const std::string& msg1, const std::string& msg2,
                                  uint64_t param1, uint64_t param2)
{
    CFLCUMessageRequest m;
    m.setServer(s.state().peerHost.c_str(), s.state().peerPort);
    m.setUnit(kSimServerUnit);
    m.setSession(s.state().headerSession);
    m.setSequence(m_answers.nextSequence());
    m.setId(m_cfg.userId);
    m.code = static_cast<int16_t>(code);
    m.fromtype = static_cast<uint8_t>(kSimServerUnit);
    m.totype = 7;
    m.param1 = param1;
    m.param2 = param2;
    qbx::DStr::strcpy_x(m.msg1, sizeof m.msg1, msg1.c_str());
    qbx::DStr::strcpy_x(m.msg2, sizeof m.msg2, msg2.c_str());
    if (m.encode() != 0)
        return std::string();
    int n = 0;
    const char* out = m.http().output(n);
    return out ? std::string(out, static_cast<size_t>(n)) : std::string();
}

void SimServer::tellUserState(SimSession& about, uint32_t userId, bool loggedIn)
{
    if (!m_cfg.userStates || (!loggedIn && online(userId)))
        return;
    const int code = loggedIn ? FUN_CU_USER_LOGIN : FUN_CU_USER_LOGOUT;
    broadcast([&](SimSession& s) { return &s == &about ? std::string() : funMessage(s, code, "", "", userId, 0); });
}

std::string SimServer::treeNotify(SimSession& s, const std::string& xml)
{
    // The notification's encode writes only what is set here, its URI included.
    CFLNotifyRequest m;
    std::string uri = "http://" + s.state().peerHost + ":" + std::to_string(s.state().peerPort) + "/notify";
    if (m.setUri(uri.c_str()) != 0)
        return std::string();
    m.setUnit(kSimServerUnit);
    m.setSession(s.state().headerSession);
    m.setSequence(m_answers.nextSequence());
    m.setId(m_cfg.userId);
    return SimAnswers::encode(m, xml, HTTP_CT_TEXT_XML);
}

std::string SimServer::orgChange(const std::vector<std::string>& args)
{
    // notify org-change KIND ITEMS [MSG2]
    uint64_t kind = 0;
    if (args.size() < 3 || !parseNumber(args[2], kind) || changeCode(static_cast<int>(kind)) < 0)
        return "error usage: notify org-change KIND ITEMS [MSG2] (KIND 1-7, 11 or 14)";
    std::string items = args.size() > 3 ? args[3] : std::string();
    std::string msg2 = args.size() > 4 ? args[4] : std::string();
    if (items.size() >= 3072 || msg2.size() >= 3072)
        return "error items too long";
    // Device and department changes are applied to the simulator's own
    // organisation first, so later tree answers agree with the notice; every
    // item is checked before any is applied.
    std::vector<std::vector<std::string>> changes;
    std::istringstream in(items);
    std::string item;
    while ((kind == 1 || kind == 2 || kind == 3) && std::getline(in, item, ',')) {
        std::vector<std::string> f;
        std::istringstream fields(item);
        std::string part;
        while (std::getline(fields, part, '$'))
            f.push_back(part);
        bool ok = f.size() == (kind == 2 ? 3u : 2u) && m_org.knowsDevice(f[0]);
        for (size_t i = 1; ok && i < f.size(); ++i)
            ok = m_org.hasDepartment(f[i]);
        if (ok && kind == 3)
            ok = m_org.hasDevice(f[0]);
        if (!ok)
            return "error no such device or department in item " + item;
        changes.push_back(f);
    }
    if (kind == 4 || kind == 5 || kind == 6) {
        std::vector<std::string> codes;
        while (std::getline(in, item, ','))
            if (!item.empty())
                codes.push_back(item);
        std::string failed;
        if (m_org.changeDepartments(static_cast<int>(kind), codes, msg2, failed) != 0)
            return "error department change not possible for item " + failed;
    }
    for (const auto& f : changes) {
        if (kind == 1)
            m_org.addDevice(f[0], f[1]);
        else if (kind == 2)
            m_org.moveDevice(f[0], f[1], f[2]);
        else
            m_org.removeDevice(f[0]);
    }
    int code = changeCode(static_cast<int>(kind));
    // The client reads msg1 followed by msg2 as one item list: a department's
    // name stays here and reaches the client with the next tree answer.
    const std::string rest = (kind == 4 || kind == 5) ? std::string() : msg2;
    int n = broadcast([&](SimSession& s) { return funMessage(s, code, items, rest, 0, 0); });
    return "ok org-change sent=" + std::to_string(n);
}

std::string SimServer::command(const std::string& line)
{
    std::vector<std::string> a = words(line);
    if (a.empty())
        return std::string();
    if (a[0] == "sessions") {
        int in = 0;
        for (auto& s : m_sessions)
            in += s->state().loggedIn ? 1 : 0;
        return "ok sessions=" + std::to_string(m_sessions.size()) + " loggedin=" + std::to_string(in);
    }
    if (a[0] == "kick") {
        std::vector<std::shared_ptr<SimSession>> all(m_sessions.begin(), m_sessions.end());
        for (auto& s : all)
            s->close();
        return "ok kick closed=" + std::to_string(all.size());
    }
    if (a[0] == "hold" && a.size() == 2 && (a[1] == "on" || a[1] == "keep" || a[1] == "off")) {
        m_hold = a[1] == "on" ? HoldDrop : a[1] == "keep" ? HoldKeep : HoldOff;
        if (m_hold == HoldOff) {
            std::vector<std::shared_ptr<SimSession>> all(m_sessions.begin(), m_sessions.end());
            for (auto& s : all)
                s->releaseKept();
        }
        return "ok hold " + a[1];
    }
    if (a[0] == "heartbeats" && a.size() == 2 && (a[1] == "silent" || a[1] == "answer")) {
        m_heartbeatsSilent = a[1] == "silent";
        return "ok heartbeats " + a[1];
    }
    if (a[0] == "media" && a.size() == 2 && a[1] == "kill")
        return m_answers.killMedia() ? "ok media kill" : "error the media server does not run";
    if (a[0] == "media" && a.size() == 2 && (a[1] == "stop" || a[1] == "cont"))
        return m_answers.pauseMedia(a[1] == "stop") ? "ok media " + a[1] : "error the media server does not run";
    if (a[0] == "ports")
        return portsReport();
    if (a[0] == "ftp") {
        if (!m_answers.ensureFtp())
            return "error the FTP server did not start";
        return "ok ftp port=" + std::to_string(m_ports.ftp) + " user=" + SimFtpServer::User() +
               " password=" + SimFtpServer::Password();
    }
    if (a[0] == "oprlog")
        return SimOprLogReport();
    if (a[0] == "tags")
        return SimRecordTagReport();
    if (a[0] == "locks")
        return SimRecordLocks::instance().command(a);
    if (a[0] == "people")
        return SimPeopleCountCommand(a);
    if (a[0] == "shares")
        return m_answers.shareReport();
    if (a[0] == "talklogs")
        return m_answers.talkLogReport();
    if (a[0] == "logins")
        return m_answers.loginReport();
    if (a[0] == "lookups")
        return m_answers.lookupReport();
    if (a[0] == "peer")
        return peerCommand(a);
    if (a[0] == "demo")
        return demoCommand(a);
    if (a[0] == "schemes")
        return SimSchemeStore::instance().command(a);
    if (a[0] == "ptz")
        return SimPtz::instance().command(a, [this](const std::string& dev, uint32_t channel, const std::string& user) {
            int n = 0;
            for (auto& p : m_peers)
                n += p->ptzNotify(dev, channel, user);
            return n;
        });
    if (a[0] == "tvwall")
        return SimTvWallCommand(
            a, [this](int code, const std::string& m1, const std::string& m2, uint64_t p1, uint64_t p2) {
                return broadcast([&](SimSession& s) { return funMessage(s, code, m1, m2, p1, p2); });
            });
    if (a[0] == "org" && a.size() == 3 && a[1] == "remove-channel") {
        if (m_org.removeChannel(a[2]) != 0)
            return "error no such channel " + a[2];
        return "ok org remove-channel " + a[2];
    }
    if (a[0] == "org" && a.size() == 4 && a[1] == "rename-channel") {
        if (m_org.renameChannel(a[2], a[3]) != 0)
            return "error no such channel " + a[2];
        return "ok org rename-channel " + a[2];
    }
    if (a[0] == "org") {
        return "ok org departments=" + std::to_string(m_org.departmentCount()) +
               " devices=" + std::to_string(m_org.deviceCount()) + " channels=" + std::to_string(m_org.channelCount());
    }
    if (a[0] == "notify" && a.size() >= 2) {
        if (a[1] == "org-change")
            return orgChange(a);
        if (a[1] == "tree") {
            std::string xml = m_org.document();
            int n = broadcast([&](SimSession& s) { return treeNotify(s, xml); });
            return "ok tree sent=" + std::to_string(n);
        }
        if (a[1] == "video-lock") {
            // notify video-lock CAMERA [OPERATOR]
            uint64_t type = 1;
            if (a.size() < 3 || a[2].size() >= 64 || (a.size() > 3 && (!parseNumber(a[3], type) || type > 0xffffffffu)))
                return "error usage: notify video-lock CAMERA [OPERATOR]";
            int n = broadcast(
                [&](SimSession& s) { return m_answers.videoLockNotify(s.state(), a[2], static_cast<uint32_t>(type)); });
            return "ok video-lock sent=" + std::to_string(n);
        }
        if (a[1] == "sync-time") {
            int n = broadcast([&](SimSession& s) { return m_answers.syncTimeRequest(s.state(), 1); });
            return "ok sync-time sent=" + std::to_string(n);
        }
        if (a[1] == "fun") {
            // notify fun CODE [MSG1 [MSG2 [PARAM1 [PARAM2]]]]
            uint64_t code = 0, p1 = 0, p2 = 0;
            if (a.size() < 3 || !parseNumber(a[2], code) || code > 65535 || (a.size() > 5 && !parseNumber(a[5], p1)) ||
                (a.size() > 6 && !parseNumber(a[6], p2)))
                return "error usage: notify fun CODE [MSG1 [MSG2 [PARAM1 [PARAM2]]]]";
            std::string m1 = a.size() > 3 ? a[3] : std::string();
            std::string m2 = a.size() > 4 ? a[4] : std::string();
            if (m1.size() >= 3072 || m2.size() >= 3072)
                return "error text too long";
            int n = broadcast([&](SimSession& s) { return funMessage(s, static_cast<int>(code), m1, m2, p1, p2); });
            return "ok fun sent=" + std::to_string(n);
        }
    }
    return "error unknown command: " + a[0] + " (see --help)";
}

std::string SimServer::portsReport() const
{
    const std::pair<const char*, int> all[] = {
        {"dms-01", m_ports.dms},          {"dms-02", m_ports.dms2},          {"ads-01", m_ports.alarm},
        {"pcs-01", m_ports.picture},      {"pes-01", m_ports.peripheral},    {"scs-01", m_ports.call},
        {"mgw-01", m_ports.mediaGateway}, {"dgw-01", m_ports.deviceGateway}, {"ftp", m_ports.ftp}};
    std::string r = "ok ports";
    for (const auto& p : all)
        r += std::string(" ") + p.first + "=" + std::to_string(p.second);
    return r;
}

SimPeerServer* SimServer::peer(const std::string& id)
{
    for (auto& p : m_peers)
        if (p->id() == id)
            return p.get();
    return nullptr;
}

std::string SimServer::peerCommand(const std::vector<std::string>& a)
{
    if (a.size() >= 3 && a[1] == "scs-01" && m_callServer)
        return callServerCommand(a);
    SimPeerServer* p = a.size() >= 3 ? peer(a[1]) : nullptr;
    if (!p)
        return "error usage: peer ID stop|start|mute|unmute|status|device-status DEV STATUS|alarm DEV CHANNEL TYPE "
               "ALARMID";
    const std::string& what = a[2];
    if (what == "stop") {
        p->stop();
        event("peer " + p->id() + " stopped");
    } else if (what == "start") {
        std::string error;
        if (p->start(error) != 0)
            return "error " + error;
        event("peer " + p->id() + " started");
    } else if (what == "mute" || what == "unmute") {
        p->setMute(what == "mute");
    } else if (what == "device-status" && a.size() >= 5) {
        // A picture server reports a 32-bit status; the others one byte.
        uint64_t status = 0;
        if (!parseNumber(a[4], status) || status > 0xffffffffu)
            return "error usage: peer ID device-status DEV STATUS";
        return "ok device-status sent=" + std::to_string(p->deviceStatus(a[3], uint32_t(status)));
    } else if (what == "alarm" && a.size() >= 7) {
        uint64_t channel = 0, type = 0;
        if (!parseNumber(a[4], channel) || !parseNumber(a[5], type) || channel > 0xffffffffu || type > 0xffffffffu)
            return "error usage: peer ID alarm DEV CHANNEL TYPE ALARMID [MESSAGE]";
        return "ok alarm sent=" +
               std::to_string(a.size() >= 8 ? p->reportAlarm(a[3], uint32_t(channel), uint32_t(type), a[6], a[7])
                                            : p->reportAlarm(a[3], uint32_t(channel), uint32_t(type), a[6]));
    } else if (what == "ivs-face-alarm" && a.size() >= 6) {
        uint64_t channel = 0, candidates = 0;
        if (!parseNumber(a[4], channel) || !parseNumber(a[5], candidates) || channel > 0xffffffffu || candidates > 50)
            return "error usage: peer ID ivs-face-alarm DEV CHANNEL CANDIDATES";
        return "ok ivs-face-alarm sent=" +
               std::to_string(p->ivsFaceAlarm(a[3], uint32_t(channel), uint32_t(candidates)));
    } else if (what == "picture-status" && a.size() >= 4) {
        uint64_t status = 0;
        if (!parseNumber(a[3], status) || status < 100 || status > 999)
            return "error usage: peer ID picture-status CODE";
        p->setPictureStatus(int(status));
    } else if (what == "mf-alarm" && a.size() >= 7) {
        uint64_t channel = 0, type = 0, time = 0;
        if (!parseNumber(a[4], channel) || !parseNumber(a[5], type) || !parseNumber(a[6], time) || channel > 255 ||
            type > 255 || time > 0xffffffffu)
            return "error usage: peer ID mf-alarm DEV CHANNELNO TYPE TIME";
        return "ok mf-alarm sent=" +
               std::to_string(p->mfAlarm(a[3], uint32_t(channel), uint32_t(type), uint32_t(time)));
    } else if (what == "option-notify" && a.size() >= 4) {
        std::vector<std::pair<std::string, std::string>> params;
        for (size_t i = 4; i < a.size(); ++i) {
            size_t eq = a[i].find('=');
            if (eq == std::string::npos || eq == 0)
                return "error usage: peer ID option-notify NAME [KEY=VALUE]...";
            params.emplace_back(a[i].substr(0, eq), a[i].substr(eq + 1));
        }
        return "ok option-notify sent=" + std::to_string(p->optionNotify(a[3], params));
    } else if (what == "entrance-car" && a.size() >= 9) {
        // An entrance device's car notice with its owner; the picture comes from the map server.
        uint64_t type = 0, picture = 0;
        if (!parseNumber(a[7], type) || !parseNumber(a[8], picture) || picture > 2 || a[3].size() >= 64)
            return "error usage: peer ID entrance-car CHANNEL PLATE OWNER PHONE ALARMTYPE PICTURE(0-2)";
        const int port = m_answers.ensureMap();
        if (port < 0)
            return "error map server not started";
        static const char* const kNames[] = {"car_red.jpg", "car_green.jpg", "car_blue.jpg"};
        const std::string pictureUrl = std::string("PTS:/pic/") + kNames[picture];
        const std::vector<std::pair<std::string, std::string>> params = {
            {"nCount", "1"},
            {"strChnlNo", a[3]},
            {"strPlateNumber", a[4]},
            {"strOwnerName", a[5]},
            {"strOwnerTel", a[6]},
            {"nAlarmType", std::to_string(type)},
            {"nLicenType", "2"},
            {"nCarDirect", "1"},
            {"nCapTime", std::to_string(std::time(nullptr))},
            {"strCarImgUrl", pictureUrl},
            {"strPTSIP", "127.0.0.1"},
            {"nPicPort", std::to_string(port)},
            {"strPTSIPY", "127.0.0.1"},
            {"nPicPortY", std::to_string(port)}};
        return "ok entrance-car sent=" + std::to_string(p->optionNotify("BayCarInfo", params));
    } else if (what == "server-status") {
        return "ok server-status sent=" + std::to_string(p->reportServerStatus());
    } else if (what == "json-notify" && a.size() >= 4) {
        std::string json = a[3];
        for (size_t i = 4; i < a.size(); ++i)
            json += ' ' + a[i];
        return "ok json-notify sent=" + std::to_string(p->jsonNotify(json));
    } else if (what == "traffic-flow" && a.size() >= 8) {
        uint64_t interval = 0, type = 0, time = 0;
        if (!parseNumber(a[5], interval) || !parseNumber(a[6], type) || !parseNumber(a[7], time) || interval > 32767 ||
            type > 32767)
            return "error usage: peer ID traffic-flow CHANNEL DIRECT INTERVAL TYPE TIME";
        return "ok traffic-flow sent=" +
               std::to_string(p->trafficFlow(a[3], a[4], int(interval), int(type), int64_t(time)));
    } else if (what == "dev-traffic-flow" && a.size() >= 6) {
        uint64_t lanes = 0;
        if (!parseNumber(a[5], lanes) || lanes > 32767)
            return "error usage: peer ID dev-traffic-flow CHANNEL DIRECT LANES";
        return "ok dev-traffic-flow sent=" + std::to_string(p->devTrafficFlow(a[3], a[4], int(lanes)));
    } else if (what == "span-test" && a.size() >= 6) {
        uint64_t speed = 0;
        if (!parseNumber(a[5], speed) || speed > 1000)
            return "error usage: peer ID span-test AREA CARNUM SPEED";
        return "ok span-test sent=" + std::to_string(p->spanTest(a[3], a[4], int(speed)));
    } else if (what == "face-alarm" && a.size() >= 5) {
        std::string json = a[4];
        for (size_t i = 5; i < a.size(); ++i)
            json += ' ' + a[i];
        return "ok face-alarm sent=" + std::to_string(p->faceAlarm(a[3], json));
    } else if (what == "all-status" && a.size() >= 4) {
        // Pairs DEV=STATUS; "=STATUS" sends an empty device id.
        std::vector<std::pair<std::string, uint32_t>> states;
        for (size_t i = 3; i < a.size(); ++i) {
            size_t eq = a[i].find('=');
            uint64_t status = 0;
            if (eq == std::string::npos || !parseNumber(a[i].substr(eq + 1), status) || status > 255)
                return "error usage: peer ID all-status DEV=STATUS...";
            states.emplace_back(a[i].substr(0, eq), uint32_t(status));
        }
        return "ok all-status sent=" + std::to_string(p->allDeviceStatus(states));
    } else if (what == "meter-data" && a.size() >= 4) {
        // Items T1:T2:VALUE:N1:N2:DATA:T3, numbers in decimal (signed).
        std::vector<std::vector<std::string>> items;
        for (size_t i = 4; i < a.size(); ++i) {
            std::vector<std::string> f;
            size_t from = 0;
            for (size_t colon; (colon = a[i].find(':', from)) != std::string::npos; from = colon + 1)
                f.push_back(a[i].substr(from, colon - from));
            f.push_back(a[i].substr(from));
            if (f.size() != 7)
                return "error usage: peer ID meter-data ID T1:T2:VALUE:N1:N2:DATA:T3...";
            items.push_back(f);
        }
        return "ok meter-data sent=" + std::to_string(p->meterData(a[3], items));
    } else if (what == "env-report" && a.size() >= 8) {
        uint64_t devtype = 0, subType = 0, time = 0;
        if (!parseNumber(a[4], devtype) || !parseNumber(a[5], subType) || !parseNumber(a[7], time) ||
            devtype > 0xffffffffu || subType > 0xffffffffu)
            return "error usage: peer ID env-report ID DEVTYPE SUBTYPE MESSAGE TIME";
        return "ok env-report sent=" +
               std::to_string(p->envReport(a[3], uint32_t(devtype), uint32_t(subType), a[6], int64_t(time)));
    } else if (what == "env-answer" && a.size() >= 4) {
        static const char* const kModes[] = {"usual", "refuse", "unreadable", "empty"};
        int mode = -1;
        for (int i = 0; i < 4; ++i)
            if (a[3] == kModes[i])
                mode = i;
        if (mode < 0)
            return "error usage: peer ID env-answer usual|refuse|unreadable|empty";
        p->setEnvAnswer(mode);
    } else if (what == "picture-hold") {
        p->holdPictureAnswers();
    } else if (what == "picture-release") {
        return "ok picture-release sent=" + std::to_string(p->releasePictureAnswers());
    } else if (what == "car-burst" && a.size() >= 4) {
        uint64_t n = 0;
        if (!parseNumber(a[3], n) || n < 1 || n > 10000)
            return "error usage: peer ID car-burst N (1 to 10000)";
        return "ok car-burst sessions=" + std::to_string(p->carBurst(int(n)));
    } else if (what == "car-timer" && a.size() >= 4) {
        uint64_t ms = 0;
        if (!parseNumber(a[3], ms) || ms > 3600000)
            return "error usage: peer ID car-timer MS (0: off)";
        SimCarSetOptions o = p->carOptions();
        o.periodMs = int(ms);
        p->setCarOptions(o);
    } else if (what == "car-pictures" && a.size() >= 6) {
        uint64_t count = 0, chunk = 0, bytes = 0;
        if (!parseNumber(a[3], count) || !parseNumber(a[4], chunk) || !parseNumber(a[5], bytes) || count > 1000000 ||
            chunk < 1 || chunk > 65515 || bytes > (64u << 20))
            return "error usage: peer ID car-pictures COUNT CHUNK BYTES";
        SimCarSetOptions o = p->carOptions();
        o.pictures = int(count);
        o.chunk = size_t(chunk);
        o.pictureBytes = size_t(bytes);
        p->setCarOptions(o);
    } else if (what == "dp-alarm" && a.size() >= 6) {
        uint64_t channel = 0, type = 0, picPort = 9000;
        if (!parseNumber(a[4], channel) || !parseNumber(a[5], type) || channel > 255 || type > 0xffffffffu ||
            (a.size() >= 7 && (!parseNumber(a[6], picPort) || picPort < 1 || picPort > 65535)))
            return "error usage: peer ID dp-alarm DEV CHANNELNO TYPE [PICPORT]";
        return "ok dp-alarm sent=" +
               std::to_string(p->dpAlarm(a[3], uint32_t(channel), uint32_t(type), uint16_t(picPort)));
    } else if (what == "wanted-alarm" && a.size() >= 6) {
        uint64_t channel = 0;
        if (!parseNumber(a[4], channel) || channel > 255)
            return "error usage: peer ID wanted-alarm DEV CHANNELNO MESSAGE...";
        std::string message = a[5];
        for (size_t i = 6; i < a.size(); ++i)
            message += ' ' + a[i];
        return "ok wanted-alarm sent=" + std::to_string(p->wantedAlarm(a[3], uint32_t(channel), message));
    } else if (what == "parking-notify" && a.size() >= 6) {
        return "ok parking-notify sent=" + std::to_string(p->parkingNotify(a[3], a[4], a[5]));
    } else if (what == "police-survey" && a.size() >= 4) {
        // Items DBID:CARNUM:COLOUR:BEGIN:END.
        uint64_t operate = 0;
        if (!parseNumber(a[3], operate) || operate > 0xffffffffu)
            return "error usage: peer ID police-survey OPTYPE [DBID:CARNUM:COLOUR:BEGIN:END]...";
        qbx::pugi::xml_document doc;
        qbx::pugi::xml_node root = doc.append_child("Survey");
        static const char* const kKeys[5] = {"_dbid", "_carNum", "_carNumColor", "_SurBeginTime", "_SurEndTime"};
        for (size_t i = 4; i < a.size(); ++i) {
            std::vector<std::string> f;
            size_t from = 0;
            for (size_t at; (at = a[i].find(':', from)) != std::string::npos; from = at + 1)
                f.push_back(a[i].substr(from, at - from));
            f.push_back(a[i].substr(from));
            if (f.size() != 5)
                return "error usage: peer ID police-survey OPTYPE [DBID:CARNUM:COLOUR:BEGIN:END]...";
            qbx::pugi::xml_node e = root.append_child("PoliceSurvey");
            for (int k = 0; k < 5; ++k)
                e.append_attribute(kKeys[k]).set_value(f[size_t(k)].c_str());
        }
        qbx::pugi::xml_string_writer out;
        doc.print(out, "", qbx::pugi::format_raw | qbx::pugi::format_no_declaration);
        const std::string& xml = out.result;
        return "ok police-survey sent=" + std::to_string(p->policeSurvey(uint32_t(operate), xml));
    } else if (what == "police-survey-raw" && a.size() >= 4) {
        // A document as it is (for damaged ones).
        return "ok police-survey sent=" + std::to_string(p->policeSurvey(1, a[3]));
    } else if (what != "status") {
        std::string reply;
        if (p->alarmCommand(a, reply))
            return reply;
        return "error usage: peer ID stop|start|mute|unmute|status|device-status DEV STATUS";
    }
    const SimPeerCounters& c = p->counters();
    return "ok peer " + p->id() + " port=" + std::to_string(p->port()) + " listening=" + (p->listening() ? "1" : "0") +
           " login-requests=" + std::to_string(c.loginRequests) + " logins=" + std::to_string(c.logins) +
           " login-name=" + c.loginName + " login-wait-ms=" + std::to_string(c.loginWaitMs) +
           " heartbeats=" + std::to_string(c.heartbeats) + " requests=" + std::to_string(c.requests) +
           " schemes=" + std::to_string(c.schemes) + " status-lists=" + std::to_string(c.statusQueries) +
           " picture-starts=" + std::to_string(c.pictureStarts) + " picture-stops=" + std::to_string(c.pictureStops) +
           " pictures=" + std::to_string(p->pictureSessions()) + " car-sets=" + std::to_string(p->carSetsSent()) +
           " subscriptions=" + c.subscriptions + " options=" + c.options +
           " violations=" + std::to_string(p->violations()) + " commands=" + c.commands;
}

// The call server answers nothing while muted.
std::string SimServer::callServerCommand(const std::vector<std::string>& a)
{
    const std::string& what = a[2];
    if (what == "mute" || what == "unmute")
        m_callServer->setMute(what == "mute");
    else if (what == "challenge" && a.size() == 6)
        m_callServer->setChallenge(a[3], a[4], a[5]);
    else if (what == "open")
        m_callServer->setChallenge("", "", "");
    else if (what != "status")
        return "error usage: peer scs-01 mute|unmute|status|challenge REALM USER PASSWORD|open";
    return "ok peer scs-01 port=" + std::to_string(m_callServer->port()) +
           " registrations=" + std::to_string(m_callServer->registrations()) +
           " challenges=" + std::to_string(m_callServer->challenges());
}

} // namespace tolvasim
