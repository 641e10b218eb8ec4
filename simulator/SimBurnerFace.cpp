#include "simulator/SimBurnerFace.h"

#include <atomic>
#include <cstring>

#include "protocol/CFLMessage.h"
#include "protocol/messages/CFLCUDetectFace.h"
#include "protocol/messages/CFLCUDoFindFace.h"
#include "protocol/messages/CFLCUDoFindIvsfAlarm.h"
#include "protocol/messages/CFLCUFaceData.h"
#include "protocol/messages/CFLCUGetDevBurnerCDState.h"
#include "protocol/messages/CFLCUGetDevBurnerInfo.h"
#include "protocol/messages/CFLCUGetEncodePlan.h"
#include "protocol/messages/CFLCUStartFindIvsfAlarm.h"
#include "protocol/messages/CFLCUStopFindFace.h"
#include "protocol/messages/CFLCUStopFindIvsfAlarm.h"
#include "qbx/DStr.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"

namespace tolvasim {

namespace {

// Every query finds this many records.
const int kRecords = 3;

std::atomic<int> g_querySequence{0};

// The body of a request sent apart, read by its class.
template <class R>
bool ReadApart(const CFLMessage& request, R& out)
{
    int length = 0;
    const char* body = request.http().body(length);
    return body && length > 0 && out.parseBody(body, length) >= 0;
}

std::string DataAnswer(CuDataAnswer& a, const CFLMessage& request, const std::string& data)
{
    copyIdentity(a, request, 200, "OK");
    a.setData(data);
    a.buildBody();
    return SimAnswers::encode(a, a.builtBody(), HTTP_CT_OCTET_STREAM);
}

// Records begin .. begin + need - 1 of a query, as a JSON list.
std::string Page(const char* kind, uint32_t sequence, uint32_t begin, uint32_t need)
{
    std::string out = "[";
    for (uint32_t i = begin; i < begin + need && i < uint32_t(kRecords); ++i) {
        if (out.size() > 1)
            out += ",";
        out += "{\"" + std::string(kind) + "\":" + std::to_string(i) + ",\"query\":" + std::to_string(sequence) + "}";
    }
    return out + "]";
}

template <class A>
std::string QueryStart(const CFLMessage& request)
{
    A a;
    copyIdentity(a, request, 200, "OK");
    a._querySequence = ++g_querySequence;
    a._totalCount = kRecords;
    return SimAnswers::encode(a);
}

} // namespace

bool SimBurnerFaceAnswer(const CFLMessage& request, const std::function<bool(const std::string&)>& owns,
                         std::string& answer)
{
    auto refuse = [&](const char* device) {
        if (owns(device))
            return false;
        answer = SimAnswers::status(request, 421, "Device Not Managed Here");
        return true;
    };
    if (const auto* r = dynamic_cast<const CFLCUGetDevBurnerInfoRequest*>(&request)) {
        if (refuse(r->_deviceId))
            return true;
        CFLCUGetDevBurnerInfoResponse a;
        copyIdentity(a, request, 200, "OK");
        for (int i = 1; i <= 2; ++i) {
            CFLCUGetDevBurnerInfoResponse::Entry e;
            e.burnerId = i;
            e.param1 = 1;
            qbx::DStr::strcpy_x(e.burnerName, sizeof e.burnerName, ("CD-" + std::to_string(i)).c_str());
            a.entries.push_back(e);
        }
        answer = SimAnswers::encode(a);
        return true;
    }
    if (const auto* r = dynamic_cast<const CFLCUGetDevBurnerCDStateRequest*>(&request)) {
        if (refuse(r->_deviceId))
            return true;
        // An idle disc of 4700 MB, 1200 MB burnt.
        CFLCUGetDevBurnerCDStateResponse a;
        copyIdentity(a, request, 200, "OK");
        a._burnerId = int32_t(r->_burnerId);
        a._burnerState = 1;
        a._romType = 2;
        a._totalSpace = 4700;
        a._remainSpace = 3500;
        a._burned = 1200;
        a._channelMask = 1;
        answer = SimAnswers::encode(a);
        return true;
    }
    if (const auto* r = dynamic_cast<const CFLCUGetEncodePlanRequest*>(&request)) {
        if (refuse(r->_devId))
            return true;
        // The bit rate (kbit/s) that fills the capacity (MB) in the expected time (minutes).
        CFLCUGetEncodePlanResponse a;
        copyIdentity(a, request, 200, "OK");
        a._encodeType = "H.264";
        a._bitRate = r->_expectTime ? int32_t(uint64_t(r->_capacity) * 8 * 1024 / (uint64_t(r->_expectTime) * 60)) : 0;
        a.encodeTypes = {"H.264", "H.265"};
        answer = SimAnswers::encode(a);
        return true;
    }
    if (request.operation() == OP_CU_DetectFace) {
        CFLCUDetectFaceRequest r;
        if (!ReadApart(request, r)) {
            answer = SimAnswers::status(request, 400, "Bad Request");
            return true;
        }
        if (refuse(r._devId))
            return true;
        CFLCUDetectFaceResponse a;
        answer = DataAnswer(a, request,
                            "{\"faces\":1,\"width\":" + std::to_string(r._picWidth) +
                                ",\"height\":" + std::to_string(r._picHeight) +
                                ",\"bytes\":" + std::to_string(r.picData().size()) + "}");
        return true;
    }
    if (request.operation() == OP_CU_StartFindFace || request.operation() == OP_CUFaceRecongnitionReg ||
        request.operation() == OP_CU_GetIvsfAlarmPic) {
        // Their device id stands in the body sent apart.
        CFLCUStartFindFaceRequest face;
        CFLCUFaceCongnitionRegRequest lib;
        CFLCUGetIvsfAlarmPicRequest pic;
        const bool read = request.operation() == OP_CU_StartFindFace     ? ReadApart(request, face)
                          : request.operation() == OP_CU_GetIvsfAlarmPic ? ReadApart(request, pic)
                                                                         : ReadApart(request, lib);
        if (!read) {
            answer = SimAnswers::status(request, 400, "Bad Request");
            return true;
        }
        const char* device = request.operation() == OP_CU_StartFindFace     ? face._devId
                             : request.operation() == OP_CU_GetIvsfAlarmPic ? pic._devId
                                                                            : lib._devId;
        if (refuse(device))
            return true;
        if (request.operation() == OP_CU_StartFindFace) {
            answer = QueryStart<CFLCUStartFindFaceReponese>(request);
        } else if (request.operation() == OP_CU_GetIvsfAlarmPic) {
            CFLCUGetIvsfAlarmPicResponse a;
            const std::string condition(pic.getData() ? pic.getData() : "", pic.getDataLength());
            answer = DataAnswer(a, request, "PICTURE OF " + std::string(condition.c_str()));
        } else {
            answer = SimAnswers::status(request, 200, "OK");
        }
        return true;
    }
    if (const auto* r = dynamic_cast<const CFLCUStartFindIvsfAlarmRequest*>(&request)) {
        if (!refuse(r->_devId))
            answer = QueryStart<CFLCUStartFindIvsfAlarmResponse>(request);
        return true;
    }
    if (const auto* r = dynamic_cast<const CFLCUDoFindFaceRequest*>(&request)) {
        if (refuse(r->_devId))
            return true;
        CFLCUDoFindFaceResponse a;
        answer = DataAnswer(a, request, Page("face", r->_querySequence, r->_beginNum, r->_needCount));
        return true;
    }
    if (const auto* r = dynamic_cast<const CFLCUDoFindIvsfAlarmRequest*>(&request)) {
        if (refuse(r->_devId))
            return true;
        CFLCUDoFindIvsfAlarmResponse a;
        answer = DataAnswer(a, request, Page("alarm", r->_querySequence, r->_beginNum, r->_needCount));
        return true;
    }
    if (const auto* r = dynamic_cast<const CFLCUStopFindFaceRequest*>(&request)) {
        if (!refuse(r->_devId))
            answer = SimAnswers::status(request, 200, "OK");
        return true;
    }
    if (const auto* r = dynamic_cast<const CFLCUStopFindIvsfAlarmRequest*>(&request)) {
        if (!refuse(r->_devId))
            answer = SimAnswers::status(request, 200, "OK");
        return true;
    }
    return false;
}

} // namespace tolvasim
