// The peripheral-device server's requests: door, road-gate, alarm-host and
// power-grid commands, meter control and status, the environment queries of
// alarm hosts and door controllers, and its environment reports.
#include <cstdlib>
#include <cstring>
#include <string>

#include "protocol/CFLGenericResponse.h"
#include "protocol/CFLMessage.h"
#include "protocol/messages/CFLAllDeviceStatus.h"
#include "protocol/messages/CFLMCDReportDevData.h"
#include "protocol/messages/CFLCUDoorProgram.h"
#include "protocol/messages/CFLCUEnvQuery.h"
#include "protocol/messages/CFLCUEnvReport.h"
#include "protocol/messages/CFLCUGetSCSChnState.h"
#include "protocol/messages/CFLCUSetAlarmHost.h"
#include "protocol/messages/CFLCUSetElectricNet.h"
#include "protocol/messages/CFLMCDDevControl.h"
#include "qbx/DStr.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"
#include "simulator/SimPeerServer.h"

namespace tolvasim {

namespace {

std::string DevicePart(const char* id)
{
    std::string s = id ? id : "";
    return s.substr(0, s.find('$'));
}

void AddEnv(CFLCUEnvQueryResponse& r, const char* data)
{
    CuEnvRecord rec;
    rec.DataType = 1;
    qbx::DStr::strcpy_x(rec.Data, sizeof rec.Data, data);
    rec.DataLen = static_cast<int32_t>(std::strlen(rec.Data));
    r.envList.push_back(rec);
}

// The parameters of a large request, read from its body.
template <class R>
bool ReadLarge(const CFLMessage& request, R& out)
{
    int length = 0;
    const char* body = request.http().body(length);
    return body && length > 0 && out.parseBody(body, length) >= 0;
}

} // namespace

std::string SimPeerServer::peripheralAnswer(bool loggedIn, const CFLMessage& request)
{
    if (!loggedIn)
        return SimAnswers::status(request, 401, "Unauthorized");
    if (m_kind != SimPeerKind::Peripheral)
        return SimAnswers::status(request, 405, "Not Served");
    auto note = [this](const std::string& op, const char* id, uint32_t type, uint32_t start, uint32_t end) {
        if (!m_counters.commands.empty())
            m_counters.commands += ',';
        m_counters.commands +=
            op + ':' + id + ':' + std::to_string(type) + ':' + std::to_string(start) + ':' + std::to_string(end);
        ++m_counters.requests;
    };
    switch (request.operation()) {
    case OP_cuEnvQuery: {
        const auto* env = dynamic_cast<const CFLCUEnvQueryRequest*>(&request);
        if (env && m_envAnswer == 2) {
            CFLCUEnvQueryResponse r;
            copyIdentity(r, request, 200, "OK");
            return SimAnswers::encode(r, "paramsLen=9&paramsData=<Params", HTTP_CT_OCTET_STREAM);
        }
        if (!env || !m_owns(env->id) || m_envAnswer == 1)
            return SimAnswers::status(request, 404, "Not Found");
        ++m_counters.requests;
        CFLCUEnvQueryResponse r;
        copyIdentity(r, request, 200, "OK");
        std::string dev = env->id;
        if (env->subType == 1) {
            // Zones: id, value, armed, bypassed; 83 is the special value.
            AddEnv(r, (dev + "$1^5^1^0").c_str());
            AddEnv(r, (dev + "$2^83^0^1").c_str());
            AddEnv(r, (dev + "$9^2^1^1").c_str());
            AddEnv(r, "");
        } else if (env->subType == 5) {
            AddEnv(r, (dev + "$1^1").c_str());
            AddEnv(r, (dev + "$2^0").c_str());
        } else {
            // An alarm host's ability: text, zone count, flag, output count.
            AddEnv(r, m_envAnswer == 3 ? "" : "Zones^8^1^2");
        }
        if (r.buildBody() != 0)
            return SimAnswers::status(request, 500, "Internal Error");
        return SimAnswers::encode(r, std::string(r.largeBody(), static_cast<size_t>(r.largeBodyLength())),
                                  HTTP_CT_OCTET_STREAM);
    }
    case OP_cuDoorProgram:
    case OP_cuSetAlarmHost: {
        CFLCUDoorProgramRequest door;
        CFLCUSetAlarmHostRequest host;
        bool isDoor = request.operation() == OP_cuDoorProgram;
        CuTimedDeviceRequest& in = isDoor ? static_cast<CuTimedDeviceRequest&>(door) : host;
        if (!(isDoor ? ReadLarge(request, door) : ReadLarge(request, host)))
            return SimAnswers::status(request, 400, "Bad Request");
        if (!m_owns(DevicePart(in.DeviceId)))
            return SimAnswers::status(request, 404, "Not Found");
        note(isDoor ? "door" : "host", in.DeviceId, in.Type, in.StartTime, in.EndTime);
        if (isDoor) {
            CFLCUDoorProgramResponse r;
            copyIdentity(r, request, 200, "OK");
            return SimAnswers::encode(r);
        }
        CFLCUSetAlarmHostResponse r;
        copyIdentity(r, request, 200, "OK");
        return SimAnswers::encode(r);
    }
    case OP_cuSetElectricNet: {
        CFLCUSetElectricNetRequest grid;
        if (!ReadLarge(request, grid))
            return SimAnswers::status(request, 400, "Bad Request");
        note("grid", grid.DeviceId, grid.Type, grid.UserId, grid.EndTime);
        CFLCUSetElectricNetResponse r;
        copyIdentity(r, request, 200, "OK");
        return SimAnswers::encode(r);
    }
    case OP_mcdDevControl: {
        const auto* c = dynamic_cast<const CFLMCDDevControlRequest*>(&request);
        if (!c)
            return SimAnswers::status(request, 400, "Bad Request");
        note(std::string("meter-") + c->_ctrID, c->id, c->op, uint32_t(std::atoi(c->label)), 0);
        CFLGenericResponse r(request.operation());
        copyIdentity(r, request, 200, "OK");
        return SimAnswers::encode(r);
    }
    case OP_cuGetSCSChnStatus: {
        const auto* q = dynamic_cast<const CFLCUGetSCSChnStateRequest*>(&request);
        if (!q)
            return SimAnswers::status(request, 400, "Bad Request");
        ++m_counters.requests;
        CFLCUGetSCSChnStateResponse r;
        copyIdentity(r, request, 200, "OK");
        r.res = 1;
        qbx::DStr::strcpy_x(r.chnId, sizeof r.chnId, q->chnId);
        r.devType = 4;
        qbx::DStr::strcpy_x(r.time, sizeof r.time, "2026-12-29 07:00:00");
        qbx::DStr::strcpy_x(r.var, sizeof r.var, std::to_string(220 + q->label).c_str());
        qbx::DStr::strcpy_x(r.des, sizeof r.des, "on");
        return SimAnswers::encode(r);
    }
    default: return SimAnswers::status(request, 405, "Not Served");
    }
}

int SimPeerServer::allDeviceStatus(const std::vector<std::pair<std::string, uint32_t>>& states)
{
    CFLAllDeviceStatusRequest r;
    r.setSequence(++m_sequence);
    r.count = static_cast<uint32_t>(states.size());
    r.entries.resize(states.size());
    for (size_t i = 0; i < states.size(); ++i) {
        qbx::DStr::strcpy_x(r.entries[i].devId, sizeof r.entries[i].devId, states[i].first.c_str());
        r.entries[i].status = states[i].second;
    }
    int total = 0;
    const char* out = r.encode() == 0 ? r.http().output(total) : nullptr;
    return out ? toLoggedIn(std::string(out, static_cast<size_t>(total))) : 0;
}

int SimPeerServer::meterData(const std::string& id, const std::vector<std::vector<std::string>>& items)
{
    CFLMCDReportDevDataRequest r;
    r.setSequence(++m_sequence);
    qbx::DStr::strcpy_x(r.id, sizeof r.id, id.c_str());
    for (const std::vector<std::string>& f : items) {
        CFLMCDReportDevDataRequest::Item item;
        qbx::DStr::strcpy_x(item.text1, sizeof item.text1, f[0].c_str());
        qbx::DStr::strcpy_x(item.text2, sizeof item.text2, f[1].c_str());
        item.value = strtoll(f[2].c_str(), nullptr, 10);
        item.number1 = int32_t(strtol(f[3].c_str(), nullptr, 10));
        item.number2 = int32_t(strtol(f[4].c_str(), nullptr, 10));
        qbx::DStr::strcpy_x(item.data, sizeof item.data, f[5].c_str());
        qbx::DStr::strcpy_x(item.text3, sizeof item.text3, f[6].c_str());
        r.items.push_back(item);
    }
    int total = 0;
    const char* out = r.encode() == 0 ? r.http().output(total) : nullptr;
    return out ? toLoggedIn(std::string(out, static_cast<size_t>(total))) : 0;
}

int SimPeerServer::envReport(const std::string& id, uint32_t devtype, uint32_t subType, const std::string& message,
                             int64_t time)
{
    CFLCUEnvReportRequest r;
    r.setSequence(++m_sequence);
    qbx::DStr::strcpy_x(r.id, sizeof r.id, id.c_str());
    r.devtype = devtype;
    r.subType = subType;
    r.time = time;
    qbx::DStr::strcpy_x(r.message, sizeof r.message, message.c_str());
    r.length = static_cast<uint32_t>(message.size());
    int total = 0;
    const char* out = r.encode() == 0 ? r.http().output(total) : nullptr;
    return out ? toLoggedIn(std::string(out, static_cast<size_t>(total))) : 0;
}

} // namespace tolvasim
