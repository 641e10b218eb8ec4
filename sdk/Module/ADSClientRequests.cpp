// The alarm server session's request handlers: alarm queries and counts,
// confirmations, scheme changes, door counts, transfers, client alarms, the
// option commands and the video-alarm queries.
#include "sdk/Module/ADSClientMdl.h"
#include "sdk/Module/ADSClientSession.h"
#include "sdk/Module/CmsRecordOf.h"
#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "protocol/messages/CFLCUAlarmUpdate.h"
#include "protocol/messages/CFLCUAlarmUpdateConfirm.h"
#include "protocol/messages/CFLCUQueryAlarm.h"
#include "protocol/messages/CFLCUQueryAlarmCount.h"
#include "protocol/messages/CFLCUQueryAlarmEx.h"
#include "protocol/messages/CFLCUQueryAllAlarm.h"
#include "protocol/messages/CFLCUQueryDoorInAndOut.h"
#include "protocol/messages/CFLClientAlarm.h"
#include "protocol/messages/CFLNotifyAlarmSchemeChange.h"
#include "protocol/messages/CFLOption.h"
#include "protocol/messages/CFLTransferAlarm.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <memory>
#include <new>

namespace Pavo {

namespace {

using AdsTypes::Column;
using AdsTypes::CopyTo;

// "alarmLevel" and "handle" of the alarm queries from the level value.
void LevelFields(int64_t level, uint32_t& alarmLevel, int32_t& handle)
{
    if (level == -1) {
        alarmLevel = 0;
        handle = -1;
        return;
    }
    int32_t low = int32_t(uint32_t(uint64_t(level)));
    alarmLevel = uint32_t(low);
    if (low < 2) {
        handle = 1;
        return;
    }
    handle = 0;
    for (uint32_t v = uint32_t(low); v; v >>= 1)
        ++handle;
}

// The where and when of a stored-alarm query from the record.
template <class Q>
void FillQuery(Q& q, const QueryAlarmMsg& r, const std::string& device, int channel, uint32_t userId)
{
    const AlarmQueryParam& c = r.stCondition;
    CopyTo(q.devid, device.c_str());
    q.channelno = uint32_t(channel);
    q.startTime = uint32_t(uint64_t(c.nStartTime));
    q.endtime = uint32_t(uint64_t(c.nEndTime));
    LevelFields(c.nDealState, q.alarmLevel, q.handle);
    q.source = uint32_t(c.nSource);
    q.type = uint32_t(c.nAlarmType);
    q.devtype = uint32_t(c.nDevType);
    q.firstNo = uint32_t(r.nFirstNo);
    q.count = uint32_t(r.nCount);
    q.userId = userId;
    if (r.szPlanName[0])
        CopyTo(q.planname, r.szPlanName);
}

// The filter of the video-alarm queries from the record.
void FillVideoFilter(CuVideoAlarmFilter& f, const VideoAlarmQueryFields& v, uint32_t userId)
{
    f.userId = int32_t(userId);
    f.channelno = -1;
    f.startTime = uint32_t(uint64_t(v.nStartTime));
    f.endtime = uint32_t(uint64_t(v.nEndTime));
    f.alarmLevel = v.nAlarmLevel;
    f.source = v.nSource;
    f.devtype = v.nDevType;
    if (v.szPlanName[0])
        CopyTo(f.planname, v.szPlanName);
    f.dealState = VideoAlarmDealState(v.nDealStateMask);
    f.devId_n = v.strDevIds;
    f.alarmType_n = v.strAlarmTypes;
    f.channelAlarmType_n = v.strChannelAlarmTypes;
    f.handleUser_n = v.strHandleUsers;
    f.dealState_n = v.strDealStates;
    f.level_n = v.strLevels;
    f.channelId_n = v.strChannelIds;
    f.orderType = v.nOrderType;
}

} // namespace

int ADSClientSession::ChannelOfKind(const char* chnlId, int unitType, std::string& device, int& channel)
{
    Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr;
    std::unique_ptr<Zqo::ChannelInfo> info(Zqo::NewChannelInfo(unitType));
    if (!org || !info || !chnlId || org->GetChnlInfo(info.get(), chnlId) != 0)
        return PAVO_RET_UNKNOW_CHANNEL;
    device = info->strDeviceId.c_str();
    channel = info->nChannelIndex;
    return 0;
}

int ADSClientSession::RequestChannel(const char* chnlId, Column column, int alarmType, std::string& device,
                                     int& channel)
{
    Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr;
    int unit = org && chnlId ? org->GetChnlUnitType(chnlId) : -1;
    int fit = AdsTypes::Fit(column, unit, alarmType);
    if (fit == PAVO_RET_UNKNOW_CHANNEL)
        return fit;
    int ret = ChannelOfKind(chnlId, unit, device, channel);
    return ret != 0 ? ret : fit;
}

int ADSClientSession::HandleQueryAlarmCount(PavoMessage* msg)
{
    QueryAlarmCountMsg* r = RecordOf<QueryAlarmCountMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    const AlarmQueryParam& c = r->stCondition;
    std::string device;
    int channel = 0;
    uint32_t alarmtype = 0xffffffffu;
    if (!c.bDetail) {
        int ret = RequestChannel(c.szChannelId, AdsTypes::COUNT, c.nAlarmType, device, channel);
        if (ret != 0)
            return ret;
        alarmtype = uint32_t(c.nAlarmType);
    }
    int sequence = 0;
    CFLCUQueryAlarmCountRequest* req = NewRequest<CFLCUQueryAlarmCountRequest>(sequence);
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    CopyTo(req->devid, device.c_str());
    req->channelno = uint32_t(channel);
    req->alarmtype = alarmtype;
    req->startTime = uint32_t(uint64_t(c.nStartTime));
    req->endtime = uint32_t(uint64_t(c.nEndTime));
    req->alarmLevel = uint32_t(uint64_t(c.nDealState));
    req->source = uint32_t(c.nSource);
    req->devtype = uint32_t(c.nDevType);
    req->type = uint32_t(r->nType);
    req->userId = m_nId;
    if (r->szPlanName[0])
        CopyTo(req->planname, r->szPlanName);
    return SendAndPark(req, sequence, msg);
}

int ADSClientSession::HandleQueryAlarm(PavoMessage* msg)
{
    QueryAlarmMsg* r = RecordOf<QueryAlarmMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    std::string device;
    int channel = 0;
    int ret = RequestChannel(r->stCondition.szChannelId, AdsTypes::QUERY, r->stCondition.nAlarmType, device, channel);
    if (ret != 0)
        return ret;
    int sequence = 0;
    CFLCUQueryAlarmRequest* req = NewRequest<CFLCUQueryAlarmRequest>(sequence);
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    FillQuery(*req, *r, device, channel, m_nId);
    return SendAndPark(req, sequence, msg);
}

int ADSClientSession::HandleQueryAlarmEx(PavoMessage* msg)
{
    QueryAlarmMsg* r = RecordOf<QueryAlarmMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    bool all = r->stCondition.szChannelId[0] == '\0';
    std::string device;
    int channel = 0;
    if (!all) {
        int ret =
            RequestChannel(r->stCondition.szChannelId, AdsTypes::QUERY_EX, r->stCondition.nAlarmType, device, channel);
        if (ret != 0)
            return ret;
    }
    int sequence = 0;
    CFLCUQueryAlarmExRequest* req = NewRequest<CFLCUQueryAlarmExRequest>(sequence);
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    if (all)
        req->handle = 5;
    else
        FillQuery(*req, *r, device, channel, m_nId);
    return SendAndPark(req, sequence, msg);
}

int ADSClientSession::HandleSchemeInvalidate(PavoMessage* msg)
{
    NotifySchemeInvalidateMsg* r = RecordOf<NotifySchemeInvalidateMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    int sequence = 0;
    CFLNotifyAlarmSchemeChangeRequest* req = NewRequest<CFLNotifyAlarmSchemeChangeRequest>(sequence);
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->SchemeID = r->nSchemeId;
    req->NotifyType = uint32_t(r->nNotifyType);
    req->State = 2;
    QBX_INFO("sdk", "[PXK] ADSClientSession::HandleSchemeInvalidate sequence[%d] serverId[%s] schemeID[%d]", sequence,
             m_serverId.c_str(), int(r->nSchemeId));
    return SendAndPark(req, sequence, msg);
}

int ADSClientSession::HandleConfirmAlarm(PavoMessage* msg)
{
    ConfirmAlarmMsg* r = RecordOf<ConfirmAlarmMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    const ConfirmAlarmParam& p = r->stParam;
    std::string device;
    int channel = 0;
    int ret = ChannelOfKind(p.szChannelId, AdsTypes::ConfirmUnitOf(p.nAlarmType), device, channel);
    if (ret != 0)
        return ret;
    int sequence = 0;
    if (p.bConfirmOnly) {
        CFLCUAlarmUpdateConfirmRequest* req = NewRequest<CFLCUAlarmUpdateConfirmRequest>(sequence);
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        CopyTo(req->deviceId, device.c_str());
        req->channel = channel;
        req->type = p.nAlarmType;
        req->status = p.nStatus;
        req->alarmLevel = int32_t(p.nDealState);
        req->alarmTime = p.nAlarmTime;
        req->confirmTime = p.nConfirmTime;
        CopyTo(req->message, p.szMessage);
        req->userId = m_nId;
        return SendAndPark(req, sequence, msg);
    }
    CFLCUAlarmUpdateRequest* req = NewRequest<CFLCUAlarmUpdateRequest>(sequence);
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    CopyTo(req->devid, device.c_str());
    req->channelno = uint32_t(channel);
    req->type = uint32_t(p.nAlarmType);
    req->status = uint8_t(p.nStatus);
    req->alarmLevel = uint32_t(uint64_t(p.nDealState));
    req->alarmTime = uint32_t(uint64_t(p.nAlarmTime));
    req->confirmTime = uint32_t(uint64_t(p.nConfirmTime));
    CopyTo(req->message, p.szMessage);
    CopyTo(req->alarmId, p.szAlarmId);
    req->alarmNewLevel = uint32_t(p.nNewLevel);
    req->userId = m_nId;
    CopyTo(req->username, m_loginText.empty() ? p.szUserName : m_loginText.c_str());
    return SendAndPark(req, sequence, msg);
}

int ADSClientSession::HandleQueryDoorInAndOut(PavoMessage* msg)
{
    QueryDoorInAndOutMsg* r = RecordOf<QueryDoorInAndOutMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    int sequence = 0;
    CFLCUQueryDoorInAndOutRequest* req = NewRequest<CFLCUQueryDoorInAndOutRequest>(sequence);
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    CopyTo(req->szDepId, r->szDepId);
    req->timeBegin = uint32_t(uint64_t(r->nTimeBegin));
    req->timeEnd = uint32_t(uint64_t(r->nTimeEnd));
    return SendAndPark(req, sequence, msg);
}

int ADSClientSession::HandleTransferAlarm(PavoMessage* msg)
{
    ADSTransferAlarmMsg* r = RecordOf<ADSTransferAlarmMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    std::string device;
    int channel = 0;
    int ret = RequestChannel(r->szSourceId, AdsTypes::TRANSFER, r->nAlarmType, device, channel);
    if (ret != 0)
        return ret;
    Zqo::DeviceInfo dev;
    Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr;
    if (org)
        org->GetDeviceInfo(&dev, device.c_str());
    int sequence = 0;
    CFLTransferAlarmRequest* req = NewRequest<CFLTransferAlarmRequest>(sequence);
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->AlarmID = r->szAlarmId;
    req->DeviceID = device;
    req->DeviceName = dev.strName.c_str();
    req->Channel = uint32_t(channel);
    req->ChannelName = r->szChannelName;
    req->Coding = r->szCoding;
    req->Type = uint32_t(r->nAlarmType);
    req->channelAlarmType = uint32_t(r->nChannelAlarmType);
    req->Status = uint32_t(r->nStatus);
    req->Time = r->nAlarmTime;
    req->DeviceType = uint32_t(r->nDeviceType);
    req->AlarmLevel = uint32_t(r->nLevel);
    req->Message = r->szMessage;
    req->setData(r->data.Data(), uint32_t(r->data.Length()));
    req->setPicData(r->picData.Data(), uint32_t(r->picData.Length()));
    req->srcId = m_nId;
    req->dstId = uint32_t(r->nDstId);
    req->username = r->szUserName;
    req->handle = uint32_t(r->nHandle);
    req->alarmChkMessage = r->szCheckMessage;
    if (req->buildBody() != 0) {
        req->release();
        return PAVO_RET_SENDDATA_FAILED;
    }
    std::string body = req->builtBody();
    ret = SendAndPark(req, sequence, msg, &body);
    QBX_INFO("sdk", "[PXK] ADSClientSession::HandleTransferAlarm ");
    return ret;
}

int ADSClientSession::HandleClientAlarm(PavoMessage* msg)
{
    ClientAlarmToServerMsg* r = RecordOf<ClientAlarmToServerMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    std::string device;
    int channel = 0;
    int ret = ChannelOfKind(r->szChannelId, AdsTypes::UNIT_ENCODER, device, channel);
    if (ret != 0)
        return ret;
    int sequence = 0;
    CFLClientAlarmRequest* req = NewRequest<CFLClientAlarmRequest>(sequence);
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    CopyTo(req->deviceId, device.c_str());
    req->channel = uint32_t(channel);
    req->type = uint32_t(r->nAlarmType);
    req->status = uint32_t(r->nStatus);
    req->alarmTime = uint32_t(r->nAlarmTime);
    req->clientID = m_nId;
    CopyTo(req->messageData, r->szMessage);
    return SendAndPark(req, sequence, msg);
}

int ADSClientSession::SendOption(const char* name, const std::vector<std::pair<std::string, std::string>>& params,
                                 PavoMessage* park)
{
    CFLOptionRequest* req = new (std::nothrow) CFLOptionRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    int sequence = NextSequence();
    req->setSequence(uint32_t(sequence));
    req->setName(name);
    for (const auto& p : params)
        req->set(p.first, p.second);
    return SendAndPark(req, sequence, park);
}

int ADSClientSession::HandleQueryZhAlarm(PavoMessage* msg)
{
    QueryZhAlarmMsg* r = RecordOf<QueryZhAlarmMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendOption("QueryZhAlarm",
                      {{"startTime", std::to_string(r->stCondition.nStartTime)},
                       {"endTime", std::to_string(r->stCondition.nEndTime)},
                       {"AlarmType", std::to_string(r->nAlarmType)},
                       {"firstNum", std::to_string(r->nFirstNum)},
                       {"queryCount", std::to_string(r->nQueryCount)},
                       {"dbsn", std::to_string(r->nDbsn)}},
                      msg);
}

int ADSClientSession::HandleAlarmPicPath(PavoMessage* msg)
{
    AlarmPicPathMsg* r = RecordOf<AlarmPicPathMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendOption("UpdateAlarmPicPath", {{"AlarmId", r->szAlarmId}, {"PicPath", r->szPicPath}}, msg);
}

int ADSClientSession::HandleSetAlarmAcceptCapacity(PavoMessage* msg)
{
    SetAlarmAcceptCapacityMsg* r = RecordOf<SetAlarmAcceptCapacityMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendOption("AlarmCapacity", {{"Accept", r->nCount != 0 ? "1" : "0"}, {"Count", std::to_string(r->nCount)}},
                      msg);
}

int ADSClientSession::HandleTodayVideoAlarm(PavoMessage* msg)
{
    TodayVideoAlarmMsg* r = RecordOf<TodayVideoAlarmMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    int sequence = 0;
    CFLCUQueryAllAlarmRequest* req = NewRequest<CFLCUQueryAllAlarmRequest>(sequence);
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    FillVideoFilter(req->filter, *r, m_nId);
    req->type = r->nType;
    req->channelAlarmType = r->nChannelAlarmType;
    req->firstNo = r->nFirstNo;
    req->count = r->nCount;
    return SendAndPark(req, sequence, msg);
}

int ADSClientSession::HandleVideoAlarmCount(PavoMessage* msg)
{
    VideoAlarmCountMsg* r = RecordOf<VideoAlarmCountMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    int sequence = 0;
    CFLCUQueryAllAlarmCountRequest* req = NewRequest<CFLCUQueryAllAlarmCountRequest>(sequence);
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    FillVideoFilter(req->filter, *r, m_nId);
    return SendAndPark(req, sequence, msg);
}

} // namespace Pavo
