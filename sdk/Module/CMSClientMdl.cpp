#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsSessionKit.h"
#include "sdk/Module/CMSClientMdlForSnvd.h"
#include "protocol/messages/CuJsonBody.h"
#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/HTTPCommon.h"
#include "protocol/CFLBase64.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStatus.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRegistry.h"
#include "sdk/Src/PavoRet.h"
#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <zlib.h>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace Pavo {

namespace {

// The address of each adapter the base library reports (its hardware
// address), joined with ',' in adapter order.
std::string AdapterAddresses()
{
    std::vector<qbx::AdapterInfo> adapters;
    std::string list;
    if (qbx::DStatus::getAdapterInfo(adapters) < 0)
        return list;
    for (const qbx::AdapterInfo& adapter : adapters) {
        if (adapter.mac.empty())
            continue;
        if (!list.empty())
            list += ',';
        list += adapter.mac;
    }
    return list;
}

} // namespace

CMSClientMdl::CMSClientMdl(PavoEntityImpl* entity)
    : ServerSession(kUnitClient), PavoModule(PAVO_MDL_CMS, entity),
      m_groupState(new CmsGroupState()), m_loginServerTypes{16, 12, 11, 103, 28, 105}, m_treeServerTypes{4, 16},
      m_strMacAddrs(AdapterAddresses())
{
}

CMSClientMdl::~CMSClientMdl()
{
    Stop();
    QBX_INFO("sdk", "[PXK] CMSClientMdl::~CMSClientMdl");
}

void CMSClientMdl::Stop()
{
    // A session still logged in is left with a logout, not only closed.
    LeaveSession();
    CmsStopSession(*this, *this, m_timerReConnet, m_timerHeartBeat);
    QBX_INFO("sdk", "CMSClientMdl::Stop");
}

Zqo::DGroupParser* CMSClientMdl::Parser(int n)
{
    PavoEntityImpl* entity = GetEntity();
    return entity ? entity->GetGroupParser(n) : nullptr;
}

int CMSClientMdl::NewSequence()
{
    PavoEntityImpl* entity = GetEntity();
    return entity ? entity->GetSequence() : 0;
}

int CMSClientMdl::Park(int sequence, PavoMessage* msg)
{
    return PushWaitingMsg(sequence, msg, m_connectionNo);
}

int CMSClientMdl::SendRequest(CFLMessageRequest* req, PavoMessage* msg, int sequence, bool keepAddress,
                              const char* payload, int payloadLength)
{
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    if (!keepAddress)
        req->setServer(m_strServerIp.c_str(), m_nServerPort);
    req->setSequence(uint32_t(sequence));
    int ret = payload ? SendPduWithData(req, payload, payloadLength) : SendPdu(req);
    if (ret == 0 && msg)
        Park(sequence, msg);
    return ret;
}

int CMSClientMdl::NotifyCallback(PavoMessage* msg)
{
    return CmsNotifyCallback(GetEntity(), msg);
}

int CMSClientMdl::PostToSelf(PavoMessage* msg, PavoModule* replyTo)
{
    return msg ? msg->SendTo(replyTo, this, false) : -1;
}

int CMSClientMdl::MapStatus(int status, int operation)
{
    if ((status >= 421 && status <= 443) || (status >= 521 && status <= 572))
        return PAVO_RET_SERVER_BASE + status;
    if ((operation == OP_cuRequestVideo || operation == OP_cuStartPlayBack || operation == OP_cuStartTalk) &&
        status >= 5521 && status <= 5999)
        return PAVO_RET_SERVER_BASE + status;
    if ((status >= 1002000 && status <= 1003000) || (status >= 1007001 && status <= 1007999))
        return status;
    return status == 400 ? PAVO_RET_CMS_ERR_NOT_FOUND : PAVO_RET_CMS_RET_ERROR;
}

bool CMSClientMdl::UnpackBody(const char* body, int length, bool compressed, std::string& out)
{
    out.clear();
    if (!body || length <= 0)
        return true;
    if (!compressed) {
        out.assign(body, size_t(length));
        return true;
    }
    // The protocol's Base64 ('-' as the 63rd digit) into the kept buffer.
    size_t decoded = base64DecodedSize(body, size_t(length));
    int got = -1;
    if (decoded <= kPackedBound && m_packedBuf.Reserve(std::max(decoded, size_t(kBase64BufSize)), 0))
        got = base64DecodeTo(body, size_t(length), m_packedBuf.bytes.get(), m_packedBuf.size);
    if (got <= 0) {
        QBX_ERROR("sdk", "[PXK] CMSClientMdl: tree body of %d bytes is not Base64 of at most %zu bytes", length,
                  kPackedBound);
        ReleaseGrownBuffers();
        return false;
    }
    // Inflated straight into out, which grows with the tree up to the bound
    // (one byte over it tells a tree that does not fit): the tree is not
    // copied out of a buffer of its own. Its room is taken at once for a tree
    // that packs as trees do, its pages only as they are written.
    const size_t bound = m_inflateBound.load();
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        ReleaseGrownBuffers();
        return false;
    }
    zs.next_in = reinterpret_cast<Bytef*>(m_packedBuf.bytes.get());
    zs.avail_in = uInt(got);
    size_t used = 0;
    int rc = Z_OK;
    try {
        out.reserve(std::min(bound + 1, std::max(size_t(kInflateBufSize), size_t(got) * kTreePackRatio)));
        while (rc == Z_OK && used <= bound) {
            // Each step's bytes are cleared before zlib writes them: steps
            // double from a small one, so a small tree clears little.
            const size_t step = std::min({std::max(used, size_t(64) << 10), size_t(kInflateStep), bound + 1 - used});
            out.resize(used + step);
            zs.next_out = reinterpret_cast<Bytef*>(&out[used]);
            zs.avail_out = uInt(step);
            rc = inflate(&zs, Z_NO_FLUSH);
            used += step - zs.avail_out;
            if (rc == Z_BUF_ERROR && zs.avail_in == 0)
                break;
        }
    } catch (const std::bad_alloc&) {
        rc = Z_MEM_ERROR;
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END || used > bound) {
        QBX_ERROR("sdk", "[PXK] CMSClientMdl: tree body does not inflate within %zu bytes (zlib %d)", bound, rc);
        std::string().swap(out);
        ReleaseGrownBuffers();
        return false;
    }
    out.resize(used);
    QBX_INFO("sdk", "UncompressData Len:%d", int(used));
    ReleaseGrownBuffers();
    return true;
}

void CMSClientMdl::ReleaseGrownBuffers()
{
    // Kept at its first size (what a large tree added goes), its pages given back.
    m_packedBuf.Shrink(size_t(kBase64BufSize));
}

bool CMSClientMdl::FindServerAddr(int serverType, ServerAddr& out) const
{
    auto it = m_serverAddrs.find(serverType);
    if (it == m_serverAddrs.end())
        return false;
    out = it->second;
    return true;
}

void CMSClientMdl::TakeAddressPorts(std::map<std::string, int>& out)
{
    qbx::DMutexGuard guard(m_addrPortMutex);
    for (const auto& entry : m_addrPorts)
        out.insert(entry);
    m_addrPorts.clear();
}

void CMSClientMdl::RemoveServerType(int serverType)
{
    for (auto it = m_loginServerTypes.begin(); it != m_loginServerTypes.end();)
        it = *it == serverType ? m_loginServerTypes.erase(it) : it + 1;
}

void CMSClientMdl::AppendServerType(int serverType)
{
    m_loginServerTypes.push_back(serverType);
}

int CMSClientMdl::Connect(const char* ip, int port)
{
    if (IsConnected())
        return 0;
    // The entity hands the module its network engine before the start.
    SetSessionEngine(PavoModule::GetNetEngine());
    // A fresh connection starts with an empty receive assembler; answers of
    // an earlier connection can no longer match what is parked from now on.
    ++m_connectionNo;
    m_pAssembler->reset();
    m_strServerIp = ip ? ip : "";
    m_nServerPort = port;
    return ConnectServer(ip, port);
}

// --- receive path ---

int CMSClientMdl::onRawData(const char* data, int length)
{
    CmsQueueReceived(this, data, length, m_connectionNo);
    return 0;
}

void CMSClientMdl::DealWithNetClose(int sid, int error)
{
    QBX_INFO("sdk", "[PXK] CMSClientMdl::DealWithNetClose() sid = %d, error = %d, m_sid = %d, blogin = %s", sid, error,
             m_nSid.load(), m_bLogin ? "true" : "false");
    if (sid != m_nSid)
        return;
    m_bConnected = false;
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_NET_CLOSE);
    if (msg)
        msg->SendTo(nullptr, this, true);
}

int CMSClientMdl::onError(intptr_t, intptr_t, int code)
{
    if (CmsStreamBroken(code)) {
        // The stream cannot be framed any more: drop the connection and take
        // the connection-loss path (re-login when logged in). A login waiting
        // for its answer got none it can read.
        QBX_ERROR("sdk", "[PXK] CMSClientMdl: receive stream error %d, closing the session", code);
        if (!m_bLogin)
            FailPendingLogin(PAVO_RET_DECODE_PDU_FAILED);
        DisconnectServer();
        HandleNetClose();
    }
    return 0;
}

int CMSClientMdl::onUnreadable(intptr_t, intptr_t, CFLMessage* placeholder)
{
    // A heartbeat answer, readable or not, shows the server alive.
    if (placeholder->messageType() == CFL_MESSAGE_RESPONSE && placeholder->operation() == OP_cuHeartbeat) {
        m_heartbeatWaitSince = -1;
        return 0;
    }
    // A login keeps its own path: its answer is matched by the login sequence.
    if (placeholder->messageType() != CFL_MESSAGE_RESPONSE || int(placeholder->sequence()) == m_loginSeq)
        return 0;
    qbx::DRef<PavoMessage> parked;
    if (PopWaitingMsg(int(placeholder->sequence()), parked, m_connectionNo) != 0)
        return 0;
    QBX_ERROR("sdk", "[PXK] CMSClientMdl: answer of sequence %u cannot be read", placeholder->sequence());
    parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
    return 0;
}

bool CMSClientMdl::LoginAnswerUnreadable(PavoCBMessage* record)
{
    if (m_bLogin || m_loginSeq == 0 || m_pAssembler->buffered() != 0)
        return false;
    NetPduMsg* pdu = dynamic_cast<NetPduMsg*>(record);
    if (!pdu || atoi(pdu->serverId) != m_connectionNo)
        return false;
    // The answer to a login is the first message on its connection: bytes
    // that cannot begin one end the login at once.
    const char* p = pdu->Data();
    const char* end = p + pdu->GetLength();
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n'))
        ++p;
    const size_t n = std::min<size_t>(size_t(end - p), 4);
    if (n == 0 || memcmp(p, "HTTP", n) == 0)
        return false;
    QBX_ERROR("sdk", "[PXK] CMSClientMdl: the answer to the login is no message, closing the session");
    FailPendingLogin(PAVO_RET_DECODE_PDU_FAILED);
    DisconnectServer();
    return true;
}

void CMSClientMdl::FailPendingLogin(int result)
{
    qbx::DRef<PavoMessage> login;
    if (m_loginSeq != 0 && PopWaitingMsg(m_loginSeq, login, m_connectionNo) == 0)
        login->Reply(result);
    m_loginSeq = 0;
}

void CMSClientMdl::RouteMessage(CFLMessage* message, const char* body, int bodyLength)
{
    const CmsHandlerTable& table = CmsHandlerTable::Instance();
    int op = int(message->operation());
    if (message->messageType() == CFL_MESSAGE_REQUEST) {
        CmsNotifyFn fn = table.FindNotify(op);
        if (fn) {
            fn(*this, message, body, bodyLength);
        } else if (op == OP_generalJsonTransport) {
            Json::Value value;
            if (CuJsonBody::read(message->http(), body, bodyLength, value) == 0)
                DealWithJsonPdu(false, int(message->sequence()), value, 0);
        } else {
            QBX_TRACE("sdk", "[PXK] CMSClientMdl: notification of operation %d dropped", op);
        }
        return;
    }
    if (op == OP_cuHeartbeat) {
        // The server is alive; the answer itself is not read.
        m_heartbeatWaitSince = -1;
        return;
    }
    if (op == OP_cuDeviceGrant || op == OP_cuCancelGrant)
        return;
    CFLMessageResponse* answer = dynamic_cast<CFLMessageResponse*>(message);
    if (!answer)
        return;
    if (op == OP_generalJsonTransport) {
        CmsNotifyFn fn = table.FindNotify(op);
        if (fn) {
            fn(*this, message, body, bodyLength);
            return;
        }
        Json::Value value;
        if (CuJsonBody::read(message->http(), body, bodyLength, value) != 0)
            value = Json::Value();
        DealWithJsonPdu(true, int(message->sequence()), value, 0);
        return;
    }
    qbx::DRef<PavoMessage> parked;
    if (PopWaitingMsg(int(message->sequence()), parked, m_connectionNo) != 0)
        return;
    PavoCBMessage* record = parked->GetInnerMsg();
    int status = answer->statusCode();
    if (status < 200 || status > 299) {
        // A refused login ends its connection; the answer of a login that a
        // later one replaced leaves the session alone.
        if (op == OP_cuLogin && m_loginSeq == int(message->sequence())) {
            DisconnectServer();
            m_loginSeq = 0;
            // A challenge keeps what realm and nonce it carries (empty ones
            // too); only a body that is no document cannot be taken as one.
            if (status == 443 && !StoreLoginChallenge(message, body, bodyLength)) {
                QBX_ERROR("sdk", "[PXK] CMSClientMdl: the login challenge cannot be read");
                parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
                return;
            }
        }
        parked->Reply(MapStatus(status, op));
        return;
    }
    CmsAnswerFn fn = table.FindAnswer(op, record ? record->nCmd : -1);
    if (fn) {
        fn(*this, message, body, bodyLength, parked.get());
        return;
    }
    if (op == OP_CU_VideoLockNotify)
        return;
    parked->Reply(0);
}

// --- dispatch ---

int CMSClientMdl::DealWithOneRequest(PavoMessage* msg)
{
    PavoCBMessage* record = msg ? msg->GetInnerMsg() : nullptr;
    if (!record)
        return PAVO_RET_MSG_EMPTY;
    if (record->nCmd == PAVO_CMD_PARKING_LOT_CHANGE) {
        msg->Reply(0);
        return 0;
    }
    CmsRequestFn fn = CmsHandlerTable::Instance().FindRequest(record->nCmd);
    if (!fn)
        return PAVO_RET_MSG_INVALID_CMD;
    return fn(*this, msg);
}

int CMSClientMdl::DealWithOneResponse(PavoMessage* msg)
{
    PavoCBMessage* record = msg ? msg->GetInnerMsg() : nullptr;
    if (!record)
        return 0;
    switch (record->nCmd) {
    case PAVO_CMD_PRE_LOGIN: ContinueRelogin(msg); break;
    case PAVO_CMD_GET_GROUP:
    case PAVO_CMD_ORG_CHANGE:
    case PAVO_CMD_GET_DEVICE_LIST: msg->Reply(record->nResult); break;
    default: break;
    }
    return 0;
}

int CMSClientMdl::DealWithOneNotify(PavoMessage* msg)
{
    PavoCBMessage* record = msg ? msg->GetInnerMsg() : nullptr;
    if (!record)
        return 0;
    switch (record->nCmd) {
    case PAVO_CMD_NET_PDU:
        if (!LoginAnswerUnreadable(record))
            CmsFeedReceived(record, m_connectionNo, *m_pAssembler);
        return 0;
    case PAVO_CMD_CHECK_HB:
        if (m_bLogin)
            CheckKeepAlive();
        return 0;
    case PAVO_CMD_NET_CLOSE: HandleNetClose(); return 0;
    case PAVO_CMD_RECON_SERVER:
        if (m_timerReConnet != -1) {
            qbx::DRef<PavoMessage> login = NewReloginMsg(PAVO_CMD_PRE_LOGIN);
            if (login)
                login->SendTo(this, this, true);
        }
        return 0;
    default: {
        CmsNoticeFn fn = CmsHandlerTable::Instance().FindNotice(record->nCmd);
        if (fn)
            fn(*this, msg);
        return 0;
    }
    }
}

int CMSClientMdl::DealWithSendJson(PavoMessage* msg)
{
    return ServerSession::DealWithSendJson(msg);
}

void CMSClientMdl::ExpireParkedOfConnection()
{
    // Nothing parked before the loss can be answered on a new connection.
    int expired = ExpireWaitingMsgs(-1);
    if (expired > 0)
        QBX_INFO("sdk", "[PXK] CMSClientMdl: %d parked requests answered with a time-out after the connection loss",
                 expired);
}

// --- registration ---

static PavoModule* NewCmsModule(PavoEntityImpl* entity)
{
    return new CMSClientMdl(entity);
}

void RegisterCmsModule()
{
    CmsHandlerTable& table = CmsHandlerTable::Instance();
    CMSClientMdl::RegisterLoginGroup(table);
    CMSClientMdl::RegisterOrgTreeGroup(table);
    CMSClientMdl::RegisterServerListGroup(table);
    RegisterCmsRequestGroups(table);
    RegisterServerModule(PAVO_MDL_CMS, &NewCmsModule);
    RegisterSnvdModule();
}

} // namespace Pavo
