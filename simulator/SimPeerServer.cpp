#include "simulator/SimPeerServer.h"

#include <array>
#include <cstring>
#include <deque>

#include "protocol/CFLMessage.h"
#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLStreamAssembler.h"
#include "protocol/CFLStreamOwner.h"
#include "protocol/messages/CFLAlarmLogin.h"
#include "protocol/messages/CFLReportAlarm.h"
#include "protocol/messages/CFLSetAlarmEnable.h"
#include "protocol/HTTPCommon.h"
#include "protocol/messages/CFLCUConnectToDMS.h"
#include "protocol/messages/CFLCUDeviceStatus.h"
#include "protocol/messages/CFLCUEnvQuery.h"
#include "protocol/messages/CFLCUHeartBeat.h"
#include "protocol/messages/CFLCUPtz.h"
#include "protocol/messages/CFLOption.h"
#include "qbx/DStr.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"
#include "simulator/SimPtzDevice.h"

namespace tolvasim {

class SimPeerSession : public std::enable_shared_from_this<SimPeerSession>, private CFLStreamOwner {
public:
    static const size_t kOutputLimit = 16u << 20;

    SimPeerSession(SimPeerServer& server, asio::ip::tcp::socket socket)
        : m_server(server), m_socket(std::move(socket)), m_assembler(this)
    {
    }
    void start() { readMore(); }
    bool loggedIn() const { return m_loggedIn; }
    void send(std::string bytes)
    {
        if (m_closed || bytes.empty())
            return;
        m_queued += bytes.size();
        if (m_queued > kOutputLimit) {
            close();
            return;
        }
        m_out.push_back(std::move(bytes));
        if (!m_writing)
            writeMore();
    }
    void close()
    {
        if (m_closed)
            return;
        m_closed = true;
        asio::error_code ec;
        m_socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
        m_socket.close(ec);
        m_out.clear();
        m_server.forget(this);
    }

private:
    void readMore()
    {
        auto self = shared_from_this();
        m_socket.async_read_some(asio::buffer(m_in), [this, self](const asio::error_code& ec, size_t n) {
            if (ec || m_closed) {
                close();
                return;
            }
            m_assembler.onData(m_in.data(), static_cast<int>(n));
            if (!m_closed)
                readMore();
        });
    }
    void writeMore()
    {
        if (m_out.empty() || m_closed) {
            m_writing = false;
            return;
        }
        m_writing = true;
        auto self = shared_from_this();
        asio::async_write(m_socket, asio::buffer(m_out.front()), [this, self](const asio::error_code& ec, size_t) {
            if (ec || m_closed) {
                close();
                return;
            }
            m_queued -= m_out.front().size();
            m_out.pop_front();
            writeMore();
        });
    }
    int onMessage(intptr_t, intptr_t, CFLMessage* message) override
    {
        if (message)
            send(m_server.answer(m_loggedIn, *message));
        return 0;
    }
    int onLargeMessage(intptr_t, intptr_t, CFLMessage* message, const char*) override
    {
        return onMessage(0, 0, message);
    }
    int onError(intptr_t, intptr_t, int code) override
    {
        if (code == CFLStreamAssembler::ERR_OVERFLOW || code == CFLStreamAssembler::ERR_OVERSIZED ||
            code == CFLStreamAssembler::ERR_NO_MEMORY)
            close();
        return 0;
    }

    SimPeerServer& m_server;
    asio::ip::tcp::socket m_socket;
    std::array<char, 16384> m_in;
    CFLStreamAssembler m_assembler;
    std::deque<std::string> m_out;
    size_t m_queued = 0;
    bool m_writing = false;
    bool m_closed = false;
    bool m_loggedIn = false;
};

SimPeerServer::SimPeerServer(asio::io_context& io, SimPeerKind kind, std::string id, int port,
                             std::function<bool(const std::string&)> owns)
    : m_io(io), m_kind(kind), m_id(std::move(id)), m_port(port), m_owns(std::move(owns)), m_acceptor(io)
{
}

SimPeerServer::~SimPeerServer() { stop(); }

int SimPeerServer::start(std::string& error)
{
    if (m_acceptor.is_open())
        return 0;
    asio::error_code ec;
    asio::ip::tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(m_port));
    m_acceptor.open(ep.protocol(), ec);
    if (!ec)
        m_acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
    if (!ec)
        m_acceptor.bind(ep, ec);
    if (!ec)
        m_acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        error = m_id + ": " + ec.message();
        asio::error_code ignored;
        m_acceptor.close(ignored);
        return -1;
    }
    // A restart listens on the same port again.
    m_port = m_acceptor.local_endpoint(ec).port();
    accept();
    return 0;
}

void SimPeerServer::stop()
{
    asio::error_code ec;
    m_acceptor.close(ec);
    std::set<std::shared_ptr<SimPeerSession>> all;
    all.swap(m_sessions);
    for (auto& s : all)
        s->close();
}

void SimPeerServer::forget(SimPeerSession* s)
{
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it)
        if (it->get() == s) {
            m_sessions.erase(it);
            return;
        }
}

void SimPeerServer::accept()
{
    m_acceptor.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
        if (ec) {
            if (ec != asio::error::operation_aborted && m_acceptor.is_open())
                accept();
            return;
        }
        asio::error_code ignored;
        socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        auto s = std::make_shared<SimPeerSession>(*this, std::move(socket));
        m_sessions.insert(s);
        s->start();
        accept();
    });
}

int SimPeerServer::toLoggedIn(const std::string& bytes)
{
    if (bytes.empty())
        return 0;
    int n = 0;
    std::vector<std::shared_ptr<SimPeerSession>> all(m_sessions.begin(), m_sessions.end());
    for (auto& s : all)
        if (s->loggedIn()) {
            s->send(bytes);
            ++n;
        }
    return n;
}

int SimPeerServer::deviceStatus(const std::string& deviceId, int status)
{
    CFLCUDeviceStatusRequest r;
    r.setSequence(++m_sequence);
    r.status = static_cast<uint8_t>(status);
    qbx::DStr::strcpy_x(r.id, sizeof r.id, deviceId.c_str());
    int total = 0;
    const char* out = r.encode() == 0 ? r.http().output(total) : nullptr;
    return out ? toLoggedIn(std::string(out, static_cast<size_t>(total))) : 0;
}

int SimPeerServer::ptzNotify(const std::string& deviceId, uint32_t channel, const std::string& user)
{
    if (m_kind != SimPeerKind::DeviceManagement || !m_owns(deviceId))
        return 0;
    return toLoggedIn(SimPtzNotice(++m_sequence, deviceId, channel, user));
}

int SimPeerServer::reportAlarm(const std::string& deviceId, uint32_t channel, uint32_t type, const std::string& alarmId)
{
    CFLReportAlarmRequest r;
    r.setSequence(++m_sequence);
    r.AlarmID = alarmId;
    r.DeviceID = deviceId;
    r.DeviceName = "Device " + deviceId;
    r.Channel = channel;
    r.ChannelName = "Channel " + std::to_string(channel);
    r.Type = type;
    r.Status = 1;
    r.Time = static_cast<int64_t>(nowSeconds());
    r.AlarmLevel = 2;
    r.Message = "simulated alarm";
    if (r.buildBody() != 0)
        return 0;
    return toLoggedIn(SimAnswers::encode(r, std::string(r.body(), r.bodyLength()), HTTP_CT_OCTET_STREAM));
}

std::string SimPeerServer::loginAnswer(bool& loggedIn, const CFLMessage& request)
{
    if (m_kind == SimPeerKind::Alarm) {
        if (!dynamic_cast<const CFLLoginRequest*>(&request))
            return SimAnswers::status(request, 400, "Bad Request");
        CFLLoginResponse r;
        copyIdentity(r, request, 200, "OK");
        r.setSession(++m_sessionValues);
        loggedIn = true;
        ++m_counters.logins;
        return SimAnswers::encode(r);
    }
    const auto* login = dynamic_cast<const CFLCUConnectToDMSRequest*>(&request);
    if (!login)
        return SimAnswers::status(request, 400, "Bad Request");
    CFLCUConnectToDMSResponse r;
    copyIdentity(r, request, 200, "OK");
    r.session = ++m_sessionValues;
    loggedIn = true;
    ++m_counters.logins;
    return SimAnswers::encode(r);
}

std::string SimPeerServer::answer(bool& loggedIn, const CFLMessage& request)
{
    if (request.messageType() != CFL_MESSAGE_REQUEST)
        return std::string();
    if (request.operation() == OP_cuConnectToDMS || request.operation() == OP_Login)
        ++m_counters.loginRequests;
    if (m_mute)
        return std::string();
    switch (request.operation()) {
    case OP_cuConnectToDMS:
    case OP_Login:
        if ((request.operation() == OP_Login) != (m_kind == SimPeerKind::Alarm))
            return SimAnswers::status(request, 405, "Not Served");
        return loginAnswer(loggedIn, request);
    case OP_cuHeartbeat: {
        if (!loggedIn)
            return std::string();
        ++m_counters.heartbeats;
        CFLCUHeartBeatResponse r;
        copyIdentity(r, request, 200, "OK");
        r.unit = 1;
        r.time = static_cast<uint32_t>(nowSeconds());
        return SimAnswers::encode(r);
    }
    case OP_SetAlarmEnable: {
        if (!loggedIn || m_kind != SimPeerKind::Alarm)
            return SimAnswers::status(request, 401, "Unauthorized");
        ++m_counters.schemes;
        CFLSetAlarmEnableResponse r;
        copyIdentity(r, request, 200, "OK");
        return SimAnswers::encode(r);
    }
    case OP_cuEnvQuery: {
        const auto* env = dynamic_cast<const CFLCUEnvQueryRequest*>(&request);
        if (!loggedIn)
            return SimAnswers::status(request, 401, "Unauthorized");
        if (!env || m_kind != SimPeerKind::Peripheral || !m_owns(env->id))
            return SimAnswers::status(request, 404, "Not Found");
        ++m_counters.requests;
        // An alarm host's ability: text, zone count, flag, output count.
        CFLCUEnvQueryResponse r;
        copyIdentity(r, request, 200, "OK");
        CuEnvRecord rec;
        rec.DataType = 1;
        qbx::DStr::strcpy_x(rec.Data, sizeof rec.Data, "Zones^8^1^2");
        rec.DataLen = static_cast<int32_t>(strlen(rec.Data));
        r.envList.push_back(rec);
        if (r.buildBody() != 0)
            return SimAnswers::status(request, 500, "Internal Error");
        return SimAnswers::encode(r, std::string(r.largeBody(), static_cast<size_t>(r.largeBodyLength())),
                                  HTTP_CT_OCTET_STREAM);
    }
    case OP_cuPtz:
    case OP_cuCameraOperation:
    case OP_cuSit:
    case OP_cuPrePoint:
    case OP_cuPtzArrange:
    case OP_cuSaveCruise: {
        if (!loggedIn)
            return SimAnswers::status(request, 401, "Unauthorized");
        bool owned = false;
        auto owns = [&](const std::string& dev) { return owned = m_owns(dev); };
        std::string ptz;
        if (m_kind != SimPeerKind::DeviceManagement || !SimPtzDeviceAnswer(request, owns, ptz))
            return SimAnswers::status(request, 421, "Device Not Managed Here");
        if (owned)
            ++m_counters.requests;
        return ptz;
    }
    case OP_cuOption: {
        const auto* option = dynamic_cast<const CFLOptionRequest*>(&request);
        if (!loggedIn)
            return SimAnswers::status(request, 401, "Unauthorized");
        if (!option || m_kind != SimPeerKind::DeviceManagement)
            return SimAnswers::status(request, 405, "Not Served");
        if (!m_counters.options.empty())
            m_counters.options += ',';
        m_counters.options += std::string(option->getName()) + ':' + option->get("DevId");
        CFLOptionResponse r;
        copyIdentity(r, request, 200, "OK");
        r.setName(option->getName());
        return SimAnswers::encode(r);
    }
    default:
        return SimAnswers::status(request, 405, "Not Served");
    }
}

} // namespace tolvasim
