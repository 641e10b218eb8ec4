#pragma once
// "cuTransferAlarm" (2221): one user hands an alarm to another. The body is
// built apart (buildBody) and sent with the header; the alarm data and
// picture travel as Base64 texts of their announced lengths, followed by the
// names the alarm was handed on to ("retransCount", "retransName_<i>").
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuAlarmReportFields.h"

class CFLTransferAlarmRequest : public CuSeparateRequest, public CuAlarmReportFields {
public:
    CFLTransferAlarmRequest();

    uint32_t srcId = 0;
    std::string username;
    uint32_t dstId = 0;
    uint32_t handle = 0;
    std::string alarmChkMessage;
    std::vector<std::string> retransNames;

    // Keep the bytes as Base64 text ("count" / "picDataLen": its length).
    void setData(const char* bytes, uint32_t length);
    void setPicData(const char* bytes, uint32_t length);
    // The decoded bytes of a parsed body.
    const std::string& data() const { return m_data; }
    const std::string& picData() const { return m_picData; }

    // 0, or -1 when a text holds '&'.
    int buildBody();
    const std::string& builtBody() const { return m_body; }
    // Fills the fields from a received body; 0, or -1 for a null text, or data
    // or a picture shorter than announced or not Base64.
    int parseBody(const char* text, int length);

private:
    struct Wire;
    void bind(CuFieldSet& fs, Wire& w);
    std::string m_dataText;
    std::string m_picText;
    std::string m_data;
    std::string m_picData;
    std::string m_body;
};
