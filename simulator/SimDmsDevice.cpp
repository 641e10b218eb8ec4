#include "simulator/SimDmsDevice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <algorithm>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/CFLRawResponse.h"
#include "protocol/messages/CFLCUAlarm.h"
#include "protocol/messages/CFLCUControlAlarmHost.h"
#include "protocol/messages/CFLCUControlDevBurner.h"
#include "protocol/messages/CFLCUDetectFace.h"
#include "protocol/messages/CFLCUDoFindFace.h"
#include "protocol/messages/CFLCUDoFindIvsfAlarm.h"
#include "protocol/messages/CFLCUFaceData.h"
#include "protocol/messages/CFLCUGetDevBurnerCDState.h"
#include "protocol/messages/CFLCUGetDevBurnerInfo.h"
#include "protocol/messages/CFLCUGetEncodePlan.h"
#include "protocol/messages/CFLCUGetPtzCfg.h"
#include "protocol/messages/CFLCUQueryPersonCount.h"
#include "protocol/messages/CFLCUSaveConfig.h"
#include "protocol/messages/CFLCUSaveData.h"
#include "protocol/messages/CFLCUSetBurnRecordFormat.h"
#include "protocol/messages/CFLCUSetDevBurnerInfo.h"
#include "protocol/messages/CFLCUSetEncodePlan.h"
#include "protocol/messages/CFLCUSetPtzCfg.h"
#include "protocol/messages/CFLCUSnap.h"
#include "protocol/messages/CFLCUSnapBak.h"
#include "protocol/messages/CFLCUStartFindIvsfAlarm.h"
#include "protocol/messages/CFLCUStartQueryPersonCount.h"
#include "protocol/messages/CFLCUStopFindFace.h"
#include "protocol/messages/CFLCUStopFindIvsfAlarm.h"
#include "protocol/messages/CFLCUStopQueryPersonCount.h"
#include "protocol/messages/CFLDMSGeneralJson.h"
#include "protocol/messages/CFLOption.h"
#include "qbx/DBase64.h"
#include "qbx/DStr.h"
#include "sdk/Module/JsonShape.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"
#include "simulator/SimPtz.h"

namespace tolvasim {

namespace {

// What the server keeps between requests.
struct DmsState {
    std::mutex mutex;
    std::map<std::string, std::string> tasks;   // camera -> PTZ task configuration
    std::map<std::string, int> azimuths;        // camera -> view azimuth
    std::map<std::string, Json::Value> plans;   // camera -> record plan
    std::map<std::string, Json::Value> screens; // camera -> combined screen
    struct PeopleQuery {
        uint32_t start, end, step, channel;
    };
    std::map<uint32_t, PeopleQuery> peopleQueries; // query session -> range
    std::set<std::string> silentPeople;            // cameras whose count pages get no answer
    int fixedIn = -1, fixedOut = -1;               // "people counts IN OUT": every slot's counts
    uint32_t nextSession = 7;
};

// Seconds of a people-count slot by granularity (0 minute, 1 hour, 2 day, 4 month, 6 year).
uint32_t SlotSeconds(uint32_t granularity)
{
    switch (granularity) {
    case 0: return 60;
    case 1: return 3600;
    case 4: return 30u * 86400u;
    case 6: return 365u * 86400u;
    default: return 86400;
    }
}

// People in and out on a channel in the hour of the day that holds t (local time).
void HourPeople(uint32_t t, uint32_t channel, int32_t* in, int32_t* out, int* minute)
{
    const time_t at = time_t(t);
    struct tm local {};
    localtime_r(&at, &local);
    const uint32_t h = uint32_t(local.tm_hour);
    *in = int32_t(3 + (h * 7 + channel) % 20);
    *out = int32_t(1 + (h * 5 + channel) % 15);
    *minute = local.tm_min;
}

// A slot's people: a minute's share of its hour, or the sum of the hours the slot covers.
void SlotPeople(uint32_t start, uint32_t step, uint32_t channel, int32_t* in, int32_t* out)
{
    int32_t hourIn = 0, hourOut = 0;
    int minute = 0;
    if (step < 3600) {
        HourPeople(start, channel, &hourIn, &hourOut, &minute);
        *in = hourIn / 60 + (minute < hourIn % 60 ? 1 : 0);
        *out = hourOut / 60 + (minute < hourOut % 60 ? 1 : 0);
        return;
    }
    *in = *out = 0;
    for (uint64_t t = start; t < uint64_t(start) + step; t += 3600) {
        HourPeople(uint32_t(t), channel, &hourIn, &hourOut, &minute);
        *in += hourIn;
        *out += hourOut;
    }
}

DmsState& State()
{
    static DmsState s;
    return s;
}

std::string DeviceOf(const std::string& id)
{
    return id.substr(0, id.find('$'));
}

std::string Ok(const CFLMessage& request)
{
    Owned ok(CFLMessageRequest::createResponse(static_cast<const CFLMessageRequest*>(&request), 200, "OK"));
    return ok.p ? SimAnswers::encode(*ok.p) : SimAnswers::status(request, 500, "Internal Error");
}

// A data answer of the text.
std::string BlockAnswer(CuDataAnswer& a, const CFLMessage& r, const std::string& data)
{
    copyIdentity(a, r, 200, "OK");
    a.setData(data);
    a.buildBody();
    return SimAnswers::encode(a, a.builtBody(), HTTP_CT_OCTET_STREAM);
}

// A query's start: its sequence and total count.
template <class A>
std::string QueryStart(const CFLMessage& r, int32_t sequence, int32_t total)
{
    A a;
    copyIdentity(a, r, 200, "OK");
    a._querySequence = sequence;
    a._totalCount = total;
    return SimAnswers::encode(a);
}

std::string Raw(const CFLMessage& request, const std::string& body, int type)
{
    CFLRawResponse a(request.operation());
    copyIdentity(a, request, 200, "OK");
    return SimAnswers::encode(a, body, type);
}

std::string Option(const CFLMessage& request, const std::string& name,
                   const std::vector<std::pair<std::string, std::string>>& values)
{
    CFLOptionResponse a;
    copyIdentity(a, request, 200, "OK");
    a.setName(name);
    for (const auto& v : values)
        a.set(v.first, v.second);
    return SimAnswers::encode(a);
}

std::string Body(const CFLMessage& request)
{
    int length = 0;
    const char* body = request.http().body(length);
    return body && length > 0 ? std::string(body, size_t(length)) : std::string();
}

// The options of device information, status and operations.
bool OptionAnswer(const CFLOptionRequest& option, const std::function<bool(const std::string&)>& owns,
                  std::string& answer)
{
    static const char* const kNames[] = {"HDIPCDeviceInfo",
                                         "HDIPCDeviceStatus",
                                         "AdjustTime",
                                         "DeviceStatusInfo",
                                         "DeviceInfo",
                                         "DeviceManuRecord",
                                         "StopManuRecord",
                                         "DeviceRecovery",
                                         "StopRecovery",
                                         "DeviceAlarmReset",
                                         "DeviceReboot",
                                         "QueryAlarmOutEnableStatus",
                                         "SubPtzAlarmInfo",
                                         "QueryDevPTZStatusInfo",
                                         "QueryClusterState",
                                         "ChnViewInfoRequest",
                                         "ChnViewInfoSet",
                                         "MasterSlaveManualTrack",
                                         "MasterSlavePointTrack",
                                         "SoftGet",
                                         "DiskGet",
                                         "EncodeGet",
                                         "SnapGet",
                                         "ClearAlarm"};
    const std::string name = option.getName();
    // Option documents come with their declaration; a text without one is a raw configuration.
    const bool raw = Body(option).compare(0, 5, "<?xml") != 0;
    bool known = false;
    for (const char* n : kNames)
        known = known || name == n;
    if (!known && !raw)
        return false;
    SimPtz& log = SimPtz::instance();
    if (raw) {
        // A configuration text as the whole body.
        log.record("cuOption raw length=" + std::to_string(Body(option).size()) + " text=" + Body(option));
        answer = Option(option, "", {});
        return true;
    }
    std::map<std::string, std::string> all;
    const_cast<CFLOptionRequest&>(option).keyValues().getAll(all);
    std::string line = "cuOption " + name;
    for (const auto& kv : all)
        line += " " + kv.first + "=" + kv.second;
    const std::string dev = option.get("DevId");
    if (!owns(DeviceOf(dev))) {
        answer = SimAnswers::status(option, 421, "Device Not Managed Here");
        return true;
    }
    log.record(line);
    const std::string channel = option.get("ChannelNO");
    const std::string camera = DeviceOf(dev) + "$" + channel;
    if (name == "HDIPCDeviceInfo")
        answer = Option(option, name,
                        {{"devName", "Sim " + dev},
                         {"devType", "IPC"},
                         {"firmware", "1.0.7"},
                         {"maxCamera", "4"},
                         {"manu", "Tolva"},
                         {"resultFlag", "1"}});
    else if (name == "HDIPCDeviceStatus")
        answer = Option(option, name,
                        {{"devName", "Sim " + dev},
                         {"bonLine", "1"},
                         {"bworkNormal", "1"},
                         {"brecordNormal", "0"},
                         {"workTime", "3600"},
                         {"unnormalReason", "disk full"},
                         {"resultFlag", "1"}});
    else if (name == "DeviceStatusInfo")
        answer = Option(option, name,
                        {{"DevId", dev},
                         {"AlarmNum", "0"},
                         {"Record", "ON"},
                         {"DeviceTime", "2026-12-29T08:00:00"},
                         {"Status", "OK"},
                         {"Online", "ONLINE"},
                         {"Encode", "ON"}});
    else if (name == "DeviceInfo")
        answer = Option(option, name,
                        {{"SN", option.get("SN")},
                         {"DevId", dev},
                         {"DevType", "IPC"},
                         {"Manu", "Tolva"},
                         {"Model", "SIM-1"},
                         {"Firmware", "1.0.7"},
                         {"MaxCamera", "4"},
                         {"MaxAlarm", "2"},
                         {"DiskNum", "1"},
                         {"DiskTotal", "1000"},
                         {"DiskUsed", "10"},
                         {"DiskRemained", "990"},
                         {"Encode", "ON"},
                         {"Record", "ON"}});
    else if (name == "QueryAlarmOutEnableStatus")
        answer = Option(option, "AlarmOutEnableReport", {{"DevId", dev}, {"Channel", option.get("Channel")}});
    else if (name == "SubPtzAlarmInfo")
        answer = Option(option, name, {{"result", "0"}});
    else if (name == "QueryClusterState")
        answer = Option(option, name, {{"State", "1"}});
    else if (name == "ChnViewInfoRequest") {
        std::lock_guard<std::mutex> g(State().mutex);
        auto it = State().azimuths.find(camera);
        answer = Option(option, "ChnViewInfoResponse",
                        {{"Distance", "120"},
                         {"ViewAngle", "60"},
                         {"ViewAzimuth", std::to_string(it == State().azimuths.end() ? 90 : it->second)}});
    } else if (name == "ChnViewInfoSet") {
        std::lock_guard<std::mutex> g(State().mutex);
        State().azimuths[camera] = atoi(option.get("ViewAzimuth"));
        answer = Option(option, name, {});
    } else if (name == "SoftGet")
        answer = Option(option, name,
                        {{"DevId", dev}, {"SoftVersion", "2.1.0"}, {"Temperature", "41"}, {"Electric", "12V"}});
    else if (name == "DiskGet" || name == "EncodeGet" || name == "SnapGet")
        answer = Option(option, name, {{"DevId", dev}, {"Item", name == "DiskGet" ? "disk1:1000" : "main:4096"}});
    else if (name == "QueryDevPTZStatusInfo" || name == "MasterSlaveManualTrack" || name == "MasterSlavePointTrack")
        answer.clear(); // the client does not wait for these
    else
        answer = Option(option, name, {});
    return true;
}

// The device a key=value or data request names; false for another request.
bool DeviceOfRequest(const CFLMessage& r, std::string& device, std::string& line)
{
    auto N = [](uint64_t v) { return std::to_string(v); };
    if (auto* m = dynamic_cast<const CFLCUSetPtzCfgRequest*>(&r)) {
        CFLCUSetPtzCfgRequest copy;
        const std::string body = Body(r);
        copy.parseBody(body.c_str(), int(body.size()));
        device = copy.devCode;
        line = "cuSetPtzCfg camera=" + SimPtz::cameraKey(device, uint32_t(copy.channelNo)) + " cfg=" + copy.cfg;
        (void)m;
    } else if (auto* m = dynamic_cast<const CFLCUGetPtzCfgRequset*>(&r)) {
        device = m->devCode;
        line = "cuGetPtzCfg camera=" + SimPtz::cameraKey(device, m->channelNo);
    } else if (auto* m = dynamic_cast<const CFLCUAlarmRequest*>(&r)) {
        device = m->CuAlarmHead::id;
        line = "cuAlarm device=" + device + " channelno=" + N(m->channelno) + " type=" + N(m->type) +
               " message=" + m->message;
    } else if (auto* m = dynamic_cast<const CFLCUStartQueryPersonCountRequest*>(&r)) {
        device = m->id;
        line = "cuStartQPersonCount camera=" + SimPtz::cameraKey(device, m->channelno) +
               " granularity=" + N(m->granularity);
    } else if (auto* m = dynamic_cast<const CFLCUQueryPersonCountRequest*>(&r)) {
        device = m->id;
        line = "cuQPersonCount device=" + device + " session=" + N(m->querySession) + " begin=" + N(m->beginNum);
    } else if (auto* m = dynamic_cast<const CFLCUStopQueryPersonCountRequest*>(&r)) {
        device = m->id;
        line = "cuStopQPersonCount device=" + device + " session=" + N(m->querySession);
    } else if (auto* m = dynamic_cast<const CFLCUSnapRequest*>(&r)) {
        device = m->id;
        line = "cuSnapPic camera=" + SimPtz::cameraKey(device, m->channelno);
    } else if (dynamic_cast<const CFLCUSaveDataRequest*>(&r)) {
        CFLCUSaveDataRequest copy;
        std::string body = Body(r);
        copy.parseBody(&body[0], int(body.size()));
        device = copy.devId[0] ? copy.devId : "*";
        line = std::string("cuSaveData filename=") + copy.filename + " devId=" + copy.devId +
               " remaintime=" + N(copy.remaintime) + " count=" + N(copy.getCount());
    } else if (auto* m = dynamic_cast<const CFLCUSaveConfigRequest*>(&r)) {
        device = m->id;
        line = "cuSaveConfig device=" + device + " config=" + m->config;
    } else if (auto* m = dynamic_cast<const CFLCUControlAlarmHostRequest*>(&r)) {
        device = m->deviceId;
        line =
            "CU_ControlAlarmHost device=" + device + " channel=" + N(m->channel) + " controlType=" + N(m->controlType);
    } else if (dynamic_cast<const CFLCUDetectFaceRequest*>(&r)) {
        CFLCUDetectFaceRequest copy;
        const std::string body = Body(r);
        copy.parseBody(body.c_str(), int(body.size()));
        device = copy._devId;
        line = "CU_DetectFace device=" + device + " picture=" + N(copy.picData().size());
    } else if (dynamic_cast<const CFLCUFaceCongnitionRegRequest*>(&r)) {
        CFLCUFaceCongnitionRegRequest copy;
        const std::string body = Body(r);
        copy.parseBody(body.c_str(), int(body.size()));
        device = copy._devId;
        line = "CUFaceRecongnitionReg device=" + device + " type=" + N(copy.type) + " count=" + N(copy.count);
    } else if (dynamic_cast<const CFLCUStartFindFaceRequest*>(&r)) {
        CFLCUStartFindFaceRequest copy;
        const std::string body = Body(r);
        copy.parseBody(body.c_str(), int(body.size()));
        device = copy._devId;
        line = "CU_StartFindFace device=" + device + " count=" + N(copy.count);
    } else if (dynamic_cast<const CFLCUGetIvsfAlarmPicRequest*>(&r)) {
        CFLCUGetIvsfAlarmPicRequest copy;
        const std::string body = Body(r);
        copy.parseBody(body.c_str(), int(body.size()));
        device = copy._devId;
        line = "CU_GetIvsfAlarmPic device=" + device + " count=" + N(copy.count);
    } else if (auto* m = dynamic_cast<const CFLCUDoFindFaceRequest*>(&r)) {
        device = m->_devId;
        line = "CU_DoFindFace device=" + device + " sequence=" + N(m->_querySequence);
    } else if (auto* m = dynamic_cast<const CFLCUStopFindFaceRequest*>(&r)) {
        device = m->_devId;
        line = "CU_StopFindFace device=" + device + " sequence=" + N(m->_querySequence);
    } else if (auto* m = dynamic_cast<const CFLCUStartFindIvsfAlarmRequest*>(&r)) {
        device = m->_devId;
        line = "CU_StartFindIvsfAlarm device=" + device + " address=" + m->_address;
    } else if (auto* m = dynamic_cast<const CFLCUDoFindIvsfAlarmRequest*>(&r)) {
        device = m->_devId;
        line = "CU_DoFindIvsfAlarm device=" + device + " sequence=" + N(m->_querySequence);
    } else if (auto* m = dynamic_cast<const CFLCUStopFindIvsfAlarmRequest*>(&r)) {
        device = m->_devId;
        line = "CU_StopFindIvsfAlarm device=" + device + " sequence=" + N(m->_querySequence);
    } else if (auto* m = dynamic_cast<const CFLCUGetDevBurnerInfoRequest*>(&r)) {
        device = m->_deviceId;
        line = "CU_GetDevBurnerInfo device=" + device;
    } else if (auto* m = dynamic_cast<const CFLCUSetDevBurnerInfoRequest*>(&r)) {
        device = m->DeviceId;
        line = "CU_SetDevBurnerInfo device=" + device + " case=" + m->CaseNo + " cases=" + N(m->customCases.size());
    } else if (auto* m = dynamic_cast<const CFLCUControlDevBurnerRequest*>(&r)) {
        device = m->_deviceId;
        line = "CU_ControlDevBurner device=" + device + " controlType=" + N(m->_controlType);
    } else if (auto* m = dynamic_cast<const CFLCUGetDevBurnerCDStateRequest*>(&r)) {
        device = m->_deviceId;
        line = "CU_GetDevBurnerCDState device=" + device + " burner=" + N(m->_burnerId);
    } else if (auto* m = dynamic_cast<const CFLCUGetEncodePlanRequest*>(&r)) {
        device = m->_devId;
        line = "CU_GetEncodePlan device=" + device + " channel=" + N(m->_channel);
    } else if (auto* m = dynamic_cast<const CFLCUSetEncodePlanRequest*>(&r)) {
        device = m->_devId;
        line = "CU_SetEncodePlan device=" + device + " encodeType=" + m->_encodeType;
    } else if (auto* m = dynamic_cast<const CFLCUSetBurnRecordFormatRequest*>(&r)) {
        device = m->id;
        line = std::string("CU_SET_BurnRecordFormat device=") + m->id + " format=" + m->format;
    } else {
        return false;
    }
    return true;
}

// The answer of one of those requests.
std::string DataAnswer(const CFLMessage& r, const std::string& device)
{
    switch (r.operation()) {
    case OP_cuSetPtzCfg: {
        CFLCUSetPtzCfgRequest copy;
        const std::string body = Body(r);
        copy.parseBody(body.c_str(), int(body.size()));
        std::lock_guard<std::mutex> g(State().mutex);
        State().tasks[SimPtz::cameraKey(device, uint32_t(copy.channelNo))] = copy.cfg;
        return Ok(r);
    }
    case OP_cuGetPtzCfg: {
        auto* m = dynamic_cast<const CFLCUGetPtzCfgRequset*>(&r);
        std::lock_guard<std::mutex> g(State().mutex);
        auto it = State().tasks.find(SimPtz::cameraKey(device, m->channelNo));
        return Raw(r, it == State().tasks.end() ? std::string() : it->second, HTTP_CT_TEXT_XML);
    }
    case OP_cuStartQPersonCount: {
        // One slot per step of the range, at most 20,000; a slot counts the people of its hours.
        auto* m = dynamic_cast<const CFLCUStartQueryPersonCountRequest*>(&r);
        CFLCUStartQueryPersonCountResponse a;
        copyIdentity(a, r, 200, "OK");
        const uint32_t step = SlotSeconds(m->granularity);
        const uint32_t slots =
            m->endtime < m->startTime ? 0 : std::min<uint32_t>((m->endtime - m->startTime) / step + 1, 20000);
        std::lock_guard<std::mutex> g(State().mutex);
        a.querySession = State().nextSession++;
        a.count = slots;
        State().peopleQueries[a.querySession] = {m->startTime, m->startTime + step * slots, step, m->channelno};
        return SimAnswers::encode(a);
    }
    case OP_cuQPersonCount: {
        auto* m = dynamic_cast<const CFLCUQueryPersonCountRequest*>(&r);
        CFLCUQueryPersonCountResponse a;
        copyIdentity(a, r, 200, "OK");
        DmsState::PeopleQuery q{0, 0, 60, 0};
        int fixedIn = -1, fixedOut = -1;
        {
            std::lock_guard<std::mutex> g(State().mutex);
            auto it = State().peopleQueries.find(m->querySession);
            if (it == State().peopleQueries.end())
                return SimAnswers::status(r, 404, "Not Found");
            q = it->second;
            if (State().silentPeople.count(SimPtz::cameraKey(device, q.channel)))
                return std::string();
            fixedIn = State().fixedIn;
            fixedOut = State().fixedOut;
        }
        const uint32_t slots = (q.end - q.start) / q.step;
        for (uint32_t i = m->beginNum; i < slots && i < m->beginNum + std::min<uint32_t>(m->count, 500); ++i) {
            CuPersonCountRecord p;
            p.channel = int32_t(q.channel);
            qbx::DStr::strcpy_x(p.ruleName, sizeof p.ruleName, "Door");
            p.startTime = q.start + q.step * i;
            p.endTime = p.startTime + q.step - 1;
            SlotPeople(p.startTime, q.step, q.channel, &p.enteredSubTotal, &p.exitedSubtotal);
            if (fixedIn >= 0)
                p.enteredSubTotal = fixedIn;
            if (fixedOut >= 0)
                p.exitedSubtotal = fixedOut;
            p.avgInside = 3;
            p.maxInside = 8;
            a.persons.push_back(p);
        }
        if (a.buildBody() != 0)
            return SimAnswers::status(r, 500, "Internal Error");
        return SimAnswers::encode(a, std::string(a.getBody(), size_t(a.getBodyLength() - 1)), HTTP_CT_TEXT_XML);
    }
    case OP_cuStopQPersonCount: {
        auto* m = dynamic_cast<const CFLCUStopQueryPersonCountRequest*>(&r);
        std::lock_guard<std::mutex> g(State().mutex);
        State().peopleQueries.erase(m->querySession);
        return Ok(r);
    }
    case OP_CU_DetectFace: {
        CFLCUDetectFaceResponse a;
        return BlockAnswer(a, r, "faces=1;x=10,y=20,w=30,h=40");
    }
    case OP_CU_DoFindFace: {
        CFLCUDoFindFaceResponse a;
        return BlockAnswer(a, r, "face 1 Ann;face 2 Bob");
    }
    case OP_CU_DoFindIvsfAlarm: {
        CFLCUDoFindIvsfAlarmResponse a;
        return BlockAnswer(a, r, "alarm 1 line;alarm 2 region");
    }
    case OP_CU_GetIvsfAlarmPic: {
        CFLCUGetIvsfAlarmPicResponse a;
        return BlockAnswer(a, r, std::string("\xFF\xD8picture\xFF\xD9", 11));
    }
    case OP_CU_StartFindFace: return QueryStart<CFLCUStartFindFaceReponese>(r, 5, 12);
    case OP_CU_StartFindIvsfAlarm: return QueryStart<CFLCUStartFindIvsfAlarmResponse>(r, 6, 3);
    case OP_CU_GetDevBurnerInfo: {
        CFLCUGetDevBurnerInfoResponse a;
        copyIdentity(a, r, 200, "OK");
        for (int i = 1; i <= 2; ++i) {
            CFLCUGetDevBurnerInfoResponse::Entry e;
            e.burnerId = i;
            qbx::DStr::strcpy_x(e.burnerName, sizeof e.burnerName, i == 1 ? "DVD-A" : "DVD-B");
            a.entries.push_back(e);
        }
        return SimAnswers::encode(a);
    }
    case OP_CU_GetDevBurnerCDState: {
        // The asked burner, then 10, 20, ... 120.
        const auto* m = dynamic_cast<const CFLCUGetDevBurnerCDStateRequest*>(&r);
        CFLCUGetDevBurnerCDStateResponse a;
        copyIdentity(a, r, 200, "OK");
        CuFieldSet fs;
        a.bind(fs);
        for (size_t i = 0; i < fs.size(); ++i)
            CuFieldSet::assign(fs[i], std::to_string(i == 0 && m ? m->_burnerId : uint32_t(i * 10)).c_str());
        return SimAnswers::encode(a);
    }
    case OP_CU_GetEncodePlan: {
        CFLCUGetEncodePlanResponse a;
        copyIdentity(a, r, 200, "OK");
        a._encodeType = "H264";
        a._bitRate = 2048;
        a.encodeTypes = {"H264", "H265"};
        return SimAnswers::encode(a);
    }
    default: return Ok(r);
    }
}

// The picture of a remote snapshot, pushed after its answer: "<device id>&<channel number>&<Base64 JPEG>".
std::string SnapBackup(const CFLCUSnapRequest& snap)
{
    static const unsigned char kJpeg[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0xFF, 0xD9};
    const std::string picture = qbx::DBase64::Encode(kJpeg, sizeof kJpeg);
    static uint32_t sequence = 0;
    CFLCUSnapBakRequest r;
    r.setSequence(++sequence);
    return SimAnswers::encode(r, std::string(snap.id) + "&" + std::to_string(snap.channelno) + "&" + picture,
                              HTTP_CT_OCTET_STREAM);
}

// "generalJsonForDMS": record plans and combined screens kept, the rest accepted.
bool JsonAnswer(const CFLMessage& request, const std::function<bool(const std::string&)>& owns, std::string& answer)
{
    const auto* m = dynamic_cast<const CFLDMSGeneralJsonRequest*>(&request);
    if (!m)
        return false;
    Json::Value asked;
    if (m->readJson(asked) != 0 || !asked.isObject()) {
        answer = SimAnswers::status(request, 400, "Bad Request");
        return true;
    }
    const Json::Value& head = Pavo::JsonShape::Member(asked, "_head");
    const std::string cmd = Pavo::JsonShape::Text(Pavo::JsonShape::Member(head, "cmd"));
    const std::string dev = Pavo::JsonShape::Text(Pavo::JsonShape::Member(head, "devId"));
    const int channel = Pavo::JsonShape::Int(Pavo::JsonShape::Member(Pavo::JsonShape::Member(asked, "common"), "chId"));
    if (cmd.empty() || dev.empty()) {
        answer = SimAnswers::status(request, 400, "Bad Request");
        return true;
    }
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    if (!owns(dev)) {
        answer = SimAnswers::status(request, 421, "Device Not Managed Here");
        return true;
    }
    SimPtz::instance().record("generalJsonForDMS cmd=" + cmd + " device=" + dev +
                              " json=" + Json::writeString(compact, asked));
    const std::string camera = SimPtz::cameraKey(dev, uint32_t(channel));
    CFLDMSGeneralJsonResponse a;
    copyIdentity(a, request, 200, "OK");
    a.json["_head"] = asked["_head"];
    a.json["common"] = asked["common"];
    std::lock_guard<std::mutex> g(State().mutex);
    if (cmd == "M_SetRecordPlan")
        State().plans[camera] = asked["request"];
    else if (cmd == "P_SetCombinedChnl")
        State().screens[camera] = asked["request"];
    else if (cmd == "M_GetRecordPlan")
        a.json["response"]["sdkcfg"] =
            State().plans.count(camera) ? State().plans[camera] : Json::Value(Json::objectValue);
    else if (cmd == "P_GetCombinedChnl")
        a.json["response"] = State().screens.count(camera) ? State().screens[camera] : Json::Value(Json::objectValue);
    answer = SimAnswers::encode(a);
    return true;
}

} // namespace

bool SimDmsDeviceAnswer(const CFLMessage& request, const std::function<bool(const std::string&)>& owns,
                        std::string& answer)
{
    if (const auto* option = dynamic_cast<const CFLOptionRequest*>(&request))
        return OptionAnswer(*option, owns, answer);
    if (JsonAnswer(request, owns, answer))
        return true;
    std::string device, line;
    if (!DeviceOfRequest(request, device, line))
        return false;
    if (device != "*" && !owns(DeviceOf(device))) {
        answer = SimAnswers::status(request, 421, "Device Not Managed Here");
        return true;
    }
    SimPtz::instance().record(line);
    answer = DataAnswer(request, DeviceOf(device));
    if (const auto* snap = dynamic_cast<const CFLCUSnapRequest*>(&request))
        answer += SnapBackup(*snap);
    return true;
}

std::string SimPeopleCountCommand(const std::vector<std::string>& a)
{
    const char* const usage = "error usage: people silent|answer CAMERA | people counts IN OUT | people counts auto";
    if (a.size() == 3 && a[1] == "counts" && a[2] == "auto") {
        std::lock_guard<std::mutex> g(State().mutex);
        State().fixedIn = State().fixedOut = -1;
        return "ok people counts auto";
    }
    if (a.size() == 4 && a[1] == "counts") {
        char* end1 = nullptr;
        char* end2 = nullptr;
        const long in = std::strtol(a[2].c_str(), &end1, 10), out = std::strtol(a[3].c_str(), &end2, 10);
        if (a[2].empty() || a[3].empty() || *end1 || *end2 || in < 0 || out < 0 || in > 100000 || out > 100000)
            return usage;
        std::lock_guard<std::mutex> g(State().mutex);
        State().fixedIn = int(in);
        State().fixedOut = int(out);
        return "ok people counts in=" + a[2] + " out=" + a[3];
    }
    if (a.size() != 3 || (a[1] != "silent" && a[1] != "answer"))
        return usage;
    std::lock_guard<std::mutex> g(State().mutex);
    if (a[1] == "silent")
        State().silentPeople.insert(a[2]);
    else
        State().silentPeople.erase(a[2]);
    return "ok people " + a[1] + " " + a[2];
}

} // namespace tolvasim
