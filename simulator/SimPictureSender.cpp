#include "simulator/SimPictureSender.h"

namespace tolvasim {

SimPictureSender::SimPictureSender(asio::io_context& io, std::string cameraId)
    : m_acceptor(io), m_socket(io), m_cameraId(std::move(cameraId))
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
        for (int n = 1; n <= kPictures; ++n)
            m_out += frame(uint16_t(n), uint32_t(n) * 90000u, picture(m_cameraId, n));
        asio::async_write(m_socket, asio::buffer(m_out), [self](const asio::error_code&, size_t) {});
    });
    return port;
}

void SimPictureSender::stop()
{
    asio::error_code ec;
    m_acceptor.close(ec);
    m_socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    m_socket.close(ec);
}

std::string SimPictureSender::picture(const std::string& cameraId, int n)
{
    return "picture " + std::to_string(n) + " of " + cameraId;
}

std::string SimPictureSender::frame(uint16_t sequence, uint32_t timestamp, const std::string& payload)
{
    size_t total = 20 + payload.size();
    std::string f(20, '\0');
    f[0] = char(0x90);      // version 2, extension
    f[1] = char(0x80 | 26); // marker, JPEG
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
