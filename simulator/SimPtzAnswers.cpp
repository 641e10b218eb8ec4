// PTZ and peripheral-device answers of the simulated central server: timed
// presets and the cruise documents of the organisation's cameras, the holder
// of a card, and car-park points.
#include <cstring>
#include <string>

#include "protocol/CFLRawResponse.h"
#include "protocol/messages/CFLCULoadCruise.h"
#include "protocol/messages/CFLCUQueryCarInfo.h"
#include "protocol/messages/CFLCUQueryPointTime.h"
#include "protocol/messages/CFLCUSaveCruise.h"
#include "qbx/DStr.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"
#include "simulator/SimPtz.h"

namespace tolvasim {

namespace {

struct TimedPreset {
    uint8_t number;
    const char* name;
    const char* begin;
    const char* end;
};

const TimedPreset kTimedPresets[] = {
    {1, "Gate", "07:00:00", "09:30:00"},
    {2, "Car park", "09:30:00", "17:00:00"},
    {3, "Fence", "17:00:00", "23:59:59"},
};

void Put(char* dst, size_t width, const char* text)
{
    memset(dst, 0, width);
    memcpy(dst, text, strnlen(text, width));
}

std::string TimedPresets(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    UrlHelper keys = keysOf(request);
    if (!sim.org().hasDevice(keys.getString("devid")))
        return SimAnswers::status(request, SIM_INVALID_CAMERA_ID, "Invalid Camera");
    CFLCUQueryPointTimeResponse r;
    copyIdentity(r, request, 200, "OK");
    r.count = 0;
    for (const TimedPreset& p : kTimedPresets) {
        CuTimedPresetEntry& e = r.points[r.count++];
        e.code = p.number;
        Put(e.mark, sizeof e.mark, "1");
        Put(e.name, sizeof e.name, p.name);
        Put(e.beginTime, sizeof e.beginTime, p.begin);
        Put(e.endTime, sizeof e.endTime, p.end);
    }
    return SimAnswers::encode(r);
}

std::string Cruise(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    UrlHelper keys = keysOf(request);
    std::string device = keys.getString("devid");
    if (!sim.org().hasDevice(device))
        return SimAnswers::status(request, SIM_INVALID_CAMERA_ID, "Invalid Camera");
    const std::string camera = SimPtz::cameraKey(device, keys.getUInt("channelno"));
    SimPtz::instance().record("cuLoadCruise camera=" + camera);
    CFLCULoadCruiseResponse r;
    copyIdentity(r, request, 200, "OK");
    qbx::DStr::strcpy_x(r.xml, sizeof r.xml, SimPtz::instance().cruises(camera).c_str());
    return SimAnswers::encode(r);
}

std::string SaveCruise(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* save = dynamic_cast<const CFLCUSaveCruiseRequest*>(&request);
    if (!save || !sim.org().hasDevice(save->devid))
        return SimAnswers::status(request, SIM_INVALID_CAMERA_ID, "Invalid Camera");
    const std::string camera = SimPtz::cameraKey(save->devid, save->channelno);
    const std::string doc(save->xml, strnlen(save->xml, sizeof save->xml));
    SimPtz::instance().record("cuSaveCruise camera=" + camera + " length=" + std::to_string(doc.size()));
    SimPtz::instance().saveCruises(camera, doc);
    Owned r(CFLMessageRequest::createResponse(static_cast<const CFLMessageRequest*>(&request), 200, "OK"));
    return r.p ? SimAnswers::encode(*r.p) : std::string();
}

// Cards "C-<n>" have holders; any other card is unknown.
std::string CardHolder(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    std::string card = keysOf(request).getString("cameraid");
    if (card.compare(0, 2, "C-") != 0)
        return SimAnswers::status(request, 400, "Not Found");
    CFLCUQueryCarInfoResponse r;
    copyIdentity(r, request, 200, "OK");
    qbx::DStr::sprintf_x(r.name, sizeof r.name, "Holder of %s", card.c_str());
    r.gender = 1;
    qbx::DStr::strcpy_x(r.department, sizeof r.department, "Logistics");
    qbx::DStr::strcpy_x(r.mobile, sizeof r.mobile, "555-0100");
    qbx::DStr::strcpy_x(r.phone, sizeof r.phone, "555-0101");
    qbx::DStr::strcpy_x(r.remark, sizeof r.remark, "day shift");
    qbx::DStr::sprintf_x(r.url, sizeof r.url, "http://127.0.0.1/holders/%s.jpg", card.c_str());
    return SimAnswers::encode(r);
}

std::string LotPoints(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r, "{\"lots\":[{\"id\":1,\"free\":12},{\"id\":2,\"free\":0}]}", HTTP_CT_NONE);
}

} // namespace

void RegisterSimPtzAnswers(SimGroupTable& t)
{
    t.Add(OP_queryPointTime, &TimedPresets);
    t.Add(OP_cuLoadCruise, &Cruise);
    t.Add(OP_cuSaveCruise, &SaveCruise);
    t.Add(OP_cuQueryCarInfo, &CardHolder);
    t.Add(OP_cuQueryLogPoints, &LotPoints);
}

} // namespace tolvasim
