// Vehicle-area and mobile-device answers of the simulated central server:
// device-area relations and area points as size-and-text answers, areas
// saved, uploaded picture records and the OSD message history.
#include <atomic>
#include <cstring>
#include <string>

#include "protocol/CFLRawResponse.h"
#include "protocol/messages/CFLCUSaveAreaInfo.h"
#include "protocol/messages/CuSizedXmlBody.h"
#include "qbx/DStr.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"

namespace tolvasim {

namespace {

std::atomic<uint32_t> g_areas{100};

std::string SizedText(const CFLMessage& request, const std::string& text)
{
    CuSizedXmlBody b;
    b.setXml(text.data(), uint32_t(text.size()));
    if (b.buildBody() != 0)
        return SimAnswers::status(request, 500, "Internal Error");
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r, std::string(b.getBody(), b.getBodyLength()), HTTP_CT_NONE);
}

// Every device of the organisation in the area of its parity.
std::string Relations(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    std::string doc = "<DevAreaList>";
    int n = 0;
    for (const std::string& id : sim.org().deviceIds())
        doc += "<DevArea devId=\"" + id + "\" areaId=\"" + std::to_string(1 + n++ % 2) + "\"/>";
    return SizedText(request, doc + "</DevAreaList>");
}

std::string AreaPoints(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    std::string id = keysOf(request).getString("id");
    if (id == "1")
        return SizedText(request, "<Points area=\"1\"><P x=\"121.47\" y=\"31.23\"/><P x=\"121.48\" y=\"31.23\"/>"
                                  "<P x=\"121.48\" y=\"31.24\"/></Points>");
    if (id == "2")
        return SizedText(request,
                         "<Points area=\"2\"><P x=\"121.50\" y=\"31.20\"/><P x=\"121.51\" y=\"31.21\"/></Points>");
    return SimAnswers::status(request, 400, "Not Found");
}

// The area body arrives apart: an empty id adds an area under a new id.
std::string SaveArea(SimAnswers&, SimSessionState&, const CFLMessage& request, const char* body, int bodyLength)
{
    std::string text(body ? body : "", body && bodyLength > 0 ? size_t(bodyLength) : 0);
    CFLCUSaveAreaInfoRequest area;
    if (text.empty() || area.parseBody(&text[0], int(text.size())) != 0 || area.name[0] == '\0')
        return SimAnswers::status(request, 400, "Bad Request");
    CFLCUSaveAreaInfoResponse r;
    copyIdentity(r, request, 200, "OK");
    if (area.id[0] == '\0')
        qbx::DStr::sprintf_x(r.id, sizeof r.id, "A%u", ++g_areas);
    else
        qbx::DStr::strcpy_x(r.id, sizeof r.id, area.id);
    return SimAnswers::encode(r);
}

std::string UploadPicture(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    if (!sim.org().hasDevice(keysOf(request).getString("deviceId")))
        return SimAnswers::status(request, SIM_NO_DEVICE, "No Device");
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r,
                              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    <dbId>PIC-" +
                                  std::to_string(sim.nextSequence()) + "</dbId>\n</body>\n",
                              HTTP_CT_TEXT_XML);
}

std::string OsdHistory(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    UrlHelper keys = keysOf(request);
    std::string device = keys.getString("deviceCode");
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r,
                              "<SMSList device=\"" + device + "\"><SMS time=\"" + keys.getString("begintime") +
                                  "\" content=\"Next stop: Central Park\"/><SMS time=\"" + keys.getString("endtime") +
                                  "\" content=\"Terminal\"/></SMSList>",
                              HTTP_CT_TEXT_XML);
}

} // namespace

void RegisterSimVehicleAnswers(SimGroupTable& t)
{
    t.Add(OP_cuGetDeviceAreaRelation, &Relations);
    t.Add(OP_cuGetAreaPoints, &AreaPoints);
    t.Add(OP_cuSaveAreaInfo, &SaveArea);
    t.Add(OP_UploadPicture, &UploadPicture);
    t.Add(OP_CU_Query_SMS, &OsdHistory);
}

} // namespace tolvasim
