// The simulator's recording server spoken to over a raw loopback socket: the
// answer to each PLAY comes before the first interleaved data of the play,
// as a client that reads its answer first (dropping interleaved data on the
// way) needs to get the recording's first key frame.
#include "tests/sdk_module/RtspTestPeers.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace {

class Connection {
public:
    explicit Connection(int port)
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd >= 0 && connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~Connection()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool Ok() const { return m_fd >= 0; }
    bool Send(const std::string& s) { return send(m_fd, s.data(), s.size(), MSG_NOSIGNAL) == ssize_t(s.size()); }
    // At least n bytes more of what the server sent (fewer after 20 s).
    const std::string& Read(size_t n)
    {
        const size_t want = m_in.size() + n;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (m_in.size() < want && std::chrono::steady_clock::now() < until) {
            pollfd p{m_fd, POLLIN, 0};
            if (poll(&p, 1, 200) <= 0)
                continue;
            char buf[65536];
            const ssize_t got = recv(m_fd, buf, sizeof buf, 0);
            if (got <= 0)
                break;
            m_in.append(buf, size_t(got));
        }
        return m_in;
    }
    // Drops what was read and what has arrived by now.
    void Drain()
    {
        pollfd p{m_fd, POLLIN, 0};
        char buf[65536];
        while (poll(&p, 1, 0) > 0 && recv(m_fd, buf, sizeof buf, 0) > 0) {
        }
        m_in.clear();
    }
    // One answer head (up to its empty line), taken off what was read.
    std::string Answer()
    {
        size_t end;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while ((end = m_in.find("\r\n\r\n")) == std::string::npos && std::chrono::steady_clock::now() < until)
            Read(1);
        if (end == std::string::npos)
            return std::string();
        std::string head = m_in.substr(0, end + 4);
        m_in.erase(0, end + 4);
        return head;
    }
    std::string& In() { return m_in; }

private:
    int m_fd = -1;
    std::string m_in;
};

std::string HeaderValue(const std::string& head, const std::string& name)
{
    const size_t at = head.find("\r\n" + name + ": ");
    if (at == std::string::npos)
        return std::string();
    const size_t from = at + name.size() + 4;
    return head.substr(from, head.find_first_of(";\r", from) - from);
}

TEST(SimulatorRecordings, EachPlayIsAnsweredBeforeItsFirstData)
{
    rtsptest::GstMediaServer media({}, true);
    ASSERT_GT(media.Port(), 0) << "the simulator's media side did not start";
    const std::string url =
        "rtsp://127.0.0.1:" + std::to_string(media.Port()) + "/playback/1000001$1$0$1/rec_2026120312.dav";
    // Several sessions: the order must not be a matter of which thread runs first.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        Connection c(media.Port());
        ASSERT_TRUE(c.Ok());
        ASSERT_TRUE(
            c.Send("SETUP " + url + " RTSP/1.0\r\nCSeq: 1\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n"));
        const std::string setup = c.Answer();
        ASSERT_EQ(setup.compare(0, 15, "RTSP/1.0 200 OK"), 0) << setup;
        const std::string session = HeaderValue(setup, "Session");
        ASSERT_FALSE(session.empty()) << setup;
        ASSERT_TRUE(
            c.Send("PLAY " + url + " RTSP/1.0\r\nCSeq: 2\r\nSession: " + session + "\r\nRange: npt=0.000-\r\n\r\n"));
        ASSERT_FALSE(c.Read(1).empty()) << "nothing after PLAY";
        ASSERT_EQ(c.In()[0], 'R') << "interleaved data came before the PLAY answer";
        const std::string play = c.Answer();
        EXPECT_EQ(play.compare(0, 15, "RTSP/1.0 200 OK"), 0) << play;
        EXPECT_EQ(HeaderValue(play, "CSeq"), "2") << play;
        // The play's data follow its answer, on channel 0.
        ASSERT_GE(c.Read(4).size(), 4u);
        EXPECT_EQ(c.In()[0], '$');
        EXPECT_EQ(c.In()[1], '\0');
        // Paused, then played again: the second answer comes before the data it resumes.
        ASSERT_TRUE(c.Send("PAUSE " + url + " RTSP/1.0\r\nCSeq: 3\r\nSession: " + session + "\r\n\r\n"));
        size_t pauseAt;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while ((pauseAt = c.In().find("RTSP/1.0 200 OK\r\nCSeq: 3\r\n")) == std::string::npos &&
               std::chrono::steady_clock::now() < until)
            c.Read(1);
        ASSERT_NE(pauseAt, std::string::npos) << "no PAUSE answer";
        c.In().erase(0, pauseAt);
        ASSERT_FALSE(c.Answer().empty());
        // What was sent before the pause took effect may still be on its way:
        // let it come, then drop it.
        usleep(300000);
        c.Drain();
        ASSERT_TRUE(c.Send("PLAY " + url + " RTSP/1.0\r\nCSeq: 4\r\nSession: " + session + "\r\nRange: 0\r\n\r\n"));
        ASSERT_FALSE(c.Read(1).empty()) << "nothing after the second PLAY";
        ASSERT_EQ(c.In()[0], 'R') << "interleaved data came before the second PLAY answer";
        EXPECT_EQ(HeaderValue(c.Answer(), "CSeq"), "4");
    }
}

} // namespace
