// The SIP thread against outside user agents started on loopback: sipsak for
// OPTIONS and MESSAGE, baresip (headless, its own config folder) for
// REGISTER to this side, an INVITE with SDP answered, RTP audio and BYE.
#include "SipTestPeer.h"
#include "sip/ISip.h"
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
#include <functional>
#include <memory>
#include <random>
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
        for (const char* tool : {"TOLVA_SIPSAK", "TOLVA_BARESIP"})
            ASSERT_EQ(0, access(Tool(tool).c_str(), X_OK))
                << tool << " \"" << Tool(tool)
                << "\": the outside peer is missing (scripts/install-deps.sh installs it)";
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
qbx::DRef<T> Make(T* p)
{
    return qbx::DRef<T>::adopt(p);
}

} // namespace

TEST_F(Outside, SipsakOptionsIsAnswered)
{
    listener.SetOnPacket([this](CSIPPacket* p) {
        if (p->m_kind != 1)
            return;
        auto answer = Make(new CSIPRegResponse());
        answer->m_transactionId = p->m_transactionId;
        sip->AnswerRegister(answer.get());
    });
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
    listener.SetOnPacket([this](CSIPPacket* p) {
        if (p->m_kind != 10)
            return;
        auto answer = Make(new CSIPResponse(0));
        answer->m_kind = 10;
        answer->m_transactionId = p->m_transactionId;
        sip->SendPacket(answer.get());
    });
    std::string output;
    int rc = RunTool({Tool("TOLVA_SIPSAK"), "-vv", "-f", file, "-s", "sip:tolva@127.0.0.1:" + std::to_string(Port())},
                     &output);
    EXPECT_EQ(rc, 0) << output;
    CSIPPacket* p = listener.WaitFor([](CSIPPacket* q) { return q->m_kind == 10; }, kWait);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->m_contentType, "application/json");
    ASSERT_EQ(p->GetCapacity(), int(json.size()));
    EXPECT_EQ(std::string(p->GetBody()), json);
    EXPECT_STREQ(p->m_fromUser, "server");
}

namespace {

bool Bindable(int type, int port)
{
    int fd = ::socket(AF_INET, type, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(port));
    bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

// The lowest port the system hands out on its own (to a connection, or a bind to port 0).
int EphemeralLow()
{
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    int low = 0;
    return range >> low && low > 2048 ? low : 32768;
}

// A loopback port whose UDP and TCP, and TCP one higher (TLS), are free: baresip binds all three.
// Below the system's own range: no other process's connection or bind to port 0 takes it before
// the peer binds it, and no connection of theirs, closed and still waiting, holds it. Never other.
int FreeSipPort(int other = 0)
{
    static std::mt19937 pick{std::random_device{}()};
    const int low = EphemeralLow();
    std::uniform_int_distribution<int> below(low / 2, low - 2);
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int port = below(pick);
        if (port != other && Bindable(SOCK_DGRAM, port) && Bindable(SOCK_STREAM, port) &&
            Bindable(SOCK_STREAM, port + 1))
            return port;
    }
    return 0;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Put(std::ofstream& out, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(char((v >> (8 * i)) & 0xff));
}

// Ten seconds of a 440 Hz square tone, 8000 Hz mono 16-bit PCM.
void WriteTone(const std::string& path)
{
    const uint32_t samples = 80000;
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    Put(out, 36 + samples * 2, 4);
    out << "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, 1, 2);
    Put(out, 8000, 4);
    Put(out, 16000, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out << "data";
    Put(out, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i)
        Put(out, (i / 9) % 2 ? 0x2000 : 0xe000, 2);
}

// baresip in its own config folder: no audio device (a tone file as the
// source, a file player), auto-answer, registering at this side's port.
struct Baresip {
    std::string dir;
    int port = 0;
    pid_t pid = -1;
    explicit Baresip(int registrarPort)
    {
        // Another process may take the chosen ports first: a few launches.
        for (int attempt = 0; attempt < 3; ++attempt) {
            Launch(registrarPort);
            if (WaitReady())
                return;
            Reap();
        }
    }
    bool WaitReady() const
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(10000);
        while (std::chrono::steady_clock::now() < deadline) {
            std::string log = Log();
            if (log.find("baresip is ready") != std::string::npos)
                return true;
            if (log.find("init failed") != std::string::npos)
                return false;
            pollfd none{-1, 0, 0};
            ::poll(&none, 0, 50);
        }
        return false;
    }
    void Reap()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
        std::string rm = "rm -rf '" + dir + "'";
        (void)std::system(rm.c_str());
    }
    void Launch(int registrarPort)
    {
        char tmpl[] = "/tmp/tolva-baresip-XXXXXX";
        dir = mkdtemp(tmpl);
        port = FreeSipPort();
        std::ofstream config(dir + "/config");
        config << "sip_listen 127.0.0.1:" << port << "\n"
               << "audio_player aufile," << dir << "/heard.wav\n"
               << "audio_source aufile," << dir << "/tone.wav\n"
               << "audio_alert aufile," << dir << "/alert.wav\n"
               << "module_path /usr/lib/baresip/modules\n"
               << "module g711.so\nmodule aufile.so\n"
               << "module_app account.so\nmodule_app menu.so\n";
        config.close();
        WriteTone(dir + "/tone.wav");
        std::ofstream accounts(dir + "/accounts");
        accounts << "<sip:bob@127.0.0.1:" << registrarPort << ">;regint=60;answermode=auto;audio_codecs=PCMU\n";
        accounts.close();
        std::string log = dir + "/log.txt";
        std::string exe = Tool("TOLVA_BARESIP");
        pid = fork();
        if (pid == 0) {
            int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            int null = open("/dev/null", O_RDONLY);
            dup2(null, 0);
            dup2(fd, 1);
            dup2(fd, 2);
            execl(exe.c_str(), exe.c_str(), "-f", dir.c_str(), "-t", "60", (char*)nullptr);
            _exit(127);
        }
    }
    ~Baresip() { Reap(); }
    std::string Log() const { return ReadFile(dir + "/log.txt"); }
    bool WaitLog(const std::string& text, int ms) const
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < deadline) {
            if (Log().find(text) != std::string::npos)
                return true;
            pollfd none{-1, 0, 0};
            ::poll(&none, 0, 50);
        }
        return false;
    }
};

} // namespace

TEST_F(Outside, BaresipRegistersAnswersAnInviteSendsRtpAndTakesTheBye)
{
    listener.SetOnPacket([this](CSIPPacket* p) {
        auto* reg = dynamic_cast<CSIPRegRequest*>(p);
        if (!reg || p->GetDirection() != 0)
            return;
        auto answer = Make(new CSIPRegResponse());
        answer->m_transactionId = p->m_transactionId;
        ASSERT_LT(std::snprintf(answer->m_contact, sizeof answer->m_contact, "<sip:bob@%s>", reg->m_contactAddress),
                  int(sizeof answer->m_contact));
        answer->m_regExpires = 60;
        sip->AnswerRegister(answer.get());
    });
    UdpPeer rtp;
    Baresip bob(Port());
    CSIPPacket* registered = listener.WaitFor(
        [](CSIPPacket* q) { return q->GetDirection() == 0 && dynamic_cast<CSIPRegRequest*>(q) && q->m_kind == 1; },
        kWait);
    ASSERT_NE(registered, nullptr) << bob.Log();
    auto* reg = static_cast<CSIPRegRequest*>(registered);
    EXPECT_STREQ(reg->m_fromUser, "bob");
    EXPECT_EQ(std::string(reg->m_contactAddress), "127.0.0.1:" + std::to_string(bob.port));
    ASSERT_TRUE(bob.WaitLog("200 OK", kWait)) << bob.Log();

    const std::string sdp = "v=0\r\no=tolva 1 1 IN IP4 127.0.0.1\r\ns=call\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
                            "m=audio " +
                            std::to_string(rtp.Port()) + " RTP/AVP 0\r\na=rtpmap:0 PCMU/8000\r\na=sendrecv\r\n";
    auto invite = Make(new CSIPRequest(int(sdp.size())));
    invite->m_kind = 2;
    invite->SetBodyText(sdp.c_str());
    std::strcpy(invite->m_contentType, "application/sdp");
    invite->SetSequence(21);
    std::strcpy(invite->m_fromUser, "5#127.0.0.1");
    std::snprintf(invite->m_fromHost, sizeof invite->m_fromHost, "127.0.0.1:%d", Port());
    std::strcpy(invite->m_toUser, "bob");
    std::snprintf(invite->m_toHost, sizeof invite->m_toHost, "127.0.0.1:%d", bob.port);
    std::strcpy(invite->m_routeHost, "127.0.0.1");
    invite->m_routePort = bob.port;
    ASSERT_EQ(sip->SendPacket(invite.get()), 0);
    CSIPPacket* answered =
        listener.WaitFor([](CSIPPacket* q) { return q->GetDirection() == 1 && q->m_kind == 2; }, kWait);
    ASSERT_NE(answered, nullptr) << bob.Log();
    auto* answer = static_cast<CSIPResponse*>(answered);
    EXPECT_TRUE(answer->IsSuccess());
    EXPECT_EQ(answer->m_statusCode, 200);
    EXPECT_EQ(answer->GetSequence(), 21);
    EXPECT_STREQ(answer->m_contentType, "application/sdp");
    std::string answerSdp(answer->GetBody() ? answer->GetBody() : "", size_t(answer->GetCapacity()));
    EXPECT_NE(answerSdp.find("m=audio "), std::string::npos);
    EXPECT_NE(answerSdp.find("PCMU/8000"), std::string::npos);

    // Call audio: RTP version 2, payload type 0.
    std::string packet;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWait);
    while (std::chrono::steady_clock::now() < deadline) {
        packet = rtp.Receive(500);
        if (packet.size() > 12)
            break;
    }
    ASSERT_GT(packet.size(), 12u) << bob.Log();
    EXPECT_EQ(uint8_t(packet[0]) >> 6, 2);
    EXPECT_EQ(uint8_t(packet[1]) & 0x7f, 0);

    auto bye = Make(new CSIPRequest(0));
    bye->m_kind = 6;
    bye->m_callId = answer->m_callId;
    bye->m_dialogId = answer->m_dialogId;
    EXPECT_EQ(sip->SendPacket(bye.get()), 0);
    // baresip reports a call ended by the far side's BYE as a closed session.
    EXPECT_TRUE(bob.WaitLog("session closed", kWait)) << bob.Log();
}

namespace {

// An INVITE from sipsak to the agent, sent from the given local port (sipsak
// sends and reads on it); its exit code and what it printed.
int SipsakInvite(int agent, int from, const std::string& user, std::string* output)
{
    std::string file = std::string(::testing::TempDir()) + "/invite-" + user + ".sip";
    {
        std::ofstream out(file, std::ios::binary);
        out << "INVITE sip:tolva@127.0.0.1:" << agent << " SIP/2.0\r\n"
            << "From: <sip:" << user << "@127.0.0.1>;tag=" << user << "1\r\n"
            << "To: <sip:tolva@127.0.0.1:" << agent << ">\r\n"
            << "Call-ID: " << user << "-invite-1@127.0.0.1\r\n"
            << "CSeq: 1 INVITE\r\n"
            << "Contact: <sip:" << user << "@127.0.0.1:" << from << ">\r\n"
            << "Max-Forwards: 70\r\n"
            << "Content-Length: 0\r\n\r\n";
    }
    return RunTool({Tool("TOLVA_SIPSAK"), "-vv", "--symmetric", "--local-port=" + std::to_string(from), "--timer-t1=50",
                    "--timeout-factor=8", "-f", file, "-s", "sip:tolva@127.0.0.1:" + std::to_string(agent)},
                   output);
}

// sipsak binds its local port itself, and another process may take a port
// chosen free before that: then again from a newly chosen port other than
// avoid, moved(port) told of it first; a few launches.
int SipsakInviteFrom(int agent, int from, int avoid, const std::string& user, std::string* output,
                     const std::function<void(int)>& moved = {})
{
    int rc = SipsakInvite(agent, from, user, output);
    for (int attempt = 0; attempt < 3 && output->find("binding failed: Address already in use") != std::string::npos;
         ++attempt) {
        from = FreeSipPort(avoid);
        if (from == 0)
            break;
        if (moved)
            moved(from);
        rc = SipsakInvite(agent, from, user, output);
    }
    return rc;
}

} // namespace

// With the call server named, another port of its address gets no answer at
// all, not even "100 Trying"; the call server's own INVITE is answered.
TEST_F(Outside, SipsakInviteFromAnotherPortThanTheCallServersIsNotAnswered)
{
    const int server = FreeSipPort();
    const int stray = FreeSipPort(server);
    ASSERT_NE(server, 0);
    ASSERT_NE(stray, 0);
    ASSERT_NE(server, stray);
    sip->SetTrustedPeer("127.0.0.1", server);
    listener.SetOnPacket([this](CSIPPacket* p) {
        if (p->m_kind != SIP_KIND_INVITE)
            return;
        auto answer = Make(new CSIPResponse(0));
        answer->m_kind = SIP_KIND_INVITE;
        answer->m_transactionId = p->m_transactionId;
        sip->SendPacket(answer.get());
    });
    std::string output;
    // sipsak gives up (3) when no final answer came.
    EXPECT_EQ(SipsakInviteFrom(Port(), stray, server, "stray", &output), 3) << output;
    EXPECT_EQ(output.find("SIP/2.0 "), std::string::npos) << output;

    EXPECT_EQ(SipsakInviteFrom(Port(), server, 0, "server", &output,
                               [this](int port) { sip->SetTrustedPeer("127.0.0.1", port); }),
              0)
        << output;
    EXPECT_NE(output.find("SIP/2.0 100 Trying"), std::string::npos) << output;
    EXPECT_NE(output.find("SIP/2.0 200 OK"), std::string::npos) << output;
    // The stray INVITE came first: had it been read, it would be there now.
    ASSERT_NE(listener.WaitFor([](CSIPPacket* q) { return std::string(q->m_fromUser) == "server"; }, kWait), nullptr);
    EXPECT_EQ(listener.WaitFor([](CSIPPacket* q) { return std::string(q->m_fromUser) == "stray"; }, 0), nullptr);
}
