// The FTP module against a real FTP server (pyftpdlib on loopback): upload,
// download and delete of a picture, refused logins and names, a connection
// cut in the middle of an upload; the function modules' file requests on
// the servers of their kinds, the one-off and central-server uploads with
// resume, the probe of the listed servers, size checks, the DELE command,
// the account the general module reads, and transfers from and to memory.
#include "CmsFixture.h"
#include "FtpPeer.h"
#include "sdk/Module/CFTPCurlOpt.h"
#include "sdk/Module/CFtpClientCommMdl.h"
#include "sdk/Src/IPavoAlarm.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/IPavoPec.h"
#include "sdk/Src/IPavoPowerEnergy.h"
#include "sdk/Src/IPavoPrison.h"
#include "sdk/Src/IPavoTalk.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoRet.h"
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>

using namespace cmstest;
using namespace Pavo;

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Lines of the peer's command log.
std::vector<std::string> Lines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& prefix)
{
    for (const std::string& l : lines)
        if (l.compare(0, prefix.size(), prefix) == 0)
            return true;
    return false;
}

// Names in the current folder that begin with prefix.
int CountNamed(const std::string& prefix)
{
    int n = 0;
    DIR* d = opendir(".");
    if (!d)
        return -1;
    while (dirent* e = readdir(d))
        n += std::string(e->d_name).compare(0, prefix.size(), prefix) == 0;
    closedir(d);
    return n;
}

// A loopback address of this test process's own, so that its servers on
// port 21 meet no other process's.
std::string OwnLoopback(int last)
{
    int pid = int(getpid());
    return "127.77." + std::to_string((pid / 250) % 250 + 1) + "." + std::to_string(last);
}

} // namespace

class FtpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFtpModule();
        entity = static_cast<PavoEntityImpl*>(PavoFactory::CreateSDKEntity(1));
        ASSERT_NE(nullptr, entity);
        entity->Init();
        ftp = dynamic_cast<CFtpClientCommMdl*>(entity->GetServerModule(PAVO_MDL_FTP));
        ASSERT_NE(nullptr, ftp);
        replies = qbx::DRef<Collector>::adopt(new Collector(PAVO_MDL_EXTRA, entity));
        replies->Start();
        char tmpl[] = "/tmp/tolva-ftp-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        dir = tmpl;
        root = dir + "/root";
        mkdir(root.c_str(), 0700);
        mkdir((root + "/pics").c_str(), 0700);
        local = dir + "/shot.jpg";
        std::ofstream(local, std::ios::binary)
            << std::string("\xFF\xD8\xFF\xE0 picture bytes \x00\x01\x02\xFF\xD9", 24);
    }
    void TearDown() override
    {
        if (entity)
            PavoFactory::ReleaseSDKEntity(entity);
        if (replies.get())
            replies->Stop();
        peer.Kill();
        std::string cmd = "rm -rf '" + dir + "'";
        if (!dir.empty() && system(cmd.c_str()) != 0)
            ADD_FAILURE() << "temporary folder left: " << dir;
    }
    void Serve(int kind, int port, const char* user, const char* password)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_FTP_SERVER_INFO);
        FtpServerInfoMsg* r = dynamic_cast<FtpServerInfoMsg*>(msg->GetInnerMsg());
        r->nOperation = kind;
        snprintf(r->szFtpAddrs, sizeof r->szFtpAddrs, "ftp://127.0.0.1:%d/pics", port);
        qbx::DStr::strcpy_x(r->szUser, sizeof r->szUser, user);
        qbx::DStr::strcpy_x(r->szPassword, sizeof r->szPassword, password);
        ASSERT_EQ(0, msg->SendTo(nullptr, ftp, true));
    }
    // A tagged-image operation; its result, or -1 when no answer came.
    int TagImage(int operation, const char* remote, const std::string& localPath, int ms = 20000)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_OPERATOR_TAG_IMAGE);
        OperatorTagImageMsg* r = dynamic_cast<OperatorTagImageMsg*>(msg->GetInnerMsg());
        r->nOperationType = operation;
        qbx::DStr::strcpy_x(r->szRemoteFile, sizeof r->szRemoteFile, remote);
        qbx::DStr::strcpy_x(r->szLocalFile, sizeof r->szLocalFile, localPath.c_str());
        size_t from = replies->Size();
        if (msg->SendTo(replies.get(), ftp, false) != 0)
            return -1;
        Seen a;
        return replies->WaitForRecord(r, a, ms, from) ? a.result : -1;
    }

    PavoEntityImpl* entity = nullptr;
    CFtpClientCommMdl* ftp = nullptr;
    qbx::DRef<Collector> replies;
    FtpPeer peer;
    std::string dir, root, local;
};

TEST_F(FtpTest, UploadDownloadAndDeleteOfAPicture)
{
    int port = peer.Start(root, "pic", "secret");
    ASSERT_GT(port, 0);
    EXPECT_EQ(PAVO_RET_FTPSERVER_NOT_FIND, TagImage(2, "cam1/shot.jpg", local));
    Serve(CFtpClientCommMdl::kKindTagImage, port, "pic", "secret");

    ASSERT_EQ(0, TagImage(2, "cam1/shot.jpg", local));
    EXPECT_EQ(ReadFile(local), ReadFile(root + "/pics/cam1/shot.jpg"));

    std::string back = dir + "/back.jpg";
    ASSERT_EQ(0, TagImage(1, "cam1/shot.jpg", back));
    EXPECT_EQ(ReadFile(local), ReadFile(back));

    ASSERT_EQ(0, TagImage(3, "cam1/shot.jpg", ""));
    EXPECT_FALSE(Exists(root + "/pics/cam1/shot.jpg"));
    // Gone: a download now fails.
    EXPECT_EQ(PAVO_RET_FTPCURL_FREE_ERROR, TagImage(1, "cam1/shot.jpg", dir + "/none.jpg"));
}

TEST_F(FtpTest, RefusedLoginsNamesAndFilesFailCleanly)
{
    int port = peer.Start(root, "pic", "secret");
    ASSERT_GT(port, 0);
    Serve(CFtpClientCommMdl::kKindTagImage, port, "pic", "wrong");
    struct Case {
        int op;
        const char* remote;
        std::string localPath;
        int result;
    } cases[] = {
        {2, "cam1/shot.jpg", local, PAVO_RET_FTPCURL_FTPFILE_ERROR},       // login refused
        {1, "cam1/shot.jpg", dir + "/x.jpg", PAVO_RET_FTPCURL_FREE_ERROR}, // login refused
        {2, "cam1/shot.jpg", dir + "/missing.jpg", PAVO_RET_FTPCURL_LOCALFILE_NOT_OPEN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, TagImage(c.op, c.remote, c.localPath)) << c.op << " " << c.localPath;

    Serve(CFtpClientCommMdl::kKindTagImage, port, "pic", "secret");
    // Names from peers never leave the server's folder.
    for (const char* name : {"../escape.jpg", "cam1/../../escape.jpg", "/etc/escape.jpg", "a\r\nDELE b"})
        EXPECT_EQ(PAVO_RET_FTPCURL_FTPFILE_ERROR, TagImage(2, name, local)) << name;
    EXPECT_FALSE(Exists(root + "/escape.jpg"));
    EXPECT_FALSE(Exists(dir + "/escape.jpg"));
}

TEST_F(FtpTest, AConnectionCutInTheMiddleOfAnUploadFails)
{
    int port = peer.Start(root, "pic", "secret", 64 * 1024); // 64 KiB/s
    ASSERT_GT(port, 0);
    std::string big = dir + "/big.bin";
    std::ofstream(big, std::ios::binary) << std::string(4 << 20, 'x');
    Serve(CFtpClientCommMdl::kKindTagImage, port, "pic", "secret");

    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_OPERATOR_TAG_IMAGE);
    OperatorTagImageMsg* r = dynamic_cast<OperatorTagImageMsg*>(msg->GetInnerMsg());
    r->nOperationType = 2;
    qbx::DStr::strcpy_x(r->szRemoteFile, sizeof r->szRemoteFile, "big.bin");
    qbx::DStr::strcpy_x(r->szLocalFile, sizeof r->szLocalFile, big.c_str());
    ASSERT_EQ(0, msg->SendTo(replies.get(), ftp, false));
    // Cut once the upload has begun.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Exists(root + "/pics/big.bin") && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(Exists(root + "/pics/big.bin"));
    peer.Kill();
    Seen a;
    ASSERT_TRUE(replies->WaitForRecord(r, a, 20000, 0));
    EXPECT_NE(0, a.result);
    EXPECT_TRUE(a.result == PAVO_RET_FTPCURL_FTPFILE_ERROR || a.result == PAVO_RET_FTPCURL_FREE_ERROR) << a.result;
}

// The function modules' file requests, answered through their callbacks,
// with the central server logged in (the function modules' gate) and the
// FTP servers handed to the FTP module as the central server client does.
class FtpCallerTest : public CmsFixture {
protected:
    void RegisterMore() override
    {
        RegisterFtpModule();
        RegisterFuncModules();
    }
    void SetUp() override
    {
        CmsFixture::SetUp();
        if (HasFatalFailure())
            return;
        ftp = dynamic_cast<CFtpClientCommMdl*>(entity->GetServerModule(PAVO_MDL_FTP));
        ASSERT_NE(nullptr, ftp);
        char tmpl[] = "/tmp/tolva-ftpcall-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        dir = tmpl;
        root = dir + "/root";
        mkdir(root.c_str(), 0700);
        // The test hands the FTP module its servers itself.
        server.silent.insert("queryFTPConfig");
        ASSERT_GT(server.Start(), 0);
        Seen a;
        ASSERT_TRUE(Login(4, "secret", a));
        ASSERT_EQ(0, a.result);
        for (int type : {PAVO_FUNC_TALK, PAVO_FUNC_PEC, PAVO_FUNC_PRISON, PAVO_FUNC_POWER_ENERGY, PAVO_FUNC_ALARM}) {
            IPavoFuncBase* f = entity->GetFuncMdl(type);
            ASSERT_NE(nullptr, f);
            f->AddCallbackInfo(&OnCallback, this);
            heard.push_back(f);
        }
    }
    void TearDown() override
    {
        for (IPavoFuncBase* f : heard)
            f->DelCallbackInfo(&OnCallback, this);
        CmsFixture::TearDown();
        peer.Kill();
        std::string cmd = "rm -rf '" + dir + "'";
        if (!dir.empty() && system(cmd.c_str()) != 0)
            ADD_FAILURE() << "temporary folder left: " << dir;
    }

public:
    template <class I>
    I* Func(int type)
    {
        return dynamic_cast<I*>(entity->GetFuncMdl(type));
    }

protected:
    // Server information of kind as the central server client sends it.
    void Serve(int kind, const std::string& addresses, const char* user = "pic", const char* password = "secret")
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_FTP_SERVER_INFO);
        FtpServerInfoMsg* r = dynamic_cast<FtpServerInfoMsg*>(msg->GetInnerMsg());
        r->nOperation = kind;
        qbx::DStr::strcpy_x(r->szFtpAddrs, sizeof r->szFtpAddrs, addresses.c_str());
        qbx::DStr::strcpy_x(r->szUser, sizeof r->szUser, user);
        qbx::DStr::strcpy_x(r->szPassword, sizeof r->szPassword, password);
        ASSERT_EQ(0, msg->SendTo(nullptr, ftp, true));
    }
    // The central server as the FTP module takes it: reached at address.
    void CentralServerAt(const std::string& address)
    {
        PavoLoginIdentity identity = entity->GetLoginIdentity();
        identity.serverAddress = address;
        entity->SetLoginIdentity(identity);
    }

    CFtpClientCommMdl* ftp = nullptr;
    std::vector<IPavoFuncBase*> heard;
    FtpPeer peer;
    std::string dir, root;
};

// One file operation of a function module: 1 download, 2 upload, 3 delete.
struct FileCaller {
    const char* name;
    int kind;
    std::function<int(FtpCallerTest&, int op, const char* remote, const char* local)> call;
};

class FtpCallerAccess : public FtpCallerTest {
public:
    static std::vector<FileCaller> Callers()
    {
        return {
            {"OperTalkFile", 6,
             [](FtpCallerTest& t, int op, const char* remote, const char* local) {
                 return t.Func<IPavoTalk>(PAVO_FUNC_TALK)->OperTalkFile(op, local, remote);
             }},
            {"SavePicUrl", 3,
             [](FtpCallerTest& t, int op, const char* remote, const char* local) {
                 return t.Func<IPavoPec>(PAVO_FUNC_PEC)->SavePicUrl(op, remote, local);
             }},
            {"Prison", 47,
             [](FtpCallerTest& t, int op, const char* remote, const char* local) {
                 IPavoPrison* p = t.Func<IPavoPrison>(PAVO_FUNC_PRISON);
                 return op == 1   ? p->FtpDownloadFile(remote, local)
                        : op == 2 ? p->FtpUploadFile(remote, local)
                                  : p->FtpDeleteFile(remote);
             }},
            {"QueryPEPic", 1,
             [](FtpCallerTest& t, int op, const char* remote, const char* local) {
                 return t.Func<IPavoPowerEnergy>(PAVO_FUNC_POWER_ENERGY)->QueryPEPic(op, "pe", remote, local);
             }},
            {"QueryIvsbAlarmPic", 1,
             [](FtpCallerTest& t, int op, const char* remote, const char* local) {
                 return t.Func<IPavoAlarm>(PAVO_FUNC_ALARM)->QueryIvsbAlarmPic(op, "alarm-1", remote, local);
             }},
        };
    }
    // Upload, download and delete of one file through caller c.
    void RoundTrip(const FileCaller& c, const std::string& folder)
    {
        std::string local = dir + "/" + c.name + ".bin";
        WriteFile(local, std::string(c.name) + std::string("\x00\x01\xff\r\n bytes", 11));
        std::string remote = std::string("cam1/") + c.name + ".bin";
        std::string stored = root + "/" + folder + "/" + remote;
        ASSERT_EQ(0, ResultOf(c.call(*this, 2, remote.c_str(), local.c_str()))) << c.name;
        EXPECT_EQ(ReadFile(local), ReadFile(stored)) << c.name;
        std::string back = local + ".back";
        ASSERT_EQ(0, ResultOf(c.call(*this, 1, remote.c_str(), back.c_str()))) << c.name;
        EXPECT_EQ(ReadFile(local), ReadFile(back)) << c.name;
        ASSERT_EQ(0, ResultOf(c.call(*this, 3, remote.c_str(), ""))) << c.name;
        EXPECT_FALSE(Exists(stored)) << c.name;
    }
};

TEST_F(FtpCallerAccess, EachFunctionModuleUsesTheServerOfItsKind)
{
    int port = peer.Start(root, "pic", "secret");
    ASSERT_GT(port, 0);
    std::string local = dir + "/early.bin";
    WriteFile(local, "early");
    // No server of the kind yet: 36, nothing sent.
    for (const FileCaller& c : Callers())
        EXPECT_EQ(PAVO_RET_FTPSERVER_NOT_FIND, ResultOf(c.call(*this, 2, "early.bin", local.c_str()))) << c.name;

    // Every kind its own folder, so a request on the wrong kind's server shows.
    for (int kind : {1, 3, 6, 47}) {
        mkdir((root + "/k" + std::to_string(kind)).c_str(), 0700);
        Serve(kind, "ftp://127.0.0.1:" + std::to_string(port) + "/k" + std::to_string(kind));
    }
    for (const FileCaller& c : Callers())
        RoundTrip(c, "k" + std::to_string(c.kind));
    // An operation other than 1 to 3 does nothing and is refused, not
    // answered as done (the prison module's slots fix their operations).
    for (const FileCaller& c : Callers()) {
        if (c.kind == 47)
            continue;
        EXPECT_EQ(PAVO_RET_MSG_INVALID_CMD, ResultOf(c.call(*this, 4, "odd.bin", local.c_str()))) << c.name;
        EXPECT_FALSE(Exists(root + "/k" + std::to_string(c.kind) + "/odd.bin")) << c.name;
    }
}

TEST_F(FtpCallerTest, GeneralModuleReadsTheAccountOfTheKindOneServer)
{
    IPavoGeneral* g = Func<IPavoGeneral>(PAVO_FUNC_GENERAL);
    ASSERT_NE(nullptr, g);
    char name[64] = "x", password[64] = "y";
    EXPECT_EQ(0, g->GetFtpAccount(name, sizeof name, password, sizeof password));
    EXPECT_STREQ("", name);
    EXPECT_STREQ("", password);

    // Another kind's account is not the one read; a request answered after
    // the server information shows that the module has taken it.
    Serve(2, "ftp://127.0.0.1:1/tags", "tagger", "tagpw");
    EXPECT_EQ(PAVO_RET_FTPSERVER_NOT_FIND,
              ResultOf(Func<IPavoPec>(PAVO_FUNC_PEC)->SavePicUrl(1, "a.jpg", "/dev/null")));
    EXPECT_EQ(0, g->GetFtpAccount(name, sizeof name, password, sizeof password));
    EXPECT_STREQ("", name);
    EXPECT_STREQ("", password);
    Serve(1, "ftp://127.0.0.1:1/alarms", "alarmuser", "alarm-pw");
    ASSERT_TRUE(WaitUntil([&] {
        g->GetFtpAccount(name, sizeof name, password, sizeof password);
        return std::string(name) == "alarmuser";
    }));
    EXPECT_STREQ("alarm-pw", password);
    // Cut to the buffers and terminated.
    char shortName[6], shortPassword[4];
    EXPECT_EQ(0, g->GetFtpAccount(shortName, sizeof shortName, shortPassword, sizeof shortPassword));
    EXPECT_STREQ("alarm", shortName);
    EXPECT_STREQ("ala", shortPassword);
}

// Command 21: the request's own address and account, no registered server.
TEST_F(FtpCallerTest, OperatorFtpFileUsesTheRequestsOwnAccount)
{
    int port = peer.Start(root, "own", "ownpw");
    ASSERT_GT(port, 0);
    IPavoGeneral* g = Func<IPavoGeneral>(PAVO_FUNC_GENERAL);
    std::string local = dir + "/own.bin", back = dir + "/own.back";
    WriteFile(local, std::string("own file\x00\xfe", 10));
    std::string url = "ftp://127.0.0.1:" + std::to_string(port) + "/own/deep/a.bin";
    ASSERT_EQ(0, ResultOf(g->OperatorFtpFile(local.c_str(), url.c_str(), "own", "ownpw", 2)));
    EXPECT_EQ(ReadFile(local), ReadFile(root + "/own/deep/a.bin"));
    ASSERT_EQ(0, ResultOf(g->OperatorFtpFile(back.c_str(), url.c_str(), "own", "ownpw", 1)));
    EXPECT_EQ(ReadFile(local), ReadFile(back));
    // A wrong password of the request: refused by the server.
    EXPECT_EQ(PAVO_RET_FTPCURL_FTPFILE_ERROR, ResultOf(g->OperatorFtpFile(local.c_str(), url.c_str(), "own", "no", 2)));
    EXPECT_EQ(PAVO_RET_FTPCURL_LOCALFILE_NOT_OPEN,
              ResultOf(g->OperatorFtpFile((dir + "/missing").c_str(), url.c_str(), "own", "ownpw", 2)));
    EXPECT_EQ(PAVO_RET_MSG_INVALID_CMD, ResultOf(g->OperatorFtpFile("", url.c_str(), "own", "ownpw", 0)));
    EXPECT_TRUE(Exists(root + "/own/deep/a.bin"));
    ASSERT_EQ(0, ResultOf(g->OperatorFtpFile("", url.c_str(), "own", "ownpw", 3)));
    EXPECT_FALSE(Exists(root + "/own/deep/a.bin"));
}

// Command 60: "tfz" on the central server's own FTP (port 21) with the
// built-in account, resumed where the server's copy ends.
TEST_F(FtpCallerTest, RemoteFileUploadResumesOnTheCentralServersFtp)
{
    FtpPeer::Options o;
    o.host = OwnLoopback(2);
    o.port = 21;
    o.commandLog = dir + "/commands.log";
    if (peer.Start(root, "tolvac", "wemp", o) != 21)
        GTEST_SKIP() << "no FTP server on " << o.host << ":21 (needs the right to listen on port 21)";
    mkdir((root + "/tfz").c_str(), 0700);
    CentralServerAt(o.host);
    IPavoGeneral* g = Func<IPavoGeneral>(PAVO_FUNC_GENERAL);
    std::string local = dir + "/clip.bin";
    std::string bytes;
    for (int i = 0; i < 3000; ++i)
        bytes += char(i * 7);
    WriteFile(local, bytes);
    struct Case {
        const char* what;
        std::string before;  // the server's copy; "-": none
        const char* command; // the upload command sent, or null: none
    } cases[] = {
        {"no copy", "-", "STOR clip.bin"},
        {"a part", bytes.substr(0, 1000), "APPE clip.bin"},
        {"whole", bytes, nullptr},
    };
    for (const Case& c : cases) {
        std::string stored = root + "/tfz/clip.bin";
        unlink(stored.c_str());
        if (c.before != "-")
            WriteFile(stored, c.before);
        unlink(o.commandLog.c_str());
        ASSERT_EQ(0, ResultOf(g->OperatorRemoteFile("clip.bin", local.c_str()))) << c.what;
        EXPECT_EQ(bytes, ReadFile(stored)) << c.what;
        std::vector<std::string> sent = Lines(o.commandLog);
        EXPECT_TRUE(Has(sent, "USER tolvac")) << c.what;
        EXPECT_TRUE(Has(sent, "CWD tfz")) << c.what;
        if (c.command) {
            EXPECT_TRUE(Has(sent, c.command)) << c.what;
        } else {
            EXPECT_FALSE(Has(sent, "STOR")) << c.what;
            EXPECT_FALSE(Has(sent, "APPE")) << c.what;
        }
    }
}

// The listed servers are probed on port 21; the first that answers is the
// base; with none, the first entry's folder on the central server's host.
TEST_F(FtpCallerTest, ServerInformationTakesTheFirstReachableOrTheCentralHost)
{
    FtpPeer::Options o;
    o.host = OwnLoopback(2);
    o.port = 21;
    if (peer.Start(root, "pic", "secret", o) != 21)
        GTEST_SKIP() << "no FTP server on " << o.host << ":21 (needs the right to listen on port 21)";
    std::string local = dir + "/probe.bin";
    WriteFile(local, "probe bytes");

    Serve(6, "ftp://" + OwnLoopback(3) + "/p1|ftp://" + o.host + "/p2");
    ASSERT_EQ(0, ResultOf(Func<IPavoTalk>(PAVO_FUNC_TALK)->OperTalkFile(2, local.c_str(), "talk.bin")));
    EXPECT_EQ("probe bytes", ReadFile(root + "/p2/talk.bin"));
    EXPECT_FALSE(Exists(root + "/p1"));

    CentralServerAt(o.host);
    Serve(3, "ftp://" + OwnLoopback(9) + "/pic/day");
    ASSERT_EQ(0, ResultOf(Func<IPavoPec>(PAVO_FUNC_PEC)->SavePicUrl(2, "door.jpg", local.c_str())));
    EXPECT_EQ("probe bytes", ReadFile(root + "/pic/day/door.jpg"));
}

TEST_F(FtpCallerTest, AnUploadTheServerSizesDifferentlyIsAnswered41)
{
    FtpPeer::Options o;
    o.sizeSkew = 1;
    int port = peer.Start(root, "pic", "secret", o);
    ASSERT_GT(port, 0);
    mkdir((root + "/talk").c_str(), 0700);
    Serve(6, "ftp://127.0.0.1:" + std::to_string(port) + "/talk");
    std::string local = dir + "/t.amr";
    WriteFile(local, "#!AMR\n talk");
    EXPECT_EQ(PAVO_RET_FTPCURL_FREE_ERROR,
              ResultOf(Func<IPavoTalk>(PAVO_FUNC_TALK)->OperTalkFile(2, local.c_str(), "t.amr")));
}

TEST_F(FtpCallerTest, DeleteSendsDeleFromTheServersRootAndLeavesNoResponseFile)
{
    FtpPeer::Options o;
    o.commandLog = dir + "/commands.log";
    int port = peer.Start(root, "pic", "secret", o);
    ASSERT_GT(port, 0);
    mkdir((root + "/pic").c_str(), 0700);
    WriteFile(root + "/pic/a.jpg", "jpeg");
    Serve(3, "ftp://127.0.0.1:" + std::to_string(port) + "/pic");
    // The response file is made in the current folder: one of this test's own.
    char before[4096];
    ASSERT_NE(nullptr, getcwd(before, sizeof before));
    std::string work = dir + "/work";
    mkdir(work.c_str(), 0700);
    ASSERT_EQ(0, chdir(work.c_str()));
    int result = ResultOf(Func<IPavoPec>(PAVO_FUNC_PEC)->SavePicUrl(3, "a.jpg", ""));
    int left = CountNamed("ftp-responses");
    ASSERT_EQ(0, chdir(before));
    ASSERT_EQ(0, result);
    EXPECT_EQ(0, left);
    EXPECT_FALSE(Exists(root + "/pic/a.jpg"));
    std::vector<std::string> sent = Lines(o.commandLog);
    EXPECT_TRUE(Has(sent, "DELE pic/a.jpg"));
    EXPECT_FALSE(Has(sent, "CWD pic"));
}

TEST_F(FtpTest, TransfersFromAndToMemory)
{
    int port = peer.Start(root, "pic", "secret");
    ASSERT_GT(port, 0);
    std::string bytes;
    for (int i = 0; i < 5000; ++i)
        bytes += char(i % 251);
    std::string url = "ftp://127.0.0.1:" + std::to_string(port) + "/pics/mem/m.bin";
    CFTPCurlOpt curl;
    curl.SetUserPassword("pic", "secret");
    ASSERT_EQ(0, curl.UploadFromMemory(bytes.data(), bytes.size(), url.c_str()));
    EXPECT_EQ(bytes, ReadFile(root + "/pics/mem/m.bin"));

    std::vector<char> buffer(bytes.size());
    size_t received = 0;
    ASSERT_EQ(0, curl.DownloadToMemory(buffer.data(), buffer.size(), received, url.c_str()));
    EXPECT_EQ(bytes.size(), received);
    EXPECT_EQ(bytes, std::string(buffer.data(), received));
    // A file longer than the buffer fails; so do a null buffer and size 0.
    received = 7;
    EXPECT_EQ(-1, curl.DownloadToMemory(buffer.data(), buffer.size() - 1, received, url.c_str()));
    EXPECT_EQ(7u, received);
    // A null buffer or size 0 is refused, even for an empty file.
    std::string empty = "ftp://127.0.0.1:" + std::to_string(port) + "/pics/mem/empty.bin";
    ASSERT_EQ(0, curl.UploadFromMemory("", 0, empty.c_str()));
    EXPECT_TRUE(Exists(root + "/pics/mem/empty.bin"));
    EXPECT_EQ(-1, curl.DownloadToMemory(nullptr, 10, received, empty.c_str()));
    EXPECT_EQ(-1, curl.DownloadToMemory(buffer.data(), 0, received, empty.c_str()));
    EXPECT_EQ(7u, received);
    EXPECT_EQ(-1, curl.UploadFromMemory(nullptr, 10, url.c_str()));
    // A refused login.
    CFTPCurlOpt wrong;
    wrong.SetUserPassword("pic", "wrong");
    EXPECT_EQ(-1, wrong.UploadFromMemory(bytes.data(), bytes.size(), url.c_str()));
}
