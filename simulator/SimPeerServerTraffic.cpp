// The picture server's traffic side: violations written and read back, and
// the traffic-flow, section-speed and face-recognition notifications.
#include <string>

#include "protocol/CFLMessage.h"
#include "protocol/messages/CFLCUFaceRecognitionAlarm.h"
#include "protocol/messages/CFLDevTrafficFlow.h"
#include "protocol/messages/CFLQueryTrafficViolation.h"
#include "protocol/messages/CFLReportSpanTestInfo.h"
#include "protocol/messages/CFLTrafficFlow.h"
#include "protocol/messages/CFLWriteTrafficViolation.h"
#include "qbx/DStr.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"
#include "simulator/SimPeerServer.h"

namespace tolvasim {

namespace {

std::string Encoded(CFLMessage& m)
{
    int total = 0;
    const char* out = m.encode() == 0 ? m.http().output(total) : nullptr;
    return out ? std::string(out, static_cast<size_t>(total)) : std::string();
}

template <size_t N>
void Copy(char (&dst)[N], const std::string& src)
{
    qbx::DStr::strcpy_x(dst, N, src.c_str());
}

} // namespace

std::string SimPeerServer::violationAnswer(const CFLMessage& request)
{
    if (const auto* write = dynamic_cast<const CFLWriteTrafficViolationRequest*>(&request)) {
        CuTrafficViolation v = write->violation;
        std::string id = v.id[0] ? std::string(v.id) : "V" + std::to_string(++m_violationIds);
        Copy(v.id, id);
        // The device of a channel id "DEV$1$0$N".
        std::string channel = v.channelid;
        Copy(v.DeviceID, channel.substr(0, channel.find('$')));
        CFLWriteTrafficViolationResponse r;
        copyIdentity(r, request, 200, "OK");
        Copy(r.id, id);
        for (int i = 0; i < 6; ++i)
            if (v.picName[i][0]) {
                Copy(v.picName[i], id + "-" + std::to_string(i + 1) + ".jpg");
                Copy(r.picName[r.picNum++], v.picName[i]);
            }
        m_violations[id] = v;
        return SimAnswers::encode(r);
    }
    const auto* query = dynamic_cast<const CFLQueryTrafficViolationRequest*>(&request);
    if (!query)
        return SimAnswers::status(request, 400, "Bad Request");
    auto it = m_violations.find(query->id);
    if (it == m_violations.end())
        return SimAnswers::status(request, 404, "Not Found");
    CFLQueryTrafficViolationResponse r;
    copyIdentity(r, request, 200, "OK");
    r.violation = it->second;
    return SimAnswers::encode(r);
}

int SimPeerServer::trafficFlow(const std::string& channelId, const std::string& direct, int interval, int type,
                               int64_t time)
{
    CFLTrafficFlowRequest r;
    r.setSequence(++m_sequence);
    Copy(r.channelid, channelId);
    Copy(r.direct, direct);
    r.interval = static_cast<int16_t>(interval);
    r.type = static_cast<int16_t>(type);
    r.time = time;
    return toLoggedIn(Encoded(r));
}

int SimPeerServer::devTrafficFlow(const std::string& channelId, const std::string& direct, int lanes)
{
    CFLDevTrafficFlowRequest r;
    r.setSequence(++m_sequence);
    Copy(r.channelId, channelId);
    Copy(r.direct, direct);
    r.trafficLaneNum = static_cast<int16_t>(lanes);
    r.laneCount = lanes < CFLDevTrafficFlowRequest::kMaxLanes ? lanes : CFLDevTrafficFlowRequest::kMaxLanes;
    for (int i = 0; i < r.laneCount; ++i) {
        r.lanes[i].DetectorID = i + 1;
        r.lanes[i].Volume = 10 * (i + 1);
        r.lanes[i].AverageSpeed = 42.5f;
        r.lanes[i].DrivingDir = 1;
    }
    return toLoggedIn(Encoded(r));
}

int SimPeerServer::spanTest(const std::string& areaId, const std::string& carNum, int avgSpeed)
{
    CFLReportSpanTestInfoRequest r;
    r.setSequence(++m_sequence);
    Copy(r.areaId, areaId);
    Copy(r.areaName, "Section " + areaId);
    Copy(r.start.devId, "2000001");
    Copy(r.start.chnId, "2000001$1$0$1");
    r.start.chnNum = 1;
    r.start.capTime = 1000;
    r.start.carSpeed = avgSpeed - 5;
    Copy(r.end.devId, "2000001");
    Copy(r.end.chnId, "2000001$1$0$2");
    r.end.chnNum = 2;
    r.end.capTime = 1060;
    r.end.carSpeed = avgSpeed + 5;
    r.areaRange = 1000;
    r.maxSpeed = 80;
    Copy(r.carNum, carNum);
    r.carAvgSpeed = avgSpeed;
    r.isIllegalSpeed = avgSpeed > r.maxSpeed ? 1 : 0;
    r.picNum = 2;
    Copy(r.picURL[0], "http://127.0.0.1/span/" + areaId + "-1.jpg");
    Copy(r.picURL[1], "http://127.0.0.1/span/" + areaId + "-2.jpg");
    return toLoggedIn(Encoded(r));
}

int SimPeerServer::faceAlarm(const std::string& deviceId, const std::string& json)
{
    CFLCUFaceRecognitionAlarmRequest r;
    r.setSequence(++m_sequence);
    Copy(r.id, deviceId);
    Copy(r.ptsIp, "127.0.0.1");
    r.picPort = 9100;
    r.setJson(json);
    if (r.buildBody() != 0)
        return 0;
    return toLoggedIn(SimAnswers::encode(r, std::string(r.getBody(), r.getBodyLength()), HTTP_CT_OCTET_STREAM));
}

} // namespace tolvasim
