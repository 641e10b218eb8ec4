#include "simulator/SimAnswers.h"

#include "protocol/messages/CFLCUPtzArrange.h"
#include "simulator/SimPtz.h"
#include "simulator/SimRecordFiles.h"
#include "simulator/SimTvWallAnswers.h"

#include "simulator/SimAnswerKit.h"

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "protocol/CFLBase64.h"
#include "protocol/CFLGenericRequest.h"
#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/CFLRawResponse.h"
#include "protocol/UrlHelper.h"
#include "protocol/messages/CFLCUChangePassword.h"
#include "protocol/messages/CFLCUGetDevDms.h"
#include "protocol/messages/CFLCUGetDeviceTree.h"
#include "protocol/messages/CFLCUGetOrgTree.h"
#include "protocol/messages/CFLCuGetTVWallList.h"
#include "protocol/messages/CFLCUGetRecordStatus.h"
#include "protocol/messages/CFLCUHeartBeat.h"
#include "protocol/messages/CFLCULogin.h"
#include "protocol/messages/CFLCUMessage.h"
#include "protocol/messages/CFLCUQueryPoint.h"
#include "simulator/SimPtz.h"
#include "protocol/messages/CFLCUStartPlayBack.h"
#include "protocol/messages/CFLCUStartTalk.h"
#include "protocol/messages/CFLCUTimePlay.h"
#include "protocol/messages/CFLCUVideo.h"
#include "protocol/messages/CuSizedXmlBody.h"
#include "protocol/messages/CuServerAddr.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "qbx/DXml.h"

namespace tolvasim {

namespace {
// The characters of a recording's file name that may go into a media URL.
const char* const kPlainName = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.-";
} // namespace

SimAnswers::SimAnswers(const SimConfig& cfg, SimCredentials& creds, SimOrg& org, const SimServerPorts& ports)
    : m_cfg(cfg), m_creds(creds), m_org(org), m_ports(ports)
{
    RegisterSimGroupAnswers(m_groups);
    addOwnAnswers();
}

std::string SimAnswers::encode(CFLMessage& m, const std::string& body, int contentType)
{
    HTTPCommon& h = m.http();
    int n = static_cast<int>(body.size());
    h.setContentTypeCode(contentType);
    if (n < HTTPCommon::kBodySize && h.setBody(body.data(), n) != 0)
        return std::string();
    h.setContentLength(n);
    if (m.encode() != 0)
        return std::string();
    int total = 0;
    const char* out = h.output(total);
    if (!out || total < n)
        return std::string();
    return std::string(out, static_cast<size_t>(total - n)) + body;
}

std::string SimAnswers::encode(CFLMessageResponse& r)
{
    if (r.encode() != 0)
        return std::string();
    int total = 0;
    const char* out = r.http().output(total);
    // Answer classes hold their bodies in the codec's buffer, under 8192 bytes.
    if (!out || r.http().contentLength() >= HTTPCommon::kBodySize)
        return std::string();
    return std::string(out, static_cast<size_t>(total));
}

std::string SimAnswers::status(const CFLMessage& request, int code, const char* reason)
{
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, code, reason);
    return encode(r, std::string(), HTTP_CT_NONE);
}

std::string SimAnswers::packTree(const std::string& xml)
{
    // Consoles ask for the same trees at every login, and packing a large
    // one takes seconds: the last trees packed are kept with their texts.
    struct Packed {
        std::string xml, packed;
    };
    static std::mutex lock;
    static std::vector<Packed> kept;
    {
        std::lock_guard<std::mutex> g(lock);
        for (const Packed& p : kept)
            if (p.xml == xml)
                return p.packed;
    }
    std::string packed = packTreeOnce(xml);
    if (xml.size() >= kKeptPackBytes) {
        std::lock_guard<std::mutex> g(lock);
        if (kept.size() >= 2)
            kept.erase(kept.begin());
        kept.push_back({xml, packed});
    }
    return packed;
}

std::string SimAnswers::packTreeOnce(const std::string& xml)
{
    uLongf cap = compressBound(static_cast<uLong>(xml.size()));
    std::vector<unsigned char> z(cap);
    if (compress2(z.data(), &cap, reinterpret_cast<const Bytef*>(xml.data()), static_cast<uLong>(xml.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return std::string();
    return base64Encode(z.data(), cap);
}

std::string SimAnswers::serverList(uint32_t type) const
{
    const char* name = cuServerElementName(type);
    if (!name)
        return std::string();
    struct Entry {
        uint32_t type;
        const char* id;
        int port;
    } entries[] = {
        {4, "dms-01", m_ports.dms},
        {4, "dms-02", m_ports.dms2},
        {16, "ads-01", m_ports.alarm},
        {12, "pcs-01", m_ports.picture},
        {11, "pes-01", m_ports.peripheral},
        {28, "scs-01", m_ports.call},
        {103, "mgw-01", m_ports.mediaGateway},
        {105, "dgw-01", m_ports.deviceGateway},
    };
    pugi::xml_document doc;
    pugi::xml_node list = doc.append_child((std::string(name) + "List").c_str());
    for (const Entry& e : entries) {
        if (e.type != type || m_cfg.emptyServerLists)
            continue;
        pugi::xml_node s = list.append_child(name);
        s.append_attribute("Id") = e.id;
        s.append_attribute("TcpListenInfo") = ("127.0.0.1:" + std::to_string(e.port)).c_str();
        s.append_attribute("OrgCode") = "001";
    }
    pugi::xml_string_writer w;
    doc.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return w.result;
}

std::string SimAnswers::answer(SimSessionState& s, const CFLMessage& request, const char* body, int bodyLength)
{
    uint32_t op = request.operation();
    if (request.messageType() != CFL_MESSAGE_REQUEST) {
        // Answers to our own notifications: only the clock exchange goes on.
        if (op == OP_syncTime && s.loggedIn && syncStepOf(request) == 2)
            return syncTimeRequest(s, 3);
        return std::string();
    }
    if (op == OP_cuLogin)
        return login(s, request);
    if (op == OP_register)
        return registerPeer(s, request);
    if (!s.loggedIn)
        return status(request, SIM_NO_SESSION, "No Session");
    s.lastSeen = std::chrono::steady_clock::now();
    if (m_cfg.fault == SimFault::Mute)
        return std::string(); // logged in, then silent
    std::string reply = serve(s, request, body, bodyLength);
    // An answer that could not be written still ends the client's wait.
    return reply.empty() ? status(request, 500, "Internal Error") : reply;
}

void SimAnswers::addOwnAnswers()
{
    using S = SimSessionState&;
    using R = const CFLMessage&;
    using B = const char*;
    // After the group files: where both answer an operation, these do.
    const struct {
        uint32_t op;
        SimGroupFn fn;
    } own[] = {
        {OP_cuLogout,
         [](SimAnswers& a, S s, R r, B, int) {
             s.loggedIn = false;
             return a.emptyAnswer(r);
         }},
        {OP_cuHeartbeat, [](SimAnswers& a, S, R r, B, int) { return a.heartbeat(r); }},
        {OP_cuGetOrgTree, [](SimAnswers& a, S, R r, B, int) { return a.orgTree(r); }},
        {OP_cuGetDevTree, [](SimAnswers& a, S, R r, B body, int n) { return a.devTree(r, body, n); }},
        {OP_cuGetDevTreeEx, [](SimAnswers& a, S, R r, B body, int n) { return a.devTreeEx(r, body, n); }},
        {OP_cuGetServerList, [](SimAnswers& a, S, R r, B, int) { return a.serverListAnswer(r); }},
        {OP_cuGetDevDms, [](SimAnswers& a, S, R r, B, int) { return a.devDms(r); }},
        {OP_cuChangePassword, [](SimAnswers& a, S s, R r, B, int) { return a.changePassword(s, r); }},
        {OP_cuFunMessage, [](SimAnswers& a, S, R r, B, int) { return a.funMessage(r); }},
        {OP_cuRequestVideo, [](SimAnswers& a, S, R r, B, int) { return a.video(r); }},
        {OP_cuStartTalk, [](SimAnswers& a, S, R r, B, int) { return a.media(r); }},
        {OP_cuStartPlayBack, [](SimAnswers& a, S, R r, B, int) { return a.media(r); }},
        {OP_cuStartTimePlayback, [](SimAnswers& a, S, R r, B, int) { return a.media(r); }},
        {OP_cuGetRecordStatus, [](SimAnswers& a, S, R r, B, int) { return a.media(r); }},
        {OP_cuQueryPoint, [](SimAnswers& a, S, R r, B, int) { return a.media(r); }},
        {OP_syncTime, [](SimAnswers& a, S, R r, B, int) { return a.syncTime(r); }},
        {OP_heartbeat, [](SimAnswers&, S, R r, B, int) { return status(r, 200, "OK"); }},
        {OP_cuGetFile, [](SimAnswers& a, S, R r, B, int) { return a.file(r); }},
        {OP_cuLoadData, [](SimAnswers& a, S s, R r, B body, int n) { return a.loadData(s, r, body, n); }},
        {OP_cuSaveData, [](SimAnswers& a, S s, R r, B body, int n) { return a.saveData(s, r, body, n); }},
        {OP_CU_SyncTime, [](SimAnswers& a, S, R r, B, int) { return a.deviceSyncTime(r); }},
        {OP_cuLoadAreaInfo, [](SimAnswers&, S, R r, B, int) { return areaInfo(r); }},
        {OP_getTVWallConfigList, [](SimAnswers& a, S, R r, B, int) { return a.lists(r); }},
        {OP_CUGetAllDomainInfo, [](SimAnswers& a, S, R r, B, int) { return a.lists(r); }},
        {OP_cuGetPeopleCount, [](SimAnswers& a, S, R r, B, int) { return a.lists(r); }},
        {OP_cuPtzArrange, [](SimAnswers& a, S, R r, B, int) { return a.ptzArrange(r); }},
    };
    // A file never stored falls back to the group files' sample.
    m_sampleFile = m_groups.Find(OP_cuLoadData);
    for (const auto& e : own)
        m_groups.Add(e.op, e.fn);
}

std::string SimAnswers::serve(SimSessionState& s, const CFLMessage& request, const char* body, int bodyLength)
{
    if (SimGroupFn fn = m_groups.Find(request.operation()))
        return fn(*this, s, request, body, bodyLength);
    return emptyAnswer(request);
}

std::string SimAnswers::ptzArrange(const CFLMessage& request)
{
    // A lock of the central server: without a device it stands for all cameras.
    const auto* r = dynamic_cast<const CFLCUPtzArrangeRequest*>(&request);
    if (!r)
        return status(request, 400, "Bad Request");
    const std::string device(r->id, strnlen(r->id, sizeof r->id));
    SimPtz::instance().record(
        "cuPtzArrange camera=" + (device.empty() ? std::string("all") : SimPtz::cameraKey(device, r->channelno)) +
        " command=" + std::to_string(r->command));
    CFLCUPtzArrangeResponse a;
    copyIdentity(a, request, 200, "OK");
    a.isLocked = r->command == 1 || r->command == 4;
    return encode(a);
}

std::string SimAnswers::emptyAnswer(const CFLMessage& request)
{
    // Its answer class with nothing filled in.
    Owned r(CFLMessageRequest::createResponse(static_cast<const CFLMessageRequest*>(&request), 200, "OK"));
    if (!r.p)
        return std::string();
    return encode(*r.p);
}

std::string SimAnswers::heartbeat(const CFLMessage& request)
{
    CFLCUHeartBeatResponse r;
    copyIdentity(r, request, 200, "OK");
    r.unit = 1;
    r.time = static_cast<uint32_t>(nowSeconds());
    r.expires = m_cfg.expires;
    return encode(r);
}

std::string SimAnswers::serverListAnswer(const CFLMessage& request)
{
    UrlHelper keys = keysOf(request);
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return encode(r, serverList(keys.getUInt("type")), HTTP_CT_TEXT_XML);
}

std::string SimAnswers::dmsOf(const std::string& deviceId) const
{
    std::vector<std::string> ids = m_org.deviceIds();
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == deviceId)
            return i % 2 == 0 ? "dms-01" : "dms-02";
    return std::string();
}

bool SimAnswers::pesHolds(const std::string& deviceId) const
{
    int type = m_org.deviceType(deviceId);
    return type == 601 || type == 701 || type == 801 || type == 1401 || (type >= 1201 && type <= 1203);
}

std::string SimAnswers::devDms(const CFLMessage& request)
{
    UrlHelper keys = keysOf(request);
    ++m_lookupModes[keys.getInt("reserved")];
    if (!m_org.hasDevice(keys.getString("devid")))
        return status(request, SIM_NO_DEVICE, "No Device");
    CFLCUGetDevDmsResponse r;
    copyIdentity(r, request, 200, "OK");
    std::string dev = keys.getString("devid");
    std::string dms = pesHolds(dev) ? "pes-01" : dmsOf(dev);
    int port = dms == "pes-01" ? m_ports.peripheral : dms == "dms-01" ? m_ports.dms : m_ports.dms2;
    qbx::DStr::strcpy_x(r.dmsId, sizeof r.dmsId, dms.c_str());
    qbx::DStr::sprintf_x(r.dmsAddr, sizeof r.dmsAddr, "127.0.0.1:%d", port);
    return encode(r);
}

std::string SimAnswers::funMessage(const CFLMessage& request)
{
    const auto* m = dynamic_cast<const CFLCUMessageRequest*>(&request);
    CFLCUMessageResponse r;
    copyIdentity(r, request, 200, "OK");
    if (m) {
        r.code = m->code;
        qbx::DStr::strcpy_x(r.msg1, sizeof r.msg1, m->msg1);
        qbx::DStr::strcpy_x(r.msg2, sizeof r.msg2, m->msg2);
    }
    return encode(r);
}

std::string SimAnswers::video(const CFLMessage& request)
{
    const auto* v = dynamic_cast<const CFLCUVideoRequest*>(&request);
    std::string camera = v ? v->cameraid : "";
    if (!knownCamera(camera))
        return status(request, SIM_INVALID_CAMERA_ID, "Invalid Camera");
    const std::string outside = SimMediaServer::OutsideUrl(camera);
    // The stream lives on the media side, whose RTSP front listens on the media port.
    if (outside.empty())
        m_media.Ensure();
    CFLCUVideoResponse r;
    copyIdentity(r, request, 200, "OK");
    qbx::DStr::strcpy_x(r.ip, sizeof r.ip, "127.0.0.1");
    r.port = static_cast<uint16_t>(m_ports.mediaGateway);
    r.type = static_cast<uint16_t>(v->type);
    r.protocol = 1;
    r.session = nextMediaSession();
    r.token = 0x5000 + r.session;
    qbx::DStr::sprintf_x(r.url, sizeof r.url, "rtsp://127.0.0.1:%d/%s", m_ports.mediaGateway, camera.c_str());
    if (!outside.empty()) {
        r.token = 0xFFFFFFFFu; // the bare URL, without "?token="
        qbx::DStr::strcpy_x(r.url, sizeof r.url, outside.c_str());
    }
    r.trackID = v->_trackID;
    return encode(r);
}

std::string SimAnswers::syncTime(const CFLMessage& request)
{
    // The client's clock exchange: step 1 is answered 2, step 3 is answered 4.
    UrlHelper keys = keysOf(request);
    uint32_t step = keys.getUInt("step");
    if (step != 1 && step != 3)
        return status(request, 400, "Bad Request");
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    <step>" + std::to_string(step + 1) +
                      "</step>\n    <_devId></_devId>\n</body>\n";
    return encode(r, xml, HTTP_CT_TEXT_XML);
}

std::string SimAnswers::deviceSyncTime(const CFLMessage& request)
{
    UrlHelper keys = keysOf(request);
    if (!m_org.hasDevice(keys.getString("devid")))
        return status(request, SIM_NO_DEVICE, "No Device");
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<time>" + std::to_string(nowSeconds()) +
                      "</time>\n</body>\n";
    return encode(r, xml, HTTP_CT_TEXT_XML);
}

std::string SimAnswers::areaInfo(const CFLMessage& request)
{
    // Areas of the map as a size-and-text answer.
    const char* areas = "<AreaList><Area id=\"1\" name=\"North fence\" type=\"1\"/>"
                        "<Area id=\"2\" name=\"Parking\" type=\"2\"/></AreaList>";
    CuSizedXmlBody b;
    b.setXml(areas, static_cast<uint32_t>(strlen(areas)));
    if (b.buildBody() != 0)
        return status(request, 500, "Internal Error");
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return encode(r, std::string(b.getBody(), b.getBodyLength()), HTTP_CT_NONE);
}

bool SimAnswers::knownCamera(const std::string& camera) const
{
    size_t cut = camera.rfind('$');
    return cut != std::string::npos && cut > 0 && m_org.hasDevice(camera.substr(0, cut));
}

std::string SimAnswers::media(const CFLMessage& request)
{
    uint32_t op = request.operation();
    const char* camera = "";
    // The record calendar, a device talk (type 2) and a preset query by device
    // name their channel by device id; the others by camera id.
    bool byDevice = op == OP_cuGetRecordStatus;
    if (const auto* t = dynamic_cast<const CFLCUStartTalkRequest*>(&request)) {
        camera = t->cameraid;
        byDevice = t->type == 2;
    } else if (const auto* p = dynamic_cast<const CFLCUStartPlayBackRequest*>(&request)) {
        camera = p->cameraid;
    } else if (const auto* tp = dynamic_cast<const CFLCUTimePlayRequest*>(&request)) {
        camera = tp->cameraid;
    } else if (const auto* q = dynamic_cast<const CFLCUQueryPointRequest*>(&request)) {
        byDevice = !q->cameraid[0];
        camera = byDevice ? q->devid : q->cameraid;
    } else if (const auto* rs = dynamic_cast<const CFLCUGetRecordStatusRequest*>(&request)) {
        camera = rs->id;
    }
    bool known = byDevice ? m_org.hasDevice(camera) : knownCamera(camera);
    // The talk modules name the device they talk with, whatever the type.
    if (!known && op == OP_cuStartTalk)
        known = m_org.hasDevice(camera);
    if (!known)
        return status(request, SIM_INVALID_CAMERA_ID, "Invalid Camera");

    if (op == OP_cuStartTalk) {
        CFLCUStartTalkResponse r;
        copyIdentity(r, request, 200, "OK");
        r.session = nextMediaSession();
        r.token = 0x7000 + r.session;
        const auto& asked = static_cast<const CFLCUStartTalkRequest&>(request);
        // The devices take the audio form they are asked for.
        r.autiotype = asked.autiotype;
        if (asked.audiobit)
            r.audiobit = asked.audiobit;
        if (asked.auSampleRate)
            r.auSampleRate = asked.auSampleRate;
        m_media.Ensure(); // its front is the devices' talk side
        // The talk side speaks in the agreed form: type, bits and rate follow the camera in the path.
        qbx::DStr::sprintf_x(r.url, sizeof r.url, "rtsp://127.0.0.1:%d/talk/%s/%u/%u/%u", m_ports.mediaGateway, camera,
                             r.autiotype, r.audiobit, r.auSampleRate);
        return encode(r);
    }
    if (op == OP_cuStartPlayBack || op == OP_cuStartTimePlayback) {
        Owned r(CFLMessageRequest::createResponse(static_cast<const CFLMessageRequest*>(&request), 200, "OK"));
        auto* a = dynamic_cast<CuMediaAnswer*>(r.p);
        if (!a)
            return status(request, 500, "Internal Error");
        m_media.Ensure(); // its front serves the recordings
        a->session = nextMediaSession();
        a->token = 0x6000 + a->session;
        a->prot = 1;
        qbx::DStr::sprintf_x(a->url, sizeof a->url, "rtsp://127.0.0.1:%d/playback/%s", m_ports.mediaGateway, camera);
        // A playback by file names its file for the media side, when the name is plain; a
        // playback by time the file that covers its begin.
        const auto* byFile = dynamic_cast<const CFLCUStartPlayBackRequest*>(&request);
        std::string file;
        if (byFile && strspn(byFile->filename, kPlainName) == strlen(byFile->filename))
            file = byFile->filename;
        if (const auto* byTime = dynamic_cast<const CFLCUTimePlayRequest*>(&request))
            file = SimRecordFileAt(camera, byTime->begintime, m_cfg.recordsDaily);
        if (!file.empty()) {
            const std::string url = std::string(a->url) + "/" + file;
            qbx::DStr::strcpy_x(a->url, sizeof a->url, url.c_str());
        }
        // A camera on an outside RTSP server plays its recordings from there too.
        const std::string outside = SimMediaServer::OutsideUrl(camera);
        if (!outside.empty()) {
            a->token = 0xFFFFFFFFu; // the bare URL, without "?token="
            qbx::DStr::strcpy_x(a->url, sizeof a->url, outside.c_str());
        }
        return encode(*a);
    }
    if (op == OP_cuGetRecordStatus) {
        CFLCUGetRecordStatusResponse r;
        copyIdentity(r, request, 200, "OK");
        const auto& asked = static_cast<const CFLCUGetRecordStatusRequest&>(request);
        char month[sizeof asked.data + 1] = {};
        memcpy(month, asked.data, sizeof asked.data);
        qbx::DStr::strcpy_x(r.day, sizeof r.day, SimRecordDayValues(month, m_cfg.recordsDaily).c_str());
        return encode(r);
    }
    // Preset points of a camera, as its PTZ requests left them.
    const auto* q = static_cast<const CFLCUQueryPointRequest*>(&request);
    const std::string key = q->cameraid[0] ? SimPtz::keyOf(q->cameraid) : SimPtz::cameraKey(q->devid, q->channelno);
    SimPtz::instance().record("cuQueryPoint camera=" + key);
    CFLCUQueryPointResponse r;
    copyIdentity(r, request, 200, "OK");
    r.count = 0;
    for (const auto& p : SimPtz::instance().presets(key)) {
        if (r.count == CFLCUQueryPointResponse::kMaxEntries)
            break;
        r.points[r.count].code = p.first;
        qbx::DStr::strcpy_x(r.points[r.count].name, sizeof r.points[r.count].name, p.second.c_str());
        ++r.count;
    }
    return encode(r);
}

std::string SimAnswers::file(const CFLMessage& request)
{
    UrlHelper keys = keysOf(request);
    // Only the device-status and the user files are kept here.
    if (keys.getUInt("type") == 101)
        return userOrgFile(request);
    if (keys.getUInt("type") == 10)
        return SimTvWallLayoutFile(request);
    if (keys.getUInt("type") != 14)
        return status(request, 400, "Not Found");
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("DevStatus");
    for (const auto& d : m_org.deviceStatuses()) {
        pugi::xml_node n = root.append_child("item");
        n.append_attribute("Id") = d.first.c_str();
        n.append_attribute("Status") = d.second;
    }
    pugi::xml_string_writer w;
    doc.save(w, "\t", pugi::format_default, pugi::encoding_utf8);
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return encode(r, w.result, HTTP_CT_TEXT_XML);
}

std::string SimAnswers::lists(const CFLMessage& request)
{
    pugi::xml_document doc;
    uint32_t op = request.operation();
    if (op == OP_getTVWallConfigList) {
        CFLCuGetTVWallListResponse r;
        copyIdentity(r, request, 200, "OK");
        const struct {
            uint32_t dbid;
            const char* name;
            const char* org;
        } walls[] = {{1, "Control Room Wall", "001001"}, {2, "North Site Wall", "001002"}};
        for (const auto& w : walls) {
            CuTVWallInfo i;
            i.dbid = w.dbid;
            qbx::DStr::strcpy_x(i.name, sizeof i.name, w.name);
            qbx::DStr::strcpy_x(i.orgCode, sizeof i.orgCode, w.org);
            i.stat = 1;
            i.right = 1;
            i.version = 1;
            r.walls.push_back(i);
        }
        if (r.buildBody() != 0)
            return status(request, 500, "Internal Error");
        return encode(r, std::string(r.getBody(), static_cast<size_t>(r.getBodyLength())), HTTP_CT_TEXT_XML);
    } else if (op == OP_CUGetAllDomainInfo) {
        pugi::xml_node root = doc.append_child("DomainInfos");
        pugi::xml_node n = root.append_child("Domain");
        n.append_attribute("id") = 1;
        n.append_attribute("ip") = "127.0.0.1";
        n.append_attribute("port") = m_ports.dms > 0 ? m_ports.dms - 1 : 0;
        n.append_attribute("name") = "Local domain";
        n.append_attribute("status") = 1;
    } else {
        // People counts, one item per hour of a morning.
        pugi::xml_node root = doc.append_child("root");
        for (int h = 8; h < 12; ++h) {
            char begin[32], end[32];
            qbx::DStr::sprintf_x(begin, sizeof begin, "2026-12-28 %02d:00:00", h);
            qbx::DStr::sprintf_x(end, sizeof end, "2026-12-28 %02d:00:00", h + 1);
            pugi::xml_node n = root.append_child("Data");
            n.append_attribute("beginTime") = begin;
            n.append_attribute("endTime") = end;
            n.append_attribute("count_in_ship") = 10 * h + 3;
            n.append_attribute("count_out_ship") = 9 * h;
            n.append_attribute("memo") = "";
            n.append_attribute("department_code") = "001001001";
        }
    }
    pugi::xml_string_writer w;
    doc.save(w, "\t", pugi::format_default, pugi::encoding_utf8);
    CFLRawResponse r(op);
    copyIdentity(r, request, 200, "OK");
    return encode(r, w.result, HTTP_CT_TEXT_XML);
}

std::string SimAnswers::loginAnswer(const CFLMessage& request, int status, const char* reason, const SimSessionState* s,
                                    const std::string& nonce)
{
    CFLCULoginResponse r;
    copyIdentity(r, request, status, reason);
    if (s) {
        r.setSession(s->headerSession);
        qbx::DStr::sprintf_x(r.sessionkey, sizeof r.sessionkey, "%08x", s->headerSession);
        r.time = static_cast<int32_t>(nowSeconds());
        r.id = s->userId;
        r.expires = m_cfg.expires;
        qbx::DStr::strcpy_x(r.addr, sizeof r.addr, "127.0.0.1");
        qbx::DStr::strcpy_x(r.alias, sizeof r.alias, s->user.c_str());
        qbx::DStr::strcpy_x(r.version, sizeof r.version, "3.11.0");
        r.level = m_cfg.level;
        qbx::DStr::strcpy_x(r.userrealname, sizeof r.userrealname, "Administrator");
        qbx::DStr::strcpy_x(r._coding, sizeof r._coding, "001");
        qbx::DStr::strcpy_x(r._codeName, sizeof r._codeName, "Tolva Demo Group");
        qbx::DStr::strcpy_x(r._clientVersion, sizeof r._clientVersion, "3.11.0");
        qbx::DStr::strcpy_x(r._platFormVersion, sizeof r._platFormVersion, "3.11.0-sim");
        r.webAddrs = "127.0.0.1:8080";
        r.isLeader = 0;
    }
    if (!nonce.empty()) {
        r.realm = m_creds.realm();
        r.nonce = nonce;
    }
    return encode(r);
}

std::string SimAnswers::lookupReport() const
{
    std::string out = "ok lookups";
    for (const auto& mode : m_lookupModes)
        out += " mode" + std::to_string(mode.first) + "=" + std::to_string(mode.second);
    return out;
}

std::string SimAnswers::loginReport() const
{
    return "ok logins plain=" + std::to_string(m_plainLogins) + " cleartext=" + std::to_string(m_clearPasswords) +
           " prelogin=" + std::to_string(m_preLogins) + " digest=" + std::to_string(m_digestLogins);
}

std::string SimAnswers::login(SimSessionState& s, const CFLMessage& request)
{
    const auto* req = dynamic_cast<const CFLCULoginRequest*>(&request);
    if (!req)
        return status(request, SIM_PASSWORD_INVALID, "Password Invalid");
    if (m_cfg.fault == SimFault::Garbage) {
        std::string junk;
        for (int i = 0; i < 4096; ++i)
            junk.push_back(static_cast<char>((i * 37 + 11) & 0xff));
        return junk;
    }
    if (m_cfg.fault == SimFault::HugeLength) {
        // The header of a large answer, its length then raised far beyond any
        // body the client takes (the codec's own sums stay within an int).
        CFLRawResponse r(OP_cuLogin);
        copyIdentity(r, request, 200, "OK");
        r.setContentTypeCode(HTTP_CT_TEXT_XML);
        r.setContentLength(HTTPCommon::kBodySize);
        if (r.encode() != 0)
            return std::string();
        int total = 0;
        const char* out = r.http().output(total);
        std::string header(out, static_cast<size_t>(total - HTTPCommon::kBodySize));
        const std::string from = "Content-Length: " + std::to_string(HTTPCommon::kBodySize) + "\r\n";
        size_t at = header.find(from);
        if (at == std::string::npos)
            return std::string();
        header.replace(at, from.size(), "Content-Length: 2147483632\r\n");
        return header + "<body><id>";
    }
    std::string user = req->username;
    const uint32_t userId = m_creds.idOf(user);
    if (userId == 0) {
        QBX_INFO("tolva-sim", "login refused: unknown user");
        return loginAnswer(request, SIM_NO_USER_NAME, "No User Name", nullptr, std::string());
    }
    bool ok = false;
    bool digest = false;
    if (req->auth == 0) {
        ++m_plainLogins;
        if (req->password[0] != '\0')
            ++m_clearPasswords;
        ok = m_creds.checkPlain(user, req->password);
    } else if (req->response.empty()) {
        ++m_preLogins;
        // Pre-login: hand out a challenge, or refuse when only the plain login is served.
        if (m_cfg.plainOnly)
            return loginAnswer(request, SIM_PASSWORD_INVALID, "Password Invalid", nullptr, std::string());
        return loginAnswer(request, SIM_UNAUTHORIZED, "Unauthorized", nullptr, m_creds.newNonce());
    } else {
        ++m_digestLogins;
        ok = req->realm == m_creds.realm() && m_creds.checkDigest(user, req->nonce, req->response);
        digest = true;
    }
    if (!ok) {
        QBX_INFO("tolva-sim", "login refused: wrong password for %s", user.c_str());
        return loginAnswer(request, SIM_PASSWORD_INVALID, "Password Invalid", nullptr, std::string());
    }
    s.loggedIn = true;
    s.user = user;
    s.userId = userId;
    s.digest = digest;
    s.headerSession = ++m_headerSessions;
    s.lastSeen = std::chrono::steady_clock::now();
    return loginAnswer(request, 200, "OK", &s, std::string());
}

int SimAnswers::syncStepOf(const CFLMessage& answer)
{
    const HTTPCommon& h = answer.http();
    pugi::xml_document doc;
    if (!doc.load_buffer(h.body(), static_cast<size_t>(h.bodyLength())))
        return -1;
    pugi::xml_node step = doc.child("body").child("step");
    return step ? step.text().as_int(-1) : -1;
}

std::string SimAnswers::serverRequest(const SimSessionState& s, uint32_t op, UrlHelper& keys)
{
    CFLGenericRequest m(op);
    m.setServer(s.peerHost.c_str(), s.peerPort);
    m.setUnit(kSimServerUnit);
    m.setSession(s.headerSession);
    m.setSequence(nextSequence());
    m.setId(m_cfg.userId);
    char body[512];
    int n = keys.write(body, sizeof body);
    if (n < 0)
        return std::string();
    return encode(m, std::string(body, static_cast<size_t>(n)), HTTP_CT_OCTET_STREAM);
}

std::string SimAnswers::syncTimeRequest(const SimSessionState& s, uint32_t step)
{
    UrlHelper u;
    u.setString("ip", "127.0.0.1");
    u.setUInt("level", 0);
    u.setUInt("step", step);
    u.setUInt("time", static_cast<uint32_t>(nowSeconds()));
    u.setString("_devId", "");
    return serverRequest(s, OP_syncTime, u);
}

std::string SimAnswers::videoLockNotify(const SimSessionState& s, const std::string& camera, uint32_t operatorType)
{
    UrlHelper u;
    u.setString("cameraId", camera.c_str());
    u.setUInt("opratorType", operatorType);
    u.setString("strMsg", "");
    return serverRequest(s, OP_CU_VideoLockNotify, u);
}

std::string SimAnswers::registerPeer(SimSessionState& s, const CFLMessage& request)
{
    // A video-device peer registers with its id and no password.
    UrlHelper keys = keysOf(request);
    uint32_t id = keys.getUInt("id");
    s.loggedIn = true;
    s.headerSession = ++m_headerSessions;
    s.lastSeen = std::chrono::steady_clock::now();
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    r.setSession(s.headerSession);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    <expires>" +
                      std::to_string(m_cfg.expires) + "</expires>\n    <time>" + std::to_string(nowSeconds()) +
                      "</time>\n    <id>" + std::to_string(id) + "</id>\n</body>\n";
    return encode(r, xml, HTTP_CT_TEXT_XML);
}

std::string SimAnswers::orgTree(const CFLMessage& request)
{
    const auto* req = dynamic_cast<const CFLCUGetOrgTreeRequest*>(&request);
    if (!req)
        return status(request, 400, "Bad Request");
    std::string xml = m_org.orgTree();
    if (req->compresstype == 1)
        xml = packTree(xml);
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return encode(r, xml, HTTP_CT_TEXT_XML);
}

std::string SimAnswers::devTree(const CFLMessage& request, const char* body, int bodyLength)
{
    CFLCUGetDeviceTreeRequest req;
    if (req.parseBody(body, bodyLength) != 0)
        return status(request, 400, "Bad Request");
    std::vector<std::string> ids;
    size_t n = std::min<size_t>(req.count, CFLCUGetDeviceTreeRequest::kMaxIds);
    for (size_t i = 0; i < n; ++i)
        ids.emplace_back(req.devid[i]);
    std::string xml = m_org.devTree(ids);
    if (m_cfg.packedDetails && req.compresstype == 1)
        xml = packTree(xml);
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return encode(r, xml, HTTP_CT_TEXT_XML);
}

std::string SimAnswers::devTreeEx(const CFLMessage& request, const char* body, int bodyLength)
{
    pugi::xml_document doc;
    pugi::xml_node tree;
    if (doc.load_buffer(body, static_cast<size_t>(bodyLength)))
        tree = doc.child("DeviceTree");
    if (!tree)
        return status(request, 400, "Bad Request");
    std::vector<std::string> ids;
    if (tree.attribute("allDevices").as_int() == 1) {
        ids = m_org.deviceIds();
    } else {
        for (pugi::xml_node d = tree.child("Device"); d; d = d.next_sibling("Device"))
            ids.push_back(d.attribute("id").value());
    }
    std::string xml = m_org.devTree(ids);
    if (tree.attribute("compressType").as_int() == 1)
        xml = packTree(xml);
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return encode(r, xml, HTTP_CT_TEXT_XML);
}

std::string SimAnswers::changePassword(SimSessionState& s, const CFLMessage& request)
{
    const auto* req = dynamic_cast<const CFLCUChangePasswordRequest*>(&request);
    if (!req || !m_creds.checkPassword(s.user, req->oldpassword, s.digest))
        return status(request, SIM_PASSWORD_INVALID, "Password Invalid");
    m_creds.setPassword(s.user, req->newpassword, s.digest);
    CFLCUChangePasswordResponse r;
    copyIdentity(r, request, 200, "OK");
    return encode(r);
}

} // namespace tolvasim
