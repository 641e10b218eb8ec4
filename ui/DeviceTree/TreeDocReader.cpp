#include "ui/DeviceTree/TreeDocReader.h"

#include <cstring>
#include <vector>

namespace Wyn {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The start of a name as pugixml takes it: a letter, '_', ':' or a byte of a
// multi-byte character.
bool StartsName(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

const char* Find(const char* from, const char* end, const char* what)
{
    const size_t n = std::strlen(what);
    for (const char* p = from; p + n <= end; ++p) {
        p = static_cast<const char*>(std::memchr(p, what[0], size_t(end - p)));
        if (!p || p + n > end)
            return nullptr;
        if (std::memcmp(p, what, n) == 0)
            return p;
    }
    return nullptr;
}

enum class Mode {
    Entered, // a department whose children are visited
    Skipped, // a department whose children are not
    Whole,   // an element handed over whole once closed
    Inside   // below a skipped or whole element
};

struct Open {
    const char* name;
    size_t length;
    Mode mode;
    const char* start;
};

} // namespace

bool TreeDocReader::Fail(const char* why, size_t at)
{
    m_error = why;
    m_errorAt = at;
    return false;
}

pugi::xml_node TreeDocReader::Parse(const char* text, size_t size)
{
    if (!m_doc.load_buffer(text, size, pugi::parse_default, pugi::encoding_utf8))
        return pugi::xml_node();
    pugi::xml_node n = m_doc.first_child();
    while (n && n.type() != pugi::node_element)
        n = n.next_sibling();
    return n;
}

bool TreeDocReader::Read(const char* text, size_t size, Visitor& visitor)
{
    m_error.clear();
    m_errorAt = 0;
    const char* const begin = text;
    const char* const end = text + size;
    std::vector<Open> open;
    size_t topElements = 0;
    const char* p = begin;
    auto at = [&](const char* q) { return size_t(q - begin); };
    while (p < end) {
        p = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)));
        if (!p)
            break;
        const char* const tag = p;
        const size_t left = size_t(end - p);
        if (left >= 2 && p[1] == '?') {
            const char* close = Find(p + 2, end, "?>");
            if (!close)
                return Fail("processing instruction not closed", at(tag));
            p = close + 2;
            continue;
        }
        if (left >= 4 && std::memcmp(p, "<!--", 4) == 0) {
            const char* close = Find(p + 4, end, "-->");
            if (!close)
                return Fail("comment not closed", at(tag));
            p = close + 3;
            continue;
        }
        if (left >= 9 && std::memcmp(p, "<![CDATA[", 9) == 0) {
            const char* close = Find(p + 9, end, "]]>");
            if (!close)
                return Fail("CDATA section not closed", at(tag));
            p = close + 3;
            continue;
        }
        if (left >= 2 && p[1] == '!') {
            // A document type declaration, with its internal subset in brackets.
            int brackets = 0;
            const char* q = p + 2;
            for (; q < end; ++q) {
                if (*q == '[')
                    ++brackets;
                else if (*q == ']')
                    --brackets;
                else if (*q == '>' && brackets <= 0)
                    break;
            }
            if (q >= end)
                return Fail("declaration not closed", at(tag));
            p = q + 1;
            continue;
        }
        if (left >= 2 && p[1] == '/') {
            const char* name = p + 2;
            const char* q = name;
            while (q < end && *q != '>' && !IsBlank(*q))
                ++q;
            const size_t length = size_t(q - name);
            while (q < end && IsBlank(*q))
                ++q;
            if (q >= end || *q != '>')
                return Fail("end tag not closed", at(tag));
            if (open.empty() || open.back().length != length || std::memcmp(open.back().name, name, length) != 0)
                return Fail("end tag does not match its start tag", at(tag));
            const Open e = open.back();
            open.pop_back();
            p = q + 1;
            if (e.mode == Mode::Entered) {
                visitor.Leave();
            } else if (e.mode == Mode::Whole) {
                pugi::xml_node n = Parse(e.start, size_t(p - e.start));
                if (!n)
                    return Fail("element not readable", at(e.start));
                visitor.Element(n);
            }
            continue;
        }
        // A start tag: its name, then its attributes up to the '>' outside quotes.
        const char* name = p + 1;
        if (name >= end || !StartsName(*name))
            return Fail("tag not recognised", at(tag));
        const char* q = name;
        while (q < end && *q != '>' && *q != '/' && !IsBlank(*q))
            ++q;
        const size_t length = size_t(q - name);
        for (; q < end && *q != '>'; ++q) {
            if (*q == '"' || *q == '\'') {
                const char* quote = static_cast<const char*>(std::memchr(q + 1, *q, size_t(end - q - 1)));
                if (!quote)
                    return Fail("attribute value not closed", at(tag));
                q = quote;
            }
        }
        if (q >= end)
            return Fail("start tag not closed", at(tag));
        const bool empty = q[-1] == '/' && q - 1 >= name + length;
        p = q + 1;
        if (open.empty())
            ++topElements;
        const bool visited = open.empty() || open.back().mode == Mode::Entered;
        if (!visited) {
            if (!empty)
                open.push_back({name, length, Mode::Inside, tag});
            continue;
        }
        if (length == 10 && std::memcmp(name, "Department", 10) == 0) {
            // Read as an element of its own, without its children.
            pugi::xml_node n;
            if (empty) {
                n = Parse(tag, size_t(p - tag));
            } else {
                m_tag.assign(tag, size_t(q - tag));
                m_tag += "/>";
                n = Parse(m_tag.data(), m_tag.size());
            }
            if (!n)
                return Fail("department not readable", at(tag));
            const bool enter = visitor.Department(n);
            if (empty) {
                if (enter)
                    visitor.Leave();
            } else {
                open.push_back({name, length, enter ? Mode::Entered : Mode::Skipped, tag});
            }
            continue;
        }
        if (empty) {
            pugi::xml_node n = Parse(tag, size_t(p - tag));
            if (!n)
                return Fail("element not readable", at(tag));
            visitor.Element(n);
            continue;
        }
        open.push_back({name, length, Mode::Whole, tag});
    }
    if (!open.empty())
        return Fail("element not closed", at(open.back().start));
    if (topElements == 0)
        return Fail("no element", 0);
    return true;
}

} // namespace Wyn
