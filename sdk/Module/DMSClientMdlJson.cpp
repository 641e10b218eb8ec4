// "generalJsonForDMS" requests of the device management server client (record
// plans, voice, DVD and combined screens) and their answers.
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "protocol/CFLMessage.h"
#include "protocol/messages/CFLDMSGeneralJson.h"
#include "protocol/messages/CuJsonBody.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/JsonShape.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"

namespace Pavo {

int DMSClientMdl::SendDmsJson(DMSClientSession* session, PavoMessage* msg)
{
    PavoCBMessage* record = msg->GetInnerMsg();
    Json::Value head(Json::objectValue), common(Json::objectValue), request(Json::objectValue);
    bool withCommon = false, withRequest = false;
    if (DevRecordTimeRangeMsg* r = dynamic_cast<DevRecordTimeRangeMsg*>(record)) {
        head["cmd"] = "M_GetRecordPlan";
        head["devId"] = r->recDeviceId;
        common["chId"] = r->channel;
        withCommon = true;
    } else if (SaveDevAllConfigInfoMsg* r = dynamic_cast<SaveDevAllConfigInfoMsg*>(record)) {
        Json::Value plan;
        Json::CharReaderBuilder builder;
        std::string errors;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        const char* text = r->configText;
        if (!reader->parse(text, text + strnlen(text, sizeof r->configText), &plan, &errors)) {
            QBX_ERROR("sdk", "[PXK] DMSClientMdl: record plan of [%s] is no JSON", r->cfgDeviceId.c_str());
            return -1;
        }
        head["cmd"] = "M_SetRecordPlan";
        head["devId"] = r->cfgDeviceId.c_str();
        common["chId"] = r->channel;
        request = plan;
        withCommon = withRequest = true;
    } else if (VoiceImpelMsg* r = dynamic_cast<VoiceImpelMsg*>(record)) {
        head["cmd"] = "P_SetVoiceImpel";
        head["devId"] = r->deviceId;
        request["operation"] = r->operation;
        withRequest = true;
    } else if (DVDControlMsg* r = dynamic_cast<DVDControlMsg*>(record)) {
        head["cmd"] = "P_DvdControl";
        head["devId"] = r->deviceId;
        request["operChannelId"] = r->channelId;
        request["operation"] = r->operation;
        withRequest = true;
    } else if (SetCombinedScreenMsg* r = dynamic_cast<SetCombinedScreenMsg*>(record)) {
        head["cmd"] = "P_SetCombinedChnl";
        head["devId"] = r->deviceId;
        common["chId"] = r->channelId;
        request["compmode"] = r->combineMode;
        request["compdetail"] = Json::Value(Json::arrayValue);
        for (int32_t v : r->detail)
            request["compdetail"].append(v);
        withCommon = withRequest = true;
    } else if (GetCombinedScreenMsg* r = dynamic_cast<GetCombinedScreenMsg*>(record)) {
        head["cmd"] = "P_GetCombinedChnl";
        head["devId"] = r->deviceId;
        common["chId"] = r->channelId;
        withCommon = true;
    } else {
        return PAVO_RET_MSG_INVALID_CMD;
    }
    CFLDMSGeneralJsonRequest* req = new (std::nothrow) CFLDMSGeneralJsonRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->json["_head"] = head;
    if (withCommon)
        req->json["common"] = common;
    if (withRequest)
        req->json["request"] = request;
    return Send(session, req, msg);
}

using namespace JsonShape;

void DMSClientMdl::OnDmsJsonAnswer(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked)
{
    const int cmd = parked->GetInnerMsg()->nCmd;
    if (cmd == PAVO_CMD_VOICE_IMPEL || cmd == PAVO_CMD_DVD_CONTROL || cmd == PAVO_CMD_SET_COMBINED_SCREEN) {
        parked->Reply(0);
        return;
    }
    if (!body)
        body = message->http().body(bodyLength);
    Json::Value answer;
    const bool parsed = body && CuJsonBody::read(message->http(), body, bodyLength, answer) == 0 && answer.isObject();
    if (GetCombinedScreenMsg* r = RecordOf<GetCombinedScreenMsg>(parked)) {
        if (parsed) {
            const Json::Value& response = Member(answer, "response");
            r->channelId = Int(Member(Member(answer, "common"), "chId"));
            r->combineMode = Int(Member(response, "compmode"));
            const Json::Value& detail = Member(response, "compdetail");
            for (Json::ArrayIndex i = 0; detail.isArray() && i < detail.size(); ++i)
                r->detail.push_back(Int(detail[i]));
        }
        parked->Reply(0);
        return;
    }
    if (DevRecordTimeRangeMsg* r = RecordOf<DevRecordTimeRangeMsg>(parked)) {
        if (!parsed) {
            // No answer for a body that is not JSON; the request expires.
            QBX_ERROR("sdk", "[PXK] DMSClientMdl: record plan answer of [%s] is no JSON", r->recDeviceId);
            return;
        }
        qbx::DStr::strcpy_x(r->recDeviceId, sizeof r->recDeviceId,
                            Text(Member(Member(answer, "_head"), "devId")).c_str());
        r->channel = Int(Member(Member(answer, "common"), "chId"));
        Json::StreamWriterBuilder compact;
        compact["indentation"] = "";
        const std::string text = Json::writeString(compact, Member(Member(answer, "response"), "sdkcfg"));
        qbx::DStr::strcpy_x(r->answer, sizeof r->answer, text.c_str());
        parked->Reply(0);
        return;
    }
    // A record plan that was set: a success, not left to expire.
    parked->Reply(0);
}

} // namespace Pavo
