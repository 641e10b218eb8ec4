#pragma once
// A server session with a list of addresses that it tries in turn and a
// module that receives its bytes, messages and the loss of its connection.
// D is the session class (what the module's OnSessionMessage takes).
#include <memory>
#include <string>
#include <vector>

#include "protocol/CFLMessage.h"
#include "protocol/HTTPCommon.h"
#include "qbx/DMutex.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/ServerSession.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRecordsInternal.h"

namespace Pavo {

class PavoEntityImpl;

template <class D, class Mdl>
class FailoverSession : public ServerSession {
public:
    const std::string& ServerId() const { return m_serverId; }
    CFLStreamAssembler* Assembler() { return m_pAssembler; }

    // Received bytes go to the module's queue as one network record.
    int onRawData(const char* data, int length) override
    {
        if (!data || length < 1)
            return 0;
        qbx::DMutexGuard guard(m_hookMutex);
        if (!m_module.get())
            return 0;
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_NET_PDU);
        NetPduMsg* record = RecordOf<NetPduMsg>(msg.get());
        if (!record)
            return -1;
        record->SetData(length, data);
        qbx::DStr::strcpy_x(record->serverId, sizeof record->serverId, m_serverId.c_str());
        msg->SendTo(nullptr, m_module.get(), true);
        return 0;
    }

protected:
    FailoverSession(int unit, PavoEntityImpl* entity, Mdl* module, const std::vector<PavoServerEntry>& addresses,
                    const char* serverId, size_t idLength, uint32_t clientId, qbx::DNetEngine* engine)
        : ServerSession(unit), m_module(module), m_addresses(addresses), m_entity(entity),
          m_serverId(std::string(serverId ? serverId : "").substr(0, idLength))
    {
        SetUserId(clientId);
        SetSessionEngine(engine);
    }

    // Probes every address and connects to the first reachable one; true when
    // connected. With a log name, each address and the connection are logged.
    bool ConnectFailover(int probeTimeoutMs, const char* logName = nullptr)
    {
        if (IsConnected())
            return true;
        if (!logName)
            return ConnectFirstReachable(m_addresses, probeTimeoutMs);
        return ConnectFirstReachable(
            m_addresses, probeTimeoutMs,
            [logName](size_t i, const char* ip, int port) {
                QBX_INFO("sdk", "%s Server ip list(%d)=>%s:%d", logName, int(i), ip, port);
            },
            [logName](const char* ip, int port) { QBX_INFO("sdk", "%s ConnectServer=>%s:%d", logName, ip, port); });
    }

    // Closes the connection and lets go of the module.
    void StopFailover()
    {
        // Disconnect before the hook mutex: the close path takes the session
        // mutex first and the hook mutex second.
        DisconnectServer();
        ReleaseSocketHandler();
        qbx::DRef<Mdl> module;
        {
            qbx::DMutexGuard guard(m_hookMutex);
            module = m_module;
            m_module = qbx::DRef<Mdl>();
        }
    }

    // Closes the connection, then tells the module (record Rec, command cmd,
    // when the session was connected) that it was lost: a reconnect the module
    // starts on the news finds the session closed, never the dead connection.
    template <class Rec>
    void ReportNetClose(int cmd)
    {
        bool wasConnected = IsConnected();
        DisconnectServer();
        {
            qbx::DMutexGuard guard(m_hookMutex);
            qbx::DRef<PavoMessage> msg = PavoMessage::Create(cmd);
            Rec* record = RecordOf<Rec>(msg.get());
            if (record && m_module.get() && wasConnected) {
                qbx::DStr::strcpy_x(record->szServerId, sizeof record->szServerId, m_serverId.c_str());
                qbx::DStr::strcpy_x(record->szServerIp, sizeof record->szServerIp, m_strServerIp.c_str());
                msg->SendTo(nullptr, m_module.get(), true);
            }
        }
    }

    // A decoded message goes to the module's queue as one session record
    // (5106), holding a reference on the message and, for a large message, a
    // copy of its body; the module hands it back with DeliverSessionPdu.
    void RouteMessage(CFLMessage* message, const char* body, int bodyLength) override
    {
        qbx::DRef<Mdl> module;
        {
            qbx::DMutexGuard guard(m_hookMutex);
            module = m_module;
        }
        if (!module.get() || !message)
            return;
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_NET_SESSION_ON_PDU);
        NetSessionOnPduMsg* record = RecordOf<NetSessionOnPduMsg>(msg.get());
        if (!record)
            return;
        message->addRef();
        record->protocolMsg = std::shared_ptr<void>(message, [](void* m) { static_cast<CFLMessage*>(m)->release(); });
        record->nSessionValue = int32_t(GetSessionValue());
        if (body && bodyLength >= CFLMessage::kLargeBodyThreshold)
            record->body.assign(body, body + bodyLength);
        qbx::DStr::strcpy_x(record->serverId, sizeof record->serverId, m_serverId.c_str());
        msg->SendTo(nullptr, module.get(), true);
    }

public:
    // On the module's thread: the message of a session record to the module.
    void DeliverSessionPdu(NetSessionOnPduMsg& record)
    {
        CFLMessage* message = static_cast<CFLMessage*>(record.protocolMsg.get());
        qbx::DRef<Mdl> module;
        {
            qbx::DMutexGuard guard(m_hookMutex);
            module = m_module;
        }
        if (!module.get() || !message)
            return;
        int length = 0;
        const char* body = nullptr;
        if (!record.body.empty()) {
            body = record.body.data();
            length = int(record.body.size());
        } else {
            body = message->http().body(length);
        }
        module->OnSessionMessage(static_cast<D*>(this), message, body ? body : "", body ? length : 0);
    }

protected:
    qbx::DMutex m_hookMutex;
    qbx::DRef<Mdl> m_module;
    std::vector<PavoServerEntry> m_addresses;
    PavoEntityImpl* m_entity;
    std::string m_serverId;
};

} // namespace Pavo
