// Answers of the video, talk, customer and extra requests: lock and wall
// recording of organisation cameras, talk recordings, menu tools, news,
// users bound to cameras, client-to-client messages and stream shares.
#include <string>

#include "protocol/CFLRawResponse.h"
#include "protocol/messages/CFLCUToCU.h"
#include "protocol/messages/CFLShareRtspUrl.h"
#include "qbx/DStr.h"
#include "qbx/DXml.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"

namespace tolvasim {

namespace {

std::string xmlAnswer(const CFLMessage& request, const std::string& xml)
{
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r, xml, HTTP_CT_TEXT_XML);
}

std::string printed(const qbx::pugi::xml_document& doc)
{
    qbx::pugi::xml_string_writer w;
    doc.save(w, "", qbx::pugi::format_raw, qbx::pugi::encoding_utf8);
    return w.result;
}

// The device of a channel id "device$unitType$unitIndex$channel".
std::string deviceOfChannel(const std::string& channel)
{
    std::string id = channel;
    for (int i = 0; i < 3; ++i) {
        size_t cut = id.rfind('$');
        if (cut == std::string::npos)
            return std::string();
        id.resize(cut);
    }
    return id;
}

// Lock and wall recording name an organisation camera ("device$channel").
std::string cameraRequest(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    UrlHelper keys = keysOf(request);
    if (!sim.knownCamera(keys.getString("cameraId")))
        return SimAnswers::status(request, SIM_INVALID_CAMERA_ID, "Invalid Camera");
    return xmlAnswer(request, "");
}

std::string saveTalkRecord(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    UrlHelper keys = keysOf(request);
    if (!sim.org().hasDevice(deviceOfChannel(keys.getString("szChnlId"))))
        return SimAnswers::status(request, SIM_INVALID_CAMERA_ID, "Invalid Camera");
    return xmlAnswer(request, "");
}

// Two recordings of the asked channel, inside the asked time range.
std::string queryTalkRecords(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    UrlHelper keys = keysOf(request);
    std::string channel = keys.getString("chnlId");
    std::string device = deviceOfChannel(channel);
    if (!sim.org().hasDevice(device))
        return SimAnswers::status(request, SIM_INVALID_CAMERA_ID, "Invalid Camera");
    uint64_t start = keys.getUInt64("startTime");
    qbx::pugi::xml_document doc;
    qbx::pugi::xml_node root = doc.append_child("TalkRecords");
    for (int i = 1; i <= 2; ++i) {
        qbx::pugi::xml_node n = root.append_child("talkRecordInfo");
        std::string id = "TR" + std::to_string(i);
        n.append_attribute("TalkRecId") = id.c_str();
        n.append_attribute("ChnlId") = channel.c_str();
        n.append_attribute("FileName") = (id + ".amr").c_str();
        n.append_attribute("FileFtpPath") = "/talk";
        n.append_attribute("Provider") = 1;
        n.append_attribute("RecLength") = 30 * i;
        n.append_attribute("RecStartTime") = (unsigned long long)(start + 600 * i);
        n.append_attribute("RecEndTime") = (unsigned long long)(start + 600 * i + 30 * i);
        n.append_attribute("DeptID") = "001";
        n.append_attribute("DevId") = device.c_str();
        n.append_attribute("AudioFile") = (id + ".wav").c_str();
        n.append_attribute("RecType") = 1;
        n.append_attribute("AlarmId") = "";
        n.append_attribute("UserId") = 1;
        n.append_attribute("UploadTime") = (unsigned long long)(start + 3600);
        n.append_attribute("Remark") = "";
        n.append_attribute("ChannelName") = "";
        n.append_attribute("DeviceName") = "";
    }
    return xmlAnswer(request, printed(doc));
}

std::string menuTools(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    return xmlAnswer(request, "<MenuToolInfo><Menu><Tool id=\"replay\" name=\"Replay\" Order=\"1\" icon=\"3\"/>"
                              "<Tool id=\"snap\" name=\"Snapshot\" Order=\"2\" icon=\"4\"/></Menu>"
                              "<Navigate><Tool id=\"map\" name=\"Map\" Order=\"1\" icon=\"9\"/></Navigate>"
                              "</MenuToolInfo>");
}

std::string news(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    UrlHelper keys = keysOf(request);
    int wanted = keys.getInt("_type") == -1 ? -1 : keys.getInt("_new");
    struct Item {
        int dbid;
        const char* title;
        const char* content;
    } items[] = {{1, "Maintenance", "Recorder upgrade tonight 23:00"}, {2, "Drill", "Fire drill on Friday at 10:00"}};
    qbx::pugi::xml_document doc;
    qbx::pugi::xml_node root = doc.append_child("News");
    for (const Item& i : items) {
        if (wanted != -1 && wanted != i.dbid)
            continue;
        qbx::pugi::xml_node n = root.append_child("Item");
        n.append_attribute("dbid") = i.dbid;
        n.append_attribute("effectivedata") = (long long)nowSeconds();
        n.append_attribute("title") = i.title;
        n.append_attribute("content") = i.content;
    }
    return xmlAnswer(request, printed(doc));
}

std::string userCameras(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    UrlHelper keys = keysOf(request);
    std::string user = keys.getString("_userId");
    std::string xml = "<ResourceBandInfo>";
    if (user == "1")
        xml += "<Band userid=\"1\" user=\"" + sim.config().user + "\" id=\"1000001$1\" tel=\"555-0100\" level=\"1\"/>";
    return xmlAnswer(request, xml + "</ResourceBandInfo>");
}

// A client message is acknowledged by its receiver.
std::string toCU(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* cu = dynamic_cast<const CFLCUToCURequest*>(&request);
    if (!cu)
        return SimAnswers::status(request, 400, "Bad Request");
    CFLCUToCUResponse r;
    copyIdentity(r, request, 200, "OK");
    qbx::DStr::strcpy_x(r.from, sizeof r.from, cu->to);
    qbx::DStr::strcpy_x(r.to, sizeof r.to, cu->from);
    r.setName(std::string(cu->getName()) + "Ack");
    return SimAnswers::encode(r);
}

// Offers are accepted, withdrawals confirmed.
std::string share(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* s = dynamic_cast<const CFLShareRtspUrlRequest*>(&request);
    if (!s || (s->_operateCode != 1 && s->_operateCode != 2))
        return SimAnswers::status(request, 400, "Bad Request");
    CFLShareRtspUrlResponse r;
    copyIdentity(r, request, 200, "OK");
    qbx::DStr::strcpy_x(r._fromCameraID, sizeof r._fromCameraID, s->_toCameraID);
    qbx::DStr::strcpy_x(r._toCameraID, sizeof r._toCameraID, s->_fromCameraID);
    r._sessionId = s->_sessionId;
    r._operateCode = s->_operateCode;
    return SimAnswers::encode(r);
}

std::string customer(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    UrlHelper keys = keysOf(request);
    if (request.operation() == OP_CU_QueryCustomer)
        return xmlAnswer(request, "<Customer code=\"" + keys.getString("customerCode") +
                                      "\" name=\"North mill\" type=\"1\" defend=\"1\"/>");
    return xmlAnswer(request, "<Contact customer=\"" + keys.getString("customerId") +
                                  "\" name=\"Duty officer\" tel=\"555-0199\"/>");
}

// The demo's linked resources: the alarm host's zones and the door
// controller linked to cameras.
std::string linkedResource(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    return xmlAnswer(request, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<ResourceBandInfo>\n"
                              "\t<Device id=\"1000006$3$0$1\" type=\"3\">\n"
                              "\t\t<link id=\"1000001$1$0$1\" type=\"1\" />\n"
                              "\t\t<link id=\"1000001$1$0$2\" type=\"1\" />\n"
                              "\t</Device>\n"
                              "\t<Device id=\"1000006$3$0$2\" type=\"3\">\n"
                              "\t\t<link id=\"1000007$1$0$1\" type=\"1\" />\n"
                              "\t</Device>\n"
                              "</ResourceBandInfo>\n");
}

} // namespace

void RegisterSimVideoAnswers(SimGroupTable& t)
{
    t.Add(OP_linkedResource, &linkedResource);
    t.Add(OP_CU_VideoLock, &cameraRequest);
    t.Add(OP_cuVideoWallRecord, &cameraRequest);
    t.Add(OP_cuSaveTalkeRecord, &saveTalkRecord);
    t.Add(OP_cuQueryTalkRecord, &queryTalkRecords);
    t.Add(OP_CU_GetMenuTool, &menuTools);
    t.Add(OP_CU_GetNews, &news);
    t.Add(OP_CU_GetUserCameraId, &userCameras);
    t.Add(OP_CU_CUToCU, &toCU);
    t.Add(OP_ShareRtspUrl, &share);
    t.Add(OP_CU_QueryCustomer, &customer);
    t.Add(OP_CU_QueryContact, &customer);
}

} // namespace tolvasim
