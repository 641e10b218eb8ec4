// The alarm server's side: its stored alarms queried page by page, counted,
// confirmed and handed on; the door counts; its option commands; and what it
// sends on its own (transferred alarms, alarms handled elsewhere, traffic
// violations).
#include <cstring>
#include <string>

#include "protocol/CFLFunctionCodes.h"
#include "protocol/CFLGenericRequest.h"
#include "protocol/CFLMessage.h"
#include "protocol/CFLOperationTable.h"
#include "protocol/messages/CFLCUAlarmUpdate.h"
#include "protocol/messages/CFLCUAlarmUpdateConfirm.h"
#include "protocol/messages/CFLCUMessage.h"
#include "protocol/messages/CFLCUQueryAlarm.h"
#include "protocol/messages/CFLCUQueryAlarmCount.h"
#include "protocol/messages/CFLCUQueryAlarmEx.h"
#include "protocol/messages/CFLCUQueryAllAlarm.h"
#include "protocol/messages/CFLCUQueryDoorInAndOut.h"
#include "protocol/messages/CFLClientAlarm.h"
#include "protocol/messages/CFLNotifyAlarmSchemeChange.h"
#include "protocol/messages/CFLOption.h"
#include "protocol/messages/CFLPeccancyAlarm.h"
#include "protocol/messages/CFLReportAlarm.h"
#include "protocol/messages/CFLTransferAlarm.h"
#include "qbx/DStr.h"
#include "qbx/DXml.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"
#include "simulator/SimPeerServer.h"

namespace tolvasim {

namespace {

const uint32_t kAnyChannel = 0xffffffffu;
const int kInDoorCount = 12;
const int kOutDoorCount = 7;

void PutLe(std::string& rec, size_t at, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        rec[at + size_t(i)] = char((v >> (8 * i)) & 0xff);
}

void PutText(std::string& rec, size_t at, size_t width, const std::string& text)
{
    size_t n = text.size() < width - 1 ? text.size() : width - 1;
    memcpy(&rec[at], text.data(), n);
}

template <class R>
bool Large(const CFLMessage& request, R& out)
{
    int length = 0;
    const char* body = request.http().body(length);
    return body && length > 0 && out.parseBody(body, length) == 0;
}

// The source, identity and time of a reported or transferred alarm.
template <class R>
void FillAlarm(R& r, uint32_t sequence, const std::string& deviceId, uint32_t channel, uint32_t type,
               const std::string& alarmId)
{
    r.setSequence(sequence);
    r.AlarmID = alarmId;
    r.DeviceID = deviceId;
    r.DeviceName = "Device " + deviceId;
    r.Channel = channel;
    r.ChannelName = "Channel " + std::to_string(channel);
    r.Type = type;
    r.Status = 1;
    r.Time = static_cast<int64_t>(nowSeconds());
}

} // namespace

std::string SimPeerServer::alarmAnswer(bool loggedIn, const CFLMessage& request)
{
    const uint32_t op = request.operation();
    switch (op) {
    case OP_cuQueryAlarmCount:
    case OP_cuQueryAlarm:
    case OP_cuQueryAlarmEx:
    case OP_NotifyAlarmSchemeChange:
    case OP_cuAlarmUpdate:
    case OP_CU_AlarmUpdateConfirm:
    case OP_QueryDoorInAndOut:
    case OP_cuTransferAlarm:
    case OP_CU_ClientAlarm:
    case OP_cuOption:
    case OP_CU_QueryAllAlarm:
    case OP_CU_QueryAllAlarmCount: break;
    default: return std::string();
    }
    if (!loggedIn)
        return SimAnswers::status(request, 401, "Unauthorized");
    const auto* option = dynamic_cast<const CFLOptionRequest*>(&request);
    std::string name = option ? std::string(option->getName()) : std::string(CFLOperationNameOf(op));
    ++m_alarmRequests[name];
    if (m_alarmStatus != 200)
        return SimAnswers::status(request, m_alarmStatus, "Refused");

    // The stored alarms of a channel (any with an empty device), of a type
    // (0: any), from the first number on, at most count (0: all).
    auto select = [this](const std::string& device, uint32_t channel, uint32_t type, uint32_t first, uint32_t count) {
        std::vector<const StoredAlarm*> out;
        uint32_t n = 0;
        for (const StoredAlarm& a : m_alarms) {
            bool where = device.empty() || (a.deviceId == device && (channel == kAnyChannel || a.channel == channel));
            if (!where || (type != 0 && a.type != type) || n++ < first)
                continue;
            if (count != 0 && out.size() >= count)
                break;
            out.push_back(&a);
        }
        return out;
    };
    // The common 4776-byte record (the first bytes of the longer ones too).
    auto record = [](const StoredAlarm& a, size_t size) {
        std::string r(size, '\0');
        PutLe(r, 0, a.type, 4);
        PutLe(r, 4, 1, 4);
        PutText(r, 8, 64, a.deviceId);
        PutLe(r, 80, uint64_t(a.time), 8);
        PutText(r, 96, 4096, "simulated alarm");
        PutLe(r, 4448, 1, 4);
        PutLe(r, 4452, 16, 4);
        PutText(r, 4456, 64, a.alarmId);
        // Where the picture side keeps the alarm's picture.
        PutText(r, 4520, 64, "ivs/" + a.alarmId + ".jpg");
        return r;
    };

    switch (op) {
    case OP_cuQueryAlarm: {
        const auto* q = dynamic_cast<const CFLCUQueryAlarmRequest*>(&request);
        if (!q)
            return SimAnswers::status(request, 400, "Bad Request");
        std::string body;
        bool byType = q->type >= 201 && q->type <= 299;
        for (const StoredAlarm* a : select(q->devid, q->channelno, q->type, q->firstNo, q->count)) {
            if (!byType) {
                body += record(*a, 4776);
                continue;
            }
            std::string r(4544, '\0');
            PutText(r, 16, 64, a->deviceId);
            PutLe(r, 144, a->type, 4);
            PutLe(r, 148, uint64_t(a->time), 4);
            PutLe(r, 4324, 1, 4);
            PutText(r, 4396, 64, a->alarmId);
            body += r;
        }
        CFLCUQueryAlarmResponse r;
        copyIdentity(r, request, 200, "OK");
        return SimAnswers::encode(r, body, HTTP_CT_OCTET_STREAM);
    }
    case OP_cuQueryAlarmEx: {
        const auto* q = dynamic_cast<const CFLCUQueryAlarmExRequest*>(&request);
        if (!q)
            return SimAnswers::status(request, 400, "Bad Request");
        CFLCUQueryAlarmExResponse r;
        copyIdentity(r, request, 200, "OK");
        for (const StoredAlarm* a : select(q->devid, q->channelno, q->type, q->firstNo, q->count))
            r.records.push_back(record(*a, 5096));
        if (r.records.empty() || r.packRecords() != 0)
            return SimAnswers::encode(r, std::string(), HTTP_CT_OCTET_STREAM);
        return SimAnswers::encode(r, std::string(r.packed(), r.packedLength()), HTTP_CT_OCTET_STREAM);
    }
    case OP_cuQueryAlarmCount: {
        const auto* q = dynamic_cast<const CFLCUQueryAlarmCountRequest*>(&request);
        if (!q)
            return SimAnswers::status(request, 400, "Bad Request");
        uint32_t type = q->alarmtype == kAnyChannel ? 0 : q->alarmtype;
        auto found = select(q->devid, q->channelno, type, 0, 0);
        CFLCUQueryAlarmCountResponse r;
        copyIdentity(r, request, 200, "OK");
        r.count = int32_t(found.size());
        // Over every channel: the counts of levels 1 to 7 as the list.
        if (q->devid[0] == '\0')
            for (uint32_t level = 1; level <= 7; ++level) {
                int n = 0;
                for (const StoredAlarm* a : found)
                    n += a->level == level ? 1 : 0;
                r.addPlanName(std::to_string(n));
            }
        return SimAnswers::encode(r);
    }
    case OP_CU_QueryAllAlarm: {
        const auto* q = dynamic_cast<const CFLCUQueryAllAlarmRequest*>(&request);
        if (!q)
            return SimAnswers::status(request, 400, "Bad Request");
        std::string body;
        for (const StoredAlarm* a : select("", kAnyChannel, 0, uint32_t(q->firstNo), uint32_t(q->count))) {
            std::string rec(4784, '\0');
            PutLe(rec, 0, a->type, 4);
            PutLe(rec, 4, 1, 4);
            PutText(rec, 8, 64, a->deviceId);
            PutText(rec, 104, 4096, "simulated alarm");
            PutLe(rec, 4456, 1, 4);
            PutLe(rec, 4460, 16, 4);
            PutText(rec, 4464, 64, a->alarmId);
            body += rec;
        }
        CFLCUQueryAllAlarmResponse r;
        copyIdentity(r, request, 200, "OK");
        return SimAnswers::encode(r, body, HTTP_CT_OCTET_STREAM);
    }
    case OP_CU_QueryAllAlarmCount: {
        CFLCUQueryAllAlarmCountResponse r;
        copyIdentity(r, request, 200, "OK");
        r.count = int32_t(m_alarms.size());
        return SimAnswers::encode(r);
    }
    case OP_QueryDoorInAndOut: {
        CFLCUQueryDoorInAndOutResponse r;
        copyIdentity(r, request, 200, "OK");
        r.inDoorCount = kInDoorCount;
        r.outDoorCount = kOutDoorCount;
        return SimAnswers::encode(r);
    }
    case OP_NotifyAlarmSchemeChange: {
        CFLNotifyAlarmSchemeChangeResponse r;
        copyIdentity(r, request, 200, "OK");
        return SimAnswers::encode(r);
    }
    case OP_cuAlarmUpdate: {
        const auto* u = dynamic_cast<const CFLCUAlarmUpdateRequest*>(&request);
        if (!u)
            return SimAnswers::status(request, 400, "Bad Request");
        m_alarmLast = std::string(u->alarmId) + ":" + u->username + ":" + u->message;
        m_alarmDeal = u->alarmLevel;
        CFLCUAlarmUpdateResponse r;
        copyIdentity(r, request, 200, "OK");
        return SimAnswers::encode(r);
    }
    case OP_CU_AlarmUpdateConfirm: {
        const auto* u = dynamic_cast<const CFLCUAlarmUpdateConfirmRequest*>(&request);
        if (u)
            m_alarmLast = std::string(u->deviceId) + ":" + std::to_string(u->channel) + ":" + u->message;
        return SimAnswers::status(request, 200, "OK");
    }
    case OP_CU_ClientAlarm: {
        const auto* c = dynamic_cast<const CFLClientAlarmRequest*>(&request);
        if (c)
            m_alarmLast = std::string(c->deviceId) + ":" + std::to_string(c->channel) + ":" + c->messageData;
        return SimAnswers::status(request, 200, "OK");
    }
    case OP_cuTransferAlarm: {
        CFLTransferAlarmRequest t;
        if (!Large(request, t))
            return SimAnswers::status(request, 400, "Bad Request");
        m_alarmLast = t.AlarmID + ":" + t.DeviceID + ":" + t.DeviceName + ":" + std::to_string(t.dstId);
        return SimAnswers::status(request, 200, "OK");
    }
    case OP_cuOption: return alarmOption(request);
    default: return SimAnswers::status(request, 405, "Not Served");
    }
}

std::string SimPeerServer::alarmOption(const CFLMessage& request)
{
    const auto& option = dynamic_cast<const CFLOptionRequest&>(request);
    std::string name = option.getName();
    CFLOptionResponse r;
    copyIdentity(r, request, 200, "OK");
    r.setName(name);
    if (name == "QueryZhAlarm") {
        uint64_t first = 0, count = 0;
        qbx::DStr::asUInt64(option.get("firstNum"), first);
        qbx::DStr::asUInt64(option.get("queryCount"), count);
        std::string body;
        uint64_t n = 0;
        for (const StoredAlarm& a : m_alarms) {
            if (n++ < first)
                continue;
            if (count != 0 && body.size() / 5624 >= count)
                break;
            std::string rec(5624, '\0');
            PutLe(rec, 0, a.type, 4);
            PutText(rec, 8, 64, a.deviceId);
            PutLe(rec, 80, uint64_t(a.time), 8);
            PutText(rec, 4456, 64, a.alarmId);
            body += rec;
        }
        return SimAnswers::encode(r, body, HTTP_CT_OCTET_STREAM);
    }
    if (name == "UpdateAlarmPicPath")
        m_alarmLast = std::string(option.get("AlarmId")) + ":" + option.get("PicPath");
    else if (name == "AlarmCapacity")
        m_alarmLast = std::string(option.get("Accept")) + ":" + option.get("Count");
    else
        return SimAnswers::status(request, 405, "Not Served");
    return SimAnswers::encode(r);
}

int SimPeerServer::reportAlarm(const std::string& deviceId, uint32_t channel, uint32_t type, const std::string& alarmId,
                               const std::string& message)
{
    CFLReportAlarmRequest r;
    FillAlarm(r, ++m_sequence, deviceId, channel, type, alarmId);
    r.AlarmLevel = 2;
    // A GPS report (type 8) carries the vehicle's position in its message unless one is given.
    r.Message = type == 8 && message == "simulated alarm"
                    ? std::string("longitude(116.40)latidude(39.90)speed(42)angle(90)height(12)")
                    : message;
    if (r.buildBody() != 0)
        return 0;
    m_alarms.push_back({deviceId, alarmId, channel, type, r.AlarmLevel, r.Time});
    return toLoggedIn(SimAnswers::encode(r, std::string(r.body(), r.bodyLength()), HTTP_CT_OCTET_STREAM));
}

int SimPeerServer::transferAlarm(const std::string& deviceId, uint32_t channel, uint32_t type,
                                 const std::string& alarmId, const std::string& user)
{
    if (m_kind != SimPeerKind::Alarm)
        return 0;
    CFLTransferAlarmRequest r;
    FillAlarm(r, ++m_sequence, deviceId, channel, type, alarmId);
    r.AlarmLevel = 3;
    r.Message = "handed on";
    r.username = user;
    r.handle = 2;
    r.alarmChkMessage = "please check";
    static const char kData[] = {1, 2, 0, 3};
    r.setData(kData, sizeof kData);
    if (r.buildBody() != 0)
        return 0;
    return toLoggedIn(SimAnswers::encode(r, r.builtBody(), HTTP_CT_OCTET_STREAM));
}

int SimPeerServer::alarmDealt(const std::string& alarmId, const std::string& user, const std::string& memo)
{
    if (m_kind != SimPeerKind::Alarm)
        return 0;
    qbx::pugi::xml_document doc;
    qbx::pugi::xml_node e = doc.append_child("DealMessage");
    e.append_attribute("alarmId").set_value(alarmId.c_str());
    e.append_attribute("dealWith").set_value("2");
    e.append_attribute("confTime").set_value(std::to_string(nowSeconds()).c_str());
    e.append_attribute("alarmType").set_value("1");
    e.append_attribute("dealMess").set_value("dealt with");
    e.append_attribute("user").set_value(user.c_str());
    e.append_attribute("memo").set_value(memo.c_str());
    qbx::pugi::xml_string_writer out;
    doc.print(out, "", qbx::pugi::format_raw | qbx::pugi::format_no_declaration);
    // The pairs are written by hand (the key=value writer refuses the '=' of
    // the attributes) and sent as the body of a plain request of the operation.
    CFLGenericRequest r(OP_cuFunMessage);
    r.setSequence(++m_sequence);
    std::string body = "code=" + std::to_string(FUN_ALARM_DEAL) +
                       "&fromtype=16&totype=7&param1=0&param2=0&msg2=&msg1=" +
                       out.result.substr(0, sizeof CFLCUMessageRequest().msg1 - 1);
    return toLoggedIn(SimAnswers::encode(r, body, HTTP_CT_OCTET_STREAM));
}

int SimPeerServer::peccancyAlarm(const std::string& driverId, uint32_t speed, uint32_t limit)
{
    if (m_kind != SimPeerKind::Alarm)
        return 0;
    CFLPeccancyAlarmRequest r;
    r.setSequence(++m_sequence);
    qbx::DStr::strcpy_x(r.driverId, sizeof r.driverId, driverId.c_str());
    qbx::DStr::strcpy_x(r.id, sizeof r.id, ("P" + std::to_string(m_sequence)).c_str());
    qbx::DStr::strcpy_x(r.message, sizeof r.message, "over the limit");
    qbx::DStr::strcpy_x(r.code, sizeof r.code, "SPD");
    qbx::DStr::strcpy_x(r.longitude, sizeof r.longitude, "116.40");
    qbx::DStr::strcpy_x(r.latidude, sizeof r.latidude, "39.90");
    qbx::DStr::strcpy_x(r.devName, sizeof r.devName, "Patrol Car");
    qbx::DStr::strcpy_x(r.AlarmID, sizeof r.AlarmID, ("PA" + std::to_string(m_sequence)).c_str());
    r.areaId = 7;
    r.areaType = 1;
    r.currentSpeed = speed;
    r.limitSpeed = limit;
    r.diffSpeed = speed > limit ? speed - limit : 0;
    r.type = 1;
    r.alarmTime = static_cast<uint32_t>(nowSeconds());
    r.State = 1;
    r.chnId = 1;
    int total = 0;
    const char* bytes = r.encode() == 0 ? r.http().output(total) : nullptr;
    return bytes ? toLoggedIn(std::string(bytes, size_t(total))) : 0;
}

bool SimPeerServer::alarmCommand(const std::vector<std::string>& a, std::string& reply)
{
    const std::string& what = a[2];
    auto number = [](const std::string& text, uint32_t& out) {
        uint64_t v = 0;
        if (!qbx::DStr::asUInt64(text.c_str(), v) || v > 0xffffffffu)
            return false;
        out = uint32_t(v);
        return true;
    };
    uint32_t x = 0, y = 0, z = 0;
    if (what == "transfer" && a.size() >= 8) {
        reply = number(a[4], x) && number(a[5], y)
                    ? "ok transfer sent=" + std::to_string(transferAlarm(a[3], x, y, a[6], a[7]))
                    : "error usage: peer ID transfer DEV CHANNEL TYPE ALARMID USER";
    } else if (what == "alarm-dealt" && a.size() >= 6) {
        reply = "ok alarm-dealt sent=" + std::to_string(alarmDealt(a[3], a[4], a[5]));
    } else if (what == "peccancy" && a.size() >= 6) {
        reply = number(a[4], x) && number(a[5], y) ? "ok peccancy sent=" + std::to_string(peccancyAlarm(a[3], x, y))
                                                   : "error usage: peer ID peccancy DRIVER SPEED LIMIT";
    } else if (what == "alarm-refuse" && a.size() >= 4) {
        if (!number(a[3], z) || z < 100 || z > 999) {
            reply = "error usage: peer ID alarm-refuse CODE";
        } else {
            m_alarmStatus = int(z);
            reply = "ok";
        }
    } else if (what == "alarm-storm" && a.size() >= 8) {
        uint32_t rate = 0, seconds = 0;
        bool ok = number(a[4], x) && number(a[5], y) && number(a[6], rate) && number(a[7], seconds) &&
                  startStorm(a[3], x, y, rate, seconds);
        reply = ok ? "ok alarm-storm total=" + std::to_string(uint64_t(rate) * seconds)
                   : "error usage: peer ID alarm-storm DEV CHANNEL TYPE RATE(1-5000) SECONDS(1-60)";
    } else if (what == "storm-status") {
        reply = "ok storm sent=" + std::to_string(stormSent()) + " running=" + (stormRunning() ? "1" : "0");
    } else if (what == "alarm-status") {
        reply = "ok alarms=" + std::to_string(m_alarms.size()) + " requests=";
        bool firstOne = true;
        for (const auto& r : m_alarmRequests) {
            reply += (firstOne ? "" : ",") + r.first + ":" + std::to_string(r.second);
            firstOne = false;
        }
        reply += " deal=" + std::to_string(m_alarmDeal) + " last=" + m_alarmLast;
    } else {
        return false;
    }
    return true;
}

} // namespace tolvasim
