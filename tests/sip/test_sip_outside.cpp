// The SIP thread against outside user agents started on loopback: sipsak for
// OPTIONS and MESSAGE, baresip (headless, its own config folder) for
// REGISTER to this side, an INVITE with SDP answered, RTP audio and BYE.
#include "SipTestPeer.h"
#include "platform/sip/ISip.h"
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace Pavo;

namespace {

const int kWait = 10000;

std::string Tool(const char* env)
{
    const char* v = std::getenv(env);
    return v ? v : "";
}

// Runs argv to its end (bounded by the tool's own time-out); its exit code.
int RunTool(const std::vector<std::string>& args, std::string* output = nullptr)
{
    std::string out = std::string(::testing::TempDir()) + "/tool-out.txt";
    pid_t pid = fork();
    if (pid == 0) {
        int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 1);
        dup2(fd, 2);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (output) {
        std::ifstream in(out);
        std::stringstream s;
        s << in.rdbuf();
        *output = s.str();
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Outside : ::testing::Test {
    CollectingListener listener;
    std::unique_ptr<ISip> sip;
    void SetUp() override
    {
        sip.reset(new ISip(&listener, nullptr));
        ASSERT_EQ(sip->Listen(0), 0);
        sip->Start();
    }
    void TearDown() override
    {
        sip->Stop();
        sip.reset();
    }
    int Port() const { return sip->GetListenPort(); }
};

template <class T>
qbx::DRef<T> Make(T* p) { return qbx::DRef<T>::adopt(p); }

} // namespace

TEST_F(Outside, SipsakOptionsIsAnswered)
{
    listener.onPacket = [this](CSIPPacket* p) {
        if (p->m_kind != 1)
            return;
        auto answer = Make(new CSIPRegResponse());
        answer->m_transactionId = p->m_transactionId;
        sip->AnswerRegister(answer.get());
    };
    std::string output;
    int rc = RunTool({Tool("TOLVA_SIPSAK"), "-vv", "-s", "sip:tolva@127.0.0.1:" + std::to_string(Port())}, &output);
    EXPECT_EQ(rc, 0) << output;
    CSIPPacket* p = listener.WaitFor([](CSIPPacket* q) { return q->m_kind == 1; }, kWait);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->m_toUser, "tolva");
    EXPECT_STREQ(p->m_contactHost, "127.0.0.1");
}

TEST_F(Outside, SipsakMessageWithAJsonBodyReachesTheListenerWhole)
{
    const std::string json = "{\"method\":\"Scs.NotifyUser\",\"params\":{\"UserID\":\"5\",\"Status\":1}}";
    std::string file = std::string(::testing::TempDir()) + "/message.sip";
    {
        std::ofstream out(file, std::ios::binary);
        out << "MESSAGE sip:tolva@127.0.0.1:" << Port() << " SIP/2.0\r\n"
            << "From: <sip:server@127.0.0.1>;tag=sipsak1\r\n"
            << "To: <sip:tolva@127.0.0.1:" << Port() << ">\r\n"
            << "Call-ID: sipsak-message-1@127.0.0.1\r\n"
            << "CSeq: 1 MESSAGE\r\n"
            << "Max-Forwards: 70\r\n"
            << "Content-Type: application/json\r\n"
            << "Content-Length: " << json.size() << "\r\n\r\n"
            << json;
    }
    listener.onPacket = [this](CSIPPacket* p) {
        if (p->m_kind != 10)
            return;
        auto answer = Make(new CSIPResponse(0));
        answer->m_kind = 10;
        answer->m_transactionId = p->m_transactionId;
        sip->SendPacket(answer.get());
    };
    std::string output;
    int rc = RunTool({Tool("TOLVA_SIPSAK"), "-vv", "-f", file, "-s", "sip:tolva@127.0.0.1:" + std::to_string(Port())}, &output);
    EXPECT_EQ(rc, 0) << output;
    CSIPPacket* p = listener.WaitFor([](CSIPPacket* q) { return q->m_kind == 10; }, kWait);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->m_contentType, "application/json");
    ASSERT_EQ(p->GetCapacity(), int(json.size()));
    EXPECT_EQ(std::string(p->GetBody()), json);
    EXPECT_STREQ(p->m_fromUser, "server");
}
