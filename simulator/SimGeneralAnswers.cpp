// Answers of the general requests: rights and leaders of the simulated
// user, information entries and platform flow of the organisation's
// departments, the e-map and FTP addresses, owner files, and the picture
// queries over JSON transport for the organisation's devices.
#include <cstdio>

#include "simulator/SimAnswers.h"
#include "simulator/SimRecordLocks.h"
#include "simulator/SimTvWallTasks.h"

#include "simulator/SimAnswerKit.h"

#include <cstring>
#include <string>

#include "protocol/CFLJsonBody.h"
#include "protocol/CFLKeyValueBody.h"
#include "protocol/CFLRawResponse.h"
#include "protocol/messages/CFLCUGetEmapInfo.h"
#include "protocol/messages/CFLCUQueryFTPConfig.h"
#include "protocol/messages/CFLCURights.h"
#include "protocol/messages/CFLQueryPlatformFlow.h"
#include "protocol/messages/CuSizedXmlBody.h"
#include "qbx/DJson.h"
#include "qbx/DStr.h"

namespace tolvasim {

namespace {

std::string menuRights(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    CFLCUGetMenuRightExResponse r;
    copyIdentity(r, request, 200, "OK");
    r.types = {"RealVideo", "Playback", "Ptz", "TvWall", "Alarm", "Emap"};
    return SimAnswers::encode(r);
}

// Rights up to 99 are granted, others refused.
std::string funRight(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    UrlHelper keys = keysOf(request);
    CFLCUGetFunRightResponse r;
    copyIdentity(r, request, 200, "OK");
    r.right = keys.getInt("right");
    r.enable = r.right >= 0 && r.right < 100 ? 1 : 0;
    return SimAnswers::encode(r);
}

std::string leaders(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    CFLCUGetLeaderIdsResponse r;
    copyIdentity(r, request, 200, "OK");
    r.isLeader = 1;
    r.leaders = {"4002:Operator North", "4003:Operator Gate"};
    return SimAnswers::encode(r);
}

std::string authority(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    UrlHelper keys = keysOf(request);
    CFLKeyValueBody kv;
    uint32_t type = keys.getUInt("type");
    if (type == 1) {
        kv.setName("CU_GET_AUTHORITY");
        kv.set("VideoLimit", "16");
        kv.set("VideoLenLimit", "3600");
        kv.set("userType", "1");
    } else if (type == 2) {
        kv.setName("CU_GET_DB_TYPE");
        kv.set("DB_TYPE", "2");
    } else {
        return SimAnswers::status(request, 400, "Bad Request");
    }
    char* text = nullptr;
    int n = kv.toXmlAlloc(&text);
    std::string body = text ? std::string(text, size_t(n)) : std::string();
    delete[] text;
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r, body, HTTP_CT_TEXT_XML);
}

void putText(std::string& entry, size_t offset, const std::string& text, size_t width)
{
    entry.replace(offset, std::min(text.size(), width - 1), text.substr(0, width - 1));
}

// Entries of a known department: two 1880-byte entries for types 0 to 4,
// one 1344-byte entry for type 5, two text pairs for type 7.
std::string information(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    UrlHelper keys = keysOf(request);
    std::string dep = keys.getString("orgCode");
    if (!sim.org().hasDepartment(dep))
        return SimAnswers::status(request, 400, "Bad Request");
    int type = keys.getInt("type");
    std::string body;
    if (type >= 0 && type <= 4) {
        for (int i = 1; i <= 2; ++i) {
            std::string e(1880, '\0');
            putText(e, 0, "G" + std::to_string(type) + std::to_string(i), 32);
            putText(e, 32, "Group " + std::to_string(i) + " of " + dep, 128);
            putText(e, 160, dep, 256);
            e[1840] = char(i);
            body += e;
        }
    } else if (type == 5) {
        std::string e(1344, '\0');
        putText(e, 0, "P1", 32);
        putText(e, 32, "Patrol of " + dep, 256);
        body = e;
    } else if (type == 7) {
        for (const char* name : {"north", "south"}) {
            std::string e(256, '\0');
            putText(e, 0, name, 128);
            putText(e, 128, dep, 128);
            body += e;
        }
    }
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r, body, HTTP_CT_OCTET_STREAM);
}

std::string platformFlow(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    UrlHelper keys = keysOf(request);
    std::string dep = keys.getString("_orgCode");
    if (!sim.org().hasDepartment(dep))
        return SimAnswers::status(request, 400, "Bad Request");
    CFLQueryPlatformFlowResponse r;
    copyIdentity(r, request, 200, "OK");
    qbx::DStr::strcpy_x(r._platformName, sizeof r._platformName, "Tolva Demo Group");
    qbx::DStr::strcpy_x(r._totalWB, sizeof r._totalWB, "1000");
    qbx::DStr::sprintf_x(r._usedWB, sizeof r._usedWB, "%d", 8 * sim.org().channelCount());
    qbx::DStr::sprintf_x(r._totalWay, sizeof r._totalWay, "%d", sim.org().channelCount());
    qbx::DStr::strcpy_x(r._resultFlag, sizeof r._resultFlag, "0");
    return SimAnswers::encode(r);
}

// The map server on loopback, started on the first question.
std::string emap(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    CFLCUGetEmapInfoResponse r;
    copyIdentity(r, request, 200, "OK");
    qbx::DStr::strcpy_x(r.ip, sizeof r.ip, "127.0.0.1");
    const int port = sim.ensureMap();
    r.port = port > 0 ? port : 0;
    return SimAnswers::encode(r);
}

// The picture side's FTP folder of a picture type; its server starts on the first question.
std::string ftpConfig(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    UrlHelper keys = keysOf(request);
    CFLCUQueryFTPConfigResponse r;
    copyIdentity(r, request, 200, "OK");
    r.picType = keys.getUInt("picType");
    sim.ensureFtp();
    qbx::DStr::sprintf_x(r.url, sizeof r.url, "ftp://127.0.0.1:%d/pictures/%u", sim.ports().ftp, r.picType);
    qbx::DStr::strcpy_x(r.username, sizeof r.username, SimFtpServer::User());
    qbx::DStr::strcpy_x(r.userpsw, sizeof r.userpsw, SimFtpServer::Password());
    return SimAnswers::encode(r);
}

// The owner's files: a small layout document under any name, none for an empty one.
std::string ownerFile(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    UrlHelper keys = keysOf(request);
    std::string name = keys.getString("filename");
    if (name.empty())
        return SimAnswers::status(request, 400, "Not Found");
    std::string xml =
        "<Layout name=\"" + name + "\" owner=\"" + keys.getString("clientid") + "\"><Window split=\"4\"/></Layout>";
    CuSizedXmlBody b;
    b.setXml(xml.data(), uint32_t(xml.size()));
    if (b.buildBody() != 0)
        return std::string();
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r, std::string(b.getBody(), b.getBodyLength()), HTTP_CT_NONE);
}

std::string jsonAnswer(const CFLMessage& request, const Json::Value& value)
{
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r, Json::writeString(compact, value), HTTP_CT_JSON);
}

// Picture queries: two pictures of each asked channel of a known device;
// record locks as SimRecordLocks keeps them.
std::string jsonBody(SimAnswers& sim, SimSessionState& s, const CFLMessage& request, const char* body, int bodyLength)
{
    const HTTPCommon& h = request.http();
    Json::Value in;
    if (CFLUnpackJsonBody(in, body, size_t(bodyLength), h.headerNumber(HTTP_HDR_CONTENT_COMPRESS_TYPE),
                          h.headerNumber(HTTP_HDR_CONTENT_BEFORE_COMPRESS_LENGTH),
                          h.headerNumber(HTTP_HDR_CONTENT_BEFORE_BASE64_LENGTH)) != 0 ||
        !in.isObject())
        return SimAnswers::status(request, 400, "Bad Request");
    std::string method = in["method"].asString();
    Json::Value out(Json::objectValue);
    out["id"] = in["id"];
    if (method == "userCMS.QueryPicRequest") {
        out["method"] = "userCMS.QueryPicResponse";
        Json::Value& list = out["params"]["DevInfoList"];
        list = Json::Value(Json::arrayValue);
        for (const Json::Value& dev : in["params"]["DevInfoList"]) {
            std::string id = dev["DeviceID"].asString();
            if (!sim.org().hasDevice(id))
                continue;
            for (int i = 0; i < 2; ++i) {
                Json::Value pic(Json::objectValue);
                pic["DeviceID"] = id;
                pic["ChannelNo"] = std::to_string(dev["ChannelNo"].asInt());
                pic["CapTime"] = dev["BeginTime"];
                pic["PicPath"] = "/pictures/" + id + "/" + std::to_string(dev["ChannelNo"].asInt()) + "-" +
                                 std::to_string(i + 1) + ".jpg";
                list.append(pic);
            }
        }
    } else if (method == "record.queryLockInfo") {
        // The channel's locks over the asked range; channels of unknown devices are refused.
        const Json::Value& p = in["params"];
        const std::string channel = p["ChannelId"].asString();
        out["method"] = "record.queryLockInfoResponse";
        if (!sim.org().hasDevice(channel.substr(0, channel.find('$')))) {
            out["result"] = 1;
        } else {
            out["result"] = 0;
            out["params"]["LockInfoList"] =
                SimRecordLocks::instance().query(channel, p["BeginTime"].asString(), p["EndTime"].asString());
        }
    } else if (method == "record.lockOperation") {
        // Every record lock is printed for the tests: channel, operation and user.
        const Json::Value& p = in["params"];
        for (const Json::Value& f : p["RecordFileList"])
            std::printf("record lock %s type %d user %d\n", f["ChannelId"].asString().c_str(),
                        p["OperationType"].asInt(), p["UserId"].asInt());
        std::fflush(stdout);
        out["method"] = "record.lockOperationResponse";
        if (!SimRecordLocks::instance().operate(in["params"], out))
            return std::string();
    } else if (!SimTvWallJson(sim, s, method, in, out)) {
        out["method"] = method + "Response";
        out["result"] = 0;
    }
    return jsonAnswer(request, out);
}

// A request whose values are of other kinds than asked (a list for a text, a
// text for an object) is refused like one that does not parse.
std::string json(SimAnswers& sim, SimSessionState& s, const CFLMessage& request, const char* body, int bodyLength)
{
    try {
        return jsonBody(sim, s, request, body, bodyLength);
    } catch (const Json::Exception&) {
        return SimAnswers::status(request, 400, "Bad Request");
    }
}

} // namespace

void RegisterSimGeneralAnswers(SimGroupTable& t)
{
    t.Add(OP_getMenuRightEx, &menuRights);
    t.Add(OP_cuGetFunRight, &funRight);
    t.Add(OP_cuGetLeadIds, &leaders);
    t.Add(OP_GetUserAuthority, &authority);
    t.Add(OP_TolvaTCUQueryInformation, &information);
    t.Add(OP_queryPlatformFlow, &platformFlow);
    t.Add(OP_getEmapInfo, &emap);
    t.Add(OP_queryFTPConfig, &ftpConfig);
    t.Add(OP_cuLoadData, &ownerFile);
    t.Add(OP_generalJsonTransport, &json);
}

} // namespace tolvasim
