// Requests of the picture server client and their answers: checkpoint
// picture sessions, parking status, traffic subscriptions and windings.
#include <cstring>
#include <map>
#include <string>
#include <new>

#include "model/ChannelInfo.h"
#include "protocol/CFLMessage.h"
#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/messages/CFLCUCarInfo.h"
#include "protocol/messages/CFLCULoadData.h"
#include "protocol/messages/CFLCUStopCarInfo.h"
#include "protocol/messages/CFLOption.h"
#include "protocol/messages/CFLSubscribeTrafficFlow.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/PCSClientMdl.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include "sdk/toolkit/XMLWinding.h"
#include "transport/RTP/CRTPSession.h"

namespace Pavo {

namespace {

const int kPictureRight = 8192;

// A whole decimal number, else 0 (absent keys read "").
int64_t Number(const char* text)
{
    int64_t v = 0;
    return text && qbx::DStr::asInt64(text, v) ? v : 0;
}

} // namespace

bool PcsHasKey(CuOptionBody& body, const char* key)
{
    std::map<std::string, std::string> all;
    body.keyValues().getAll(all);
    return all.count(key) != 0;
}

int PCSClientMdl::SendLine(CFLMessageRequest* req, PavoMessage* msg)
{
    req->setServer(m_strServerIp.c_str(), m_nServerPort);
    return SendParked(req, msg);
}

int PCSClientMdl::SendParked(CFLMessage* req, PavoMessage* msg)
{
    int sequence = NewSequence();
    req->setSequence(uint32_t(sequence));
    int ret = SendPdu(req);
    if (ret == 0)
        PushWaitingMsg(sequence, msg);
    return ret;
}

qbx::DRef<BayPicSession> PCSClientMdl::FindSession(int sessionId)
{
    std::lock_guard<std::mutex> g(m_sessionsMutex);
    auto it = m_picSessions.find(sessionId);
    return it == m_picSessions.end() ? qbx::DRef<BayPicSession>() : it->second;
}

qbx::DRef<BayPicSession> PCSClientMdl::TakeSession(int sessionId)
{
    qbx::DRef<BayPicSession> gone;
    {
        std::lock_guard<std::mutex> g(m_sessionsMutex);
        auto it = m_picSessions.find(sessionId);
        if (it == m_picSessions.end())
            return gone;
        gone = it->second;
        m_picSessions.erase(it);
    }
    // Outside the map's lock: the receive server's pass may be reporting to us.
    gone->Close(&m_rtpServer);
    return gone;
}

size_t PCSClientMdl::PictureSessionCount()
{
    std::lock_guard<std::mutex> g(m_sessionsMutex);
    return m_picSessions.size();
}

int PCSClientMdl::OnMediaSessEvent(int event, MediaSession* session)
{
    // The first picture is no end of the stream.
    if (!session || event == MEDIA_EVENT_FIRST_DATA)
        return 0;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_PIC_RTP_CLOSE);
    PicRtpCloseMsg* record = RecordOf<PicRtpCloseMsg>(note.get());
    if (!record)
        return -1;
    record->nSessionId = session->SessionId();
    return PushCallback(note.get());
}

int PCSClientMdl::StartBayPicture(PavoMessage* msg)
{
    StartPicMonitorExMsg* start = RecordOf<StartPicMonitorExMsg>(msg);
    if (!start)
        return PAVO_RET_MSG_INVALID_CMD;
    start->nSessionId = start->nSequence;
    int right = PavoEntityImpl::CheckChannelRight(start->szCameraId, m_entity, kPictureRight, true);
    if (right != 0)
        return right;
    CFLCUCarInfoRequest* req = new (std::nothrow) CFLCUCarInfoRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    qbx::DStr::strcpy_x(req->cameraid, sizeof req->cameraid, start->szCameraId);
    req->type = start->nPicMode == 1 ? 2 : 3;
    req->streamtype = 0;
    auto session = qbx::DRef<BayPicSession>::adopt(new BayPicSession(start->nSessionId));
    session->SetListener(this);
    session->SetDataCallback(start->pDataCallback, start->pUserParam);
    session->m_cameraId = start->szCameraId;
    qbx::DRef<BayPicSession> replaced;
    {
        std::lock_guard<std::mutex> g(m_sessionsMutex);
        qbx::DRef<BayPicSession>& slot = m_picSessions[start->nSessionId];
        replaced = slot;
        slot = session;
    }
    if (replaced)
        replaced->Close(&m_rtpServer);
    int ret = SendLine(req, msg);
    // Nothing will answer: the session goes.
    if (ret != 0)
        TakeSession(start->nSessionId);
    return ret;
}

void PCSClientMdl::OnStartCarInfoResponse(CFLMessage* message, PavoMessage* parked)
{
    StartPicMonitorExMsg* start = RecordOf<StartPicMonitorExMsg>(parked);
    if (!start) {
        parked->Reply(PAVO_RET_MSG_INVALID_CMD);
        return;
    }
    qbx::DRef<BayPicSession> session = FindSession(start->nSessionId);
    if (!session) {
        parked->Reply(PAVO_RET_ALREADY_CANCELED);
        return;
    }
    CFLMessageResponse* answer = dynamic_cast<CFLMessageResponse*>(message);
    int status = answer ? answer->statusCode() : 0;
    if (status != 200) {
        TakeSession(start->nSessionId);
        parked->Reply(PavoServerRet(kRefusedBase + status));
        return;
    }
    CFLCUCarInfoResponse* car = dynamic_cast<CFLCUCarInfoResponse*>(message);
    CRTPCommUnit* unit = session->Unit();
    bool connected = false;
    if (car && unit && unit->CreateRtpSession(RTP_TRANSPORT_TCP) == 0) {
        int port = int(car->port);
        connected =
            unit->ConnectMedia(car->ip, port, 0) >= 0 || (car->url[0] && unit->ConnectMedia(car->url, port, 0) >= 0);
    }
    // The module's receive server drives the connection; a session stopped
    // meanwhile is not registered (its closing has nothing to take out then).
    bool stopped = false;
    int index = -1;
    if (connected) {
        std::lock_guard<std::mutex> g(m_sessionsMutex);
        auto it = m_picSessions.find(start->nSessionId);
        stopped = it == m_picSessions.end() || it->second.get() != session.get();
        if (!stopped)
            index = session->Serve(&m_rtpServer);
    }
    if (stopped) {
        parked->Reply(PAVO_RET_ALREADY_CANCELED);
        return;
    }
    if (index < 0) {
        QBX_ERROR("sdk", "[PXK] PCSClientMdl::OnStartCarInfoResponse, rtp connect failed, session[%d]",
                  start->nSessionId);
        TakeSession(start->nSessionId);
        parked->Reply(PAVO_RET_RTP_CONNECT_FAILED);
        return;
    }
    start->nSessionForCMS = int32_t(car->session);
    session->m_serverSession = car->session;
    session->m_state = BayPicSession::STATE_RECEIVING;
    parked->Reply(0);
}

int PCSClientMdl::StopBayPicture(PavoMessage* msg)
{
    StopPicMonitorExMsg* stop = RecordOf<StopPicMonitorExMsg>(msg);
    if (!stop)
        return PAVO_RET_MSG_INVALID_CMD;
    if (qbx::DRef<BayPicSession> gone = TakeSession(stop->nSessionId))
        stop->nSessionForCMS = int32_t(gone->m_serverSession);
    msg->Reply(0);
    CFLCUStopCarInfoRequest* req = new (std::nothrow) CFLCUStopCarInfoRequest();
    if (!req)
        return 0;
    req->session = uint32_t(stop->nSessionForCMS);
    // Its answer is consumed; the caller was answered already.
    SendLine(req, msg);
    return 0;
}

int PCSClientMdl::QueryParkingStatus(PavoMessage* msg)
{
    ParkingStatusQueryMsg* query = RecordOf<ParkingStatusQueryMsg>(msg);
    if (!query)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLOptionRequest* req = new (std::nothrow) CFLOptionRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->setName("ParkingStatusRequest");
    req->set("strDevId", query->szDevId);
    return SendLine(req, msg);
}

// The entries "<key><i>" for i from 1 to the count; absent keys stay 0.
void PcsReadParking(const CuOptionBody& body, int count, std::vector<ParkingStatusInfo>& out)
{
    out.assign(count > 0 ? size_t(count) : 0, ParkingStatusInfo());
    for (int i = 1; i <= count; ++i) {
        ParkingStatusInfo& e = out[size_t(i - 1)];
        auto text = [&](const char* key) { return body.get(std::string(key) + std::to_string(i)); };
        auto number = [&](const char* key) { return int32_t(Number(text(key))); };
        qbx::DStr::strcpy_x(e.szChnlId, sizeof e.szChnlId, text("strChnlNo"));
        qbx::DStr::strcpy_x(e.szLaneId, sizeof e.szLaneId, text("strLaneID"));
        qbx::DStr::strcpy_x(e.szPlateNumber, sizeof e.szPlateNumber, text("strPlateNumber"));
        qbx::DStr::strcpy_x(e.szMapId, sizeof e.szMapId, text("nMapId"));
        qbx::DStr::strcpy_x(e.szCarImgUrl, sizeof e.szCarImgUrl, text("strCarImgUrl"));
        e.nCarNoType = number("nCarNoType");
        e.nLicenType = number("nLicenType");
        e.nCarColor = number("nCarColor");
        e.nCarType = number("nCarType");
        e.nCarLogo = number("nCarLogo");
        e.nParkingAlarmStatus = number("nParkingAlarmStatus");
        e.nParkTime = number("nParkTime");
        e.nParkingStatus = number("nParkingStatus");
    }
}

// Entries beyond this are not read: a peer's count never sizes memory unchecked.
const int kMaxParkingEntries = 4096;

int PcsParkingCount(const CuOptionBody& body)
{
    int64_t n = Number(body.get("nCount"));
    return n < 0 ? 0 : n > kMaxParkingEntries ? kMaxParkingEntries : int(n);
}

void PCSClientMdl::OnParkingStatusResponse(CFLMessage* message, PavoMessage* parked)
{
    ParkingStatusQueryMsg* query = RecordOf<ParkingStatusQueryMsg>(parked);
    CFLOptionResponse* answer = dynamic_cast<CFLOptionResponse*>(message);
    if (query && answer && std::strcmp(answer->getName(), "ParkingStatusResponse") == 0 &&
        PcsHasKey(*answer, "nCount")) {
        query->nParkingCount = PcsParkingCount(*answer);
        qbx::DStr::strcpy_x(query->szDevId, sizeof query->szDevId, answer->get("strDevId"));
        PcsReadParking(*answer, query->nParkingCount, query->pParkingStatus);
    }
    parked->Reply(0);
}

int PCSClientMdl::SubscribeTrafficFlow(PavoMessage* msg, bool areaSpeed)
{
    int32_t value = 0;
    if (areaSpeed) {
        SubscribeAreaSpeedDetectMsg* r = RecordOf<SubscribeAreaSpeedDetectMsg>(msg);
        if (!r)
            return PAVO_RET_MSG_INVALID_CMD;
        value = r->nSubscribe;
        m_areaSpeedValue = value;
    } else {
        SubscribeTrafficFlowMsg* r = RecordOf<SubscribeTrafficFlowMsg>(msg);
        if (!r)
            return PAVO_RET_MSG_INVALID_CMD;
        value = r->nSubscribe;
        m_trafficFlowValue = value;
    }
    CFLSubscribeTrafficFlowRequest* req = new (std::nothrow) CFLSubscribeTrafficFlowRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->setSession(GetSessionValue());
    req->flag1 = value;
    // The area-speed subscription's own type is not settled: it goes as the
    // codec's default, as the traffic-flow one (0).
    req->type = 0;
    return SendLine(req, msg);
}

void PCSClientMdl::OnSubscribeResponse(CFLMessage* message, PavoMessage* parked)
{
    CFLMessageResponse* answer = dynamic_cast<CFLMessageResponse*>(message);
    int result = -1;
    if (answer) {
        int length = 0;
        const char* body = answer->http().body(length);
        // The result value of the answer's body ("result=1").
        std::string text = body && length > 0 ? std::string(body, size_t(length)) : std::string();
        size_t at = text.find("result=");
        if (at != std::string::npos && (at == 0 || text[at - 1] == '&')) {
            std::string value = text.substr(
                at + 7, text.find('&', at) == std::string::npos ? std::string::npos : text.find('&', at) - at - 7);
            if (Number(value.c_str()) == 1)
                result = 0;
        }
    }
    parked->Reply(result);
}

int PCSClientMdl::QueryAllWinding(PavoMessage* msg)
{
    CFLCULoadDataRequest* req = new (std::nothrow) CFLCULoadDataRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->clientid = GetUserId();
    qbx::DStr::strcpy_x(req->filename, sizeof req->filename, "QueryAllWinding");
    return SendLine(req, msg);
}

void PCSClientMdl::OnLoadDataResponse(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked)
{
    QueryAllWindingMsg* query = RecordOf<QueryAllWindingMsg>(parked);
    CFLCULoadDataResponse* answer = dynamic_cast<CFLCULoadDataResponse*>(message);
    if (!body || bodyLength <= 0)
        body = message->http().body(bodyLength);
    if (!query || !answer || !m_winding || !body || bodyLength <= 0 ||
        answer->parseBody(body, uint32_t(bodyLength)) != 0 || !answer->getXml()) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return;
    }
    std::string text(answer->getXml(), std::strlen(answer->getXml()));
    if (m_winding->ParseWindingBuffer(&text[0], int32_t(text.size())) != PavoToolKit::XMLWinding::RET_OK) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return;
    }
    const std::vector<PavoToolKit::WindingRecord>& list = *m_winding->GetWindings();
    query->pWindings.clear();
    for (const PavoToolKit::WindingRecord& w : list) {
        WindingInfo e;
        qbx::DStr::strcpy_x(e.szChnlId, sizeof e.szChnlId, w.chnlId);
        e.nDriveWayId = w.driveWayId;
        e.nWindingId = w.windingId;
        qbx::DStr::strcpy_x(e.szAlarmTime, sizeof e.szAlarmTime, w.alarmTime);
        e.nStatus = w.status;
        query->pWindings.push_back(e);
    }
    query->nWindingCount = int32_t(query->pWindings.size());
    parked->Reply(0);
}

} // namespace Pavo
