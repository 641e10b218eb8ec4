#include "simulator/SimPictureSender.h"
#include "simulator/SimMediaFiles.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

namespace tolvasim {

namespace {

void PutInt(std::string& b, size_t offset, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[offset + size_t(i)] = char((uint32_t(v) >> (8 * i)) & 0xFF);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

SimPictureSender::SimPictureSender(asio::io_context& io, std::string cameraId, const SimCarSetOptions& options)
    : m_acceptor(io), m_socket(io), m_timer(io), m_cameraId(std::move(cameraId)), m_options(options)
{
}

int SimPictureSender::start()
{
    asio::error_code ec;
    asio::ip::tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), 0);
    m_acceptor.open(ep.protocol(), ec);
    if (!ec)
        m_acceptor.bind(ep, ec);
    if (!ec)
        m_acceptor.listen(1, ec);
    if (ec)
        return 0;
    int port = m_acceptor.local_endpoint(ec).port();
    auto self = shared_from_this();
    m_acceptor.async_accept(m_socket, [this, self](const asio::error_code& e) {
        asio::error_code ignored;
        m_acceptor.close(ignored);
        if (e)
            return;
        m_connected = true;
        sendSet();
        for (; m_pending > 0; --m_pending)
            sendSet();
        armTimer();
    });
    return port;
}

void SimPictureSender::stop()
{
    asio::error_code ec;
    m_connected = false;
    m_timer.cancel();
    m_acceptor.close(ec);
    m_socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    m_socket.close(ec);
}

void SimPictureSender::burst(int n)
{
    if (!m_connected) {
        m_pending += n;
        return;
    }
    for (int i = 0; i < n; ++i)
        sendSet();
}

void SimPictureSender::setOptions(const SimCarSetOptions& options)
{
    m_options = options;
    m_timer.cancel();
    if (m_connected)
        armTimer();
}

void SimPictureSender::armTimer()
{
    if (m_options.periodMs <= 0)
        return;
    m_timer.expires_after(std::chrono::milliseconds(m_options.periodMs));
    auto self = shared_from_this();
    m_timer.async_wait([this, self](const asio::error_code& e) {
        if (e || !m_connected)
            return;
        sendSet();
        armTimer();
    });
}

void SimPictureSender::sendSet()
{
    const uint32_t stamp = uint32_t(m_sent) * 90000u;
    std::string bytes = frame(++m_sequence, stamp, 13, false, carInfo(m_options.pictures, int32_t(time(nullptr))));
    const size_t chunk = m_options.chunk ? m_options.chunk : 256;
    for (int n = 0; n < m_options.pictures; ++n) {
        const std::string pic = picture(n, m_options.pictureBytes);
        for (size_t at = 0; at < pic.size(); at += chunk) {
            const bool last = at + chunk >= pic.size();
            bytes += frame(++m_sequence, stamp, 26, last, pic.substr(at, chunk));
        }
    }
    ++m_sent;
    write(std::move(bytes));
}

void SimPictureSender::write(std::string bytes)
{
    m_queue += bytes;
    if (m_writing)
        return;
    m_writing = true;
    m_out.swap(m_queue);
    m_queue.clear();
    auto self = shared_from_this();
    asio::async_write(m_socket, asio::buffer(m_out), [this, self](const asio::error_code& e, size_t) {
        m_writing = false;
        m_out.clear();
        if (!e && !m_queue.empty())
            write(std::string());
    });
}

std::string SimPictureSender::carInfo(int pictures, int32_t time)
{
    std::string b(kCarInfoBytes, '\0');
    const std::string plate = "\xE4\xBA\xAC"
                              "A12345";
    b.replace(0, plate.size(), plate);
    PutInt(b, 16, 1);     // plate colour
    PutInt(b, 20, 5);     // car colour
    PutInt(b, 24, 6);     // brand
    PutInt(b, 316, 80);   // speed
    PutInt(b, 324, 60);   // limit
    PutInt(b, 328, time); // capture time
    PutInt(b, 336, 3);    // violations
    PutInt(b, 340, pictures);
    return b;
}

std::string SimPictureSender::picture(int n, size_t minBytes)
{
    static const char* const kNames[kPictures] = {"car_red.jpg", "car_green.jpg", "car_blue.jpg"};
    std::string jpeg = ReadFile(SimMediaFile(kNames[n % kPictures]));
    if (jpeg.size() < minBytes)
        jpeg.resize(minBytes, '\0');
    return jpeg;
}

std::string SimPictureSender::frame(uint16_t sequence, uint32_t timestamp, int payloadType, bool marker,
                                    const std::string& payload)
{
    size_t total = 20 + payload.size();
    std::string f(20, '\0');
    f[0] = char(0x90); // version 2, extension
    f[1] = char((marker ? 0x80 : 0) | (payloadType & 0x7F));
    f[2] = char(sequence >> 8);
    f[3] = char(sequence & 0xFF);
    for (int i = 0; i < 4; ++i)
        f[size_t(4 + i)] = char((timestamp >> (24 - 8 * i)) & 0xFF);
    f[8] = 0x50, f[9] = 0x43, f[10] = 0x53, f[11] = 0x31; // SSRC
    f[13] = 1;                                            // extension profile 1
    f[15] = 1;                                            // one word
    f[16] = char(total & 0xFF);                           // the frame's length, little-endian
    f[17] = char((total >> 8) & 0xFF);
    return f + payload;
}

} // namespace tolvasim
