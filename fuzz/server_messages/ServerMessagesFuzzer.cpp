// A message of a server as the SDK's server modules receive it. The first
// input byte picks the module (its low three bits: central server, picture
// server, alarm server, device server, environment server, call server),
// answer or request (bit 3) and the content type announced (bits 4 and 5);
// the next two bytes, little-endian, pick the operation, the two after them
// the command of the request an answer belongs to; the rest is the body.
// An answer finds its request parked, as a real one does. For the call
// server the rest is one or more SIP datagrams split at "\n--\n", read by a
// SIP agent whose packets go to the module as its own agent hands them on.
// Module 6 is the SDK's general module: the rest is a JSON text the page
// hands it (an upload's file information, a JSON request to a server).
// Oracle: no crash, no undefined behaviour and no leak (the sanitizers).
// Every input ends once the modules' threads have handled what it posted and
// no request waits for an answer, so what it leaves behind is a leak.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "protocol/CFLMessage.h"
#include "protocol/CFLOperationTable.h"
#include "qbx/DPrintLog.h"
#include "sdk/Module/ADSClientMdl.h"
#include "sdk/Module/ADSClientSession.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsHandlerTable.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/DMSClientSession.h"
#include "sdk/Module/PCSClientMdl.h"
#include "sdk/Module/PESClientMdl.h"
#include "sdk/Module/PESClientSession.h"
#include "sdk/Module/SCSClientMdl.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoMessage.h"
#include "sdk/Src/PavoRecordsInternal.h"
#include "sdk/Src/PavoRegistry.h"
#include "sip/CSIPPacket.h"
#include "sip/ISip.h"

using namespace Pavo;

namespace {

// The picture server's module with its receive entry open.
class PcsProbe : public PCSClientMdl {
public:
    using PCSClientMdl::PCSClientMdl;
    using PCSClientMdl::RouteMessage;
};

// The call server's module with its notice entry open.
class ScsProbe : public SCSClientMdl {
public:
    using SCSClientMdl::DealWithOneNotify;
    using SCSClientMdl::SCSClientMdl;
};

// Hands each packet to the call server's module, as the module's own agent
// does, without its queue.
struct SipToScs : ISipEvent {
    ScsProbe* scs = nullptr;
    int OnSipEvent(CSIPPacket* packet, void*) override
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_NET_SIP_PDU);
        NetSipPduMsg* pdu = msg ? dynamic_cast<NetSipPduMsg*>(msg->GetInnerMsg()) : nullptr;
        CSIPPacket* copy = CloneSipPacket(packet);
        if (!pdu || !copy) {
            if (copy)
                copy->release();
            return -1;
        }
        pdu->packet = std::shared_ptr<void>(copy, [](void* p) { static_cast<CSIPPacket*>(p)->release(); });
        pdu->nRegister = packet->m_kind;
        pdu->nResponse = packet->GetDirection();
        scs->DealWithOneNotify(msg.get());
        return 0;
    }
};

struct Modules {
    PavoEntityImpl* entity = nullptr;
    CMSClientMdl* cms = nullptr;
    qbx::DRef<PcsProbe> pcs;
    qbx::DRef<ADSClientMdl> ads;
    qbx::DRef<DMSClientMdl> dms;
    qbx::DRef<PESClientMdl> pes;
    qbx::DRef<ADSClientSession> adsSession;
    qbx::DRef<DMSClientSession> dmsSession;
    qbx::DRef<PESClientSession> pesSession;
    qbx::DRef<ScsProbe> scs;
};

Modules& Setup()
{
    static Modules m = [] {
        Modules s;
        qbx::DPrintLog::instance()->SetLevel(qbx::LOG_ERROR + 1);
        RegisterCmsModule();
        RegisterFuncModules();
        s.entity = static_cast<PavoEntityImpl*>(PavoFactory::CreateSDKEntity(1));
        s.entity->Init();
        s.cms = dynamic_cast<CMSClientMdl*>(s.entity->GetServerModule(PAVO_MDL_CMS));
        s.pcs = qbx::DRef<PcsProbe>::adopt(new PcsProbe(s.entity));
        s.ads = qbx::DRef<ADSClientMdl>::adopt(new ADSClientMdl(s.entity));
        s.dms = qbx::DRef<DMSClientMdl>::adopt(new DMSClientMdl(s.entity));
        s.pes = qbx::DRef<PESClientMdl>::adopt(new PESClientMdl(s.entity));
        std::vector<PavoServerEntry> none;
        qbx::DNetEngine* engine = s.entity->GetNetEngine();
        s.adsSession = qbx::DRef<ADSClientSession>::adopt(
            new ADSClientSession(s.entity, s.ads.get(), none, "ads-1", 4001, engine, "operator"));
        s.dmsSession = qbx::DRef<DMSClientSession>::adopt(
            new DMSClientSession(s.entity, s.dms.get(), none, "dms-1", 4001, engine));
        s.pesSession = qbx::DRef<PESClientSession>::adopt(
            new PESClientSession(s.entity, s.pes.get(), none, "pes-1", 4001, engine, "operator"));
        s.scs = qbx::DRef<ScsProbe>::adopt(new ScsProbe(s.entity));
        return s;
    }();
    return m;
}

// The started modules of the entity: each handles its queue on a thread of its own.
std::vector<PavoModule*> Started(const Modules& m)
{
    std::vector<PavoModule*> started;
    for (int type : {PAVO_MDL_CALLBACK, PAVO_MDL_CMS, PAVO_MDL_PCS, PAVO_MDL_TRANSIT, PAVO_MDL_FTP, PAVO_MDL_SERVER_MGR,
                     PAVO_MDL_EXTRA, PAVO_MDL_CMS_SNVD, PAVO_MDL_SCS})
        if (PavoModule* module = m.entity->GetServerModule(type))
            started.push_back(module);
    return started;
}

// One clean-up notice to each started module, expiring the requests parked
// for longer than windowMs; returns once every module has handled its notice,
// so all it had queued before is done too. True when no module has a message
// waiting then.
bool Round(const std::vector<PavoModule*>& started, int64_t windowMs)
{
    std::vector<qbx::DRef<PavoMessage>> sent;
    for (PavoModule* module : started) {
        qbx::DRef<PavoMessage> notice = PavoMessage::Create(PAVO_CMD_CLEANUP);
        auto* record = notice ? dynamic_cast<CleanupMsg*>(notice->GetInnerMsg()) : nullptr;
        if (!record)
            continue;
        record->nWindowMs = windowMs;
        if (notice->SendTo(nullptr, module, true) == 0)
            sent.push_back(notice);
    }
    // The queue lets go of a message once its handler has returned.
    for (const qbx::DRef<PavoMessage>& notice : sent)
        while (notice->refcount() > 1)
            std::this_thread::yield();
    bool idle = true;
    for (PavoModule* module : started)
        idle = idle && module->QueueSize() == 0;
    return idle;
}

// Runs rounds until two in a row find every queue empty: a message handed on
// after the first is handled before the second's notice.
void Drain(const std::vector<PavoModule*>& started)
{
    const int64_t none = int64_t(1) << 40; // expires nothing
    for (int round = 0, quiet = 0; round < 64 && quiet < 2; ++round)
        quiet = Round(started, none) ? quiet + 1 : 0;
}

// Ends an input with the modules as it found them: what it posted has been
// handled, and every request still waiting for an answer is answered with a
// time-out on its module's thread, as the clean-up service does.
struct Settle {
    const Modules& m;
    ~Settle()
    {
        const std::vector<PavoModule*> started = Started(m);
        Drain(started);
        Round(started, -1);
        Drain(started);
    }
};

std::string Message(const char* op, const std::string& body, bool answer, const char* type)
{
    std::string head =
        answer ? std::string("HTTP/1.1 200 OK\r\n") : std::string("POST http://127.0.0.1:9000/") + op + " HTTP/1.1\r\n";
    head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    if (type)
        head += std::string("Content-Type: ") + type + "\r\n";
    return head + "CFL_Asynch:operation=" + op + "&session=1&sequence=9&unit=CMS&id=0\r\n\r\n" + body;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5 || size > 65536)
        return 0;
    Modules& m = Setup();
    if (!m.cms)
        return 0;
    const Settle settle{m};
    int count = 0;
    const CFLOperationEntry* table = CFLGetOperationTable(count);
    if (count < 2)
        return 0;
    static const char* const kTypes[] = {"text/xml", "application/octet-stream", "application/json", nullptr};
    const int module = (data[0] & 7) % 7;
    if (module == 6) {
        auto* general = dynamic_cast<IPavoGeneral*>(m.entity->GetFuncMdl(PAVO_FUNC_GENERAL));
        if (!general)
            return 0;
        const std::string text(reinterpret_cast<const char*>(data) + 5, size - 5);
        general->SaveUploadFileInfo(text.c_str(), 0);
        Json::Value value;
        std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        std::string errors;
        try {
            if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors))
                return 0;
        } catch (const std::exception&) {
            return 0; // nested deeper than the reader takes
        }
        general->GeneralJsonTransport(value, data[1] % 14, data[2] % 3);
        return 0;
    }
    if (module == 5) {
        static SipToScs listener;
        listener.scs = m.scs.get();
        ISip agent(&listener, nullptr);
        const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
        for (size_t start = 0; start <= input.size();) {
            size_t end = input.find("\n--\n", start);
            if (end == std::string::npos)
                end = input.size();
            std::vector<char> datagram(input.begin() + long(start), input.begin() + long(end));
            if (!datagram.empty())
                agent.Receive(datagram.data(), int(datagram.size()), "127.0.0.1", 5070);
            start = end + 4;
        }
        return 0;
    }
    const bool answer = data[0] & 8;
    const char* type = kTypes[(data[0] >> 4) & 3];
    const int op = 1 + (data[1] | data[2] << 8) % (count - 1);
    const int cmd = data[3] | data[4] << 8;
    const std::string bytes =
        Message(table[op].name, std::string(reinterpret_cast<const char*>(data) + 5, size - 5), answer, type);
    int rc = 0;
    CFLMessage* message = CFLMessage::createFromBuffer(bytes.data(), int(bytes.size()), rc);
    if (!message)
        return 0;
    message->addRef();
    if (rc > 0) {
        const char* body = message->http().body();
        int length = message->http().bodyLength();
        if (!body) {
            body = "";
            length = 0;
        }
        qbx::DRef<PavoMessage> parked;
        if (answer) {
            parked = PavoMessage::Create(cmd);
            if (!parked.get() || !parked->GetInnerMsg()) {
                message->release();
                return 0;
            }
        }
        const CmsHandlerTable& handlers = CmsHandlerTable::Instance();
        PavoModule* owner = nullptr;
        switch (module) {
        case 0:
            if (!answer) {
                if (CmsNotifyFn fn = handlers.FindNotify(int(message->operation())))
                    fn(*m.cms, message, body, length);
            } else if (CmsAnswerFn fn = handlers.FindAnswer(int(message->operation()), cmd)) {
                fn(*m.cms, message, body, length, parked.get());
            }
            break;
        case 1:
            owner = m.pcs.get();
            if (answer)
                owner->PushWaitingMsg(int(message->sequence()), parked.get());
            m.pcs->RouteMessage(message, body, length);
            break;
        case 2:
            owner = m.ads.get();
            if (answer)
                owner->PushWaitingMsg(int(message->sequence()), parked.get(), m.adsSession->ParkKey());
            m.ads->OnSessionMessage(m.adsSession.get(), message, body, length);
            break;
        case 3:
            owner = m.dms.get();
            if (answer)
                owner->PushWaitingMsg(int(message->sequence()), parked.get());
            m.dms->OnSessionMessage(m.dmsSession.get(), message, body, length);
            break;
        default:
            owner = m.pes.get();
            if (answer)
                owner->PushWaitingMsg(int(message->sequence()), parked.get());
            m.pes->OnSessionMessage(m.pesSession.get(), message, body, length);
            break;
        }
        if (owner && answer) {
            qbx::DRef<PavoMessage> left;
            owner->PopWaitingMsg(int(message->sequence()), left, module == 2 ? m.adsSession->ParkKey() : 0);
        }
    }
    message->release();
    return 0;
}
