#pragma once
// The picture stream of one checkpoint picture session of the simulated
// picture server: a loopback TCP listener that takes one client and sends it
// a few pictures as RTP packets in the platform's TCP framing (the fixed
// header with a one-word extension holding the frame length), then keeps the
// connection open until stopped.
#include <cstdint>
#include <memory>
#include <string>

#include <asio.hpp>

namespace tolvasim {

class SimPictureSender : public std::enable_shared_from_this<SimPictureSender> {
public:
    static const int kPictures = 3;

    SimPictureSender(asio::io_context& io, std::string cameraId);
    // The port it listens on, 0 when it could not listen.
    int start();
    void stop();
    // One RTP frame of the TCP framing carrying the payload.
    static std::string frame(uint16_t sequence, uint32_t timestamp, const std::string& payload);
    // The payload of picture n (1 to kPictures).
    static std::string picture(const std::string& cameraId, int n);

private:
    asio::ip::tcp::acceptor m_acceptor;
    asio::ip::tcp::socket m_socket;
    std::string m_cameraId;
    std::string m_out;
};

} // namespace tolvasim
