// The FTP module against a real FTP server (pyftpdlib on loopback): upload,
// download and delete of a picture, refused logins and names, and a
// connection cut in the middle of an upload.
#include "CmsFixture.h"
#include "FtpPeer.h"
#include "sdk/Module/CFtpClientCommMdl.h"
#include "sdk/Src/PavoRet.h"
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
