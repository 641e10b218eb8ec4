// A failover session hands its module every received block (5101) and every
// decoded message (5106) through the module's queue: the module thread sees
// the block first, then one session record per message, whose body outlives
// the receive buffer.
#include "CmsFixture.h"
#include "sdk/Module/FailoverSession.h"
#include <thread>

using namespace cmstest;
using namespace Pavo;

namespace {

class PduModule;

class PduSession : public FailoverSession<PduSession, PduModule> {
public:
    PduSession(PavoEntityImpl* entity, PduModule* module)
        : FailoverSession(7, entity, module, {}, "dms-9", 5, 1, nullptr)
    {
    }
    void DealWithNetClose(int, int) override {}
    void Drop() { StopFailover(); }

protected:
    ~PduSession() override = default;
};

struct Delivered {
    std::thread::id thread;
    unsigned sequence;
    std::string body;
};

class PduModule : public Collector {
public:
    explicit PduModule(PavoEntityImpl* e) : Collector(PAVO_MDL_TRANSIT, e) {}
    void OnSessionMessage(PduSession*, CFLMessage* message, const char* body, int length)
    {
        std::lock_guard<std::mutex> l(mutex);
        delivered.push_back({std::this_thread::get_id(), message->sequence(), std::string(body, size_t(length))});
    }
    std::thread::id queueThread;
    std::vector<Delivered> delivered;
    PduSession* session = nullptr;

protected:
    ~PduModule() override = default;
    int DealWithOneNotify(PavoMessage* m) override
    {
        Keep(m);
        queueThread = std::this_thread::get_id();
        if (NetPduMsg* pdu = dynamic_cast<NetPduMsg*>(m->GetInnerMsg()))
            session->Assembler()->onOwnedData(pdu->Data(), pdu->GetLength());
        else if (NetSessionOnPduMsg* record = dynamic_cast<NetSessionOnPduMsg*>(m->GetInnerMsg()))
            session->DeliverSessionPdu(*record);
        return 0;
    }
};

} // namespace

TEST(FailoverSessionPdu, DecodedMessagesReachTheModuleAsSessionRecords)
{
    PavoEntityImpl* entity = static_cast<PavoEntityImpl*>(PavoFactory::CreateSDKEntity(1));
    ASSERT_NE(nullptr, entity);
    entity->Init();
    qbx::DRef<PduModule> module = qbx::DRef<PduModule>::adopt(new PduModule(entity));
    qbx::DRef<PduSession> session = qbx::DRef<PduSession>::adopt(new PduSession(entity, module.get()));
    module->session = session.get();
    ASSERT_EQ(0, module->Start());

    // One block holding a small answer and a large one (body of 9000 bytes).
    Request small;
    small.operation = "cuGetServerList";
    small.sequence = 5;
    Request large = small;
    large.sequence = 6;
    const std::string big(9000, 'b');
    const std::string block = ScriptedCms::Answer(small, 200, "type=4") + ScriptedCms::Answer(large, 200, big);
    ASSERT_EQ(0, session->onRawData(block.data(), int(block.size())));
    ASSERT_TRUE(WaitUntil(
        [&] {
            std::lock_guard<std::mutex> l(module->mutex);
            return module->delivered.size() == 2;
        },
        5000));

    std::vector<Seen> seen = module->Items();
    std::vector<int> commands;
    for (const Seen& s : seen)
        commands.push_back(s.cmd);
    EXPECT_EQ(std::vector<int>({5101, 5106, 5106}), commands);
    ASSERT_EQ(3u, seen.size());
    NetSessionOnPduMsg* first = dynamic_cast<NetSessionOnPduMsg*>(seen[1].record.get());
    NetSessionOnPduMsg* second = dynamic_cast<NetSessionOnPduMsg*>(seen[2].record.get());
    ASSERT_TRUE(first && second);
    EXPECT_STREQ("dms-9", first->serverId);
    EXPECT_TRUE(first->body.empty()); // a small body stays inside its message
    EXPECT_EQ(big, std::string(second->body.begin(), second->body.end()));
    {
        std::lock_guard<std::mutex> l(module->mutex);
        EXPECT_EQ(5u, module->delivered[0].sequence);
        EXPECT_EQ("type=4", module->delivered[0].body);
        EXPECT_EQ(6u, module->delivered[1].sequence);
        EXPECT_EQ(big, module->delivered[1].body);
        for (const Delivered& d : module->delivered)
            EXPECT_EQ(module->queueThread, d.thread);
    }
    session->Drop();
    module->Stop();
    seen.clear();
    PavoFactory::ReleaseSDKEntity(entity);
}
