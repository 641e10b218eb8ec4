#pragma once
// Test peers of the RTSP module: a scripted RTSP server on a free loopback
// port that records every request and answers from a script, and the
// simulator's GStreamer media server started as a child process.
#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rtsptest {

class ScriptedRtsp {
public:
    // Answer to one request (its whole text); "{cseq}" is replaced by the
    // request's CSeq. An empty answer sends nothing.
    typedef std::function<std::string(const std::string& request)> Script;

    explicit ScriptedRtsp(Script script);
    ~ScriptedRtsp();

    int Port() const { return m_port; }
    // Waits until n requests have arrived; false after ms.
    bool WaitRequests(size_t n, int ms = 10000);
    std::vector<std::string> Requests();
    // Interleaved frames the client sent, whole ("$" prefix included).
    bool WaitFrames(size_t n, int ms = 10000);
    std::vector<std::string> Frames();
    // Sends raw bytes to the connected client.
    void SendRaw(const std::string& bytes);
    // Closes the client's connection.
    void DropClient();
    int Accepted() const { return m_accepted.load(); }
    // Whether a client connection is open on the server's side.
    bool HasClient() const { return m_client.load() >= 0; }

private:
    void Run();

    Script m_script;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<int> m_client{-1};
    std::atomic<int> m_accepted{0};
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<std::string> m_requests;
    std::vector<std::string> m_frames;
    std::thread m_thread;
};

// The simulator's media server (GStreamer) with the given mounts
// ("path:name"), on a free loopback port; with front, Port() is that of the
// simulator's RTSP front before it.
class GstMediaServer {
public:
    explicit GstMediaServer(const std::vector<std::string>& mounts, bool front = false);
    ~GstMediaServer();
    // 0 when the server could not be started.
    int Port() const { return m_port; }

private:
    pid_t m_pid = -1;
    int m_port = 0;
    int m_stdin = -1;
};

} // namespace rtsptest
