#include "sdk/Module/SetMsgByKey.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/DMSClientChannel.h"
#include "sdk/Module/DMSClientRoute.h"
#include "protocol/messages/CuJsonBody.h"
#include "protocol/CFLMessage.h"
#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/messages/CFLCUConnectToDMS.h"
#include "protocol/messages/CFLCUDeviceStatus.h"
#include "protocol/messages/CFLCUCameraOperation.h"
#include "protocol/messages/CFLCUPoint.h"
#include "protocol/messages/CFLOption.h"
#include "protocol/messages/CFLCUPtz.h"
#include "protocol/messages/CFLCUPtzArrange.h"
#include "protocol/messages/CFLCUPtzNotify.h"
#include "protocol/messages/CFLCUSaveCruise.h"
#include "protocol/messages/CFLCUSit.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoCmdRanges.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include "model/ChannelInfo.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace Pavo {

namespace {

// SDK result of a failing device management server status.
int MapDmsStatus(int status)
{
    if (status == 401 || status == 421 || (status >= 521 && status <= 545))
        return PavoServerRet(1000 + status);
    return PAVO_RET_DMS_RET_ERROR;
}

} // namespace

DMSClientMdl::DMSClientMdl(PavoEntityImpl* entity) : ServerClientMdl(PAVO_MDL_DMS, entity) {}

DMSClientMdl::~DMSClientMdl()
{
    QBX_INFO("sdk", "[PXK] DMSClientMdl::~DMSClientMdl sessionid[%d]", m_sessionNo);
}

bool DMSClientMdl::IsLoggedIn(const std::string& serverId) const
{
    std::lock_guard<std::mutex> lock(m_viewMutex);
    auto it = m_loggedInView.find(serverId);
    return it != m_loggedInView.end() && it->second;
}

void DMSClientMdl::PublishLoggedIn()
{
    std::lock_guard<std::mutex> lock(m_viewMutex);
    m_loggedInView.clear();
    for (auto& s : m_allSessions)
        m_loggedInView[s.first] = m_connected.count(s.first) != 0;
}

int DMSClientMdl::StopMdl()
{
    PavoModule::Stop();
    int recon = m_timerReconnect.exchange(-1);
    if (recon >= 0)
        Timers()->DestroyTimer(recon);
    int hb = m_timerHeartBeat.exchange(-1);
    if (hb >= 0)
        Timers()->DestroyTimer(hb);
    for (SessionMap* map : {&m_allSessions, &m_connected, &m_reconnect})
        for (auto& s : *map)
            s.second->StopSession();
    QBX_INFO("sdk", "[PXK] DMSClientMdl::StopMdl");
    return 0;
}

void DMSClientMdl::Notify(PavoModule* target, int cmd)
{
    qbx::DRef<PavoMessage> note = PavoMessage::Create(cmd);
    if (note.get() && target)
        note->SendTo(nullptr, target, true);
}

void DMSClientMdl::OnTimer(int timerId)
{
    if (timerId >= 0 && timerId == m_timerHeartBeat)
        Notify(this, PAVO_CMD_CHECK_HB);
    else if (timerId >= 0 && timerId == m_timerReconnect)
        Notify(this, PAVO_CMD_RECON_SERVER);
}

void DMSClientMdl::StartHBTimer()
{
    if (m_timerHeartBeat != -1)
        return;
    m_timerHeartBeat = Timers()->StartTimer(this, kHeartbeatPeriodMs);
    QBX_INFO("sdk", "[PXK] DMSClientMdl::StartHBTimer(), m_timerHeartBeat->SetTimer, id = %d, ms=%d",
             m_timerHeartBeat.load(), kHeartbeatPeriodMs);
}

void DMSClientMdl::StartReconTimer()
{
    if (m_timerReconnect == -1)
        m_timerReconnect = Timers()->StartTimer(this, kReconnectPeriodMs);
    QBX_INFO("sdk", "[PXK] DMSClientMdl::StartReconTimer(), m_timerReconnect->SetTimer, id=%d",
             m_timerReconnect.load());
}

void DMSClientMdl::RemoveServer(const std::string& serverId)
{
    for (SessionMap* map : {&m_allSessions, &m_connected, &m_reconnect}) {
        auto it = map->find(serverId);
        if (it == map->end())
            continue;
        it->second->StopSession();
        map->erase(it);
    }
}

void DMSClientMdl::AddServer(SeverChangeNotifyMsg* change)
{
    std::string id = change->szServerId;
    qbx::DRef<DMSClientSession> session = qbx::DRef<DMSClientSession>::adopt(new (std::nothrow) DMSClientSession(
        m_entity, this, change->servers, change->szServerId, m_setup.clientId, m_setup.engine));
    if (!session.get())
        return;
    auto old = m_allSessions.find(id);
    if (old != m_allSessions.end() && old->second.get() != session.get())
        old->second->StopSession();
    m_allSessions[id] = session;
    ++m_sessionNo;
    if (session->ConnectToDmsServer())
        session->SendConnectToDms();
    m_reconnect[id] = session;
    StartReconTimer();
    PublishLoggedIn();
}

int DMSClientMdl::OnDmsReconnect(PavoMessage* msg)
{
    if (m_reconnect.empty()) {
        int id = m_timerReconnect.exchange(-1);
        QBX_INFO("sdk", "[PXK] DMSClientMdl::OnDmsReconnect(), m_timerReconnect->KillTimer, id=%d", id);
        if (id >= 0)
            Timers()->DestroyTimer(id);
        return 0;
    }
    for (auto& s : m_reconnect) {
        if (!s.second->ConnectToDmsServer())
            continue;
        s.second->SendConnectToDms();
        if (m_entity && m_entity->GetCallbackModule()) {
            qbx::DRef<PavoMessage> note = PavoMessage::Create(msg->GetInnerMsg()->nCmd);
            if (note.get())
                note->SendTo(nullptr, m_entity->GetCallbackModule(), true);
        }
    }
    return 0;
}

void DMSClientMdl::OnConnectionLost(PavoMessage* msg)
{
    DisConnectToDmsMsg* lost = RecordOf<DisConnectToDmsMsg>(msg);
    if (!lost)
        return;
    std::string id = lost->szServerId;
    m_connected.erase(id);
    auto all = m_allSessions.find(id);
    if (all != m_allSessions.end())
        m_reconnect[id] = all->second;
    StartReconTimer();
    PublishLoggedIn();
    PavoModule* mgr = m_entity ? m_entity->GetServerModule(PAVO_MDL_SERVER_MGR) : nullptr;
    if (mgr)
        msg->SendTo(nullptr, mgr, true);
}

int DMSClientMdl::DealWithOneNotify(PavoMessage* msg)
{
    if (!msg || !msg->GetInnerMsg())
        return -1;
    switch (msg->GetInnerMsg()->nCmd) {
    case PAVO_CMD_DIS_CONNECT_TO_DMS: OnConnectionLost(msg); break;
    case PAVO_CMD_NET_PDU: {
        NetPduMsg* pdu = RecordOf<NetPduMsg>(msg);
        auto it = pdu ? m_allSessions.find(pdu->serverId) : m_allSessions.end();
        if (it != m_allSessions.end() && it->second->Assembler())
            it->second->Assembler()->onOwnedData(pdu->Data(), pdu->GetLength());
        break;
    }
    case PAVO_CMD_NET_SESSION_ON_PDU: {
        NetSessionOnPduMsg* pdu = RecordOf<NetSessionOnPduMsg>(msg);
        auto it = pdu ? m_allSessions.find(pdu->serverId) : m_allSessions.end();
        if (it != m_allSessions.end())
            it->second->DeliverSessionPdu(*pdu);
        break;
    }
    case PAVO_CMD_CHECK_HB:
        for (auto& s : m_connected)
            s.second->SendHeartBeat(m_entity ? m_entity->GetSequence() : 0);
        break;
    case PAVO_CMD_RECON_SERVER: OnDmsReconnect(msg); break;
    case PAVO_CMD_QUERY_NVR_CHNL_STATUS_INFO:
        if (QueryNVRChnlStatusInfoMsg* query = RecordOf<QueryNVRChnlStatusInfoMsg>(msg))
            for (auto& s : m_connected)
                s.second->QueryAlarmIPCStatus(query->szNvrDeviceId);
        break;
    case PAVO_CMD_QUERY_DEVICE_VIEW_INFO:
        if (QueryDeviceViewInfoMsg* query = RecordOf<QueryDeviceViewInfoMsg>(msg))
            for (auto& s : m_connected)
                s.second->QueryDevViewInfo(query->szDeviceId);
        break;
    case PAVO_CMD_SEVER_CHANGE_NOTIFY: {
        SeverChangeNotifyMsg* change = RecordOf<SeverChangeNotifyMsg>(msg);
        if (change && change->nChangeKind == 3)
            RemoveServer(change->szServerId);
        if (change && (change->nChangeKind == 1 || change->nChangeKind == 3))
            AddServer(change);
        break;
    }
    default: break;
    }
    return 0;
}

int DMSClientMdl::DealWithSendJson(PavoMessage* msg)
{
    GeneralJsonTransportMsg* record = RecordOf<GeneralJsonTransportMsg>(msg);
    if (!record)
        return 0;
    auto it = m_connected.find(record->serverId);
    if (it == m_connected.end())
        return 0;
    it->second->DealWithSendJson(msg);
    return 0;
}

int DMSClientMdl::Send(DMSClientSession* session, CFLMessageRequest* req, PavoMessage* msg)
{
    return SendWithData(session, req, nullptr, 0, msg);
}

int DMSClientMdl::SendWithData(DMSClientSession* session, CFLMessageRequest* req, const char* body, int length,
                               PavoMessage* msg)
{
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    int sequence = m_entity ? m_entity->GetSequence() : 1;
    req->setSequence(uint32_t(sequence));
    int ret = body ? session->SendPduWithData(req, body, length) : session->SendPdu(req);
    if (ret == 0 && msg)
        SetMsgByKey(sequence, this, msg);
    return ret;
}

int DMSClientMdl::SendUnparked(DMSClientSession* session, CFLMessageRequest* req)
{
    Send(session, req, nullptr);
    return 0;
}

void DMSClientMdl::ToCallbacks(PavoMessage* note)
{
    if (note && m_entity && m_entity->GetCallbackModule())
        note->SendTo(nullptr, m_entity->GetCallbackModule(), true);
}

int DMSClientMdl::SendPtz(DMSClientSession* session, PavoMessage* msg)
{
    PavoCBMessage* record = msg->GetInnerMsg();
    PtzDirectionMsg* dir = dynamic_cast<PtzDirectionMsg*>(record);
    PtzOpenOperMsg* open = dynamic_cast<PtzOpenOperMsg*>(record);
    ServerBaseMsg* base = dynamic_cast<ServerBaseMsg*>(record);
    DMSClientChannel ch;
    if (!base || !ch.ResolveVideo(m_entity, base->szCameraId, dir != nullptr, dir ? dir->szSn : nullptr))
        return PAVO_RET_UNKNOW_CHANNEL;
    CFLCUPtzRequest* req = new (std::nothrow) CFLCUPtzRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->setServer(session->GetServerIp().c_str(), session->GetServerPort());
    qbx::DStr::strcpy_x(req->id, sizeof req->id, ch.device.c_str());
    req->channelno = uint32_t(ch.number);
    req->clientid = session->GetUserId();
    req->extend = 1;
    if (dir) {
        req->direct = uint8_t(dir->nCommand);
        req->stepX = req->stepY = uint8_t(dir->nParam);
        req->stop = dir->bStop;
        qbx::DStr::strcpy_x(req->sn, sizeof req->sn, ch.sn.c_str());
    } else {
        req->direct = uint8_t(open->nCommand);
        req->stop = open->nOpen == 1 ? 0 : 1;
        if (open->nCommand == 21) {
            req->direct = open->nOpen == 1 ? 21 : 22;
            req->stepY = 27;
        }
    }
    return Send(session, req, msg);
}

int DMSClientMdl::SendCameraRequest(DMSClientSession* session, PavoMessage* msg)
{
    PavoCBMessage* record = msg->GetInnerMsg();
    ServerBaseMsg* base = dynamic_cast<ServerBaseMsg*>(record);
    // Camera operations and positions may be cut from the channel id in local parse mode.
    PtzCameraOperationMsg* operation = dynamic_cast<PtzCameraOperationMsg*>(record);
    PtzSitMsg* position = dynamic_cast<PtzSitMsg*>(record);
    const char* recordSn = operation ? operation->szSn : position ? position->szSn : nullptr;
    DMSClientChannel ch;
    if (!base || !ch.ResolveVideo(m_entity, base->szCameraId, recordSn != nullptr, recordSn))
        return PAVO_RET_UNKNOW_CHANNEL;
    const uint32_t client = session->GetUserId();
    CFLMessageRequest* out = nullptr;
    if (PtzCameraOperationMsg* op = dynamic_cast<PtzCameraOperationMsg*>(record)) {
        CFLCUCameraOperationRequest* req = new (std::nothrow) CFLCUCameraOperationRequest();
        if (req) {
            req->clientid = client;
            req->operation = op->nOperation;
            qbx::DStr::strcpy_x(req->id, sizeof req->id, ch.device.c_str());
            req->channelno = uint32_t(ch.number);
            req->type = op->nDirection;
            req->step = uint8_t(op->nStep);
            req->extend = 1;
            req->stop = op->bStop;
            qbx::DStr::strcpy_x(req->sn, sizeof req->sn, ch.sn.c_str());
        }
        out = req;
    } else if (PtzSitMsg* sit = dynamic_cast<PtzSitMsg*>(record)) {
        CFLCUSitRequest* req = new (std::nothrow) CFLCUSitRequest();
        if (req) {
            req->clientid = client;
            req->pointX = uint32_t(sit->nPointX);
            req->pointY = uint32_t(sit->nPointY);
            req->pointZ = uint32_t(sit->nPointZ);
            req->channelno = uint32_t(ch.number);
            qbx::DStr::strcpy_x(req->devid, sizeof req->devid, ch.device.c_str());
            req->extend = uint32_t(sit->nExtend);
            qbx::DStr::strcpy_x(req->sn, sizeof req->sn, ch.sn.c_str());
        }
        out = req;
    } else if (PtzLockCameraMsg* lock = dynamic_cast<PtzLockCameraMsg*>(record)) {
        CFLCUPtzArrangeRequest* req = new (std::nothrow) CFLCUPtzArrangeRequest();
        if (req) {
            req->clientid = client;
            req->channelno = uint32_t(ch.number);
            req->command = uint32_t(lock->nLockCommand);
            req->extend = 1;
            qbx::DStr::strcpy_x(req->id, sizeof req->id, ch.device.c_str());
            qbx::DStr::strcpy_x(req->sn, sizeof req->sn, ch.sn.c_str());
        }
        out = req;
    } else if (PtzPrePointOperMsg* preset = dynamic_cast<PtzPrePointOperMsg*>(record)) {
        CFLCUPointRequest* req = new (std::nothrow) CFLCUPointRequest();
        if (req) {
            req->channelno = uint32_t(ch.number);
            req->type = uint8_t(preset->nOperType);
            req->point = uint8_t(preset->nPointNumber);
            req->clientid = client;
            qbx::DStr::strcpy_x(req->devid, sizeof req->devid, ch.device.c_str());
            req->extend = 1;
            qbx::DStr::strcpy_x(req->filename, sizeof req->filename, preset->szPointName);
            qbx::DStr::strcpy_x(req->sn, sizeof req->sn, ch.sn.c_str());
        }
        out = req;
    } else if (PtzSaveCruiseMsg* save = dynamic_cast<PtzSaveCruiseMsg*>(record)) {
        CFLCUSaveCruiseRequest* req = new (std::nothrow) CFLCUSaveCruiseRequest();
        if (req) {
            // A cruise is saved for the device, not for one client.
            req->clientid = 0;
            req->channelno = uint32_t(ch.number);
            qbx::DStr::strcpy_x(req->devid, sizeof req->devid, ch.device.c_str());
            snprintf(req->cameraid, sizeof req->cameraid, "%s$%d", ch.device.c_str(), ch.number);
            if (save->cruiseXml.Data()) {
                size_t n = strnlen(save->cruiseXml.Data(), size_t(save->cruiseXml.Length()));
                n = std::min(n, sizeof req->xml - 1);
                memcpy(req->xml, save->cruiseXml.Data(), n);
                req->xml[n] = '\0';
            }
        }
        out = req;
    } else {
        return PAVO_RET_MSG_INVALID_CMD;
    }
    if (!out)
        return PAVO_RET_SENDDATA_EMPTY;
    out->setServer(session->GetServerIp().c_str(), session->GetServerPort());
    return Send(session, out, msg);
}

int (DMSClientMdl::*DMSClientMdl::HandlerOf(int cmd))(DMSClientSession*, PavoMessage*)
{
    switch (cmd) {
    case PAVO_CMD_PTZ_DIRECTION:
    case PAVO_CMD_PTZ_OPEN_OPER: return &DMSClientMdl::SendPtz;
    case PAVO_CMD_PTZ_CAMERA_OPERATION:
    case PAVO_CMD_PTZ_SIT:
    case PAVO_CMD_PTZ_LOCK_CAMERA:
    case PAVO_CMD_PTZ_PRE_POINT_OPER:
    case PAVO_CMD_PTZ_SAVE_CRUISE_MODE: return &DMSClientMdl::SendCameraRequest;
    case PAVO_CMD_PTZ_TIME_PRE_POINT_OPER:
    case PAVO_CMD_SET_PRE_POINT_TIME: return &DMSClientMdl::SendTimedPreset;
    case PAVO_CMD_PTZ_TIME_TASK_SET:
    case PAVO_CMD_PTZ_TIME_TASK_QUERY: return &DMSClientMdl::SendPtzConfig;
    case PAVO_CMD_PTZ_CTRL_OUT: return &DMSClientMdl::SendCtrlOut;
    case PAVO_CMD_QUERY_ALARM_IN:
    case PAVO_CMD_ALARM_IN_ENABLE:
    case PAVO_CMD_QUERY_PTZ_SIT_INFO: return &DMSClientMdl::SendDeviceOption;
    case PAVO_CMD_FOCUSE_CONTROL:
    case PAVO_CMD_QUERY_FOCUS_CONTROL_STATUE: return &DMSClientMdl::SendFocus;
    case PAVO_CMD_FISH_EYE_SET_INFO:
    case PAVO_CMD_FISH_EYE_CONTROL: return &DMSClientMdl::SendFishEye;
    case PAVO_CMD_REQUEST_ALARM: return &DMSClientMdl::SendAlarm;
    case PAVO_CMD_GET_IVS_RULE:
    case PAVO_CMD_INTELLIGENT_MANUAL_TRACK: return &DMSClientMdl::SendIntelligent;
    case PAVO_CMD_QUERY_PERSON_COUNT:
    case PAVO_CMD_QUERY_PERSON_COUNT_BY_PAGE:
    case PAVO_CMD_STOP_QUERY_PERSON_COUNT: return &DMSClientMdl::SendPersonCount;
    case PAVO_CMD_REMOTE_DEVICE_SNAP: return &DMSClientMdl::SendSnap;
    case PAVO_CMD_HD_DEV_INFO:
    case PAVO_CMD_HD_DEV_STATUS:
    case PAVO_CMD_ADJUST_TIME:
    case PAVO_CMD_GET_DEVICE_STATUS_INFO_EX:
    case PAVO_CMD_GET_DEVICE_INFO_EX:
    case PAVO_CMD_START_MANUAL_RECORD:
    case PAVO_CMD_STOP_MANUAL_RECORD:
    case PAVO_CMD_DEVICE_RECOVERY:
    case PAVO_CMD_STOP_RECOVERY:
    case PAVO_CMD_DEVICE_ALARM_RESET:
    case PAVO_CMD_DEVICE_REBOOT:
    case PAVO_CMD_QUERY_ALARM_OUT:
    case PAVO_CMD_SUB_PTZ_SIT_INFO:
    case PAVO_CMD_PTZ_STATUS_QUERY:
    case PAVO_CMD_QUERY_DEVICE_CLUSTER_STATUS:
    case PAVO_CMD_QUERY_CHANNEL_VIEW_INFO:
    case PAVO_CMD_SET_CHANNEL_VIEW_INFO:
    case PAVO_CMD_INTELLIGENT_MASTER_SLAVE_TRACK:
    case PAVO_CMD_INTELLIGENT_FIXED_POINT_TRACK:
    case PAVO_CMD_DEV_CONFIG_INFO:
    case PAVO_CMD_CLEAR_DEV_ALARM: return &DMSClientMdl::SendOption;
    case PAVO_CMD_DEV_RECORD_TIME_RANGE:
    case PAVO_CMD_VOICE_IMPEL:
    case PAVO_CMD_DVD_CONTROL:
    case PAVO_CMD_SET_COMBINED_SCREEN:
    case PAVO_CMD_GET_COMBINED_SCREEN: return &DMSClientMdl::SendDmsJson;
    case PAVO_CMD_SET_DEVICE_OSD_INFO:
    case PAVO_CMD_SET_DEVICE_OSD_INFO_EX:
    case PAVO_CMD_SET_DEVICE_CFG_INFO:
    case PAVO_CMD_CONTROL_ALARM_HOST: return &DMSClientMdl::SendDeviceData;
    case PAVO_CMD_EXTRACT_FACE_PIC:
    case PAVO_CMD_OPERATE_FACE_LIB:
    case PAVO_CMD_QUERY_FACE_COUNT:
    case PAVO_CMD_QUERY_FACE_DATA:
    case PAVO_CMD_STOP_FACE_QUERY:
    case PAVO_CMD_QUERY_IVSF_ALARM_COUNT:
    case PAVO_CMD_QUERY_IVSF_ALARM_DATA:
    case PAVO_CMD_STOP_IVSF_ALARM_QUERY:
    case PAVO_CMD_GET_IVSF_ALARM_PIC: return &DMSClientMdl::SendFaceRequest;
    case PAVO_CMD_GET_DEV_BURNER_INFO:
    case PAVO_CMD_SET_DEV_BURNER_HEADER:
    case PAVO_CMD_CONTROL_DEV_BURNER:
    case PAVO_CMD_GET_DEV_BURNER_CD_STATE:
    case PAVO_CMD_GET_ENCODE_PLAN:
    case PAVO_CMD_SET_ENCODE_PLAN:
    case PAVO_CMD_SET_BURN_RECORD_FORMAT: return &DMSClientMdl::SendBurnerRequest;
    default: return nullptr;
    }
}

int DMSClientMdl::DealWithOneRequest(PavoMessage* msg)
{
    if (!msg || !msg->GetInnerMsg())
        return PAVO_RET_MSG_EMPTY;
    int cmd = msg->GetInnerMsg()->nCmd;
    if (cmd == PAVO_CMD_QUERY_ALARM_CAMERA_STATUS || cmd == PAVO_CMD_QUERY_DEVICE_VIEW_INFO) {
        // Asked of every connected session: the last session's result, 50 with none.
        QueryNVRChnlStatusInfoMsg* query = RecordOf<QueryNVRChnlStatusInfoMsg>(msg);
        QueryDeviceViewInfoMsg* view = RecordOf<QueryDeviceViewInfoMsg>(msg);
        if (!query && !view)
            return PAVO_RET_MSG_INVALID_CMD;
        int ret = PAVO_RET_MSG_INVALID_CMD;
        for (auto& s : m_connected)
            ret = query ? s.second->QueryAlarmIPCStatus(query->szNvrDeviceId)
                        : s.second->QueryDevViewInfo(view->szDeviceId);
        return ret;
    }
    int (DMSClientMdl::*handler)(DMSClientSession*, PavoMessage*) = HandlerOf(cmd);
    if (cmd == PAVO_CMD_SAVE_DEV_ALL_CONFIG_INFO) {
        SaveDevAllConfigInfoMsg* save = RecordOf<SaveDevAllConfigInfoMsg>(msg);
        handler = save && save->configKind == 1053 ? &DMSClientMdl::SendDmsJson : &DMSClientMdl::SendOption;
    }
    if (!handler)
        return PAVO_RET_MSG_INVALID_CMD;
    DMSClientRoute route;
    auto it = route.Of(msg->GetInnerMsg()) ? m_connected.find(route.serverId) : m_connected.end();
    if (it == m_connected.end())
        return PAVO_RET_DMSSESSION_NOT_FOUND;
    qbx::DRef<DMSClientSession> session = it->second;
    return (this->*handler)(session.get(), msg);
}

void DMSClientMdl::OnSessionMessage(DMSClientSession* session, CFLMessage* message, const char* body, int bodyLength)
{
    if (!message)
        return;
    if (message->operation() == OP_generalJsonTransport) {
        Json::Value value;
        bool parsed = CuJsonBody::read(message->http(), body, bodyLength, value) == 0;
        if (!parsed)
            QBX_ERROR("sdk", "[PXK] DMSClientMdl: JSON body of server [%s] does not parse",
                      session->ServerId().c_str());
        DealWithJsonPdu(message->messageType() != CFL_MESSAGE_REQUEST, int(message->sequence()),
                        parsed ? value : Json::Value());
        return;
    }
    if (message->messageType() == CFL_MESSAGE_REQUEST)
        OnServerRequest(session, message, body, bodyLength);
    else
        OnAnswer(session, message, body, bodyLength);
}

void DMSClientMdl::OnPtzNotify(DMSClientSession* session, CFLMessage* message)
{
    CFLCUPtzNotifyRequest* notice = dynamic_cast<CFLCUPtzNotifyRequest*>(message);
    if (!notice)
        return;
    if (CFLMessageResponse* ok = CFLMessageRequest::createResponse(notice, 200, "OK"))
        session->SendPdu(ok);
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_PTZ_NOTIFY);
    PtzNotifyMsg* record = RecordOf<PtzNotifyMsg>(note.get());
    if (!record)
        return;
    record->nKind = PAVO_KIND_NOTIFY;
    record->nSequence = m_entity ? m_entity->GetSequence() : 0;
    record->nMsgType = int32_t(notice->msgtype);
    qbx::DStr::strcpy_x(record->szDeviceId, sizeof record->szDeviceId, notice->id);
    record->nChannelNo = int32_t(notice->channelno);
    qbx::DStr::strcpy_x(record->szClientName, sizeof record->szClientName, notice->clientname);
    record->nLevel = notice->level;
    if (m_entity && m_entity->GetCallbackModule())
        note->SendTo(nullptr, m_entity->GetCallbackModule(), true);
}

void DMSClientMdl::OnServerRequest(DMSClientSession* session, CFLMessage* message, const char* body, int bodyLength)
{
    switch (message->operation()) {
    case OP_cuPtzNotify: OnPtzNotify(session, message); break;
    case OP_cuDeviceStatus: OnDeviceStatus(session, message); break;
    case OP_cuOption:
        // Reports of the server's own; never answered.
        if (CFLOptionRequest* option = dynamic_cast<CFLOptionRequest*>(message)) {
            if (!PushAlarmReport(*option, m_entity ? m_entity->GetSequence() : 0))
                OnServerOption(*option);
        }
        break;
    default: OnServerReport(message, body, bodyLength); break;
    }
}

void DMSClientMdl::OnDeviceStatus(DMSClientSession* session, CFLMessage* message)
{
    CFLCUDeviceStatusRequest* status = dynamic_cast<CFLCUDeviceStatusRequest*>(message);
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_DEV_STATUS_NOTIFY);
    DevStatusNotifyMsg* record = RecordOf<DevStatusNotifyMsg>(note.get());
    if (!status || !record)
        return;
    qbx::DStr::strcpy_x(record->szDeviceId, sizeof record->szDeviceId, status->id);
    record->nStatus = status->status == 1 ? 1 : 2;
    record->nSequence = m_entity ? m_entity->GetSequence() : 0;
    QBX_INFO("sdk", "dms report device(%s) status: %d", record->szDeviceId, int(record->nStatus));
    ToCallbacks(note.get());
    if (record->nStatus != 1)
        return;
    // An alarm camera that came online is asked for its channels' states.
    auto connected = m_connected.find(session->ServerId());
    if (connected != m_connected.end())
        connected->second->QueryAlarmIPCStatus(status->id);
}

void DMSClientMdl::OnLoginAnswer(CFLMessage* message, PavoMessage* parked)
{
    ConnectToDmsMsg* login = RecordOf<ConnectToDmsMsg>(parked);
    std::string id = login ? login->szServerId : "";
    auto waiting = m_reconnect.find(id);
    if (waiting != m_reconnect.end()) {
        m_connected[id] = waiting->second;
        m_reconnect.erase(waiting);
        StartHBTimer();
    }
    auto connected = m_connected.find(id);
    CFLCUConnectToDMSResponse* answer = dynamic_cast<CFLCUConnectToDMSResponse*>(message);
    if (connected != m_connected.end() && answer) {
        connected->second->SetSessionValue(answer->session);
        connected->second->QueryAllAlarmIPCStatus();
    }
    PublishLoggedIn();
    parked->Reply(0);
}

void DMSClientMdl::OnAnswer(DMSClientSession*, CFLMessage* message, const char* body, int bodyLength)
{
    if (message->operation() == OP_cuHeartbeat)
        return;
    CFLMessageResponse* answer = dynamic_cast<CFLMessageResponse*>(message);
    if (!answer)
        return;
    qbx::DRef<PavoMessage> parked;
    if (PopWaitingMsg(int(message->sequence()), parked) != 0)
        return;
    int status = answer->statusCode();
    if ((status < 200 || status > 299) && message->operation() == OP_cuOption) {
        // A GB/T 28181 request keeps the server's reason.
        const int cmd = parked->GetInnerMsg()->nCmd;
        GBTBaseMsg* gbt = RecordOf<GBTBaseMsg>(parked.get());
        if (gbt && cmd >= PAVO_CMD_ADJUST_TIME && cmd <= PAVO_CMD_GBT_RANGE_END)
            qbx::DStr::strcpy_x(gbt->szText, sizeof gbt->szText, answer->reason());
        parked->Reply(PavoServerRet(1000 + status));
        return;
    }
    if (status < 200 || status > 299) {
        CuHolderAnswer* holder = dynamic_cast<CuHolderAnswer*>(message);
        CFLCUPtzArrangeResponse* arrange = dynamic_cast<CFLCUPtzArrangeResponse*>(message);
        PtzLockUserInfoMsg* lock = RecordOf<PtzLockUserInfoMsg>(parked.get());
        if (status == 524 && holder && lock) {
            qbx::DStr::strcpy_x(lock->szLockUser, sizeof lock->szLockUser, holder->clientname);
            lock->nLockUserLevel = holder->level;
        }
        if (arrange) {
            // A refused lock names the user who holds the camera.
            if (lock) {
                qbx::DStr::strcpy_x(lock->szLockUser, sizeof lock->szLockUser, arrange->clientname);
                lock->nLockUserLevel = arrange->level;
            }
            parked->Reply(PavoServerRet(1000 + status));
            return;
        }
        parked->Reply(status == 524 ? PavoServerRet(1524) : MapDmsStatus(status));
        return;
    }
    if (message->operation() == OP_cuConnectToDMS) {
        OnLoginAnswer(message, parked.get());
        return;
    }
    if (OnDeviceAnswer(message, body, bodyLength, parked.get()) ||
        OnDataAnswer(message, body, bodyLength, parked.get()))
        return;
    parked->Reply(0);
}

} // namespace Pavo
