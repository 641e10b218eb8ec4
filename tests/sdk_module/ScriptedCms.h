#pragma once
// A scripted central server on a loopback port for the module tests: frames
// the client's requests by hand (not with the project's decoder), and answers
// with bytes written out by hand.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace cmstest {

struct Request {
    std::string operation;
    unsigned sequence = 0;
    unsigned session = 0;
    unsigned id = 0;
    std::string unit;
    std::string head; // request line and headers
    std::string body;
    std::map<std::string, std::string> keys; // key=value bodies
};

class ScriptedCms {
public:
    ScriptedCms();
    ~ScriptedCms();

    // Listen on 127.0.0.1:port (0: a free port); the port, or -1.
    int Start(int port = 0);
    // Close the listener and every connection at once (a killed server).
    void Kill();
    int Port() const { return m_port; }

    // Accounts and login kind.
    std::string user = "admin";
    std::string password = "secret";
    bool digest = false;
    std::string realm = "tolva";
    std::string nonce = "5e1f0a";
    unsigned userId = 4001;
    int level = 3;
    int expires = 40;
    // The login answer's web servers.
    std::string webAddrs = "10.9.9.9:8080|127.0.0.1";
    // Organisation document answered to "cuGetOrgTree" and the device
    // details answered to "cuGetDevTree"; compressed when the request asks.
    std::string orgTree;
    std::string devTree;
    // Compressed trees are sent as Base64 of bytes that are no zlib stream.
    bool corruptZip = false;
    // Server lists by type: the list body.
    std::map<int, std::string> serverLists;
    // Operations left unanswered.
    std::set<std::string> silent;
    // Answers of the test's (set before Start): true when it answers r with
    // status, body and content type (a status of 0 or below: no answer).
    std::function<bool(const Request& r, int& status, std::string& body, std::string& type)> script;

    // Bytes to every open connection.
    void SendRaw(const std::string& bytes);
    // A request of the server to the client ("notify", ...).
    void Notify(const std::string& operation, const std::string& body);

    // Requests seen so far (copy), and waiting for one of an operation.
    std::vector<Request> Seen();
    int Count(const std::string& operation);
    bool WaitFor(const std::string& operation, int count, int timeoutMs);
    int Connections() const { return m_accepted; }

    static std::string Answer(const Request& r, int status, const std::string& body, const char* type = "text/xml");
    // zlib, then Base64 with '-' as the 63rd digit.
    static std::string ZipBase64(const std::string& text);

private:
    void AcceptLoop(int listenFd);
    void Serve(int fd);
    void Handle(int fd, const Request& r);
    void Write(int fd, const std::string& bytes);

    std::atomic<int> m_listen{-1};
    int m_port = -1;
    std::thread m_acceptThread;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<Request> m_seen;
    std::set<int> m_fds;
    std::vector<std::thread> m_threads;
    std::atomic<int> m_accepted{0};
    std::atomic<unsigned> m_notifySeq{70000};
};

} // namespace cmstest
