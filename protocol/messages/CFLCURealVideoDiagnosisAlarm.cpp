#include "protocol/messages/CFLCURealVideoDiagnosisAlarm.h"

#include "protocol/messages/CuCursorRead.h"

CFLCURealVideoDiagnosisAlarmResponse::CFLCURealVideoDiagnosisAlarmResponse()
    : CuEmptyAnswer(OP_cuRealVideoDiagAlarm, true)
{
}

CFLCURealVideoDiagnosisAlarmRequest::CFLCURealVideoDiagnosisAlarmRequest() : CuSeparateRequest(OP_cuRealVideoDiagAlarm)
{
}

int CFLCURealVideoDiagnosisAlarmRequest::buildBody()
{
    std::string text;
    try {
        XmlCursor c;
        c.createDocument("1.0", "UTF-8", "");
        c.addNode("DiagnosisInfo");
        c.setAttr("devId", devId);
        c.setAttrInt("occurTime", (int32_t)occurTime);
        CuDiagnosis::write(c, record);
        c.outOfNode();
        c.saveString(text);
    } catch (...) {
        return otherFailure();
    }
    keep(text);
    return 0;
}

int CFLCURealVideoDiagnosisAlarmRequest::parseBody(const char* text, int length)
{
    if (!text || length < 1)
        return -1;
    try {
        XmlCursor c;
        c.loadString(textOf(text, length));
        c.intoNode("DiagnosisInfo");
        CuCursorRead::attrText(c, "devId", devId);
        occurTime = CuCursorRead::attrUInt(c, "occurTime");
        CuDiagnosis::read(c, record);
        c.outOfNode();
    } catch (const std::string& e) {
        return cursorFailed(e);
    } catch (...) {
        return otherFailure();
    }
    return 0;
}
