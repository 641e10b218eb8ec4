#pragma once
// A logged-in central server client whose request-group operations the
// scripted server leaves unanswered, so that each test answers them with
// bytes of its own.
#include "../sdk_module/CmsFixture.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <future>
#include <initializer_list>
#include <string>

namespace cmstest {

// The first line of a request: method, address and version.
inline std::string RequestLine(const Request& r)
{
    return r.head.substr(0, r.head.find("\r\n"));
}

// A loopback port nobody listens on.
inline int ClosedLoopbackPort()
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

class RequestFixture : public CmsFixture {
protected:
    void Quiet(std::initializer_list<const char*> operations)
    {
        for (const char* op : operations)
            server.silent.insert(op);
    }
    void LogIn()
    {
        ASSERT_GT(server.Start(), 0);
        Seen a;
        ASSERT_TRUE(Login(4, "secret", a));
        ASSERT_EQ(0, a.result);
    }

    // Posts the SDK request, waits for the protocol request of operation op,
    // hands it to answer (which returns the bytes to send back, or "" for
    // none) and returns whether an SDK reply came within ms.
    template <class R>
    bool Exchange(int cmd, const std::function<void(R&)>& fill, const char* op,
                  const std::function<std::string(const Request&)>& answer, Request& sent, Seen& reply, int ms = 3000)
    {
        int before = server.Count(op);
        std::future<bool> asked = std::async(std::launch::async, [&] { return Ask<R>(cmd, fill, reply, ms); });
        if (!server.WaitFor(op, before + 1, 5000))
            return asked.get() && false;
        sent = LastSeen(op);
        std::string bytes = answer(sent);
        if (!bytes.empty())
            server.SendRaw(bytes);
        return asked.get();
    }

    // The last request or answer of operation op the server has seen.
    Request LastSeen(const std::string& op)
    {
        Request last;
        for (const Request& r : server.Seen())
            if (r.operation == op)
                last = r;
        return last;
    }
    // The request line of operation op addressed to the scripted server.
    std::string Addressed(const char* op)
    {
        return "POST http://127.0.0.1:" + std::to_string(server.Port()) + "/" + op + " HTTP/1.1";
    }

    // Posts the SDK request, which must get no reply within ms; the protocol
    // request it sent.
    template <class R>
    Request SentOnly(int cmd, const std::function<void(R&)>& fill, const char* op, int ms = 200)
    {
        Request sent;
        Seen reply;
        EXPECT_FALSE(Exchange<R>(
            cmd, fill, op, [](const Request&) { return std::string(); }, sent, reply, ms))
            << cmd;
        return sent;
    }

    static std::string Ok(const Request& r, const std::string& body, const char* type = "text/xml")
    {
        return ScriptedCms::Answer(r, 200, body, type);
    }
};

} // namespace cmstest
