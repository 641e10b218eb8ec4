#include "protocol/CFLQueryAlarm.h"

#include <cstring>

#include "protocol/ProtocolText.h"
#include "qbx/DStr.h"

using namespace protocol_text;

void CFLQueryAlarmRequest::writeFields(CFLAlarmKvWriter& w)
{
    w.u32("Action", Action);
    w.text("DeviceID", DeviceID.c_str());
    w.u32("Channel", Channel);
    w.u32("Type", Type);
    w.i64("StartTime", StartTime);
    w.i64("EndTime", EndTime);
    w.u32("MaxCount", MaxCount, true);
}

void CFLQueryAlarmRequest::field(const std::string& key, const std::string& value)
{
    if (key == "Action")
        CFLReadU32(value, Action);
    else if (key == "DeviceID")
        DeviceID = value;
    else if (key == "Channel")
        CFLReadU32(value, Channel);
    else if (key == "Type")
        CFLReadU32(value, Type);
    else if (key == "StartTime")
        CFLReadI64(value, StartTime);
    else if (key == "EndTime")
        CFLReadI64(value, EndTime);
    else if (key == "MaxCount")
        CFLReadU32(value, MaxCount);
}

int CFLQueryAlarmResponse::setXml(const char* text, uint32_t size)
{
    if (size != 0 && !text)
        return -1;
    m_xml = text;
    m_size = size;
    m_prefix.reset(new char[1024]());
    char piece[128];
    qbx::DStr::sprintf_x(piece, sizeof piece, "%s=%u&", "Count", Count);
    qbx::DStr::strcat_x(m_prefix.get(), 1024, piece);
    qbx::DStr::sprintf_x(piece, sizeof piece, "%s=%u&", "size", size);
    qbx::DStr::strcat_x(m_prefix.get(), 1024, piece);
    qbx::DStr::strcat_x(m_prefix.get(), 1024, "xml=");
    m_prefixLength = static_cast<uint32_t>(strlen(m_prefix.get()));
    return 0;
}

int CFLQueryAlarmResponse::parseBody(const char* text, int length)
{
    if (!text || length < 0)
        return -1;
    const char* end = text + length;
    const char* p = text;
    while (p < end) {
        const char* amp = static_cast<const char*>(memchr(p, '&', static_cast<size_t>(end - p)));
        bool last = !amp || amp == p;
        const char* pe = last ? end : amp;
        const char* eq = static_cast<const char*>(memchr(p, '=', static_cast<size_t>(pe - p)));
        if (eq) {
            const char* kb = p;
            const char* ke = eq;
            trimRange(kb, ke);
            std::string key(kb, ke);
            if (key == "xml") {
                // The XML runs to the end of the body, '&' and NUL included.
                m_xml = eq + 1;
                m_size = static_cast<uint32_t>(end - m_xml);
                break;
            }
            std::string value(eq + 1, pe);
            if (key == "Count")
                CFLReadU32(value, Count);
            else if (key == "size")
                CFLReadU32(value, m_size);
        }
        if (last)
            break;
        p = amp + 1;
    }
    return 0;
}
