#include "sdk/Module/ServerSession.h"
#include "protocol/messages/CFLGeneralJsonTransport.h"
#include "protocol/CFLJsonBody.h"
#include "protocol/CFLMessage.h"
#include "protocol/HTTPCommon.h"
#include "protocol/messages/CFLCUHeartBeat.h"
#include "qbx/DMessageQueue.h"
#include "qbx/DNetUtil.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "qbx/DThread.h"
#include "sdk/Src/PavoMessage.h"
#include "sdk/Src/PavoRecordsBase.h"
#include "sdk/Src/PavoRecordsInternal.h"
#include "sdk/Src/PavoRet.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstring>
#include <ctime>
#include <new>
#include <vector>

namespace Pavo {

namespace {
// The reference held, cleared under the mutex: it goes outside the lock.
template <class T>
qbx::DRef<T> TakeUnder(qbx::DMutex& mutex, qbx::DRef<T>& held)
{
    qbx::DMutexGuard guard(mutex);
    qbx::DRef<T> taken = held;
    held = qbx::DRef<T>();
    return taken;
}
} // namespace

DSDKSocketHandler::DSDKSocketHandler(ServerSession* session) : m_session(session) {}

qbx::DRef<ServerSession> DSDKSocketHandler::Session()
{
    qbx::DMutexGuard guard(m_mutex);
    return m_session;
}

void DSDKSocketHandler::DropSession()
{
    qbx::DRef<ServerSession> old = TakeUnder(m_mutex, m_session);
}

void DSDKSocketHandler::OnConnect(int, int, const char*, int, int) {}

void DSDKSocketHandler::OnRecv(int, const char* data, int len, const char*, int)
{
    qbx::DRef<ServerSession> session = Session();
    // A module that the messages of one read go to is woken at the first and
    // after the last, not after each.
    qbx::DMessageQueue::Burst burst;
    if (session.get())
        session->onRawData(data, len);
}

void DSDKSocketHandler::OnClose(int sid, int error)
{
    QBX_INFO("sdk", "DSDKSocketHandler::OnClose() sid = %d, error = %d", sid, error);
    qbx::DRef<ServerSession> session = Session();
    if (!session.get())
        return;
    qbx::DMutexGuard guard(session->m_sessionMutex);
    session->DealWithNetClose(sid, error);
}

ServerSession::ServerSession(int unit) : m_nUnit(uint32_t(unit)), m_pAssembler(new CFLStreamAssembler(this)) {}

ServerSession::~ServerSession()
{
    if (m_handler.get())
        m_handler->DropSession();
    delete m_pAssembler;
}

void ServerSession::ReleaseSocketHandler()
{
    qbx::DRef<DSDKSocketHandler> handler = TakeUnder(m_sessionMutex, m_handler);
    if (handler.get())
        handler->DropSession();
}

bool ServerSession::ConnectFirstReachable(const std::vector<PavoServerEntry>& addresses, int probeTimeoutMs,
                                          const std::function<void(size_t, const char*, int)>& onProbe,
                                          const std::function<void(const char*, int)>& onConnect)
{
    std::vector<qbx::RemoteAddrStat> list(addresses.size());
    for (size_t i = 0; i < addresses.size(); ++i) {
        qbx::DStr::strcpy_x(list[i].szIp, sizeof list[i].szIp, addresses[i].serverIp);
        list[i].nPort = addresses[i].serverPort;
        list[i].bReachable = 0;
        if (onProbe)
            onProbe(i, list[i].szIp, list[i].nPort);
    }
    if (list.empty())
        return false;
    qbx::DNetUtil::CheckTcpConnect(list.data(), int(list.size()), probeTimeoutMs, 0);
    for (const qbx::RemoteAddrStat& entry : list) {
        if (!entry.bReachable)
            continue;
        if (onConnect)
            onConnect(entry.szIp, entry.nPort);
        m_pAssembler->reset();
        if (ConnectServer(entry.szIp, entry.nPort) == 0) {
            m_strServerIp = entry.szIp;
            m_nServerPort = entry.nPort;
            return true;
        }
    }
    return false;
}

int ServerSession::ConnectServer(const char* ip, int port)
{
    if (!ip) {
        QBX_ERROR("sdk", "ConnectServer:: szIp is NULL");
        return -1;
    }
    if (m_bConnected)
        return 0;
    if (!m_sessionEngine)
        return -1;
    qbx::DMutexGuard guard(m_sessionMutex);
    if (!m_handler.get())
        m_handler = qbx::DRef<DSDKSocketHandler>::adopt(new DSDKSocketHandler(this));
    int sid = m_sessionEngine->CreateSocket(m_handler.get());
    m_nSid = sid;
    QBX_INFO("sdk", "[PXK] ServerSession::ConnectServer() sid = %d, ip = %s, port = %d", sid, ip, port);
    if (sid < 0) {
        m_nSid = -1;
        QBX_ERROR("sdk", "ConnectServer::StartTcpClient failed, szIp = %s, nPort=%d, ret = %d", ip, port, sid);
        return sid;
    }
    m_sessionEngine->SetSendBufSize(sid, m_nSendBufSize);
    int ret = m_sessionEngine->StartTcpClient(sid, ip, port, kConnectTimeoutMs);
    if (ret == 0) {
        m_bConnected = true;
    } else {
        QBX_ERROR("sdk", "ConnectServer::StartTcpClient failed, szIp = %s, nPort=%d, ret = %d", ip, port, ret);
        // A socket that never connected is of no further use.
        m_sessionEngine->CloseSocket(sid);
        m_nSid = -1;
    }
    return ret;
}

void ServerSession::DisconnectServer()
{
    if (!m_sessionEngine || m_nSid == -1)
        return;
    qbx::DMutexGuard guard(m_sessionMutex);
    int sid = m_nSid.exchange(-1);
    if (sid != -1)
        m_sessionEngine->CloseSocket(sid);
    m_bConnected = false;
    // The handler holds the session: drop it with its socket so that no
    // reference cycle outlives the connection.
    if (m_handler.get()) {
        m_handler->DropSession();
        m_handler = qbx::DRef<DSDKSocketHandler>();
    }
}

int ServerSession::EncodeStamped(CFLMessage* msg)
{
    msg->setId(m_nId);
    msg->setUnit(m_nUnit);
    msg->setSession(m_nSessionValue);
    return msg->encode();
}

int ServerSession::SendPdu(CFLMessage* msg)
{
    if (!msg)
        return PAVO_RET_SENDDATA_EMPTY;
    msg->addRef();
    int ret;
    if (EncodeStamped(msg) < 0) {
        ret = PAVO_RET_SERIALIZE_PDU_FAILED;
    } else {
        int length = 0;
        const char* out = msg->http().output(length);
        ret = SendData(out, length);
    }
    msg->release();
    return ret;
}

int ServerSession::SendPduWithData(CFLMessage* msg, const char* payload, int length)
{
    if (!msg)
        return PAVO_RET_SENDDATA_EMPTY;
    msg->addRef();
    if (!payload || length < 1) {
        msg->release();
        return PAVO_RET_SENDDATA_EMPTY;
    }
    int ret = PAVO_RET_SERIALIZE_PDU_FAILED;
    if (EncodeStamped(msg) >= 0) {
        HTTPCommon& h = msg->http();
        // A type the message's encoder chose stays; untyped data goes as bytes.
        if (h.contentTypeCode() == HTTP_CT_NONE)
            h.setContentTypeCode(HTTP_CT_OCTET_STREAM);
        if (length < CFLMessage::kLargeBodyThreshold) {
            h.setBody(payload, length);
            h.setContentLength(length);
            int outLength = 0;
            if (h.encode() && (h.output(outLength), outLength > 0))
                ret = SendData(h.output(), outLength);
        } else {
            h.setBodyLength(0);
            h.setContentLength(length);
            if (h.encode()) {
                int header = h.outputLength() - length;
                std::vector<char> joined;
                try {
                    joined.resize(size_t(header) + size_t(length));
                    memcpy(joined.data(), h.output(), size_t(header));
                    memcpy(joined.data() + header, payload, size_t(length));
                    ret = SendData(joined.data(), int(joined.size()));
                } catch (const std::bad_alloc&) {
                    ret = PAVO_RET_SENDDATA_FAILED;
                }
            }
        }
    }
    msg->release();
    return ret;
}

int ServerSession::SendData(const char* data, int length)
{
    if (!m_sessionEngine)
        return PAVO_RET_SENDDATA_FAILED;
    int result = PAVO_RET_SENDDATA_FAILED;
    int divisor = 1;
    int passes = 0;
    int pause = 0;
    int done = 0;
    while (data && done < length && pause <= 100) {
        int chunk = m_nSendBufSize / (divisor < 2 ? divisor : 2);
        if (chunk > length - done)
            chunk = length - done;
        pause += 10;
        if (passes > 0)
            qbx::DThread::SleepMs(pause);
        ++passes;
        int ret = SendChunk(m_nSid, data + done, chunk);
        if (ret == 0) {
            done += chunk;
            result = 0;
        } else if (ret == qbx::QBX_NET_SENDBUF_FULL) {
            QBX_TRACE("sdk", "[PXK] SendData buflen=%d,sendlen=%d,sendret=%d", length - done, chunk, ret);
            ++divisor;
        } else {
            QBX_TRACE("sdk", "[PXK] SendData buflen=%d,sendlen=%d,sendret=%d", length - done, chunk, ret);
            break;
        }
    }
    return result;
}

int ServerSession::SendChunk(int sid, const char* data, int length)
{
    return m_sessionEngine->Send(sid, data, length);
}

int ServerSession::SendHeartBeat(int sequence)
{
    CFLCUHeartBeatRequest* req = new (std::nothrow) CFLCUHeartBeatRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->setServer(m_strServerIp.c_str(), m_nServerPort);
    req->id = m_nId;
    req->expires = uint32_t(uint64_t(time(nullptr)) - uint64_t(m_nLoginTime));
    req->setSequence(uint32_t(sequence));
    return SendPdu(req);
}

int ServerSession::DealWithSendJson(PavoMessage* msg)
{
    if (!msg || !msg->GetInnerMsg()) {
        QBX_INFO("sdk", "[PXK] DealWithSendJson:msg ==0 || msg->GetInnerMsg() ==0");
        return -1;
    }
    GeneralJsonTransportMsg* record = dynamic_cast<GeneralJsonTransportMsg*>(msg->GetInnerMsg());
    if (!record)
        return -1;
    CFLMessage* pdu = nullptr;
    if (record->transMode == 0 || record->transMode == 2) {
        CFLGeneralJsonTransportRequest* req = new (std::nothrow) CFLGeneralJsonTransportRequest();
        if (req) {
            req->setServer(m_strServerIp.c_str(), m_nServerPort);
            req->setJsonMode(false); // the text travels apart
        }
        pdu = req;
    } else if (record->transMode == 1) {
        CFLGeneralJsonTransportResponse* answer = new (std::nothrow) CFLGeneralJsonTransportResponse();
        if (answer)
            answer->setJsonMode(false);
        pdu = answer;
    } else {
        return -1;
    }
    if (!pdu)
        return PAVO_RET_SENDDATA_EMPTY;
    Json::Value value = record->requestJson;
    if (!value.isObject())
        value = Json::Value(Json::objectValue);
    value["id"] = record->nSequence;
    pdu->setSequence(uint32_t(value["id"].asInt()));
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    std::string text = Json::writeString(builder, value);
    // Over 32768 bytes the text goes compressed and in Base64, the three
    // headers telling how to undo it; a failed packing sends it as it is.
    int compressType = 0, beforeCompress = 0, beforeBase64 = 0;
    if (CFLPackJsonBody(text, compressType, beforeCompress, beforeBase64) == 0 && compressType) {
        pdu->http().setHeaderNumber(HTTP_HDR_CONTENT_COMPRESS_TYPE, compressType);
        pdu->http().setHeaderNumber(HTTP_HDR_CONTENT_BEFORE_COMPRESS_LENGTH, beforeCompress);
        pdu->http().setHeaderNumber(HTTP_HDR_CONTENT_BEFORE_BASE64_LENGTH, beforeBase64);
    }
    return SendPduWithData(pdu, text.data(), int(text.size()));
}

void ServerSession::ReadLocalAddress()
{
    // The address the route to the server leaves from.
    memset(m_szLocalAddr, 0, sizeof m_szLocalAddr);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(uint16_t(m_nServerPort > 0 ? m_nServerPort : 9));
    if (inet_pton(AF_INET, m_strServerIp.c_str(), &peer.sin_addr) != 1)
        return;
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return;
    sockaddr_in local{};
    socklen_t len = sizeof local;
    if (connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) == 0)
        inet_ntop(AF_INET, &local.sin_addr, m_szLocalAddr, sizeof m_szLocalAddr);
    close(fd);
}

int ServerSession::onMessage(intptr_t, intptr_t, CFLMessage* message)
{
    if (!message)
        return 0;
    int length = 0;
    const char* body = message->http().body(length);
    RouteMessage(message, body ? body : "", body ? length : 0);
    return 0;
}

int ServerSession::onLargeMessage(intptr_t, intptr_t, CFLMessage* message, const char* body)
{
    if (!message)
        return 0;
    RouteMessage(message, body ? body : "", body ? message->contentLength() : 0);
    return 0;
}

int ServerSession::onError(intptr_t, intptr_t, int)
{
    return 0;
}

void ServerSession::RouteMessage(CFLMessage*, const char*, int) {}

} // namespace Pavo
