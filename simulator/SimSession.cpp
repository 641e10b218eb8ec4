#include "simulator/SimSession.h"

#include <algorithm>
#include <cstring>

#include "protocol/CFLMessage.h"
#include "protocol/HTTPCommon.h"
#include "protocol/messages/CFLCUVideo.h"
#include "qbx/DPrintLog.h"
#include "simulator/SimServer.h"

namespace tolvasim {

namespace {

// The status text of an answer's start line ("HTTP/1.1 424 ...").
std::string statusOf(const std::string& reply)
{
    size_t a = reply.find(' ');
    if (a == std::string::npos || a > 16)
        return "-";
    size_t b = reply.find(' ', a + 1);
    return reply.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

} // namespace

SimSession::SimSession(SimServer& server, asio::ip::tcp::socket socket, uint32_t number)
    : m_server(server), m_socket(std::move(socket)), m_number(number), m_assembler(this)
{
    asio::error_code ec;
    auto peer = m_socket.remote_endpoint(ec);
    if (!ec) {
        m_state.peerHost = peer.address().to_string();
        m_state.peerPort = peer.port();
    }
    m_assembler.setConnection(static_cast<intptr_t>(number), 0);
}

SimSession::~SimSession() = default;

void SimSession::start()
{
    readMore();
}

void SimSession::readMore()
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

void SimSession::send(std::string bytes)
{
    if (m_closed || bytes.empty())
        return;
    m_queued += bytes.size();
    if (m_queued > kOutputLimit) {
        QBX_ERROR("tolva-sim", "session %u reads nothing, %zu bytes queued: dropped", m_number, m_queued);
        close();
        return;
    }
    m_out.push_back(std::move(bytes));
    if (!m_writing)
        writeMore();
}

void SimSession::writeMore()
{
    if (m_out.empty() || m_closed) {
        m_writing = false;
        if (m_closeAfterWrite)
            close();
        return;
    }
    m_writing = true;
    auto self = shared_from_this();
    asio::async_write(m_socket, asio::buffer(m_out.front()), [this, self](const asio::error_code& ec, size_t) {
        // A close may have come between the write's end and this handler.
        if (ec || m_closed) {
            close();
            return;
        }
        m_queued -= m_out.front().size();
        m_out.pop_front();
        writeMore();
    });
}

void SimSession::close()
{
    if (m_closed)
        return;
    m_closed = true;
    asio::error_code ec;
    m_socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    m_socket.close(ec);
    m_out.clear();
    m_queued = 0;
    m_server.event("session " + std::to_string(m_number) + " closed");
    if (m_state.loggedIn)
        m_server.tellUserState(*this, m_state.userId, false);
    m_server.forget(this);
}

void SimSession::handle(const CFLMessage& message, const char* body, int bodyLength)
{
    bool wasIn = m_state.loggedIn;
    if (m_server.config().verbose) {
        char name[64] = {0};
        message.getOperationName(name, sizeof name);
        QBX_INFO("tolva-sim", "session %u: %s %u seq %u", m_number, name, message.operation(), message.sequence());
    }
    const unsigned op = message.operation();
    if (m_server.config().verbose) {
        // What the client asked of the media and clock sides, for the tests reading the events.
        const std::string who = "session " + std::to_string(m_number);
        if (const auto* video = dynamic_cast<const CFLCUVideoRequest*>(&message))
            m_server.event(who + " video " +
                           std::string(video->cameraid, strnlen(video->cameraid, sizeof video->cameraid)) + " stream " +
                           std::to_string(video->streamtype));
        if (op == OP_syncTime && message.messageType() != CFL_MESSAGE_REQUEST)
            m_server.event(who + " sync-time step " + std::to_string(SimAnswers::syncStepOf(message)));
    }
    if (m_server.holding() && op != OP_cuLogin && op != OP_cuLogout)
        return;
    std::string reply = m_server.answers().answer(m_state, message, body, bodyLength);
    if (message.operation() == OP_cuLogin && message.messageType() == CFL_MESSAGE_REQUEST) {
        if (m_state.loggedIn && !wasIn) {
            m_server.event("session " + std::to_string(m_number) + " login ok");
            m_server.tellUserState(*this, m_state.userId, true);
        } else if (!m_state.loggedIn)
            m_server.event("session " + std::to_string(m_number) + " login refused " + statusOf(reply));
    } else if (message.operation() == OP_cuLogout && wasIn && !m_state.loggedIn) {
        m_server.event("session " + std::to_string(m_number) + " logout");
        m_server.tellUserState(*this, m_state.userId, false);
    }
    if (op == OP_cuHeartbeat && m_server.heartbeatsSilent()) {
        // Seen (the session does not expire), never answered.
        QBX_INFO("tolva-sim", "session %u: heartbeat left unanswered", m_number);
        return;
    }
    if (m_server.keeping() && op != OP_cuLogin && op != OP_cuLogout) {
        if (!reply.empty())
            m_kept.push_back(std::move(reply));
        return;
    }
    const SimConfig::OpFault& f = m_server.config().opFault;
    if (f.op != 0 && message.operation() == f.op && message.messageType() == CFL_MESSAGE_REQUEST) {
        const uint32_t n = m_server.countRequest(f.op);
        if (f.nth == 0 || f.nth == n) {
            applyFault(f, std::move(reply));
            return;
        }
    }
    answer(std::move(reply));
}

void SimSession::answer(std::string reply)
{
    if (reply.empty())
        return;
    m_lastReply = reply;
    send(std::move(reply));
    if (!m_held.empty())
        releaseHeld();
}

void SimSession::releaseKept()
{
    std::vector<std::string> kept;
    kept.swap(m_kept);
    for (std::string& reply : kept)
        answer(std::move(reply));
}

void SimSession::releaseHeld()
{
    if (m_heldTimer)
        m_heldTimer->cancel();
    m_heldTimer.reset();
    std::string held;
    held.swap(m_held);
    if (!held.empty())
        m_lastReply = held;
    send(std::move(held));
}

void SimSession::applyFault(const SimConfig::OpFault& f, std::string reply)
{
    switch (f.kind) {
    case SimConfig::OpFault::Silent: QBX_INFO("tolva-sim", "session %u: answer of %u withheld", m_number, f.op); return;
    case SimConfig::OpFault::Late: {
        auto timer =
            std::make_shared<asio::steady_timer>(m_socket.get_executor(), std::chrono::milliseconds(f.delayMs));
        auto self = shared_from_this();
        timer->async_wait([this, self, timer, reply](const asio::error_code& ec) {
            if (!ec)
                send(reply);
        });
        return;
    }
    case SimConfig::OpFault::Cut: {
        // Half of the answer reaches the client before the connection goes.
        QBX_INFO("tolva-sim", "session %u: answer of %u cut", m_number, f.op);
        m_closeAfterWrite = true;
        send(reply.substr(0, reply.size() / 2));
        return;
    }
    case SimConfig::OpFault::Garble: {
        // The framing stays; every byte of the body becomes 0xA5.
        const size_t head = reply.find("\r\n\r\n");
        if (head != std::string::npos)
            std::fill(reply.begin() + long(head + 4), reply.end(), '\xA5');
        QBX_INFO("tolva-sim", "session %u: answer of %u garbled", m_number, f.op);
        send(std::move(reply));
        return;
    }
    case SimConfig::OpFault::Strip: {
        // The head stays, with a length of 0; what the answer carried is gone.
        const size_t head = reply.find("\r\n\r\n");
        if (head != std::string::npos) {
            std::string lines = reply.substr(0, head + 2), out;
            size_t pos = 0;
            while (pos < lines.size()) {
                const size_t end = lines.find("\r\n", pos);
                const std::string line = lines.substr(pos, end - pos);
                out += line.compare(0, 15, "Content-Length:") == 0 ? std::string("Content-Length: 0") : line;
                out += "\r\n";
                pos = end + 2;
            }
            reply = out + "\r\n";
        }
        QBX_INFO("tolva-sim", "session %u: answer of %u stripped", m_number, f.op);
        send(std::move(reply));
        return;
    }
    case SimConfig::OpFault::Reorder: {
        // A stale answer first, this one after the next answer; a client
        // that sends nothing more gets it after a second.
        QBX_INFO("tolva-sim", "session %u: answer of %u out of order", m_number, f.op);
        if (!m_held.empty())
            releaseHeld();
        send(m_lastReply);
        if (reply.empty())
            return;
        m_held = std::move(reply);
        m_heldTimer = std::make_shared<asio::steady_timer>(m_socket.get_executor(), std::chrono::seconds(1));
        auto self = shared_from_this();
        auto timer = m_heldTimer;
        timer->async_wait([this, self, timer](const asio::error_code& ec) {
            if (!ec && timer == m_heldTimer)
                releaseHeld();
        });
        return;
    }
    }
}

int SimSession::onMessage(intptr_t, intptr_t, CFLMessage* message)
{
    if (message)
        handle(*message, message->http().body(), message->http().bodyLength());
    return 0;
}

int SimSession::onLargeMessage(intptr_t, intptr_t, CFLMessage* message, const char* body)
{
    if (message)
        handle(*message, body, message->contentLength());
    return 0;
}

int SimSession::onError(intptr_t, intptr_t, int code)
{
    switch (code) {
    case CFLStreamAssembler::ERR_OVERFLOW:
    case CFLStreamAssembler::ERR_NO_MEMORY:
    case CFLStreamAssembler::ERR_OVERSIZED:
        QBX_ERROR("tolva-sim", "session %u: unreadable input (%d), closing", m_number, code);
        close();
        break;
    default: break;
    }
    return 0;
}

} // namespace tolvasim
