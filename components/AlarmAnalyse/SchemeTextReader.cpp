#include "components/AlarmAnalyse/SchemeTextReader.h"

#include <cstring>

#include "components/AlarmAnalyse/XmlFields.h"

namespace {

enum CharClass : unsigned char { kSpace = 1, kNameStart = 2, kName = 4, kPlain = 8, kTextByte = 16 };

struct CharTable {
    unsigned char bits[256] = {};
    CharTable()
    {
        for (int c = 0; c < 256; ++c) {
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
                bits[c] |= kSpace;
            if (letter)
                bits[c] |= kNameStart | kName;
            if ((c >= '0' && c <= '9') || c == '-' || c == '.')
                bits[c] |= kName;
            // Bytes a value or a text holds as they are; the others need a closer look.
            if (c >= 32 && c != '<' && c != '&' && c != '"' && c != '\'')
                bits[c] |= kPlain;
            if ((c >= 32 || c == '\t' || c == '\n') && c != '<' && c != '&')
                bits[c] |= kTextByte;
        }
    }
};

const CharTable kChars;

inline bool Has(char c, CharClass k)
{
    return (kChars.bits[static_cast<unsigned char>(c)] & k) != 0;
}

inline bool IsSpace(char c)
{
    return Has(c, kSpace);
}

inline bool IsNameStart(char c)
{
    return Has(c, kNameStart);
}

// The five named entities at p (just after '&'); 0 for any other text.
char Entity(const char* p, const char* end, size_t& used)
{
    static const struct {
        const char* text;
        char value;
    } named[] = {{"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''}};
    for (const auto& n : named) {
        const size_t len = std::strlen(n.text);
        if (size_t(end - p) >= len && std::memcmp(p, n.text, len) == 0) {
            used = len;
            return n.value;
        }
    }
    return 0;
}

int32_t Int32Of(const std::string& text)
{
    return alarmxml::ToInt32(text.c_str());
}

} // namespace

inline bool SchemeTextReader::SkipSpace()
{
    const char* p = m_p;
    const char* const end = m_end;
    while (p < end && IsSpace(*p))
        ++p;
    const bool skipped = p != m_p;
    m_p = p;
    return skipped;
}

inline bool SchemeTextReader::ReadName(View& name)
{
    const char* p = m_p;
    const char* const end = m_end;
    if (p >= end || !IsNameStart(*p))
        return false;
    const char* start = p;
    while (p < end && Has(*p, kName))
        ++p;
    m_p = p;
    name.at = start;
    name.size = size_t(p - start);
    return true;
}

inline bool SchemeTextReader::ReadValue(char quote, View& value, int slot)
{
    const char* start = m_p;
    {
        const char* p = m_p;
        const char* const end = m_end;
        while (p < end && Has(*p, kPlain))
            ++p;
        m_p = p;
    }
    if (m_p < m_end && *m_p == quote) {
        value.at = start;
        value.size = size_t(m_p++ - start);
        return true;
    }
    // Entities or the other quote inside: decoded into the slot's text.
    std::string& out = m_decoded[slot];
    out.assign(start, size_t(m_p - start));
    while (m_p < m_end && *m_p != quote) {
        const unsigned char c = static_cast<unsigned char>(*m_p);
        if (c == '&') {
            size_t used = 0;
            const char v = Entity(m_p + 1, m_end, used);
            if (!v)
                return false;
            out.push_back(v);
            m_p += 1 + used;
        } else if (c < 32 || c == '<') {
            return false;
        } else {
            out.push_back(char(c));
            ++m_p;
        }
    }
    if (m_p >= m_end)
        return false;
    ++m_p;
    value.at = out.data();
    value.size = out.size();
    return true;
}

bool SchemeTextReader::ReadTag(Tag& tag)
{
    // At '<' and a name.
    ++m_p;
    if (!ReadName(tag.name))
        return false;
    tag.count = 0;
    tag.empty = false;
    for (;;) {
        const bool space = SkipSpace();
        if (m_p >= m_end)
            return false;
        if (*m_p == '>') {
            ++m_p;
            return true;
        }
        if (*m_p == '/') {
            if (m_p + 1 >= m_end || m_p[1] != '>')
                return false;
            m_p += 2;
            tag.empty = true;
            return true;
        }
        if (!space || tag.count == kMaxAttrs)
            return false;
        Attr& a = tag.attrs[tag.count];
        if (!ReadName(a.name))
            return false;
        SkipSpace();
        if (m_p >= m_end || *m_p != '=')
            return false;
        ++m_p;
        SkipSpace();
        if (m_p >= m_end || (*m_p != '"' && *m_p != '\''))
            return false;
        const char quote = *m_p++;
        if (!ReadValue(quote, a.value, tag.count))
            return false;
        ++tag.count;
    }
}

SchemeTextReader::Kind SchemeTextReader::Next(const View& open, Tag& tag, View& text, bool& cdata)
{
    // White space alone between tags is no text to any reader.
    const char* start = m_p;
    SkipSpace();
    if (m_p >= m_end)
        return kFail;
    if (*m_p != '<') {
        {
            // The plain run first, then the bytes that need a look.
            const char* p = m_p;
            const char* const end = m_end;
            while (p < end && Has(*p, kTextByte))
                ++p;
            m_p = p;
        }
        bool decoded = false;
        while (m_p < m_end && *m_p != '<') {
            const unsigned char c = static_cast<unsigned char>(*m_p);
            if (c == '&') {
                if (!decoded)
                    m_decodedText.assign(start, size_t(m_p - start));
                decoded = true;
                size_t used = 0;
                const char v = Entity(m_p + 1, m_end, used);
                if (!v)
                    return kFail;
                m_decodedText.push_back(v);
                m_p += 1 + used;
                continue;
            }
            if (c == '\r' || c == '\0')
                return kFail;
            if (decoded)
                m_decodedText.push_back(char(c));
            ++m_p;
        }
        if (decoded) {
            text.at = m_decodedText.data();
            text.size = m_decodedText.size();
        } else {
            text.at = start;
            text.size = size_t(m_p - start);
        }
        cdata = false;
        return kText;
    }
    const size_t left = size_t(m_end - m_p);
    if (left >= 2 && m_p[1] == '/') {
        m_p += 2;
        View name{nullptr, 0};
        if (!ReadName(name) || name.size != open.size || std::memcmp(name.at, open.at, name.size) != 0)
            return kFail;
        SkipSpace();
        if (m_p >= m_end || *m_p != '>')
            return kFail;
        ++m_p;
        return kEnd;
    }
    if (left >= 9 && std::memcmp(m_p, "<![CDATA[", 9) == 0) {
        const char* start = m_p + 9;
        for (const char* s = start; s + 2 < m_end; ++s) {
            if (*s == '\r' || *s == '\0')
                return kFail;
            if (s[0] == ']' && s[1] == ']' && s[2] == '>') {
                text.at = start;
                text.size = size_t(s - start);
                m_p = s + 3;
                cdata = true;
                return kText;
            }
        }
        return kFail;
    }
    if (left >= 2 && IsNameStart(m_p[1]))
        return ReadTag(tag) ? kElement : kFail;
    return kFail;
}

bool SchemeTextReader::Skip(const Tag& tag)
{
    if (tag.empty)
        return true;
    if (++m_depth > kMaxDepth)
        return false;
    Tag child;
    View text{nullptr, 0};
    bool cdata = false;
    for (;;) {
        switch (Next(tag.name, child, text, cdata)) {
        case kElement:
            if (!Skip(child))
                return false;
            break;
        case kText: break;
        case kEnd: --m_depth; return true;
        case kFail: return false;
        }
    }
}

bool SchemeTextReader::ReadText(const Tag& tag, std::string& out)
{
    out.clear();
    if (tag.empty)
        return true;
    bool found = false;
    Tag child;
    View text{nullptr, 0};
    bool cdata = false;
    for (;;) {
        switch (Next(tag.name, child, text, cdata)) {
        case kElement: return false;
        case kText:
            if (found)
                break;
            if (!cdata) {
                size_t i = 0;
                while (i < text.size && IsSpace(text.at[i]))
                    ++i;
                if (i == text.size)
                    break;
            }
            out.assign(text.at, text.size);
            found = true;
            break;
        case kEnd: return true;
        case kFail: return false;
        }
    }
}

template <class Visit>
bool SchemeTextReader::Children(const Tag& tag, Visit visit)
{
    if (tag.empty)
        return true;
    Tag child;
    View text{nullptr, 0};
    bool cdata = false;
    for (;;) {
        switch (Next(tag.name, child, text, cdata)) {
        case kElement:
            if (!visit(child))
                return false;
            break;
        case kText: break;
        case kEnd: return true;
        case kFail: return false;
        }
    }
}

bool SchemeTextReader::ReadMetadata(AlarmSchemeData& d, const Tag& tag, uint64_t id)
{
    const View* templateId = tag.Find("templateID");
    if (!templateId)
        return false;
    qbx::DRef<AlarmMetadata> m = d.AddMetadata(id);
    m->templateId = Int32Of(templateId->Text());
    if (const View* v = tag.Find("toDomain"))
        m->toDomain = v->Text();
    if (const View* v = tag.Find("schemeName"))
        m->schemeName = v->Text();
    if (const View* v = tag.Find("configType"))
        m->configType = Int32Of(v->Text());
    std::string text;
    auto other = [&](const Tag& c) {
        if (!c.name.Is("Other"))
            return Skip(c);
        if (!ReadText(c, text))
            return false;
        m->others.push_back(text);
        return true;
    };
    if (!Children(tag, other))
        return false;
    return true;
}

bool SchemeTextReader::ReadPeriod(AlarmSchemeData& d, const Tag& tag, uint64_t id)
{
    qbx::DRef<AlarmPeriod> p = d.AddPeriod(id);
    if (const View* v = tag.Find("toDomain"))
        p->toDomain = v->Text();
    std::string text;
    auto time = [&](const Tag& te) {
        const View* tid = te.Find("id");
        if (!tid)
            return false;
        AlarmPeriodTime t;
        t.id = Int32Of(tid->Text());
        auto part = [&](const Tag& c) {
            const bool begin = c.name.Is("BeginTime"), end = c.name.Is("EndTime"), grade = c.name.Is("AlarmGrade");
            if (!begin && !end && !grade)
                return Skip(c);
            if (!ReadText(c, text))
                return false;
            if (begin)
                alarmxml::ReadTime(text.c_str(), t.beginHour, t.beginMinute, t.beginSecond);
            else if (end)
                alarmxml::ReadTime(text.c_str(), t.endHour, t.endMinute, t.endSecond);
            else
                t.grade = Int32Of(text);
            return true;
        };
        if (!Children(te, part))
            return false;
        p->times.push_back(t);
        return true;
    };
    if (!Children(tag, [&](const Tag& child) { return child.name.Is("Time") ? time(child) : Skip(child); }))
        return false;
    return true;
}

bool SchemeTextReader::ReadLink(AlarmSchemeData& d, const Tag& tag, uint64_t id)
{
    qbx::DRef<AlarmLink> l = d.AddLink(id);
    if (const View* v = tag.Find("ruleID"))
        l->ruleId = Int32Of(v->Text());
    if (const View* v = tag.Find("toDomain"))
        l->toDomain = v->Text();
    std::string text;
    auto todo = [&](const Tag& c) {
        if (!c.name.Is("Todo"))
            return Skip(c);
        if (!ReadText(c, text))
            return false;
        l->todos.push_back(text);
        return true;
    };
    if (!Children(tag, todo))
        return false;
    return true;
}

bool SchemeTextReader::ReadTypes(AlarmEnable& r, const Tag& tag)
{
    auto type = [&](const Tag& t) {
        const View* type = t.Find("type");
        const View* base = t.Find("baseType");
        if (!type || !base)
            return false;
        const int32_t v = Int32Of(type->Text());
        if (v == 0)
            return false;
        r.alarmTypes.Append(v, base->at, base->size);
        return Skip(t);
    };
    if (!Children(tag, [&](const Tag& child) { return child.name.Is("AlarmType") ? type(child) : Skip(child); }))
        return false;
    r.alarmTypes.Settle();
    return true;
}

bool SchemeTextReader::ReadDevice(AlarmEnable& r, const Tag& tag)
{
    const View* id = tag.Find("id");
    if (!id)
        return false;
    const std::string key = id->Text();
    AlarmEnableDevice* dev = r.FindDevice(key);
    if (!dev)
        dev = r.AddDevice(key);
    auto number = [&](const Tag& n) {
        const bool input = n.name.Is("Input");
        if (!input && !n.name.Is("Channel"))
            return Skip(n);
        const View* num = n.Find("num");
        if (!num)
            return false;
        (input ? dev->inputs : dev->channels).push_back(Int32Of(num->Text()));
        return Skip(n);
    };
    if (!Children(tag, number))
        return false;
    return true;
}

bool SchemeTextReader::ReadObject(AlarmEnable& r, const Tag& tag)
{
    auto department = [&](const Tag& c) {
        const View* code = c.Find("coding");
        if (!code)
            return false;
        r.departments.push_back(code->Text());
        return Skip(c);
    };
    if (!Children(tag, [&](const Tag& child) {
            return child.name.Is("Device")       ? ReadDevice(r, child)
                   : child.name.Is("Department") ? department(child)
                                                 : Skip(child);
        }))
        return false;
    return true;
}

bool SchemeTextReader::ReadSound(AlarmEnable& r, const Tag& tag)
{
    bool first = true;
    auto sound = [&](const Tag& s) {
        if (!first || !s.name.Is("AlarmSound"))
            return Skip(s);
        first = false;
        const View* f = s.Find("soundfile");
        if (!f)
            return false;
        r.soundFile = f->Text();
        return Skip(s);
    };
    if (!Children(tag, sound))
        return false;
    return true;
}

bool SchemeTextReader::ReadEnable(AlarmSchemeData& d, const Tag& tag, uint64_t id)
{
    qbx::DRef<AlarmEnable> r = d.AddEnable(id);
    if (const View* v = tag.Find("ruleID"))
        r->ruleId = Int32Of(v->Text());
    if (const View* v = tag.Find("toDomain"))
        r->toDomain = v->Text();
    if (!Children(tag, [&](const Tag& child) {
            return child.name.Is("Type")     ? ReadTypes(*r, child)
                   : child.name.Is("Object") ? ReadObject(*r, child)
                   : child.name.Is("Sound")  ? ReadSound(*r, child)
                                             : Skip(child);
        }))
        return false;
    return true;
}

bool SchemeTextReader::Read(AlarmSchemeData& d)
{
    SkipSpace();
    if (size_t(m_end - m_p) >= 6 && std::memcmp(m_p, "<?xml", 5) == 0 && IsSpace(m_p[5])) {
        const char* close = nullptr;
        for (const char* s = m_p; s + 1 < m_end; ++s)
            if (s[0] == '?' && s[1] == '>') {
                close = s;
                break;
            }
        if (!close)
            return false;
        // Only a UTF-8 declaration: other encodings are converted by the full reader.
        const std::string decl(m_p, size_t(close - m_p));
        const size_t at = decl.find("encoding");
        if (at != std::string::npos) {
            const size_t q = decl.find_first_of("\"'", at);
            if (q == std::string::npos || q + 6 > decl.size())
                return false;
            const std::string value = decl.substr(q + 1, 5);
            if ((value != "utf-8" && value != "UTF-8") || decl.size() <= q + 6 || decl[q + 6] != decl[q])
                return false;
        }
        m_p = close + 2;
        SkipSpace();
    }
    Tag root;
    if (m_p + 1 >= m_end || *m_p != '<' || !IsNameStart(m_p[1]) || !ReadTag(root) || !root.name.Is("Alarm"))
        return false;
    auto section = [&](const Tag& c) {
        bool (SchemeTextReader::*reader)(AlarmSchemeData&, const Tag&, uint64_t) = nullptr;
        if (c.name.Is("AlarmEnable"))
            reader = &SchemeTextReader::ReadEnable;
        else if (c.name.Is("AlarmPeriod"))
            reader = &SchemeTextReader::ReadPeriod;
        else if (c.name.Is("AlarmLink"))
            reader = &SchemeTextReader::ReadLink;
        else if (c.name.Is("AlarmMetadata"))
            reader = &SchemeTextReader::ReadMetadata;
        if (!reader)
            return Skip(c);
        // Plain decimal ids only: the full reader's number rules cover the rest.
        const View* id = c.Find("schemeID");
        if (!id || id->size == 0 || id->size > 19)
            return false;
        uint64_t v = 0;
        for (size_t i = 0; i < id->size; ++i) {
            const char ch = id->at[i];
            if (ch < '0' || ch > '9')
                return false;
            v = v * 10 + uint64_t(ch - '0');
        }
        return (this->*reader)(d, c, v);
    };
    if (!Children(root, section))
        return false;
    SkipSpace();
    return m_p == m_end;
}
