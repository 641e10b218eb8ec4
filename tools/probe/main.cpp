// tolva-probe --server H --port P --user U   (password from TOLVA_PASSWORD)
// Logs in to a central server through the SDK's central server module,
// loads the organisation tree, sends one heartbeat and logs out.
#include "OrgCount.h"
#include "model/DGroupParser.h"
#include "qbx/DSecretEnv.h"
#include "qbx/DStr.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

using namespace Pavo;

namespace {

// Reply-to of the probe's requests: hands each answer to the waiting caller.
class AnswerBox : public PavoModule {
public:
    explicit AnswerBox(PavoEntityImpl* entity) : PavoModule(PAVO_MDL_EXTRA, entity) {}
    // Posts msg to the module and waits for its answer; the SDK result, or
    // PAVO_RET_REQUEST_TIMEOUT when none came within ms.
    int Ask(PavoMessage* msg, PavoModule* module, int ms)
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_done = false;
        }
        int ret = msg->SendTo(this, module, false);
        if (ret != 0)
            return PAVO_RET_MSG_EMPTY;
        std::unique_lock<std::mutex> l(m_mutex);
        if (!m_cv.wait_for(l, std::chrono::milliseconds(ms), [&] { return m_done; }))
            return PAVO_RET_REQUEST_TIMEOUT;
        return m_result;
    }

protected:
    ~AnswerBox() override { Stop(); }
    int DealWithOneResponse(PavoMessage* msg) override
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_result = msg->GetInnerMsg()->nResult;
        m_done = true;
        m_cv.notify_all();
        return 0;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    int m_result = 0;
};

int Fail(int code)
{
    const char* name = PavoRetName(code);
    if (name)
        printf("error %d %s\n", code, name);
    else if (code > PAVO_RET_SERVER_BASE)
        printf("error %d PAVO_RET_SERVER_BASE+%d\n", code, code - PAVO_RET_SERVER_BASE);
    else
        printf("error %d UNKNOWN\n", code);
    return 1;
}

int Usage()
{
    fprintf(stderr, "usage: tolva-probe --server H --port P --user U (password in TOLVA_PASSWORD)\n");
    return 2;
}

qbx::DRef<PavoMessage> NewLogin(int cmd, const std::string& host, int port, const std::string& user,
                                const std::string& password)
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(cmd);
    LoginMsg* login = msg ? dynamic_cast<LoginMsg*>(msg->GetInnerMsg()) : nullptr;
    if (!login)
        return qbx::DRef<PavoMessage>();
    login->nCmd = cmd;
    qbx::DStr::strcpy_x(login->serverIp, sizeof login->serverIp, host.c_str());
    login->serverPort = port;
    qbx::DStr::strcpy_x(login->userName, sizeof login->userName, user.c_str());
    qbx::DStr::strcpy_x(login->password, sizeof login->password, password.c_str());
    return msg;
}

int Run(const std::string& host, int port, const std::string& user, const std::string& password)
{
    RegisterCmsModule();
    PavoEntityImpl* entity = static_cast<PavoEntityImpl*>(PavoFactory::CreateSDKEntity(1));
    if (!entity)
        return Fail(PAVO_RET_MSG_EMPTY);
    entity->Init();
    PavoModule* cms = entity->GetServerModule(PAVO_MDL_CMS);
    qbx::DRef<AnswerBox> box = qbx::DRef<AnswerBox>::adopt(new AnswerBox(entity));
    box->Start();
    int code = 0;
    do {
        if (!cms) {
            code = PAVO_RET_MSG_INVALID_CMD;
            break;
        }
        // Pre-login first: the server's answer chooses the login kind.
        qbx::DRef<PavoMessage> login = NewLogin(PAVO_CMD_PRE_LOGIN, host, port, user, password);
        code = box->Ask(login.get(), cms, 15000);
        if (code == PAVO_RET_SERVER_BASE + 443 || code == PAVO_RET_SERVER_BASE + 424) {
            login = NewLogin(code == PAVO_RET_SERVER_BASE + 443 ? 5 : 4, host, port, user, password);
            code = box->Ask(login.get(), cms, 15000);
        }
        if (code != 0)
            break;
        LoginMsg* answer = dynamic_cast<LoginMsg*>(login->GetInnerMsg());
        printf("login ok user=%d level=%d\n", answer->userId, answer->userLevel);
        fflush(stdout);

        qbx::DRef<PavoMessage> tree = PavoMessage::Create(PAVO_CMD_GET_GROUP);
        GetGroupMsg* group = dynamic_cast<GetGroupMsg*>(tree->GetInnerMsg());
        qbx::DStr::strcpy_x(group->orgCode, sizeof group->orgCode, "001");
        group->subType = -1;
        code = box->Ask(tree.get(), cms, 30000);
        if (code != 0)
            break;
        OrgCount count = CountOrganisation(*entity->GetGroupParser(2));
        printf("org departments=%d devices=%d channels=%d\n", count.departments, count.devices, count.channels);
        fflush(stdout);

        qbx::DRef<PavoMessage> heartbeat = PavoMessage::Create(PAVO_CMD_CHECK_HB);
        if (heartbeat)
            heartbeat->SendTo(nullptr, cms, true);
        qbx::DRef<PavoMessage> logout = PavoMessage::Create(PAVO_CMD_LOGOUT);
        code = box->Ask(logout.get(), cms, 15000);
    } while (false);
    box->Stop();
    PavoFactory::ReleaseSDKEntity(entity);
    return code == 0 ? 0 : Fail(code);
}

} // namespace

int main(int argc, char** argv)
{
    std::string host, user;
    int port = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        if (key == "--server")
            host = argv[i + 1];
        else if (key == "--port")
            port = atoi(argv[i + 1]);
        else if (key == "--user")
            user = argv[i + 1];
        else
            return Usage();
    }
    if (host.empty() || user.empty() || port <= 0 || port > 65535 || argc % 2 == 0)
        return Usage();
    return Run(host, port, user, qbx::TakeSecretEnv("TOLVA_PASSWORD"));
}
