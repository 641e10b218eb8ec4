#pragma once
// Writes an XML document straight into a writer, with the layout and the
// escaping of pugixml's default printing (a tab per level): used for the
// scheme document, whose tree would cost more to build than to print.
#include <cstdint>
#include <cstring>
#include <string>

#include "qbx/DXml.h"

namespace alarmxml {

class XmlOut {
public:
    explicit XmlOut(qbx::pugi::xml_writer& writer) : m_writer(writer) {}
    ~XmlOut() { Flush(); }
    XmlOut(const XmlOut&) = delete;
    XmlOut& operator=(const XmlOut&) = delete;

    void Declaration(const char* encoding);
    // "<name" at the depth; then attributes, then one of the three endings.
    void Open(int depth, const char* name);
    void Attr(const char* name, const char* value);
    void Attr(const char* name, uint64_t value);
    // " />" for an element without children.
    void EndEmpty() { Raw(" />\n", 4); }
    // ">" before child elements; Close writes the end tag at the depth.
    void EndOpen() { Raw(">\n", 2); }
    void Close(int depth, const char* name);
    // ">text</name>" for an element whose only child is text (escaped) or a CDATA section.
    void Text(const char* name, const char* text);
    void Cdata(const char* name, const char* text);

private:
    // Small pieces gather in a buffer that goes to the writer when full.
    void Raw(const char* s, size_t n)
    {
        if (m_used + n > sizeof m_buffer) {
            Flush();
            if (n > sizeof m_buffer)
                return m_writer.write(s, n);
        }
        std::memcpy(m_buffer + m_used, s, n);
        m_used += n;
    }
    void Raw(const char* s) { Raw(s, std::strlen(s)); }
    void Flush()
    {
        if (m_used)
            m_writer.write(m_buffer, m_used);
        m_used = 0;
    }
    void Escaped(const char* s, bool attribute);

    qbx::pugi::xml_writer& m_writer;
    char m_buffer[16384];
    size_t m_used = 0;
};

} // namespace alarmxml
