#pragma once
// A loopback TCP socket on a free port, taken before its server runs so that
// the port can be announced and no other process takes it. A server script
// inherits the descriptor and serves on it.
namespace tolvasim {

class SimListenSocket {
public:
    SimListenSocket() = default;
    ~SimListenSocket();
    SimListenSocket(const SimListenSocket&) = delete;
    SimListenSocket& operator=(const SimListenSocket&) = delete;

    // Binds 127.0.0.1 on a free port, listening (else only bound, so that
    // connections are refused); the port, or -1.
    int Open(bool listening = true);
    int fd() const { return m_fd; }
    int port() const { return m_port; }

private:
    void Close();
    int m_fd = -1;
    int m_port = -1;
};

} // namespace tolvasim
