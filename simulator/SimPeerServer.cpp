#include "simulator/SimPeerServer.h"

#include <array>
#include <chrono>
#include <cstring>
#include <deque>

#include "protocol/CFLJsonBody.h"
#include "protocol/CFLMessage.h"
#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLStreamAssembler.h"
#include "protocol/CFLStreamOwner.h"
#include "protocol/messages/CFLAlarmLogin.h"
#include "protocol/messages/CFLSetAlarmEnable.h"
#include "simulator/SimAlarmSchemes.h"
#include "protocol/HTTPCommon.h"
#include "protocol/CFLRawResponse.h"
#include "protocol/messages/CFLCUBatchGetStatus.h"
#include "protocol/messages/CFLCUConnectToDMS.h"
#include "protocol/messages/CFLSubscribeTrafficFlow.h"
#include "protocol/messages/CFLCULogin.h"
#include "protocol/messages/CFLDeviceStatus.h"
#include "protocol/messages/CFLCUDeviceStatus.h"
#include "protocol/messages/CFLCUEnvQuery.h"
#include "protocol/messages/CFLCUHeartBeat.h"
#include "protocol/messages/CFLCUPtz.h"
#include "protocol/messages/CFLOption.h"
#include "protocol/messages/CFLCUCarInfo.h"
#include "protocol/messages/CFLCUDpAlarm.h"
#include "protocol/messages/CFLCUMfAlarm.h"
#include "protocol/messages/CFLCULoadData.h"
#include "protocol/messages/CFLCUStopCarInfo.h"
#include "protocol/messages/CFLCUWantedAlarm.h"
#include "protocol/messages/CFL_NotifyPoliceSurvery.h"
#include "protocol/messages/CFLServerStatusMessages.h"
#include "protocol/CFLGenericRequest.h"
#include "protocol/CFLGenericResponse.h"
#include "qbx/DJson.h"
#include "simulator/SimPictureSender.h"
#include "qbx/DStr.h"
#include "qbx/DXml.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"
#include "simulator/SimDmsDevice.h"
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
        if (!message)
            return 0;
        if (message->messageType() == CFL_MESSAGE_REQUEST &&
            (message->operation() == OP_cuConnectToDMS || message->operation() == OP_Login ||
             message->operation() == OP_cuLogin))
            m_server.noteLoginWait(
                int(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_accepted)
                        .count()));
        send(m_server.answer(m_loggedIn, *message));
        return 0;
    }
    int onLargeMessage(intptr_t, intptr_t, CFLMessage* message, const char* body) override
    {
        if (message)
            send(m_server.answer(m_loggedIn, *message, body, body ? message->contentLength() : 0));
        return 0;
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
    std::chrono::steady_clock::time_point m_accepted = std::chrono::steady_clock::now();
};

SimPeerServer::SimPeerServer(asio::io_context& io, SimPeerKind kind, std::string id, int port,
                             std::function<bool(const std::string&)> owns)
    : m_io(io), m_kind(kind), m_id(std::move(id)), m_port(port), m_owns(std::move(owns)), m_acceptor(io)
{
}

SimPeerServer::~SimPeerServer()
{
    stop();
}

int SimPeerServer::start(const std::string& address, std::string& error)
{
    if (m_acceptor.is_open())
        return 0;
    m_address = address;
    asio::error_code ec;
    const asio::ip::address at = asio::ip::make_address(m_address, ec);
    if (ec) {
        error = m_id + ": bad listen address " + m_address;
        return -1;
    }
    asio::ip::tcp::endpoint ep(at, static_cast<unsigned short>(m_port));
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

int SimPeerServer::carBurst(int n)
{
    for (auto& p : m_pictures)
        p.second->burst(n);
    return int(m_pictures.size());
}

void SimPeerServer::setCarOptions(const SimCarSetOptions& options)
{
    m_carOptions = options;
    for (auto& p : m_pictures)
        p.second->setOptions(options);
}

uint64_t SimPeerServer::carSetsSent() const
{
    uint64_t n = m_closedCarSets;
    for (const auto& p : m_pictures)
        n += p.second->setsSent();
    return n;
}

void SimPeerServer::stop()
{
    stopStorm();
    for (auto& p : m_pictures)
        p.second->stop();
    m_pictures.clear();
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
    if (m_kind == SimPeerKind::Picture)
        return internalDeviceStatus(deviceId, status);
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

std::string SimPeerServer::loginAnswer(bool& loggedIn, const CFLMessage& request)
{
    if (m_kind == SimPeerKind::Picture) {
        if (!dynamic_cast<const CFLCULoginRequest*>(&request))
            return SimAnswers::status(request, 400, "Bad Request");
        CFLCULoginResponse r;
        copyIdentity(r, request, 200, "OK");
        r.setSession(++m_sessionValues);
        r.id = m_sessionValues;
        r.expires = 60;
        loggedIn = true;
        ++m_counters.logins;
        return SimAnswers::encode(r);
    }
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
    m_counters.loginName = login->clientname;
    return SimAnswers::encode(r);
}

// Every asked id is online: the list comes back with status 1.
std::string SimPeerServer::statusListAnswer(const CFLMessage& request)
{
    int length = 0;
    const char* body = request.http().body(length);
    CFLCUBatchGetStatusRequest asked;
    if (!body || length <= 0 || asked.parseBody(body, length) != 0 || !asked.getData())
        return SimAnswers::status(request, 400, "Bad Request");
    qbx::pugi::xml_document doc;
    if (!doc.load_string(asked.getData()) || !doc.child("DevStatus"))
        return SimAnswers::status(request, 400, "Bad Request");
    for (qbx::pugi::xml_node e : doc.child("DevStatus").children("DevStatus"))
        e.attribute("status").set_value(1);
    qbx::pugi::xml_string_writer out;
    doc.print(out, "\t");
    ++m_counters.statusQueries;
    CFLCUBatchGetStatusResponse r;
    copyIdentity(r, request, 200, "OK");
    r.setData(out.result.c_str(), int(out.result.size()) + 1);
    if (r.buildBody() != 0)
        return SimAnswers::status(request, 500, "Internal Error");
    return SimAnswers::encode(r, std::string(r.getBody(), r.getBodyLength()), HTTP_CT_OCTET_STREAM);
}

int SimPeerServer::internalDeviceStatus(const std::string& id, int status)
{
    CFLDeviceStatusRequest r;
    r.setSequence(++m_sequence);
    qbx::DStr::strcpy_x(r.id, sizeof r.id, id.c_str());
    r.status = uint32_t(status);
    int total = 0;
    const char* out = r.encode() == 0 ? r.http().output(total) : nullptr;
    return out ? toLoggedIn(std::string(out, static_cast<size_t>(total))) : 0;
}

namespace {

std::string output(CFLMessage& m)
{
    int total = 0;
    const char* out = m.encode() == 0 ? m.http().output(total) : nullptr;
    return out ? std::string(out, static_cast<size_t>(total)) : std::string();
}

} // namespace

int SimPeerServer::dpAlarm(const std::string& deviceId, uint32_t channelNo, uint32_t type, uint16_t picPort)
{
    CFLCUDpAlarmRequest r;
    r.setSequence(++m_sequence);
    CuAlarmHead& head = r;
    head.type = type;
    head.status = 1;
    head.channelno = channelNo;
    head.alarmTime = static_cast<uint32_t>(nowSeconds());
    qbx::DStr::strcpy_x(head.id, sizeof head.id, deviceId.c_str());
    qbx::DStr::strcpy_x(r.ptsIp, sizeof r.ptsIp, "127.0.0.1");
    char* paths[6] = {r.img0Path, r.img1Path, r.img2Path, r.img3Path, r.img4Path, r.img5Path};
    for (int i = 0; i < 6; ++i)
        qbx::DStr::strcpy_x(paths[i], sizeof r.img0Path,
                            ("/pictures/checkpoint/000" + std::to_string(i + 1) + ".jpg").c_str());
    qbx::DStr::strcpy_x(r._szCarNum, sizeof r._szCarNum, "A12345");
    qbx::DStr::strcpy_x(r.message, sizeof r.message, "A12345");
    r._nCarSpeed = 62;
    r.picPort = picPort;
    return toLoggedIn(output(r));
}

int SimPeerServer::wantedAlarm(const std::string& deviceId, uint32_t channelNo, const std::string& message)
{
    CFLCUWantedAlarmRequest r;
    r.setSequence(++m_sequence);
    CuAlarmHead& head = r;
    head.type = 1;
    head.status = 1;
    head.channelno = channelNo;
    head.alarmTime = static_cast<uint32_t>(nowSeconds());
    qbx::DStr::strcpy_x(head.id, sizeof head.id, deviceId.c_str());
    qbx::DStr::strcpy_x(r.carNum, sizeof r.carNum, "B67890");
    qbx::DStr::strcpy_x(r.message, sizeof r.message, message.c_str());
    return toLoggedIn(output(r));
}

int SimPeerServer::parkingNotify(const std::string& deviceId, const std::string& chnlNo, const std::string& plate)
{
    CFLOptionRequest r;
    r.setSequence(++m_sequence);
    r.setName("ParkingStatusNotify");
    r.set("strDevId", deviceId);
    r.set("nCount", "1");
    r.set("strChnlNo1", chnlNo);
    r.set("strPlateNumber1", plate);
    r.set("nParkingStatus1", "1");
    r.set("nParkTime1", "600");
    return toLoggedIn(output(r));
}

int SimPeerServer::optionNotify(const std::string& name, const std::vector<std::pair<std::string, std::string>>& params)
{
    CFLOptionRequest r;
    r.setSequence(++m_sequence);
    r.setName(name);
    for (const auto& p : params)
        r.set(p.first, p.second);
    return toLoggedIn(output(r));
}

int SimPeerServer::policeSurvey(uint32_t operateType, const std::string& data)
{
    CFL_NotifyPoliceSurveryRequest r;
    r.setSequence(++m_sequence);
    r._opreateType = operateType;
    r.setData(data.data(), static_cast<uint32_t>(data.size()));
    if (r.buildBody() != 0)
        return 0;
    return toLoggedIn(SimAnswers::encode(r, std::string(r.getBody(), r.getBodyLength()), HTTP_CT_OCTET_STREAM));
}

std::string SimPeerServer::statusDocument(int32_t code, int32_t type) const
{
    std::string c = std::to_string(code), t = std::to_string(type);
    return "<ServersStatus>\n"
           "  <Platform domainID=\"tolva-sim\" version=\"1.0\" status=\"1\">\n"
           "    <Server code=\"" +
           c + "\" type=\"" + t +
           "\" version=\"2.1\" cpu=\"7\" memUsed=\"40\" diskUsed=\"25\" "
           "diskTotal=\"100\" status=\"1\" org=\"Roads\" ip=\"127.0.0.1\" port=\"" +
           std::to_string(m_port) + "\" name=\"" + m_id +
           "\">\n"
           "      <User activeNum=\"3\"/>\n"
           "      <Device activeNum=\"4\" totalNum=\"5\"/>\n"
           "      <Channel activeNum=\"6\"/>\n"
           "      <Picture inputNum=\"70\" storageNum=\"80\" outputNum=\"90\"/>\n"
           "      <Net netIn=\"1000\" netOut=\"2000\"/>\n"
           "      <Disk name=\"d0\" diskIn=\"1\" diskOut=\"2\" diskUsed=\"250\" diskTotal=\"1000\"/>\n"
           "    </Server>\n"
           "    <Platform domainID=\"sub-01\" status=\"2\"/>\n"
           "  </Platform>\n"
           "</ServersStatus>\n";
}

int SimPeerServer::mfAlarm(const std::string& deviceId, uint32_t channelNo, uint32_t type, uint32_t time)
{
    CFLCUMfAlarmRequest r;
    r.setSequence(++m_sequence);
    r.type = static_cast<uint8_t>(type);
    r.status = 1;
    r.channelno = static_cast<uint8_t>(channelNo);
    r.alarmTime = time;
    qbx::DStr::strcpy_x(r.id, sizeof r.id, deviceId.c_str());
    r.mfAlarmMsg1 = 11;
    r.mfAlarmMsg2 = 22;
    r.omtype = 3;
    return toLoggedIn(output(r));
}

int SimPeerServer::reportServerStatus()
{
    CFLReportServerStatusRequest r;
    r.setSequence(++m_sequence);
    return toLoggedIn(SimAnswers::encode(r, statusDocument(12001, 12), HTTP_CT_OCTET_STREAM));
}

int SimPeerServer::jsonNotify(const std::string& json)
{
    CFLGenericRequest r(OP_generalJsonTransport);
    r.setSequence(++m_sequence);
    return toLoggedIn(SimAnswers::encode(r, json, HTTP_CT_JSON));
}

int SimPeerServer::releasePictureAnswers()
{
    m_holdPictures = false;
    std::vector<std::string> held;
    held.swap(m_heldPictures);
    int n = 0;
    for (const std::string& bytes : held)
        n += toLoggedIn(bytes);
    return n;
}

// Picture sessions, parking places, traffic subscriptions and windings.
std::string SimPeerServer::pictureAnswer(bool loggedIn, const CFLMessage& request)
{
    if (!loggedIn)
        return SimAnswers::status(request, 401, "Unauthorized");
    // Every kind of server echoes JSON requests; the rest is the picture server's.
    if (m_kind != SimPeerKind::Picture && request.operation() != OP_generalJsonTransport)
        return SimAnswers::status(request, 405, "Not Served");
    if (m_pictureStatus != 200)
        return SimAnswers::status(request, m_pictureStatus, "Refused");
    switch (request.operation()) {
    case OP_cuStartCarInfo: {
        const auto* start = dynamic_cast<const CFLCUCarInfoRequest*>(&request);
        if (!start)
            return SimAnswers::status(request, 400, "Bad Request");
        auto sender = std::make_shared<SimPictureSender>(m_io, start->cameraid, m_carOptions);
        int port = sender->start();
        if (port <= 0)
            return SimAnswers::status(request, 500, "Internal Error");
        ++m_counters.pictureStarts;
        CFLCUCarInfoResponse r;
        copyIdentity(r, request, 200, "OK");
        qbx::DStr::strcpy_x(r.ip, sizeof r.ip, "127.0.0.1");
        r.port = static_cast<uint32_t>(port);
        r.protocol = 1;
        r.session = ++m_pictureSessions;
        m_pictures[r.session] = sender;
        if (m_holdPictures) {
            m_heldPictures.push_back(SimAnswers::encode(r));
            return std::string();
        }
        return SimAnswers::encode(r);
    }
    case OP_cuStopCarInfo: {
        const auto* stop = dynamic_cast<const CFLCUStopCarInfoRequest*>(&request);
        if (!stop)
            return SimAnswers::status(request, 400, "Bad Request");
        auto it = m_pictures.find(stop->session);
        if (it == m_pictures.end())
            return SimAnswers::status(request, 404, "Not Found");
        it->second->stop();
        m_closedCarSets += it->second->setsSent();
        m_pictures.erase(it);
        ++m_counters.pictureStops;
        CFLCUStopCarInfoResponse r;
        copyIdentity(r, request, 200, "OK");
        return SimAnswers::encode(r);
    }
    case OP_cuOption: {
        const auto* option = dynamic_cast<const CFLOptionRequest*>(&request);
        if (!option || std::string(option->getName()) != "ParkingStatusRequest")
            return SimAnswers::status(request, 405, "Not Served");
        if (!m_counters.options.empty())
            m_counters.options += ',';
        m_counters.options += std::string(option->getName()) + ':' + option->get("strDevId");
        // Two places of the device: one taken, one free.
        CFLOptionResponse r;
        copyIdentity(r, request, 200, "OK");
        r.setName("ParkingStatusResponse");
        r.set("strDevId", option->get("strDevId"));
        r.set("nCount", "2");
        r.set("strChnlNo1", "1");
        r.set("strPlateNumber1", "A12345");
        r.set("nParkingStatus1", "1");
        r.set("nParkTime1", "1800");
        r.set("strCarImgUrl1", "http://127.0.0.1/parking/1.jpg");
        r.set("strChnlNo2", "2");
        r.set("nParkingStatus2", "0");
        return SimAnswers::encode(r);
    }
    case OP_TolvaTSubscribeTrafficFlow: {
        const auto* sub = dynamic_cast<const CFLSubscribeTrafficFlowRequest*>(&request);
        if (!sub)
            return SimAnswers::status(request, 400, "Bad Request");
        if (!m_counters.subscriptions.empty())
            m_counters.subscriptions += ',';
        m_counters.subscriptions += std::to_string(sub->flag1) + ':' + std::to_string(sub->type);
        CFLRawResponse r(request.operation());
        copyIdentity(r, request, 200, "OK");
        return SimAnswers::encode(r, "result=1", HTTP_CT_OCTET_STREAM);
    }
    case OP_GetServersStatus: {
        CFLGetServersStatusResponse r;
        copyIdentity(r, request, 200, "OK");
        return SimAnswers::encode(r, statusDocument(12001, 12), HTTP_CT_TEXT_XML);
    }
    case OP_GetServerDesc: {
        const auto* desc = dynamic_cast<const CuServerKeyRequest*>(&request);
        if (!desc)
            return SimAnswers::status(request, 400, "Bad Request");
        CFLGetServerDescResponse r;
        copyIdentity(r, request, 200, "OK");
        return SimAnswers::encode(r, statusDocument(desc->serverCode, desc->serverType), HTTP_CT_TEXT_XML);
    }
    case OP_TolvaTWriteTrafficViolation:
    case OP_TolvaTQueryTrafficViolation: return violationAnswer(request);
    case OP_RestartServer: {
        CFLRestartServerResponse r;
        copyIdentity(r, request, 200, "OK");
        return SimAnswers::encode(r, std::string(), HTTP_CT_NONE);
    }
    case OP_generalJsonTransport: {
        // The request comes back inside the answer.
        int length = 0;
        const HTTPCommon& h = request.http();
        const char* body = h.body(length);
        Json::Value asked;
        if (!body || length <= 0 ||
            CFLUnpackJsonBody(asked, body, size_t(length), h.headerNumber(HTTP_HDR_CONTENT_COMPRESS_TYPE),
                              h.headerNumber(HTTP_HDR_CONTENT_BEFORE_COMPRESS_LENGTH),
                              h.headerNumber(HTTP_HDR_CONTENT_BEFORE_BASE64_LENGTH)) != 0)
            return SimAnswers::status(request, 400, "Bad Request");
        Json::Value answer;
        answer["result"] = 0;
        answer["request"] = asked;
        answer["server"] = m_id;
        Json::StreamWriterBuilder compact;
        compact["indentation"] = "";
        CFLGenericResponse r(OP_generalJsonTransport);
        copyIdentity(r, request, 200, "OK");
        return SimAnswers::encode(r, Json::writeString(compact, answer), HTTP_CT_JSON);
    }
    case OP_cuLoadData: {
        const auto* load = dynamic_cast<const CFLCULoadDataRequest*>(&request);
        if (!load || std::string(load->filename) != "QueryAllWinding")
            return SimAnswers::status(request, 404, "Not Found");
        static const char kWindings[] = "<WindingInfo>\n"
                                        "  <Winding ChnlId=\"2000001$1$0$1\" DriveWayId=\"1\" WindingId=\"11\" "
                                        "AlarmTime=\"2026-12-29 08:00:00\" Status=\"1\"/>\n"
                                        "  <Winding ChnlId=\"2000001$1$0$1\" DriveWayId=\"2\" WindingId=\"12\" "
                                        "AlarmTime=\"2026-12-29 08:05:00\" Status=\"0\"/>\n"
                                        "</WindingInfo>\n";
        CFLCULoadDataResponse r;
        copyIdentity(r, request, 200, "OK");
        r.setXml(kWindings, static_cast<uint32_t>(sizeof kWindings - 1));
        if (r.buildBody() != 0)
            return SimAnswers::status(request, 500, "Internal Error");
        return SimAnswers::encode(r, std::string(r.getBody(), r.getBodyLength()), HTTP_CT_OCTET_STREAM);
    }
    default: return SimAnswers::status(request, 405, "Not Served");
    }
}

std::string SimPeerServer::answer(bool& loggedIn, const CFLMessage& request, const char* largeBody, int largeLength)
{
    if (request.messageType() != CFL_MESSAGE_REQUEST)
        return std::string();
    if (request.operation() == OP_cuConnectToDMS || request.operation() == OP_Login ||
        request.operation() == OP_cuLogin)
        ++m_counters.loginRequests;
    if (m_mute)
        return std::string();
    if (m_kind == SimPeerKind::Alarm) {
        std::string alarm = alarmAnswer(loggedIn, request);
        if (!alarm.empty())
            return alarm;
    }
    switch (request.operation()) {
    case OP_cuConnectToDMS:
    case OP_Login:
    case OP_cuLogin: {
        int wanted = m_kind == SimPeerKind::Alarm     ? OP_Login
                     : m_kind == SimPeerKind::Picture ? OP_cuLogin
                                                      : OP_cuConnectToDMS;
        if (int(request.operation()) != wanted)
            return SimAnswers::status(request, 405, "Not Served");
        return loginAnswer(loggedIn, request);
    }
    case OP_batchGetStatus:
        if (!loggedIn)
            return SimAnswers::status(request, 401, "Unauthorized");
        if (m_kind != SimPeerKind::Picture)
            return SimAnswers::status(request, 405, "Not Served");
        return statusListAnswer(request);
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
        int length = largeLength;
        const char* body = largeBody ? largeBody : request.http().body(length);
        CFLSetAlarmEnableRequest document;
        if (body && length > 0 && document.parseBody(body, length) == 0 && document.xml())
            SimSchemeStore::instance().noteAlarmEnable(std::string(document.xml(), document.size()));
        CFLSetAlarmEnableResponse r;
        copyIdentity(r, request, 200, "OK");
        return SimAnswers::encode(r);
    }
    case OP_cuEnvQuery:
    case OP_cuDoorProgram:
    case OP_cuSetAlarmHost:
    case OP_cuSetElectricNet:
    case OP_mcdDevControl:
    case OP_cuGetSCSChnStatus: return peripheralAnswer(loggedIn, request);
    case OP_cuPtz:
    case OP_cuCameraOperation:
    case OP_cuSit:
    case OP_cuPrePoint:
    case OP_cuPtzArrange:
    case OP_cuSaveCruise:
    case OP_cuControlOut:
    case OP_cuGetIVSRule:
    case OP_cuTracker:
    case OP_focuseControl:
    case OP_getFocuseControlValue: {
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
    case OP_cuStartCarInfo:
    case OP_cuStopCarInfo:
    case OP_TolvaTSubscribeTrafficFlow:
    case OP_cuLoadData:
    case OP_GetServersStatus:
    case OP_GetServerDesc:
    case OP_RestartServer:
    case OP_TolvaTWriteTrafficViolation:
    case OP_TolvaTQueryTrafficViolation: return pictureAnswer(loggedIn, request);
    case OP_generalJsonTransport: {
        std::string fishEye;
        if (loggedIn && m_kind == SimPeerKind::DeviceManagement && SimPtzDeviceAnswer(request, m_owns, fishEye)) {
            ++m_counters.requests;
            return fishEye;
        }
        return pictureAnswer(loggedIn, request);
    }
    case OP_cuOption: {
        const auto* option = dynamic_cast<const CFLOptionRequest*>(&request);
        if (m_kind == SimPeerKind::Picture)
            return pictureAnswer(loggedIn, request);
        if (!loggedIn)
            return SimAnswers::status(request, 401, "Unauthorized");
        if (!option || m_kind != SimPeerKind::DeviceManagement)
            return SimAnswers::status(request, 405, "Not Served");
        if (!m_counters.options.empty())
            m_counters.options += ',';
        m_counters.options += std::string(option->getName()) + ':' + option->get("DevId");
        std::string device;
        if (SimPtzDeviceAnswer(request, m_owns, device) || SimDmsDeviceAnswer(request, m_owns, device))
            return device;
        CFLOptionResponse r;
        copyIdentity(r, request, 200, "OK");
        r.setName(option->getName());
        return SimAnswers::encode(r);
    }
    default: {
        std::string device;
        bool owned = false;
        auto owns = [&](const std::string& dev) { return owned = m_owns(dev); };
        if (m_kind == SimPeerKind::DeviceManagement && !loggedIn)
            return SimAnswers::status(request, 401, "Unauthorized");
        if (m_kind != SimPeerKind::DeviceManagement || !SimDmsDeviceAnswer(request, owns, device))
            return SimAnswers::status(request, 405, "Not Served");
        if (owned)
            ++m_counters.requests;
        return device;
    }
    }
}

} // namespace tolvasim
