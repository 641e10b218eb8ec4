#include "protocol/XmlPlainReader.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

// Deeper trees go to TinyXML, which reads them as it always has.
const int kMaxDepth = 256;

inline bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

inline bool isNameStart(char c)
{
    const unsigned folded = static_cast<unsigned char>(c) | 0x20u;
    return (folded >= 'a' && folded <= 'z') || c == '_';
}

inline bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
}

class Reader {
public:
    Reader(const char* text, size_t length) : m_p(text), m_end(text + length) {}

    bool document(TiXmlDocument& doc)
    {
        skipSpace();
        if (startsWith("<?xml") && !declaration(doc))
            return false;
        skipSpace();
        if (!element(doc))
            return false;
        skipSpace();
        return m_p == m_end;
    }

private:
    bool startsWith(const char* s) const
    {
        const size_t n = std::strlen(s);
        return size_t(m_end - m_p) >= n && std::memcmp(m_p, s, n) == 0;
    }
    bool at(char c) const { return m_p < m_end && *m_p == c; }
    void skipSpace()
    {
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
    }

    bool name(std::string& out)
    {
        const char* start = m_p;
        if (m_p >= m_end || !isNameStart(*m_p))
            return false;
        while (m_p < m_end && isNameChar(*m_p))
            ++m_p;
        out.assign(start, size_t(m_p - start));
        return true;
    }

    // The reference at '&' appended to out, or false for anything but the
    // five named ones.
    bool reference(std::string& out)
    {
        static const struct {
            const char* text;
            size_t size;
            char ch;
        } kNamed[] = {{"&amp;", 5, '&'}, {"&lt;", 4, '<'}, {"&gt;", 4, '>'}, {"&quot;", 6, '"'}, {"&apos;", 6, '\''}};
        for (const auto& n : kNamed) {
            if (size_t(m_end - m_p) >= n.size && std::memcmp(m_p, n.text, n.size) == 0) {
                out += n.ch;
                m_p += n.size;
                return true;
            }
        }
        return false;
    }

    // A quoted value, kept as it stands but for its references; the
    // closing quote is passed.
    bool quoted(std::string& out)
    {
        out.clear();
        if (m_p >= m_end || (*m_p != '"' && *m_p != '\''))
            return false;
        const char q = *m_p++;
        for (;;) {
            const char* start = m_p;
            while (m_p < m_end && *m_p != q && *m_p != '&' && *m_p != '<' && plainByte(*m_p))
                ++m_p;
            out.append(start, size_t(m_p - start));
            if (m_p >= m_end)
                return false;
            if (*m_p == q) {
                ++m_p;
                return true;
            }
            if (*m_p == '&') {
                if (!reference(out))
                    return false;
            } else if (!character(out)) {
                return false;
            }
        }
    }

    static bool plainByte(char c)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        return (u >= 0x20 && u < 0x80) || isSpace(c);
    }

    // The UTF-8 character at a byte from 0x80 appended to out; false for a
    // malformed one, for the byte-order marks TinyXML passes over as white
    // space (U+FEFF, U+FFFE, U+FFFF) and for bytes the C library takes for
    // white space.
    bool character(std::string& out)
    {
        const unsigned char lead = static_cast<unsigned char>(*m_p);
        const size_t size = lead >= 0xC2 && lead <= 0xDF   ? 2
                            : lead >= 0xE0 && lead <= 0xEF ? 3
                            : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                           : 0;
        if (!size || size_t(m_end - m_p) < size || std::isspace(lead))
            return false;
        for (size_t i = 1; i < size; ++i) {
            const unsigned char c = static_cast<unsigned char>(m_p[i]);
            if ((c & 0xC0) != 0x80 || std::isspace(c))
                return false;
        }
        if (lead == 0xEF) {
            const unsigned char b1 = static_cast<unsigned char>(m_p[1]), b2 = static_cast<unsigned char>(m_p[2]);
            if ((b1 == 0xBB && b2 == 0xBF) || (b1 == 0xBF && (b2 == 0xBE || b2 == 0xBF)))
                return false;
        }
        out.append(m_p, size);
        m_p += size;
        return true;
    }

    // "<?xml" and its version, encoding and standalone, each name="value"
    // after a space, up to "?>".
    bool declaration(TiXmlDocument& doc)
    {
        m_p += 5;
        std::string version, encoding, standalone, key, value;
        for (;;) {
            const bool spaced = m_p < m_end && isSpace(*m_p);
            skipSpace();
            if (startsWith("?>")) {
                m_p += 2;
                break;
            }
            if (!spaced || !name(key) || !at('='))
                return false;
            ++m_p;
            if (!quoted(value) || value.find('>') != std::string::npos)
                return false;
            if (key == "version")
                version = value;
            else if (key == "encoding")
                encoding = value;
            else if (key == "standalone")
                standalone = value;
            else
                return false;
        }
        doc.LinkEndChild(new TiXmlDeclaration(version.c_str(), encoding.c_str(), standalone.c_str()));
        return true;
    }

    // The start tag at '<' and its attributes, linked under parent; open
    // tells whether content follows.
    TiXmlElement* startTag(TiXmlNode* parent, bool& open)
    {
        ++m_p;
        if (!name(m_name))
            return nullptr;
        TiXmlElement* e = new TiXmlElement(m_name.c_str());
        parent->LinkEndChild(e);
        for (;;) {
            const bool spaced = m_p < m_end && isSpace(*m_p);
            skipSpace();
            if (m_p >= m_end)
                return nullptr;
            if (*m_p == '>') {
                ++m_p;
                open = true;
                return e;
            }
            if (*m_p == '/') {
                if (m_end - m_p < 2 || m_p[1] != '>')
                    return nullptr;
                m_p += 2;
                open = false;
                return e;
            }
            // Two of the same name make TinyXML's parse fail.
            if (!spaced || !name(m_name) || !at('=') || e->Attribute(m_name.c_str()))
                return nullptr;
            ++m_p;
            if (!quoted(m_value))
                return nullptr;
            e->SetAttribute(m_name.c_str(), m_value.c_str());
        }
    }

    // The text up to the next '<', white space trimmed and each run of it
    // made one space; linked under parent unless empty.
    bool text(TiXmlNode* parent)
    {
        m_text.clear();
        bool space = false;
        while (m_p < m_end && *m_p != '<') {
            const char c = *m_p;
            if (isSpace(c)) {
                space = true;
                ++m_p;
                continue;
            }
            const bool wide = static_cast<unsigned char>(c) >= 0x80;
            if ((!plainByte(c) && !wide) || c == '>')
                return false;
            if (space && !m_text.empty())
                m_text += ' ';
            space = false;
            if (c == '&') {
                if (!reference(m_text))
                    return false;
            } else if (wide) {
                if (!character(m_text))
                    return false;
            } else {
                m_text += c;
                ++m_p;
            }
        }
        if (m_p >= m_end)
            return false;
        if (!m_text.empty())
            parent->LinkEndChild(new TiXmlText(m_text.c_str()));
        return true;
    }

    // The end tag after "</" of the element e.
    bool endTag(const TiXmlElement* e)
    {
        m_p += 2;
        const char* start = m_p;
        while (m_p < m_end && isNameChar(*m_p))
            ++m_p;
        if (size_t(m_p - start) != e->ValueStr().size() || std::memcmp(start, e->Value(), size_t(m_p - start)) != 0)
            return false;
        skipSpace();
        if (!at('>'))
            return false;
        ++m_p;
        return true;
    }

    // The root element at '<' with everything inside it.
    bool element(TiXmlDocument& doc)
    {
        if (!at('<'))
            return false;
        bool open = false;
        TiXmlElement* cur = startTag(&doc, open);
        if (!cur)
            return false;
        int depth = open ? 1 : 0;
        while (depth > 0) {
            if (!text(cur))
                return false;
            if (m_end - m_p < 2)
                return false;
            if (m_p[1] == '/') {
                if (!endTag(cur))
                    return false;
                cur = cur->Parent()->ToElement();
                --depth;
                continue;
            }
            if (!isNameStart(m_p[1]))
                return false;
            TiXmlElement* child = startTag(cur, open);
            if (!child)
                return false;
            if (open) {
                if (++depth > kMaxDepth)
                    return false;
                cur = child;
            }
        }
        return true;
    }

    const char* m_p;
    const char* m_end;
    std::string m_name;
    std::string m_value;
    std::string m_text;
};

} // namespace

bool XmlPlainReader::read(TiXmlDocument& doc, const char* text, size_t length)
{
    if (!text || doc.FirstChild())
        return false;
    if (Reader(text, length).document(doc)) {
        doc.ClearError();
        return true;
    }
    doc.Clear();
    return false;
}
