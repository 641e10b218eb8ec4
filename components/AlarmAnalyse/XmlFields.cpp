#include "components/AlarmAnalyse/XmlFields.h"

#include <cstdlib>

namespace alarmxml {

namespace pugi = qbx::pugi;

int32_t ToInt32(const char* text)
{
    if (!text)
        return 0;
    // Plain digits, the common case, without the C library's locale work.
    uint64_t v = 0;
    const char* p = text;
    while (*p >= '0' && *p <= '9' && p - text < 18)
        v = v * 10 + uint64_t(*p++ - '0');
    if (p != text && *p == '\0')
        return int32_t(uint32_t(v));
    return int32_t(uint32_t(uint64_t(std::strtoll(text, nullptr, 10))));
}

void AddDeclaration(pugi::xml_document& doc, const char* versionName, const char* encodingName, const char* encoding)
{
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute(versionName) = "1.0";
    decl.append_attribute(encodingName) = encoding;
}

bool PrintInto(const pugi::xml_document& doc, char* buffer, unsigned capacity, int& length)
{
    size_t room = capacity > 0 ? size_t(capacity) - 1 : 0;
    pugi::xml_memory_writer writer(buffer, room);
    doc.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
    size_t n = writer.written_size();
    if (capacity > 0)
        buffer[n < room ? n : room] = '\0';
    length = n > size_t(INT32_MAX) ? INT32_MAX : int(n);
    return capacity > 0 && n <= room;
}

bool Load(pugi::xml_document& doc, const char* text, int length, bool inPlace)
{
    if (!text || length < 0)
        return false;
    pugi::xml_parse_result r = inPlace ? doc.load_buffer_inplace(const_cast<char*>(text), size_t(length))
                                       : doc.load_buffer(text, size_t(length));
    return bool(r);
}

} // namespace alarmxml
