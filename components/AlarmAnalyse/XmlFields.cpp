#include "components/AlarmAnalyse/XmlFields.h"

#include <cstdlib>
#include <cstring>

namespace alarmxml {

namespace pugi = qbx::pugi;

int32_t ToInt32Other(const char* text)
{
    return int32_t(uint32_t(uint64_t(std::strtoll(text, nullptr, 10))));
}

// "H:M:S", split at the first and the last colon; "H:M" and "H" read the
// parts they have; a leading colon reads as 00:00:00.
void ReadTime(const char* text, int32_t& h, int32_t& m, int32_t& s)
{
    h = m = s = 0;
    if (!text || text[0] == ':')
        return;
    const char* first = std::strchr(text, ':');
    const char* last = std::strrchr(text, ':');
    h = ToInt32(text);
    if (!first)
        return;
    m = ToInt32(first + 1);
    if (last != first)
        s = ToInt32(last + 1);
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
