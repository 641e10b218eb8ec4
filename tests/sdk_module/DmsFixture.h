#pragma once
// A device management server client logged in to a scripted server ("dms-t")
// that answers what the test's Scripted says; the demo organisation loaded.
#include <cstdlib>
#include <functional>
#include <string>

#include "CmsFixture.h"
#include "WaitUntil.h"
#include "sdk/Module/DMSClientMdl.h"

namespace cmstest {

inline std::string DemoOrg()
{
    const char* src = getenv("TOLVA_SOURCE_DIR");
    return std::string(src ? src : ".") + "/resources/demo/org.xml";
}

class DmsFixture : public CmsFixture {
protected:
    // The server's answer of r: true when it answers with status, body and content type.
    virtual bool Scripted(const Request& r, int& status, std::string& body, std::string& type) = 0;

    void SetUp() override
    {
        CmsFixture::SetUp();
        ASSERT_EQ(0, entity->GetGroupParser(2)->LoadFile(DemoOrg().c_str()));
        peer.script = [this](const Request& r, int& status, std::string& body, std::string& type) {
            if (r.operation == "cuConnectToDMS") {
                body = "<body><session>77</session></body>";
                return true;
            }
            return Scripted(r, status, body, type);
        };
        ASSERT_GT(peer.Start(), 0);
        dms = qbx::DRef<Pavo::DMSClientMdl>::adopt(new Pavo::DMSClientMdl(entity));
        Pavo::ServerClientSetup setup;
        setup.engine = entity->GetNetEngine();
        setup.clientId = 4001;
        setup.userName = "admin";
        dms->Configure(setup);
        dms->SetThreadName("pDmsMdl");
        dms->Start();
        qbx::DRef<Pavo::PavoMessage> note = Pavo::PavoMessage::Create(Pavo::PAVO_CMD_SEVER_CHANGE_NOTIFY);
        auto* change = dynamic_cast<Pavo::SeverChangeNotifyMsg*>(note->GetInnerMsg());
        change->nChangeKind = 1;
        qbx::DStr::strcpy_x(change->szServerId, sizeof change->szServerId, "dms-t");
        Pavo::PavoServerEntry entry;
        qbx::DStr::strcpy_x(entry.serverId, sizeof entry.serverId, "dms-t");
        qbx::DStr::strcpy_x(entry.serverIp, sizeof entry.serverIp, "127.0.0.1");
        entry.serverPort = peer.Port();
        change->servers.push_back(entry);
        note->SendTo(nullptr, dms.get(), true);
        ASSERT_TRUE(WaitUntil([&] { return dms->IsLoggedIn("dms-t"); }));
    }
    void TearDown() override
    {
        if (dms.get())
            dms->StopMdl();
        peer.Kill();
        CmsFixture::TearDown();
    }
    // Sends msg to the module; the request the server saw of operation.
    bool Sent(qbx::DRef<Pavo::PavoMessage>& msg, const std::string& operation, Request& seen)
    {
        const int before = peer.Count(operation);
        if (msg->SendTo(replies.get(), dms.get(), false) != 0 || !peer.WaitFor(operation, before + 1, 10000))
            return false;
        int n = 0;
        for (const Request& q : peer.Seen())
            if (q.operation == operation && n++ == before)
                seen = q;
        return true;
    }
    // Sends a request of cmd filled by fill; the request the server saw.
    template <class R>
    bool Ask(int cmd, const std::function<void(R&)>& fill, Request& seen, qbx::DRef<Pavo::PavoMessage>& msg,
             const std::string& operation)
    {
        msg = Pavo::PavoMessage::Create(cmd);
        R* r = dynamic_cast<R*>(msg->GetInnerMsg());
        if (!r)
            return false;
        r->nSequence = entity->GetSequence();
        fill(*r);
        return Sent(msg, operation, seen);
    }
    // The answer the request got.
    bool Answered(const qbx::DRef<Pavo::PavoMessage>& msg, Seen& out, int ms = 10000)
    {
        return replies->WaitForRecord(msg->GetInnerMsg(), out, ms, 0);
    }

    ScriptedCms peer;
    qbx::DRef<Pavo::DMSClientMdl> dms;
};

} // namespace cmstest
