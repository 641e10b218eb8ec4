#include "protocol/messages/CFLDevTrafficFlow.h"

#include <sstream>
#include <string>

#include "protocol/messages/CuAttrCodec.h"
#include "protocol/messages/CuFieldSet.h"
#include "qbx/DXml.h"

void CFLDevTrafficFlowRequest::bindLane(CuFieldSet& fs, Lane& l)
{
    fs.add("DateTime", l.DateTime);
    fs.add("DetectorID", l.DetectorID);
    fs.add("Volume", l.Volume);
    fs.add("FlowRate", l.FlowRate);
    fs.add("AverageSpeed", l.AverageSpeed);
    fs.add("TimeOccupancy", l.TimeOccupancy);
    fs.add("TimeHeadway", l.TimeHeadway);
    fs.add("Length", l.Length);
    fs.add("BackOfQueue", l.BackOfQueue);
    fs.add("TravelTime", l.TravelTime);
    fs.add("Delay", l.Delay);
    fs.add("MotoVehicles", l.MotoVehicles);
    fs.add("SmallVehicles", l.SmallVehicles);
    fs.add("MediumVehicles", l.MediumVehicles);
    fs.add("LargeVehicles", l.LargeVehicles);
    fs.add("LongVehicles", l.LongVehicles);
    fs.add("State", l.State);
    fs.add("Flow", l.Flow);
    fs.add("Period", l.Period);
    fs.add("DrivingDir", l.DrivingDir);
    fs.add("Direction", l.Direction);
    fs.add("PeriodBySeconds", l.PeriodBySeconds);
}

CFLDevTrafficFlowRequest::CFLDevTrafficFlowRequest()
{
    setMethodCode(HTTP_METHOD_POST);
    setOperation(OP_devTrafficFlow);
}

// Around the codecs: element fields and repeated attribute elements under
// one root, printed with tabs, which neither codec writes alone.
int CFLDevTrafficFlowRequest::encode()
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("DevTrafficFlow");
    CuFieldSet head;
    head.add("channelId", channelId);
    head.add("direct", direct);
    head.add("trafficLaneNum", trafficLaneNum);
    for (size_t i = 0; i < head.size(); ++i)
        root.append_child(head[i].key).text().set(CuFieldSet::format(head[i]).c_str());
    for (int i = 0; i < laneCount && i < kMaxLanes; ++i) {
        CuFieldSet fs;
        bindLane(fs, lanes[i]);
        CuAttrCodec::write(root.append_child("flowState"), fs);
    }
    std::ostringstream out;
    doc.save(out, "\t");
    const std::string text = out.str();
    if (setBody(text.data(), int(text.size())) != 0)
        return -1;
    setContentTypeCode(HTTP_CT_TEXT_XML);
    return encodeRequest();
}

int CFLDevTrafficFlowRequest::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    pugi::xml_document doc;
    pugi::xml_node root = CuAttrCodec::answerRoot(doc, body(), bodyLength(), "DevTrafficFlow");
    if (!root)
        return -1;
    CuFieldSet head;
    head.add("channelId", channelId);
    head.add("direct", direct);
    head.add("trafficLaneNum", trafficLaneNum);
    for (size_t i = 0; i < head.size(); ++i)
        CuFieldSet::assign(head[i], root.child(head[i].key).text().get());
    laneCount = 0;
    for (pugi::xml_node n = root.child("flowState"); n && laneCount < trafficLaneNum && laneCount < kMaxLanes;
         n = n.next_sibling("flowState")) {
        lanes[laneCount] = Lane();
        CuFieldSet fs;
        bindLane(fs, lanes[laneCount]);
        CuAttrCodec::read(n, fs);
        ++laneCount;
    }
    return rc;
}
