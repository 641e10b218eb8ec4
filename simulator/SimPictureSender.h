#pragma once
// The picture stream of one checkpoint picture session of the simulated
// picture server: a loopback TCP listener that takes one client and sends it
// car sets as RTP packets in the platform's TCP framing (the fixed header
// with a one-word extension holding the frame length). A set is one
// 1128-byte car record (payload type 13), then each of its JPEG pictures in
// chunks (payload type 26), the marker closing each picture. One set goes
// out when the client connects, more on the timer and in bursts.
#include <cstdint>
#include <memory>
#include <string>

#include <asio.hpp>

namespace tolvasim {

struct SimCarSetOptions {
    // Pictures of a set (the three demo JPEGs in turn) and their chunk size.
    int pictures = 3;
    size_t chunk = 256;
    // Each picture padded after its end marker to at least this many bytes.
    size_t pictureBytes = 0;
    // Period of the set timer, 0: no timer.
    int periodMs = 0;
};

class SimPictureSender : public std::enable_shared_from_this<SimPictureSender> {
public:
    static const int kPictures = 3;
    static const size_t kCarInfoBytes = 1128;

    SimPictureSender(asio::io_context& io, std::string cameraId, const SimCarSetOptions& options);
    // The port it listens on, 0 when it could not listen.
    int start();
    void stop();
    // Sends n sets now (once connected); the timer follows the options.
    void burst(int n);
    void setOptions(const SimCarSetOptions& options);
    uint64_t setsSent() const { return m_sent; }
    // One RTP frame of the TCP framing carrying the payload.
    static std::string frame(uint16_t sequence, uint32_t timestamp, int payloadType, bool marker,
                             const std::string& payload);
    // The car record of set n: plate "京A12345", plate colour 1, speed 80,
    // limit 60, violations 3, the picture count; time = capture time.
    static std::string carInfo(int pictures, int32_t time);
    // Picture n (0-based) of a set: a demo JPEG (red, green, blue in turn).
    static std::string picture(int n, size_t minBytes);

private:
    void sendSet();
    void write(std::string bytes);
    void armTimer();

    asio::ip::tcp::acceptor m_acceptor;
    asio::ip::tcp::socket m_socket;
    asio::steady_timer m_timer;
    std::string m_cameraId;
    SimCarSetOptions m_options;
    bool m_connected = false;
    bool m_writing = false;
    int m_pending = 0;
    std::string m_queue;
    std::string m_out;
    uint16_t m_sequence = 0;
    uint64_t m_sent = 0;
};

} // namespace tolvasim
