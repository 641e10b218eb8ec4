#include "ui/DeviceTree/TreeDocReader.h"

#include <algorithm>
#include <cstring>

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
    Begin();
    size_t kept = 0;
    if (!Scan(text, text + size, true, kept, visitor))
        return false;
    return Finish();
}

bool TreeDocReader::Read(SharedTreeText pieces, Visitor& visitor)
{
    size_t i = 0;
    return ReadPieces(
        [&]() -> std::shared_ptr<const std::string> {
            if (i == pieces.size())
                return nullptr;
            // A missing piece reads as an empty one.
            std::shared_ptr<const std::string> piece = std::move(pieces[i++]);
            return piece ? piece : std::make_shared<const std::string>();
        },
        visitor);
}

bool TreeDocReader::Read(TreeTextStream::Reader pieces, Visitor& visitor)
{
    return ReadPieces([&] { return pieces.Next(); }, visitor);
}

bool TreeDocReader::ReadPieces(const std::function<std::shared_ptr<const std::string>()>& next, Visitor& visitor)
{
    Begin();
    // What a piece left unread (an element cut by its end), with the next piece after it.
    std::string carried;
    while (std::shared_ptr<const std::string> piece = next()) {
        if (!carried.empty()) {
            carried += *piece;
            piece.reset();
        }
        const std::string& text = piece ? *piece : carried;
        size_t kept = 0;
        if (!Scan(text.data(), text.data() + text.size(), false, kept, visitor))
            return false;
        std::string rest(text, text.size() - kept);
        m_base += text.size() - kept;
        carried.swap(rest);
    }
    size_t kept = 0;
    if (!Scan(carried.data(), carried.data() + carried.size(), true, kept, visitor))
        return false;
    return Finish();
}

void TreeDocReader::Begin()
{
    m_error.clear();
    m_errorAt = 0;
    m_open.clear();
    m_topElements = 0;
    m_base = 0;
    m_resume = 0;
}

bool TreeDocReader::Finish()
{
    if (!m_open.empty())
        return Fail("element not closed", m_open.back().start);
    if (m_topElements == 0)
        return Fail("no element", 0);
    return true;
}

bool TreeDocReader::Scan(const char* begin, const char* end, bool last, size_t& kept, Visitor& visitor)
{
    auto at = [&](const char* q) { return m_base + size_t(q - begin); };
    auto from = [&](size_t offset) { return begin + (offset - m_base); };
    // Where the text still needed begins: an element handed over whole is
    // read from its start tag.
    auto keepFrom = [&](const char* q) {
        m_resume = at(q);
        for (const Open& o : m_open)
            if (o.mode == Mode::Whole) {
                q = std::min(q, from(o.start));
                break;
            }
        kept = size_t(end - q);
        return true;
    };
    // The start of an element read whole is kept, the walk goes on where it stopped.
    const char* p = from(std::max(m_resume, m_base));
    while (p < end) {
        p = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)));
        if (!p)
            break;
        const char* const tag = p;
        const size_t left = size_t(end - p);
        // A tag cut by the piece's end is read again with the next piece.
        if (!last && left < 9)
            return keepFrom(tag);
        if (left >= 2 && p[1] == '?') {
            const char* close = Find(p + 2, end, "?>");
            if (!close)
                return last ? Fail("processing instruction not closed", at(tag)) : keepFrom(tag);
            p = close + 2;
            continue;
        }
        if (left >= 4 && std::memcmp(p, "<!--", 4) == 0) {
            const char* close = Find(p + 4, end, "-->");
            if (!close)
                return last ? Fail("comment not closed", at(tag)) : keepFrom(tag);
            p = close + 3;
            continue;
        }
        if (left >= 9 && std::memcmp(p, "<![CDATA[", 9) == 0) {
            const char* close = Find(p + 9, end, "]]>");
            if (!close)
                return last ? Fail("CDATA section not closed", at(tag)) : keepFrom(tag);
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
                return last ? Fail("declaration not closed", at(tag)) : keepFrom(tag);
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
            if (q >= end && !last)
                return keepFrom(tag);
            if (q >= end || *q != '>')
                return Fail("end tag not closed", at(tag));
            if (m_open.empty() || m_open.back().name.compare(0, std::string::npos, name, length) != 0)
                return Fail("end tag does not match its start tag", at(tag));
            const Open e = std::move(m_open.back());
            m_open.pop_back();
            p = q + 1;
            if (e.mode == Mode::Entered) {
                visitor.Leave();
            } else if (e.mode == Mode::Whole) {
                pugi::xml_node n = Parse(from(e.start), size_t(p - from(e.start)));
                if (!n)
                    return Fail("element not readable", e.start);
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
                if (!quote && !last)
                    return keepFrom(tag);
                if (!quote)
                    return Fail("attribute value not closed", at(tag));
                q = quote;
            }
        }
        if (q >= end && !last)
            return keepFrom(tag);
        if (q >= end)
            return Fail("start tag not closed", at(tag));
        const bool empty = q[-1] == '/' && q - 1 >= name + length;
        p = q + 1;
        if (m_open.empty())
            ++m_topElements;
        const bool visited = m_open.empty() || m_open.back().mode == Mode::Entered;
        if (!visited) {
            if (!empty)
                m_open.push_back({std::string(name, length), Mode::Inside, at(tag)});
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
                m_open.push_back({std::string(name, length), enter ? Mode::Entered : Mode::Skipped, at(tag)});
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
        m_open.push_back({std::string(name, length), Mode::Whole, at(tag)});
    }
    return keepFrom(end);
}

} // namespace Wyn
