// Notifications of the picture server: options (parking, checkpoint cars,
// abnormal pictures), checkpoint, wanted-vehicle and multi-function alarms,
// police surveys; and the violation code tables.
#include <cstring>
#include <ctime>
#include <map>
#include <new>
#include <string>

#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "protocol/CFLMessage.h"
#include "protocol/messages/CFLCUDpAlarm.h"
#include "protocol/messages/CFLCUMfAlarm.h"
#include "protocol/messages/CFLCUWantedAlarm.h"
#include "protocol/messages/CFLOption.h"
#include "protocol/messages/CFL_NotifyPoliceSurvery.h"
#include "qbx/DStr.h"
#include "qbx/DXml.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/PCSClientMdl.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"

namespace Pavo {

bool PcsHasKey(CuOptionBody& body, const char* key);
void PcsReadParking(const CuOptionBody& body, int count, std::vector<ParkingStatusInfo>& out);
int PcsParkingCount(const CuOptionBody& body);

namespace {

int32_t Number(const char* text)
{
    int64_t v = 0;
    return text && qbx::DStr::asInt64(text, v) ? int32_t(v) : 0;
}

template <size_t N>
void Copy(char (&dst)[N], const char* src)
{
    qbx::DStr::strcpy_x(dst, N, src ? src : "");
}

// The checkpoint channel at a position of the device's second list.
bool BayChannel(PavoEntityImpl* entity, const char* devId, int pos, Zqo::BayChannelInfo& out)
{
    Zqo::DGroupParser* org = entity ? entity->GetGroupParser(2) : nullptr;
    return org && devId && devId[0] && org->GetSecondChnlInfo(devId, 1, pos, &out, int(sizeof out)) == 0;
}

} // namespace

int PCSClientMdl::ViolationAlarmType(int code)
{
    static const std::map<int, int> table = {
        {21, 562}, {22, 563}, {24, 556}, {25, 565}, {26, 557}, {27, 558}, {50, 559}, {51, 560}, {52, 561},
        {53, 564}, {54, 566}, {55, 567}, {56, 327}, {57, 582}, {58, 570}, {59, 583}, {60, 580}, {61, 700},
        {62, 701}, {63, 702}, {64, 703}, {65, 704}, {69, 705}, {70, 706}, {71, 707}, {72, 708}};
    auto it = table.find(code);
    return it == table.end() ? 0 : it->second;
}

int PCSClientMdl::ViolationCode(int alarmType)
{
    static const std::map<int, int> table = {{327, 56}, {556, 24}, {557, 26}, {558, 27}, {559, 50}, {560, 51},
                                             {561, 52}, {562, 21}, {563, 22}, {564, 53}, {565, 25}, {566, 54},
                                             {567, 55}, {570, 58}, {580, 60}, {582, 57}, {583, 59}, {700, 61},
                                             {701, 62}, {702, 63}, {703, 64}, {704, 65}};
    auto it = table.find(alarmType);
    return it == table.end() ? 20 : it->second;
}

int PCSClientMdl::MessageNumber(const char* text)
{
    if (!text)
        return -1;
    std::string s(text);
    size_t open = s.rfind('(');
    size_t close = s.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close <= open || close - open >= 8)
        return -1;
    int value = 0;
    return qbx::DStr::asInt(s.substr(open + 1, close - open - 1).c_str(), value) ? value : -1;
}

int PCSClientMdl::OnOptionNotify(CFLMessage* message)
{
    CFLOptionRequest* option = dynamic_cast<CFLOptionRequest*>(message);
    if (!option)
        return -1;
    std::string name = option->getName();
    bool counted = PcsHasKey(*option, "nCount");
    if (name == "ParkingStatusNotify") {
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_PARKING_STATUS_NOTIFY);
        ParkingStatusNotifyMsg* r = RecordOf<ParkingStatusNotifyMsg>(note.get());
        if (!r)
            return -1;
        if (counted) {
            r->nCount = PcsParkingCount(*option);
            Copy(r->szDevId, option->get("strDevId"));
            PcsReadParking(*option, r->nCount, r->pParkingItems);
            Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr;
            for (ParkingStatusInfo& e : r->pParkingItems) {
                int index = 0;
                Zqo::EncChannelInfo channel;
                if (org && qbx::DStr::asInt(e.szChnlId, index) &&
                    org->GetChnlInfoByIndex(r->szDevId, 1, 0, index, &channel) == 0)
                    Copy(e.szChnlId, channel.strChannelId.c_str());
            }
        }
        return PushCallback(note.get());
    }
    if (name == "BayCarInfo" && counted) {
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_BAY_CAR_INFO_NOTIFY);
        BayCarInfoNotifyMsg* r = RecordOf<BayCarInfoNotifyMsg>(note.get());
        if (!r)
            return -1;
        Copy(r->strChnlNo, option->get("strChnlNo"));
        Copy(r->strPlateNumber, option->get("strPlateNumber"));
        r->nCarNoType = Number(option->get("nCarNoType"));
        r->nLicenType = Number(option->get("nLicenType"));
        r->nCarColor = Number(option->get("nCarColor"));
        r->nCarType = Number(option->get("nCarType"));
        r->nCarDirect = Number(option->get("nCarDirect"));
        r->nCarLogo = Number(option->get("nCarLogo"));
        int64_t capture = 0;
        if (qbx::DStr::asInt64(option->get("nCapTime"), capture))
            r->nCapTime = capture;
        r->nAlarmType = Number(option->get("nAlarmType"));
        Copy(r->strOwnerName, option->get("strOwnerName"));
        Copy(r->strOwnerTel, option->get("strOwnerTel"));
        Copy(r->strCardID, option->get("strCardID"));
        Copy(r->strCarImgUrl, option->get("strCarImgUrl"));
        Copy(r->strCarImgUrl1, option->get("strCarImgUrl1"));
        Copy(r->strCarImgUrl2, option->get("strCarImgUrl2"));
        Copy(r->strPTSIP, option->get("strPTSIP"));
        Copy(r->strPTSIPY, option->get("strPTSIPY"));
        r->nPicPort = Number(option->get("nPicPort"));
        r->nPicPortY = Number(option->get("nPicPortY"));
        return PushCallback(note.get());
    }
    if (name == "omPicReceiveAbnorm" && counted) {
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_PIC_ABNORMAL_NOTIFY);
        PicAbnormalNotifyMsg* r = RecordOf<PicAbnormalNotifyMsg>(note.get());
        if (!r)
            return -1;
        Copy(r->szChnId, option->get("strChnId"));
        r->nAlarmInteval = Number(option->get("nAlarmInteval"));
        r->nCount = Number(option->get("nCount"));
        Copy(r->szReportDate, option->get("strReportDate"));
        r->nStat = Number(option->get("nStat"));
        return PushCallback(note.get());
    }
    return -1;
}

int PCSClientMdl::OnDpAlarm(CFLMessage* message)
{
    CFLCUDpAlarmRequest* a = dynamic_cast<CFLCUDpAlarmRequest*>(message);
    Zqo::BayChannelInfo channel;
    if (!a || !BayChannel(m_entity, static_cast<CuAlarmHead*>(a)->id, int(a->channelno), channel))
        return -1;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_PIC_DP_ALARM);
    PicDpAlarmMsg* r = RecordOf<PicDpAlarmMsg>(note.get());
    if (!r)
        return -1;
    r->alarm.reset(new (std::nothrow) PicDpAlarmInfo);
    if (!r->alarm)
        return -1;
    PicDpAlarmInfo& d = *r->alarm;
    Copy(d.szChannelId, channel.strChannelId.c_str());
    d.nAlarmTime = int32_t(a->alarmTime);
    Copy(d.szPtsIp, a->ptsIp);
    Copy(d.szPtsIpy, a->ptsIpy);
    d.nPicPort = int32_t(a->picPort);
    d.nPicPortY = int32_t(a->picPorty);
    d.nAlarmType = ViolationAlarmType(int(a->type));
    Copy(d.szMessage, a->message);
    d.nCarNumColor = int32_t(a->carNumColor);
    d.nCarColor = int32_t(a->carColor);
    d.nLogo = int32_t(a->logo);
    d.nWayNo = int32_t(a->wayNo);
    const char* paths[6] = {a->img0Path, a->img1Path, a->img2Path, a->img3Path, a->img4Path, a->img5Path};
    for (int i = 0; i < 6; ++i)
        Copy(d.szImgPath[i], paths[i]);
    d.nPicGroupStoreId = int32_t(a->picGroupStoreID);
    d.nIsNeedStore = int32_t(a->isNeedStore);
    d.nIsStored = int32_t(a->isStored);
    d.nAlarmLevel = int32_t(a->alarmLevel);
    d.nChannelNo = int32_t(a->channelno);
    Copy(d.szDeviceId, static_cast<CuAlarmHead*>(a)->id);
    Copy(d.szDeviceName, a->_szDeviceName);
    Copy(d.szDeviceChnName, a->_szDeviceChnName);
    d.nCarType = int32_t(a->_nCarType);
    d.nCarSpeed = int32_t(a->_nCarSpeed);
    d.nCarLen = int32_t(a->_nCarLen);
    d.nCarDirect = int32_t(a->_nCardirect);
    d.nMaxSpeed = int32_t(a->_nMaxSpeed);
    d.nMinSpeed = int32_t(a->_nMinSpeed);
    d.nRtPlate[0] = int32_t(a->_nRtPlate0);
    d.nRtPlate[1] = int32_t(a->_nRtPlate1);
    d.nRtPlate[2] = int32_t(a->_nRtPlate2);
    d.nRtPlate[3] = int32_t(a->_nRtPlate3);
    return PushCallback(note.get());
}

int PCSClientMdl::OnWantedAlarm(CFLMessage* message)
{
    CFLCUWantedAlarmRequest* a = dynamic_cast<CFLCUWantedAlarmRequest*>(message);
    Zqo::BayChannelInfo channel;
    if (!a || !BayChannel(m_entity, static_cast<CuAlarmHead*>(a)->id, int(a->channelno), channel))
        return -1;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_PIC_WANTED_ALARM);
    PicWantedAlarmMsg* r = RecordOf<PicWantedAlarmMsg>(note.get());
    if (!r)
        return -1;
    r->alarm.reset(new (std::nothrow) PicWantedAlarmInfo);
    if (!r->alarm)
        return -1;
    PicWantedAlarmInfo& w = *r->alarm;
    Copy(w.channelId, channel.strChannelId.c_str());
    Copy(w.ptsIp, a->ptsIp);
    Copy(w.ptsIpy, a->ptsIpy);
    w.picPort = int32_t(a->picPort);
    w.picPorty = int32_t(a->picPorty);
    Copy(w.optOrg, a->optOrg);
    Copy(w.captureOrg, a->captureOrg);
    Copy(w.opteUser, a->opteUser);
    w.optAlart = int32_t(a->optAlart);
    w.optLevel = int32_t(a->optLevel);
    w.optState = int32_t(a->optState);
    w.optType = int32_t(a->optType);
    w.beginDate = int64_t(a->beginDate);
    w.endDate = int64_t(a->endDate);
    w.carType = int32_t(a->carType);
    Copy(w.carTypeName, a->carTypeName);
    Copy(w.carNum, a->carNum);
    w.carNumColor = int32_t(a->carNumColor);
    Copy(w.carLicenName, a->carLicenName);
    w.carNumType = int32_t(a->carNumType);
    Copy(w.carnoTypeName, a->carnoTypeName);
    w.carColor = int32_t(a->carColor);
    Copy(w.carPower, a->carPower);
    w.carLen = int32_t(a->carLen);
    Copy(w.frameNo, a->frameNo);
    w.bckColor = int32_t(a->bckColor);
    Copy(w.identify, a->identify);
    Copy(w.ownName, a->ownName);
    Copy(w.ownAddr, a->ownAddr);
    Copy(w.ownPhone, a->ownPhone);
    Copy(w.optNote, a->optNote);
    Copy(w.orderlyPhone, a->orderlyPhone);
    Copy(w.linkMan, a->linkMan);
    Copy(w.linkmanPhone, a->linkmanPhone);
    Copy(w.oriUrl, a->oriUrl);
    const char* paths[6] = {a->img0Path, a->img1Path, a->img2Path, a->img3Path, a->img4Path, a->img5Path};
    for (int i = 0; i < 6; ++i)
        Copy(w.imgPath[i], paths[i]);
    w.picGroupStoreID = int32_t(a->picGroupStoreID);
    w.isNeedStore = int32_t(a->isNeedStore);
    w.isStored = int32_t(a->isStored);
    w.logo = int32_t(a->logo);
    w.alarmLevel = int32_t(a->alarmLevel);
    w.alarmTime = int32_t(a->alarmTime);
    int number = MessageNumber(a->message);
    if (number >= 0)
        w.messageNumber = number;
    return PushCallback(note.get());
}

int PCSClientMdl::OnMfAlarm(CFLMessage* message)
{
    CFLCUMfAlarmRequest* a = dynamic_cast<CFLCUMfAlarmRequest*>(message);
    if (!a)
        return -1;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_MF_ALARM);
    MfAlarmMsg* r = RecordOf<MfAlarmMsg>(note.get());
    if (!r)
        return -1;
    qbx::DStr::sprintf_x(r->szChannelId, sizeof r->szChannelId, "%s$1$0$%d", a->id, int(a->channelno));
    r->nType = a->type;
    r->nStatus = a->status;
    r->nMfAlarmMsg1 = int32_t(a->mfAlarmMsg1);
    r->nMfAlarmMsg2 = int32_t(a->mfAlarmMsg2);
    r->nOmType = a->omtype;
    time_t seconds = time_t(a->alarmTime);
    struct tm t = {};
    if (localtime_r(&seconds, &t))
        qbx::DStr::sprintf_x(r->szAlarmTime, sizeof r->szAlarmTime, "%d-%d-%d %d:%d:%d", t.tm_year + 1900, t.tm_mon + 1,
                             t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return PushCallback(note.get());
}

int PCSClientMdl::OnPoliceSurvey(CFLMessage* message, const char* body, int bodyLength)
{
    CFL_NotifyPoliceSurveryRequest* n = dynamic_cast<CFL_NotifyPoliceSurveryRequest*>(message);
    if (!n)
        return -1;
    if (!body || bodyLength <= 0)
        body = message->http().body(bodyLength);
    if (!body || bodyLength <= 0 || n->parseBody(body, bodyLength) != 0 || !n->getData())
        return -1;
    qbx::pugi::xml_document doc;
    if (!doc.load_buffer(n->getData(), std::strlen(n->getData())))
        return -1;
    qbx::pugi::xml_node root = doc.child("Survey");
    if (!root)
        return -1;
    // A later element of the same id replaces the earlier.
    std::map<unsigned, PoliceSurveyItem> items;
    for (qbx::pugi::xml_node e : root.children("PoliceSurvey")) {
        PoliceSurveyItem item;
        Copy(item.szCarNum, e.attribute("_carNum").as_string());
        item.nCarNumColor = e.attribute("_carNumColor").as_int();
        item.nSurBeginTime = int64_t(e.attribute("_SurBeginTime").as_int());
        item.nSurEndTime = int64_t(e.attribute("_SurEndTime").as_int());
        items[e.attribute("_dbid").as_uint()] = item;
    }
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_POLICE_SURVEY);
    PoliceSurveyMsg* r = RecordOf<PoliceSurveyMsg>(note.get());
    if (!r)
        return -1;
    r->nOpreateType = int32_t(n->_opreateType);
    for (const auto& entry : items)
        r->pItems.push_back(entry.second);
    r->nCount = int32_t(r->pItems.size());
    return PushCallback(note.get());
}

} // namespace Pavo
