#include "protocol/messages/CuDiagnosis.h"

#include "protocol/messages/CuCursorRead.h"

namespace CuDiagnosis {

using namespace CuCursorRead;

void write(XmlCursor& c, const DiagnosisRecord& r)
{
    c.setAttrUInt("diagnosisID", (uint32_t)r.diagnosisID);
    c.setAttr("project", r.project);
    c.setAttr("task", r.task);
    c.setAttr("profile", r.profile);
    c.setAttr("deviceID", r.deviceID);
    c.setAttrInt("startTime", (int32_t)r.startTime);
    c.setAttrInt("endTime", (int32_t)r.endTime);
    c.setAttrUInt("videoChannel", (uint32_t)r.videoChannel);
    c.setAttrUInt("videoStreamType", (uint32_t)r.videoStreamType);
    c.setAttrUInt("count", (uint32_t)r.detections.size());
    for (const VideoDetectionRecord& d : r.detections) {
        c.addNode("VideoDetection");
        c.setAttr("type", d.type);
        c.setAttrInt("state", (int32_t)d.state);
        c.setAttrUInt("value", (uint32_t)d.value);
        c.setAttrUInt("duration", (uint32_t)d.duration);
        c.outOfNode();
    }
}

void read(XmlCursor& c, DiagnosisRecord& r)
{
    r.diagnosisID = attrInt(c, "diagnosisID");
    attrText(c, "project", r.project);
    attrText(c, "task", r.task);
    attrText(c, "profile", r.profile);
    attrText(c, "deviceID", r.deviceID);
    r.startTime = attrUInt(c, "startTime");
    r.endTime = attrUInt(c, "endTime");
    r.videoChannel = attrInt(c, "videoChannel");
    r.videoStreamType = attrInt(c, "videoStreamType");
    if (attrInt(c, "count") <= 0)
        return;
    c.intoNode("VideoDetection");
    do {
        VideoDetectionRecord d;
        attrText(c, "type", d.type);
        d.state = attrUInt(c, "state");
        d.value = attrInt(c, "value");
        d.duration = attrInt(c, "duration");
        r.detections.push_back(d);
    } while (c.nextNode("VideoDetection"));
    c.outOfNode();
}

void writeId(XmlCursor& c, const DiagnosisIdRecord& r)
{
    c.setAttrInt("id", (int32_t)r.id);
    c.setAttr("planName", r.planName);
}

void readId(XmlCursor& c, DiagnosisIdRecord& r)
{
    r.id = attrUInt(c, "id");
    attrText(c, "planName", r.planName);
}

void writeCount(XmlCursor& c, const DiagnosisCountRecord& r)
{
    c.setAttr("type", r.type);
    c.setAttrInt("count", (int32_t)r.count);
}

void readCount(XmlCursor& c, DiagnosisCountRecord& r)
{
    attrText(c, "type", r.type);
    r.count = attrUInt(c, "count");
}

} // namespace CuDiagnosis
