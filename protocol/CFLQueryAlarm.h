#pragma once
#include <memory>
#include <string>

#include "protocol/CFLAlarmKv.h"
#include "protocol/CFLMessageResponse.h"

// "QueryAlarm" 314.
class CFLQueryAlarmRequest : public CFLAlarmKvRequest {
public:
    CFLQueryAlarmRequest() : CFLAlarmKvRequest(OP_QueryAlarm) {}
    uint32_t Action = 0;
    std::string DeviceID;
    uint32_t Channel = 0;
    uint32_t Type = 0;
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    uint32_t MaxCount = 100;

protected:
    void writeFields(CFLAlarmKvWriter& w) override;
    void field(const std::string& key, const std::string& value) override;
};

// Body "Count=<n>&size=<n>&xml=" followed by an XML text of the caller.
class CFLQueryAlarmResponse : public CFLMessageResponse {
public:
    CFLQueryAlarmResponse() { setOperation(OP_QueryAlarm); }
    uint32_t Count = 0;

    // Attaches the caller's XML (not copied) and builds the prefix; -1 when size is not 0 and text is null.
    int setXml(const char* text, uint32_t size);
    // Reads a received body; xml then points into text. -1 for a null text.
    int parseBody(const char* text, int length);
    const char* xml() const { return m_xml; }
    uint32_t size() const { return m_size; }
    const char* prefix() const { return m_prefix.get(); }
    uint32_t prefixLength() const { return m_prefixLength; }

    int encode() override { return encodeResponse(); }
    int decode(const char* text, int length) override { return decodeChecked(text, length, CFL_CHECK_SHORT, -2); }

private:
    const char* m_xml = nullptr;
    uint32_t m_size = 0;
    std::unique_ptr<char[]> m_prefix;
    uint32_t m_prefixLength = 0;
};
