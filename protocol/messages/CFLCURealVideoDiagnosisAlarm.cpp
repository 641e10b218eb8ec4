#include "protocol/messages/CFLCURealVideoDiagnosisAlarm.h"

#include "protocol/messages/CuCursorRead.h"

CFLCURealVideoDiagnosisAlarmRequest::CFLCURealVideoDiagnosisAlarmRequest() : CuSeparateRequest(OP_cuRealVideoDiagAlarm)
{
}

int CFLCURealVideoDiagnosisAlarmRequest::buildBody()
{
    return buildDocument([this](XmlCursor& c) {
        c.addNode("DiagnosisInfo");
        c.setAttr("devId", devId);
        c.setAttrInt("occurTime", (int32_t)occurTime);
        CuDiagnosis::write(c, record);
        c.outOfNode();
    });
}

int CFLCURealVideoDiagnosisAlarmRequest::parseBody(const char* text, int length)
{
    if (!text || length < 1)
        return -1;
    return readDocument(text, length, [this](XmlCursor& c) {
        c.intoNode("DiagnosisInfo");
        CuCursorRead::attrText(c, "devId", devId);
        occurTime = CuCursorRead::attrUInt(c, "occurTime");
        CuDiagnosis::read(c, record);
        c.outOfNode();
    });
}
