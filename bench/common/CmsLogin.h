#pragma once
// The central server client's login as the console makes it: the pre-login,
// then the login its answer asks for (the digest one for status 443; a plain
// login is sent only where the server asks for it with 424).
#include "qbx/DStr.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoMessage.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

namespace benchcms {

// A module that sends one request at a time and waits for its answer's code.
class Answers : public Pavo::PavoModule {
public:
    explicit Answers(Pavo::PavoEntityImpl* e) : Pavo::PavoModule(Pavo::PAVO_MDL_EXTRA, e) {}
    // The answer's code; -1 when it could not be sent, -2 without an answer in 10 s.
    int Ask(Pavo::PavoMessage* msg, Pavo::PavoModule* to)
    {
        {
            std::lock_guard<std::mutex> l(m);
            done = false;
        }
        if (msg->SendTo(this, to, false) != 0)
            return -1;
        std::unique_lock<std::mutex> l(m);
        if (!cv.wait_for(l, std::chrono::seconds(10), [&] { return done; }))
            return -2;
        return result;
    }

protected:
    ~Answers() override { Stop(); }
    int DealWithOneResponse(Pavo::PavoMessage* msg) override
    {
        std::lock_guard<std::mutex> l(m);
        result = msg->GetInnerMsg()->nResult;
        done = true;
        cv.notify_all();
        return 0;
    }

private:
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    int result = 0;
};

inline qbx::DRef<Pavo::PavoMessage> LoginMessage(int cmd, int port, const char* user, const char* password)
{
    qbx::DRef<Pavo::PavoMessage> msg = Pavo::PavoMessage::Create(cmd);
    auto* r = dynamic_cast<Pavo::LoginMsg*>(msg->GetInnerMsg());
    r->nCmd = cmd;
    qbx::DStr::strcpy_x(r->serverIp, sizeof r->serverIp, "127.0.0.1");
    r->serverPort = port;
    qbx::DStr::strcpy_x(r->userName, sizeof r->userName, user);
    qbx::DStr::strcpy_x(r->password, sizeof r->password, password);
    return msg;
}

// ask sends a message to the central server client and returns its answer's code.
inline int Login(const std::function<int(Pavo::PavoMessage*)>& ask, int port, const char* user, const char* password)
{
    int code = ask(LoginMessage(Pavo::PAVO_CMD_PRE_LOGIN, port, user, password).get());
    if (code == Pavo::PAVO_RET_SERVER_BASE + 443)
        code = ask(LoginMessage(Pavo::PAVO_CMD_LOGIN_WITH_ENCRYPTION, port, user, password).get());
    return code;
}

// Whether tolva-sim's "logins" report says no login of the run was plain and
// no password went out in clear text.
inline bool OnlySecureLogins(const std::string& report)
{
    return report.find(" plain=0 ") != std::string::npos && report.find(" cleartext=0 ") != std::string::npos;
}

} // namespace benchcms
