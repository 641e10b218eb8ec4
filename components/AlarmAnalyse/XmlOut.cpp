#include "components/AlarmAnalyse/XmlOut.h"

namespace alarmxml {

namespace {

// The characters pugixml replaces: below 32 (in text except tab, CR and LF),
// '&', '<', in text '>' and in attributes '"'.
bool Special(unsigned char c, bool attribute)
{
    if (c < 32)
        return attribute || (c != '\t' && c != '\r' && c != '\n');
    return c == '&' || c == '<' || (attribute ? c == '"' : c == '>');
}

} // namespace

void XmlOut::Declaration(const char* encoding)
{
    Raw("<?xml version=\"1.0\" encoding=\"");
    Raw(encoding);
    Raw("\"?>\n");
}

void XmlOut::Open(int depth, const char* name)
{
    static const char kTabs[] = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
    Raw(kTabs, size_t(depth));
    Raw("<", 1);
    Raw(name);
}

void XmlOut::Attr(const char* name, const char* value)
{
    Raw(" ", 1);
    Raw(name);
    Raw("=\"", 2);
    Escaped(value, true);
    Raw("\"", 1);
}

void XmlOut::Attr(const char* name, uint64_t value)
{
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    do {
        *--p = char('0' + value % 10);
        value /= 10;
    } while (value);
    Raw(" ", 1);
    Raw(name);
    Raw("=\"", 2);
    Raw(p, size_t(end - p));
    Raw("\"", 1);
}

void XmlOut::Close(int depth, const char* name)
{
    static const char kTabs[] = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
    Raw(kTabs, size_t(depth));
    Raw("</", 2);
    Raw(name);
    Raw(">\n", 2);
}

void XmlOut::Text(const char* name, const char* text)
{
    Raw(">", 1);
    Escaped(text, false);
    Raw("</", 2);
    Raw(name);
    Raw(">\n", 2);
}

void XmlOut::Cdata(const char* name, const char* text)
{
    Raw(">", 1);
    // A "]]>" inside ends one section after "]]" and starts the next at ">".
    const char* s = text;
    do {
        Raw("<![CDATA[", 9);
        const char* from = s;
        while (*s && !(s[0] == ']' && s[1] == ']' && s[2] == '>'))
            ++s;
        if (*s)
            s += 2;
        Raw(from, size_t(s - from));
        Raw("]]>", 3);
    } while (*s);
    Raw("</", 2);
    Raw(name);
    Raw(">\n", 2);
}

void XmlOut::Escaped(const char* s, bool attribute)
{
    while (*s) {
        const char* from = s;
        while (*s && !Special(static_cast<unsigned char>(*s), attribute))
            ++s;
        Raw(from, size_t(s - from));
        if (!*s)
            break;
        switch (*s) {
        case '&': Raw("&amp;", 5); break;
        case '<': Raw("&lt;", 4); break;
        case '>': Raw("&gt;", 4); break;
        case '"': Raw("&quot;", 6); break;
        default: {
            unsigned c = static_cast<unsigned char>(*s);
            char ref[6] = {'&', '#', char('0' + c / 10), char('0' + c % 10), ';', 0};
            Raw(ref, 5);
        }
        }
        ++s;
    }
}

} // namespace alarmxml
