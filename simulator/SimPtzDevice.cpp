// PTZ requests as the simulated device-management server answers them: moves,
// lens, position, presets, locks, cruise saves and alarm outputs, each
// recorded; a camera that another client holds refuses them with 524 and the
// holder's name. Focus, alarm inputs, the position query and the fish-eye
// methods are recorded and answered from the camera's kept state.
#include "simulator/SimPtzDevice.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/CFLRawResponse.h"
#include "protocol/messages/CFLCUCameraOperation.h"
#include "protocol/messages/CFLCUConIntelliTracler.h"
#include "protocol/messages/CFLCUControlOut.h"
#include "protocol/messages/CFLCUGetIVSRule.h"
#include "protocol/messages/CFLCUFocuseControl.h"
#include "protocol/messages/CFLCUGetFocuseControlValue.h"
#include "protocol/messages/CFLOption.h"
#include "protocol/messages/CuJsonBody.h"
#include "protocol/messages/CFLCUPoint.h"
#include "protocol/messages/CFLCUPtz.h"
#include "protocol/messages/CFLCUPtzArrange.h"
#include "protocol/messages/CFLCUPtzNotify.h"
#include "protocol/messages/CFLCUSaveCruise.h"
#include "protocol/messages/CFLCUSit.h"
#include "qbx/DStr.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"
#include "simulator/SimPtz.h"

namespace tolvasim {

namespace {

const uint8_t kHolderLevel = 1;

std::string N(uint32_t v)
{
    return std::to_string(v);
}

// The holder answer of the request's class with the status; 524 names the holder.
std::string HolderAnswer(const CFLMessage& request, int status, const std::string& holder)
{
    Owned r(CFLMessageRequest::createResponse(static_cast<const CFLMessageRequest*>(&request), status,
                                              status == 200 ? "OK" : "PTZ Locked"));
    if (!r.p)
        return SimAnswers::status(request, 500, "Internal Error");
    if (auto* h = dynamic_cast<CuHolderAnswer*>(r.p)) {
        qbx::DStr::strcpy_x(h->clientname, sizeof h->clientname, holder.c_str());
        h->level = holder.empty() ? 0 : kHolderLevel;
    }
    return SimAnswers::encode(*r.p);
}

std::string Fixed(float v)
{
    char text[32];
    snprintf(text, sizeof text, "%f", double(v));
    return text;
}

// The device id of a device or channel id.
std::string DeviceOf(const std::string& id)
{
    return id.substr(0, id.find('$'));
}

// Alarm-input states, the position query and focus values: answered from
// the kept state, never refused by a PTZ holder.
bool StateAnswer(const CFLMessage& request, const std::function<bool(const std::string&)>& owns, std::string& answer)
{
    SimPtz& ptz = SimPtz::instance();
    if (const auto* r = dynamic_cast<const CFLCUFocuseControlRequest*>(&request)) {
        const std::string camera = SimPtz::cameraKey(r->id, r->channelno);
        if (!owns(r->id)) {
            answer = SimAnswers::status(request, 421, "Device Not Managed Here");
            return true;
        }
        ptz.record("focuseControl camera=" + camera + " mode=" + N(r->focuseControl) + " zoom=" + Fixed(r->zoom) +
                   " focus=" + Fixed(r->focus));
        ptz.setLens(camera, r->zoom, r->focus);
        CFLRawResponse a(request.operation());
        copyIdentity(a, request, 200, "OK");
        answer = SimAnswers::encode(a, std::string(), HTTP_CT_NONE);
        return true;
    }
    if (const auto* r = dynamic_cast<const CFLCUGetFocuseControlValueRequest*>(&request)) {
        const std::string camera = SimPtz::cameraKey(r->id, r->channelno);
        if (!owns(r->id)) {
            answer = SimAnswers::status(request, 421, "Device Not Managed Here");
            return true;
        }
        ptz.record("getFocuseControlValue camera=" + camera);
        const std::pair<float, float> lens = ptz.lens(camera);
        CFLCUGetFocuseControlValueResponse a;
        copyIdentity(a, request, 200, "OK");
        a.focus = lens.second;
        a.zoom = lens.first;
        answer = SimAnswers::encode(a);
        return true;
    }
    if (const auto* r = dynamic_cast<const CFLCUGetIVSRuleRequest*>(&request)) {
        const std::string camera = SimPtz::cameraKey(r->id, r->channelnum);
        if (!owns(r->id)) {
            answer = SimAnswers::status(request, 421, "Device Not Managed Here");
            return true;
        }
        ptz.record("cuGetIVSRule camera=" + camera);
        CFLRawResponse a(request.operation());
        copyIdentity(a, request, 200, "OK");
        answer = SimAnswers::encode(a, SimPtz::AnalysisRules(), HTTP_CT_OCTET_STREAM);
        return true;
    }
    if (const auto* r = dynamic_cast<const CFLCUConIntelliTraclerRequest*>(&request)) {
        const std::string camera = SimPtz::cameraKey(r->id, r->channelno);
        if (!owns(r->id)) {
            answer = SimAnswers::status(request, 421, "Device Not Managed Here");
            return true;
        }
        ptz.record("cuTracker camera=" + camera + " object=" + N(r->object) + " left=" + N(r->left) +
                   " top=" + N(r->top) + " right=" + N(r->right) + " bottom=" + N(r->bottom));
        Owned ok(CFLMessageRequest::createResponse(static_cast<const CFLMessageRequest*>(&request), 200, "OK"));
        answer = ok.p ? SimAnswers::encode(*ok.p) : SimAnswers::status(request, 500, "Internal Error");
        return true;
    }
    const auto* option = dynamic_cast<const CFLOptionRequest*>(&request);
    if (!option)
        return false;
    const std::string name = option->getName();
    if (name != "QueryAlarmInEnableStatus" && name != "AlarmInEnable" && name != "AlarmInDisable" &&
        name != "PTZLocationInfo")
        return false;
    const std::string device = option->get("DevId");
    const std::string channel = option->get("Channel");
    const std::string key = DeviceOf(device) + "$" + channel;
    if (!owns(DeviceOf(device))) {
        answer = SimAnswers::status(request, 421, "Device Not Managed Here");
        return true;
    }
    ptz.record("cuOption " + name + " camera=" + key);
    CFLOptionResponse a;
    copyIdentity(a, request, 200, "OK");
    if (name == "PTZLocationInfo") {
        const std::vector<uint32_t> at = ptz.position(key);
        a.setName(name);
        a.set("X", N(at[0]));
        a.set("Y", N(at[1]));
        a.set("PTZZoom", N(at[2]));
    } else if (channel == "-1") {
        a.setName(name); // every input of the device: nothing to report in the answer
    } else {
        if (name != "QueryAlarmInEnableStatus")
            ptz.setAlarmInEnabled(key, name == "AlarmInEnable");
        a.setName(ptz.alarmInEnabled(key) ? "AlarmInEnableReport" : "AlarmInDisableReport");
        a.set("DevId", device);
        a.set("Channel", channel);
    }
    answer = SimAnswers::encode(a);
    return true;
}

// "dmsFishEye.SetInfo" and "dmsFishEye.Control": recorded and accepted for
// the server's devices, refused with an error text for others.
bool FishEyeAnswer(const CFLMessage& request, const std::function<bool(const std::string&)>& owns, std::string& answer)
{
    if (request.operation() != OP_generalJsonTransport)
        return false;
    int length = 0;
    const char* body = request.http().body(length);
    Json::Value asked;
    if (!body || length <= 0 || CuJsonBody::read(request.http(), body, length, asked) != 0 || !asked.isObject())
        return false;
    const std::string method = asked["method"].isString() ? asked["method"].asString() : std::string();
    if (method != "dmsFishEye.SetInfo" && method != "dmsFishEye.Control")
        return false;
    const Json::Value& params = asked["params"];
    const std::string device = params["DevID"].isString() ? params["DevID"].asString() : std::string();
    std::string line = "fishEye method=" + method + " device=" + device;
    for (const char* key : {"Channel", "CalibrateMode", "MountMode", "Command", "WindowId", "Param1"})
        if (params.isMember(key))
            line += std::string(" ") + key + "=" + params[key].asString();
    SimPtz::instance().record(line);
    Json::Value reply(Json::objectValue);
    reply["id"] = asked["id"];
    reply["method"] = method;
    reply["result"] = owns(DeviceOf(device));
    reply["params"] = Json::Value(Json::objectValue);
    if (!reply["result"].asBool())
        reply["params"]["error"] = "device not managed here";
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    CFLRawResponse a(request.operation());
    copyIdentity(a, request, 200, "OK");
    answer = SimAnswers::encode(a, Json::writeString(compact, reply), HTTP_CT_JSON);
    return true;
}

} // namespace

bool SimPtzDeviceAnswer(const CFLMessage& request, const std::function<bool(const std::string&)>& owns,
                        std::string& answer)
{
    if (StateAnswer(request, owns, answer) || FishEyeAnswer(request, owns, answer))
        return true;
    SimPtz& ptz = SimPtz::instance();
    std::string device, line;
    uint32_t channel = 0, client = 0;
    if (const auto* r = dynamic_cast<const CFLCUPtzRequest*>(&request)) {
        device = r->id;
        channel = r->channelno;
        client = r->clientid;
        line = "cuPtz camera=" + SimPtz::cameraKey(device, channel) + " direct=" + N(r->direct) +
               " stepX=" + N(r->stepX) + " stepY=" + N(r->stepY) + " stop=" + N(r->stop) + " sn=" + r->sn;
    } else if (const auto* r = dynamic_cast<const CFLCUCameraOperationRequest*>(&request)) {
        device = r->id;
        channel = r->channelno;
        client = r->clientid;
        line = "cuCameraOperation camera=" + SimPtz::cameraKey(device, channel) + " operation=" + N(r->operation) +
               " type=" + N(r->type) + " step=" + N(r->step) + " stop=" + N(r->stop);
    } else if (const auto* r = dynamic_cast<const CFLCUSitRequest*>(&request)) {
        device = r->devid;
        channel = r->channelno;
        client = r->clientid;
        line = "cuSit camera=" + SimPtz::cameraKey(device, channel) + " pointX=" + N(r->pointX) +
               " pointY=" + N(r->pointY) + " pointZ=" + N(r->pointZ) + " extend=" + N(r->extend);
    } else if (const auto* r = dynamic_cast<const CFLCUPointRequest*>(&request)) {
        device = r->devid;
        channel = r->channelno;
        client = r->clientid;
        line = "cuPrePoint camera=" + SimPtz::cameraKey(device, channel) + " type=" + N(r->type) +
               " point=" + N(r->point) + " name=" + r->filename;
        if (r->begintime[0] || r->endtime[0])
            line += std::string(" begin=") + r->begintime + " end=" + r->endtime + " extend=" + N(r->extend);
    } else if (const auto* r = dynamic_cast<const CFLCUPtzArrangeRequest*>(&request)) {
        device = r->id;
        channel = r->channelno;
        client = r->clientid;
        line = "cuPtzArrange camera=" + SimPtz::cameraKey(device, channel) + " command=" + N(r->command);
    } else if (const auto* r = dynamic_cast<const CFLCUSaveCruiseRequest*>(&request)) {
        device = r->devid;
        channel = r->channelno;
        client = r->clientid;
        line = "cuSaveCruise camera=" + SimPtz::cameraKey(device, channel) +
               " length=" + N(uint32_t(strnlen(r->xml, sizeof r->xml)));
    } else if (const auto* r = dynamic_cast<const CFLCUControlOutRequest*>(&request)) {
        device = r->id;
        channel = r->channelno;
        client = r->clientid;
        line = "cuControlOut output=" + SimPtz::cameraKey(device, channel) + " command=" + N(r->command) +
               " type=" + N(r->type);
    } else {
        return false;
    }
    if (!owns(device)) {
        answer = SimAnswers::status(request, 421, "Device Not Managed Here");
        return true;
    }
    ptz.record(line);
    const std::string camera = SimPtz::cameraKey(device, channel);
    if (const auto* r = dynamic_cast<const CFLCUPtzArrangeRequest*>(&request)) {
        std::string holder;
        const int status = ptz.lock(camera, client, "user-" + N(client), int(r->command), holder);
        CFLCUPtzArrangeResponse a;
        copyIdentity(a, request, status == 0 ? 200 : status, status == 0 ? "OK" : "PTZ Locked");
        a.isLocked = status == 0 && r->command == 1;
        if (status != 0) {
            qbx::DStr::strcpy_x(a.clientname, sizeof a.clientname, holder.c_str());
            a.level = kHolderLevel;
        }
        answer = SimAnswers::encode(a);
        return true;
    }
    const std::string holder = ptz.refusedBy(camera, client);
    if (dynamic_cast<const CFLCUControlOutRequest*>(&request)) {
        CFLCUControlOutResponse a;
        copyIdentity(a, request, holder.empty() ? 200 : 524, holder.empty() ? "OK" : "PTZ Locked");
        qbx::DStr::strcpy_x(a.clientname, sizeof a.clientname, holder.c_str());
        a.level = holder.empty() ? 0 : kHolderLevel;
        answer = SimAnswers::encode(a);
        return true;
    }
    if (!holder.empty()) {
        answer = HolderAnswer(request, 524, holder);
        return true;
    }
    if (const auto* r = dynamic_cast<const CFLCUSitRequest*>(&request))
        ptz.setPosition(camera, r->pointX, r->pointY, r->pointZ);
    if (const auto* r = dynamic_cast<const CFLCUPointRequest*>(&request)) {
        // Timed presets (all extend bits set, or type 4 setting a preset's time) are kept as recorded.
        const bool timed = r->extend == 4294967295u || r->type == 4;
        if (!timed && !ptz.presetOperation(camera, r->type, r->point, r->filename)) {
            answer = HolderAnswer(request, 400, std::string());
            return true;
        }
    }
    if (const auto* r = dynamic_cast<const CFLCUSaveCruiseRequest*>(&request)) {
        ptz.saveCruises(camera, std::string(r->xml, strnlen(r->xml, sizeof r->xml)));
        Owned ok(CFLMessageRequest::createResponse(static_cast<const CFLMessageRequest*>(&request), 200, "OK"));
        answer = ok.p ? SimAnswers::encode(*ok.p) : SimAnswers::status(request, 500, "Internal Error");
        return true;
    }
    answer = HolderAnswer(request, 200, std::string());
    return true;
}

std::string SimPtzNotice(uint32_t sequence, const std::string& deviceId, uint32_t channel, const std::string& user)
{
    CFLCUPtzNotifyRequest r;
    r.setSequence(sequence);
    r.msgtype = 1;
    r.level = kHolderLevel;
    r.channelno = channel;
    qbx::DStr::strcpy_x(r.id, sizeof r.id, deviceId.c_str());
    qbx::DStr::strcpy_x(r.clientname, sizeof r.clientname, user.c_str());
    int total = 0;
    const char* out = r.encode() == 0 ? r.http().output(total) : nullptr;
    return out ? std::string(out, static_cast<size_t>(total)) : std::string();
}

} // namespace tolvasim
