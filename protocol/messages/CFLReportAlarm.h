#pragma once
#include <memory>
#include <string>
#include <vector>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuAlarmReportFields.h"
#include "protocol/messages/CFLEmptyXmlResponse.h"
#include "protocol/messages/CuFieldSet.h"

// One linked video channel of an alarm report.
struct ReportAlarmLinkVideo {
    std::string cameraid;
    int64_t alarmTime = 0;
    uint32_t lastTime = 0;
};

// "ReportAlarm" 313: an alarm with optional raw data and picture (Base64 on
// the wire) and linked video channels, in a body buffer of its own.
class CFLReportAlarmRequest : public CuSeparateRequest, public CuAlarmReportFields {
public:
    CFLReportAlarmRequest();

    std::string msgExtra;
    std::vector<ReportAlarmLinkVideo> linkVideos;

    // Keep the Base64 text of the bytes (count / picDataLen: its length).
    void setData(const char* bytes, uint32_t length);
    void setPicData(const char* bytes, uint32_t length);
    const char* data() const { return m_data.get(); }
    uint32_t dataLength() const { return m_count; }
    const char* picData() const { return m_picData.get(); }
    uint32_t picDataLength() const { return m_picDataLen; }
    void setIntervention(const uint32_t& value) { m_intervention = value; }
    uint32_t intervention() const { return m_intervention; }

    // 0, or -1 when data or picture is missing while its length is not 0, or
    // when a text holds '&'.
    int buildBody();
    const char* body() const { return m_body.get(); }
    uint32_t bodyLength() const { return m_bodyLength; }
    // 0, or -1 for a null text. Appends the linked videos it reads.
    int parseBody(const char* text, int length);

private:
    struct Wire;
    void bind(CuFieldSet& fs, Wire& w);
    std::unique_ptr<char[]> m_data;
    uint32_t m_count = 0;
    std::unique_ptr<char[]> m_picData;
    uint32_t m_picDataLen = 0;
    std::unique_ptr<char[]> m_body;
    uint32_t m_bodyLength = 0;
    uint32_t m_intervention = 0;
};

class CFLReportAlarmResponse : public CFLEmptyXmlResponse {
public:
    CFLReportAlarmResponse() : CFLEmptyXmlResponse(OP_ReportAlarm, CFL_CHECK_SHORT) {}
};
