// PTZ requests as the simulated device-management server answers them: moves,
// lens, position, presets, locks and cruise saves, each recorded; a camera
// that another client holds refuses them with 524 and the holder's name.
#include "simulator/SimPtzDevice.h"

#include <memory>

#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/messages/CFLCUCameraOperation.h"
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

} // namespace

bool SimPtzDeviceAnswer(const CFLMessage& request, const std::function<bool(const std::string&)>& owns,
                        std::string& answer)
{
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
    if (!holder.empty()) {
        answer = HolderAnswer(request, 524, holder);
        return true;
    }
    if (const auto* r = dynamic_cast<const CFLCUPointRequest*>(&request)) {
        if (!ptz.presetOperation(camera, r->type, r->point, r->filename)) {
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
