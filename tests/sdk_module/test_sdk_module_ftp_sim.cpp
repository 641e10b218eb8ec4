// The FTP road end to end against the simulator: after the central login the
// central server client asks for the FTP target of each picture kind, the
// FTP module registers the servers it is handed, and the talk, peripheral-
// device and prison modules move files on the simulator's FTP server.
#include "CmsFixture.h"
#include "SimProcess.h"
#include "sdk/Module/CFtpClientCommMdl.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/IPavoPec.h"
#include "sdk/Src/IPavoPrison.h"
#include "sdk/Src/IPavoTalk.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoRet.h"
#include <sys/stat.h>
#include <fstream>
#include <functional>
#include <sstream>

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

class FtpSimTest : public CmsFixture {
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
        char tmpl[] = "/tmp/tolva-ftpsim-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        media = tmpl;
        loginPort = sim.Start({"--port", "0", "--password", "demo123", "--quiet"}, {"TOLVA_MEDIA_CACHE=" + media});
        ASSERT_GT(loginPort, 0);
        for (int type : {PAVO_FUNC_TALK, PAVO_FUNC_PEC, PAVO_FUNC_PRISON}) {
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
        sim.Kill();
        std::string cmd = "rm -rf '" + media + "'";
        if (!media.empty() && system(cmd.c_str()) != 0)
            ADD_FAILURE() << "temporary folder left: " << media;
    }
    // Pre-login, then the kind the answer asks for, as the login component does.
    int LoginAsComponent()
    {
        Seen a;
        if (!Login(3, "demo123", a))
            return -1;
        if (a.result == 1000443 || a.result == 1000424) {
            if (!Login(a.result == 1000443 ? 5 : 4, "demo123", a))
                return -1;
        }
        return a.result;
    }
    template <class I>
    I* Func(int type)
    {
        return dynamic_cast<I*>(entity->GetFuncMdl(type));
    }

    SimProcess sim;
    std::string media;
    std::vector<IPavoFuncBase*> heard;
};

TEST_F(FtpSimTest, FilesOfEachKindLandInTheFolderTheCentralServerNamed)
{
    ASSERT_EQ(0, LoginAsComponent());
    std::string local = media + "/local.bin";
    std::ofstream(local, std::ios::binary) << std::string("talk\x00\x01\xff file", 13);
    struct Case {
        const char* name;
        int kind;
        std::function<int(int op, const char* remote, const char* localPath)> call;
    } cases[] = {
        {"talk", 6,
         [&](int op, const char* remote, const char* localPath) {
             return Func<IPavoTalk>(PAVO_FUNC_TALK)->OperTalkFile(op, localPath, remote);
         }},
        {"pec", 3,
         [&](int op, const char* remote, const char* localPath) {
             return Func<IPavoPec>(PAVO_FUNC_PEC)->SavePicUrl(op, remote, localPath);
         }},
        {"prison", 47,
         [&](int op, const char* remote, const char* localPath) {
             IPavoPrison* p = Func<IPavoPrison>(PAVO_FUNC_PRISON);
             return op == 1   ? p->FtpDownloadFile(remote, localPath)
                    : op == 2 ? p->FtpUploadFile(remote, localPath)
                              : p->FtpDeleteFile(remote);
         }},
    };
    for (const Case& c : cases) {
        std::string remote = std::string("room/") + c.name + ".bin";
        std::string stored = media + "/ftp/pictures/" + std::to_string(c.kind) + "/" + remote;
        // The server information arrives after the login: 36 until it has.
        int result = -1;
        ASSERT_TRUE(WaitUntil([&] {
            result = ResultOf(c.call(2, remote.c_str(), local.c_str()));
            return result != PAVO_RET_FTPSERVER_NOT_FIND;
        })) << c.name;
        ASSERT_EQ(0, result) << c.name;
        EXPECT_EQ(ReadFile(local), ReadFile(stored)) << c.name;
        std::string back = local + "." + c.name;
        ASSERT_EQ(0, ResultOf(c.call(1, remote.c_str(), back.c_str()))) << c.name;
        EXPECT_EQ(ReadFile(local), ReadFile(back)) << c.name;
        ASSERT_EQ(0, ResultOf(c.call(3, remote.c_str(), ""))) << c.name;
        EXPECT_FALSE(Exists(stored)) << c.name;
    }
    // The general module reads the account the central server handed out.
    std::string reply = sim.Command("ftp");
    size_t u = reply.find(" user="), p = reply.find(" password=");
    ASSERT_NE(std::string::npos, u);
    ASSERT_NE(std::string::npos, p);
    char name[64] = "", password[64] = "";
    EXPECT_EQ(0, Func<IPavoGeneral>(PAVO_FUNC_GENERAL)->GetFtpAccount(name, sizeof name, password, sizeof password));
    EXPECT_EQ(reply.substr(u + 6, p - u - 6), name);
    EXPECT_EQ(reply.substr(p + 10), password);
}
