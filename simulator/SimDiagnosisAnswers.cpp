// Video-quality diagnosis and energy-data answers of the simulated central
// server: the organisation's video channels of a department diagnosed with
// fixed values, read in pages under a query session, and fixed meter
// readings of a device channel.
#include <atomic>
#include <string>
#include <vector>

#include "protocol/CFLRawResponse.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"
#include "qbx/DXml.h"

namespace tolvasim {

namespace {

std::atomic<uint32_t> g_sessions{0};
const uint32_t kPeReadings = 24;

// Video channel ids of the organisation, in document order.
std::vector<std::string> VideoChannels(SimOrg& org)
{
    std::vector<std::string> out;
    qbx::pugi::xml_document doc;
    std::string text = org.document();
    if (!doc.load_buffer(text.data(), text.size()))
        return out;
    for (qbx::pugi::xpath_node n : doc.select_nodes("//Channel[@channelType='1']"))
        out.push_back(n.node().attribute("id").value());
    return out;
}

// "<device>$<index>" of a channel id.
std::string CameraOf(const std::string& channel)
{
    size_t dollar = channel.find('$');
    size_t last = channel.rfind('$');
    return channel.substr(0, dollar) + channel.substr(last);
}

std::string Kv(const CFLMessage& request, const std::string& body)
{
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r, body, HTTP_CT_NONE);
}

std::string Xml(const CFLMessage& request, const std::string& body)
{
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r, body, HTTP_CT_TEXT_XML);
}

std::string Values(size_t i)
{
    return "diagTime=\"" + std::to_string(1767000000 + i * 3600) + "\" loss=\"" + std::to_string(i % 2) +
           "\" highbright=\"0\" lowbright=\"" + std::to_string(i % 3 == 0) +
           "\" clarify=\"1\" constract=\"1\" color=\"" + std::to_string(i % 4) + "\"";
}

std::string ReportCount(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    if (!sim.org().hasDepartment(keysOf(request).getString("orgCode")))
        return SimAnswers::status(request, 400, "Not Found");
    return Kv(request, "count=" + std::to_string(VideoChannels(sim.org()).size()) +
                           "&querySession=" + std::to_string(++g_sessions));
}

// A page of startIndex and count from the list of items.
template <class F>
std::string Page(const CFLMessage& request, size_t total, const char* root, F item)
{
    UrlHelper keys = keysOf(request);
    size_t start = keys.getUInt("startIndex");
    size_t count = keys.getUInt("count");
    std::string doc = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + root + ">";
    for (size_t i = start; i < total && i < start + count; ++i)
        doc += item(i);
    return Xml(request, doc + "</" + root + ">");
}

std::string ReportPage(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    std::vector<std::string> channels = VideoChannels(sim.org());
    return Page(request, channels.size(), "DiagReportInfo", [&](size_t i) {
        return "<DiagInfo item=\"" + std::to_string(i + 1) + "\" cameraId=\"" + CameraOf(channels[i]) + "\"/>";
    });
}

std::string ChannelList(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    if (!sim.org().hasDepartment(keysOf(request).getString("orgCode")))
        return SimAnswers::status(request, 400, "Not Found");
    std::vector<std::string> channels = VideoChannels(sim.org());
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><VqdChnInfo>";
    for (size_t i = 0; i < channels.size(); ++i)
        doc += "<ChnInfo cameraId=\"" + CameraOf(channels[i]) + "\" " + Values(i) + "/>";
    return Xml(request, doc + "</VqdChnInfo>");
}

const size_t kResultsPerChannel = 5;

std::string ResultCount(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    if (!sim.knownCamera(keysOf(request).getString("cameraId")))
        return SimAnswers::status(request, SIM_INVALID_CAMERA_ID, "Invalid Camera");
    return Kv(request, "count=" + std::to_string(kResultsPerChannel) + "&querySession=" + std::to_string(++g_sessions));
}

std::string ResultPage(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    return Page(request, kResultsPerChannel, "VqdChnDiagResult",
                [](size_t i) { return "<ChnResult " + Values(i) + "/>"; });
}

std::string PeDataCount(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    if (!sim.org().hasDevice(keysOf(request).getString("_devCode")))
        return SimAnswers::status(request, SIM_NO_DEVICE, "No Device");
    return Kv(request, "_count=" + std::to_string(kPeReadings));
}

// Hourly readings of the channel from the span's begin.
std::string PeData(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    UrlHelper keys = keysOf(request);
    std::string device = keys.getString("_devCode");
    if (!sim.org().hasDevice(device))
        return SimAnswers::status(request, SIM_NO_DEVICE, "No Device");
    size_t start = keys.getUInt("_startIndex");
    size_t count = keys.getUInt("_count");
    int64_t begin = keys.getInt64("_beginDate");
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>";
    for (size_t i = start; i < kPeReadings && i < start + count; ++i)
        doc += "<Data devCode=\"" + device + "\" unitSeq=\"0\" channelSeq=\"" + keys.getString("_channelSeq") +
               "\" type=\"" + keys.getString("_type") + "\" value=\"" + std::to_string(220.0 + double(i) / 4) +
               "\" picUrl=\"\" date=\"" + std::to_string(begin + int64_t(i) * 3600) + "\" dataStatus=\"0\"/>";
    return Xml(request, doc + "</root>");
}

} // namespace

void RegisterSimDiagnosisAnswers(SimGroupTable& t)
{
    t.Add(OP_cuGetDiagReportCount, &ReportCount);
    t.Add(OP_cuGetDiagReportData, &ReportPage);
    t.Add(OP_cuGetVqdChnList, &ChannelList);
    t.Add(OP_cuGetChnDiagResultCount, &ResultCount);
    t.Add(OP_cuGetChnDiagResultData, &ResultPage);
    t.Add(OP_cuGetPeDataCount, &PeDataCount);
    t.Add(OP_cuGetPeData, &PeData);
}

} // namespace tolvasim
