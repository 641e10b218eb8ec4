#pragma once
// One client connection of the simulator: framing of what arrives, the
// answers, and an output queue drained by the socket.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <asio.hpp>

#include "protocol/CFLStreamAssembler.h"
#include "protocol/CFLStreamOwner.h"
#include "simulator/SimAnswers.h"
#include "simulator/SimConfig.h"

namespace tolvasim {

class SimServer;

class SimSession : public std::enable_shared_from_this<SimSession>, private CFLStreamOwner {
public:
    // Queued bytes beyond which a client that does not read is dropped.
    static const size_t kOutputLimit = 64u << 20;

    SimSession(SimServer& server, asio::ip::tcp::socket socket, uint32_t number);
    ~SimSession() override;

    void start();
    void send(std::string bytes);
    void close();
    // Sends the answers kept by "hold keep", oldest first.
    void releaseKept();

    uint32_t number() const { return m_number; }
    bool open() const { return !m_closed; }
    SimSessionState& state() { return m_state; }

private:
    void readMore();
    void writeMore();
    int onMessage(intptr_t connId, intptr_t userTag, CFLMessage* message) override;
    int onLargeMessage(intptr_t connId, intptr_t userTag, CFLMessage* message, const char* body) override;
    int onError(intptr_t connId, intptr_t userTag, int code) override;
    void handle(const CFLMessage& message, const char* body, int bodyLength);
    // Withholds, delays, cuts, garbles or reorders one answer.
    void applyFault(const SimConfig::OpFault& fault, std::string reply);
    // Sends an answer and, after it, the one held back by --reorder.
    void answer(std::string reply);
    void releaseHeld();

    SimServer& m_server;
    asio::ip::tcp::socket m_socket;
    uint32_t m_number;
    std::array<char, 16384> m_in;
    CFLStreamAssembler m_assembler;
    std::deque<std::string> m_out;
    size_t m_queued = 0;
    bool m_writing = false;
    bool m_closed = false;
    bool m_closeAfterWrite = false;
    SimSessionState m_state;
    std::string m_lastReply; // the last answer sent, for --reorder
    std::string m_held;      // an answer held back by --reorder
    std::shared_ptr<asio::steady_timer> m_heldTimer;
    std::vector<std::string> m_kept; // answers kept by "hold keep"
};

} // namespace tolvasim
