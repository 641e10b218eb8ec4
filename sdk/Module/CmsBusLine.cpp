// Bus lines of the mobile-device module over the general JSON transport: the
// user's own lines, the schedules of lines and the last stations of a line.
// Their answers come back as notifications of a new record; the request
// stays parked until the module base's clean-up.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/CmsJsonTransport.h"
#include "protocol/messages/CFLGeneralJsonTransport.h"
#include "qbx/DJson.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecordsDevice.h"
#include "sdk/Src/PavoRet.h"
#include <new>
#include <string>

namespace Pavo {

namespace {

struct LineMethod {
    int cmd;
    const char* method;
};

const LineMethod kMethods[] = {
    {PAVO_CMD_GET_OWN_LINE_INFO, "user.QueryLineInfo"},
    {PAVO_CMD_GET_BUS_SCHEDULE, "user.QueryLinePlan"},
    {PAVO_CMD_GET_LAST_STATIONS, "user.QueryImportSiteInfo"},
};

// Sends {"method", "id" (the new sequence), "params"} unaddressed and parks msg.
int SendLineRequest(CMSClientMdl& m, PavoMessage* msg, const char* method, const Json::Value& params)
{
    int sequence = m.NewSequence();
    Json::Value request(Json::objectValue);
    request["method"] = method;
    request["id"] = sequence;
    request["params"] = params;
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    std::string text = Json::writeString(compact, request);
    CFLGeneralJsonTransportRequest* req = new (std::nothrow) CFLGeneralJsonTransportRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->setJsonMode(false); // the text travels apart
    return m.SendRequest(req, msg, sequence, true, text.data(), int(text.size()));
}

// The record as R, sent as the method's request with the parameters that
// params makes of it.
template <class R, class Params>
int SendLineOf(CMSClientMdl& m, PavoMessage* msg, const LineMethod& method, Params params)
{
    R* record = RecordOf<R>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendLineRequest(m, msg, method.method, params(*record));
}

int HandleOwnLines(CMSClientMdl& m, PavoMessage* msg)
{
    return SendLineOf<GetOwnLineInfoMsg>(m, msg, kMethods[0], [&](const GetOwnLineInfoMsg&) {
        Json::Value params(Json::objectValue);
        params["UserID"] = std::to_string(m.GetUserId());
        return params;
    });
}

int HandleSchedules(CMSClientMdl& m, PavoMessage* msg)
{
    return SendLineOf<GetBusScheduleMsg>(m, msg, kMethods[1], [](const GetBusScheduleMsg& r) {
        Json::Value lines(Json::arrayValue);
        for (int32_t id : r.lineIds) {
            Json::Value line(Json::objectValue);
            line["LineID"] = id;
            line["beginTime"] = r.strBeginTime;
            line["EndTime"] = r.strEndTime;
            lines.append(line);
        }
        Json::Value params(Json::objectValue);
        // No line at all is written as null, not as an empty list.
        params["LineIDList"] = r.lineIds.empty() ? Json::Value(Json::nullValue) : lines;
        return params;
    });
}

int HandleLastStations(CMSClientMdl& m, PavoMessage* msg)
{
    return SendLineOf<GetLastStationsMsg>(m, msg, kMethods[2], [](const GetLastStationsMsg& r) {
        Json::Value params(Json::objectValue);
        params["LineID"] = r.nLineId;
        return params;
    });
}

// A new record of the method's command with the answer's "params", to the
// callback module as a notification.
template <class R>
int OnLineAnswer(CMSClientMdl& m, bool isResponse, int sequence, const Json::Value& value)
{
    if (!isResponse)
        return m.DealWithJsonPdu(isResponse, sequence, value, 0);
    std::string method = value["method"].isString() ? value["method"].asString() : std::string();
    for (const LineMethod& lm : kMethods) {
        if (method != lm.method)
            continue;
        qbx::DRef<PavoMessage> note = PavoMessage::Create(lm.cmd);
        R* record = RecordOf<R>(note.get());
        if (!record)
            return -1;
        record->answer = value["params"];
        record->nSequence = m.NewSequence();
        record->nKind = PAVO_KIND_NOTIFY;
        return m.NotifyCallback(note.get());
    }
    return -1;
}

} // namespace

void RegisterCmsBusLineGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_GET_OWN_LINE_INFO, &HandleOwnLines);
    t.AddRequest(PAVO_CMD_GET_BUS_SCHEDULE, &HandleSchedules);
    t.AddRequest(PAVO_CMD_GET_LAST_STATIONS, &HandleLastStations);
    CmsAddJsonMethod(kMethods[0].method, &OnLineAnswer<GetOwnLineInfoMsg>);
    CmsAddJsonMethod(kMethods[1].method, &OnLineAnswer<GetBusScheduleMsg>);
    CmsAddJsonMethod(kMethods[2].method, &OnLineAnswer<GetLastStationsMsg>);
}

} // namespace Pavo
