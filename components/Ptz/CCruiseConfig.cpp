#include "components/Ptz/CCruiseConfig.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <tinyxml.h>

#include "protocol/XmlText.h"

namespace Wyn {

namespace {

void AppendNumber(std::string& out, int value)
{
    out += std::to_string(static_cast<uint32_t>(value));
}

// Attribute value with the five markup characters and control bytes escaped.
// An ampersand is always escaped, "&#x" included: the reader decodes every
// reference, so one copied as it stands would not read back as the name.
void AppendEscaped(std::string& out, const char* text)
{
    static const char kHex[] = "0123456789ABCDEF";
    for (const char* p = text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            if (c < 32 || c == 127) {
                out += "&#x";
                out += kHex[c >> 4];
                out += kHex[c & 15];
                out += ';';
            } else {
                out += static_cast<char>(c);
            }
        }
    }
}

// As the C library's atoi, read whole: a value beyond 32 bits keeps its low
// 32 bits, so a negative number written as unsigned reads back unchanged.
int ReadNumber(const char* text)
{
    while (*text && std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    uint64_t value = 0;
    for (int digits = 0; std::isdigit(static_cast<unsigned char>(*text)) && digits < 19; ++text, ++digits)
        value = value * 10 + static_cast<uint64_t>(*text - '0');
    const uint32_t low = static_cast<uint32_t>(negative ? 0 - value : value);
    return static_cast<int>(low);
}

bool Attributes(const TiXmlElement* e, const char* a, const char* b, const char* c, const char** va, const char** vb,
                const char** vc)
{
    *va = e->Attribute(a);
    *vb = e->Attribute(b);
    *vc = e->Attribute(c);
    return *va && *vb && *vc;
}

} // namespace

CCruiseConfig::CCruiseConfig() : m_cursor(m_cruises.end()) {}

CCruiseConfig::~CCruiseConfig() = default;

CCruise* CCruiseConfig::AddCruise(int id, const char* name)
{
    if (!name)
        return nullptr;
    m_cruises.push_back(std::unique_ptr<CCruise>(new CCruise(id, name)));
    return m_cruises.back().get();
}

CCruise* CCruiseConfig::FindCruise(int id)
{
    for (auto& c : m_cruises)
        if (c->id == id)
            return c.get();
    return nullptr;
}

bool CCruiseConfig::HasCruise(int id)
{
    return FindCruise(id) != nullptr;
}

int CCruiseConfig::RemoveCruise(int id)
{
    for (auto it = m_cruises.begin(); it != m_cruises.end(); ++it)
        if ((*it)->id == id) {
            if (m_cursor == it)
                m_cursor = m_cruises.end();
            m_cruises.erase(it);
            return 0;
        }
    return -1;
}

void CCruiseConfig::Clear()
{
    m_cruises.clear();
    m_cursor = m_cruises.end();
}

CCruise* CCruiseConfig::FirstCruise()
{
    m_cursor = m_cruises.begin();
    return m_cursor == m_cruises.end() ? nullptr : m_cursor->get();
}

CCruise* CCruiseConfig::NextCruise()
{
    if (m_cursor == m_cruises.end() || ++m_cursor == m_cruises.end())
        return nullptr;
    return m_cursor->get();
}

std::string CCruiseConfig::Document(int indent)
{
    const std::string one(static_cast<size_t>(indent), ' ');
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
    if (m_cruises.empty())
        return out + "<CruiseConfig />\n";
    out += "<CruiseConfig>\n";
    for (const auto& c : m_cruises) {
        out += one + "<Cruise id=\"";
        AppendNumber(out, c->id);
        out += "\" name=\"";
        AppendEscaped(out, c->name);
        out += "\" pointId=\"";
        AppendNumber(out, c->pointId);
        if (c->Points().empty()) {
            out += "\" />\n";
            continue;
        }
        out += "\">\n";
        for (const auto& p : c->Points()) {
            out += one + one + "<PrePoint id=\"";
            AppendNumber(out, p->id);
            out += "\" code=\"";
            AppendNumber(out, p->code);
            out += "\" stay=\"";
            AppendNumber(out, p->stay);
            out += "\" />\n";
        }
        out += one + "</Cruise>\n";
    }
    return out + "</CruiseConfig>\n";
}

int CCruiseConfig::WriteToBuffer(char* buffer, int size, int* length)
{
    if (!buffer)
        return -101;
    if (length)
        *length = 0;
    if (size <= 0)
        return -102;
    buffer[0] = '\0';
    const std::string text = Document(2);
    const size_t room = static_cast<size_t>(size) - 1;
    if (text.size() >= room) {
        std::memcpy(buffer, text.data(), room);
        buffer[room] = '\0';
        return -102;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    if (length)
        *length = static_cast<int>(text.size());
    return 0;
}

int CCruiseConfig::ReadXml(TiXmlDocument& doc)
{
    const TiXmlElement* root = nullptr;
    for (const TiXmlNode* n = doc.FirstChild(); n && !root; n = n->NextSibling())
        if (n->ToElement() && std::strcmp(n->Value(), "CruiseConfig") == 0)
            root = n->ToElement();
    if (!root)
        return -201;
    for (const TiXmlElement* ce = root->FirstChildElement("Cruise"); ce; ce = ce->NextSiblingElement("Cruise")) {
        const char *id, *name, *pointId;
        if (!Attributes(ce, "id", "name", "pointId", &id, &name, &pointId))
            return -202;
        CCruise* cruise = AddCruise(ReadNumber(id), name);
        if (!cruise)
            return -205;
        cruise->pointId = ReadNumber(pointId);
        for (const TiXmlElement* pe = ce->FirstChildElement("PrePoint"); pe; pe = pe->NextSiblingElement("PrePoint")) {
            const char *pid, *code, *stay;
            if (!Attributes(pe, "id", "code", "stay", &pid, &code, &stay))
                return -202;
            CCruisePrePoint* point = cruise->AddPoint(ReadNumber(code), ReadNumber(stay));
            if (!point)
                return -206;
            point->id = ReadNumber(pid);
        }
    }
    return 0;
}

int CCruiseConfig::LoadFromText(const char* text)
{
    if (!text)
        return -101;
    TiXmlDocument doc;
    if (!ParseXmlText(doc, text, strlen(text), TIXML_ENCODING_UTF8))
        return -101;
    Clear();
    return ReadXml(doc);
}

int CCruiseConfig::SaveToFile(const char* path)
{
    if (!path)
        return -101;
    std::ofstream out(path, std::ios::out | std::ios::trunc);
    if (!out)
        return -102;
    out << Document(4);
    out.close();
    return out ? 0 : -102;
}

int CCruiseConfig::LoadFromFile(const char* path)
{
    if (!path)
        return -101;
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in)
        return -102;
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().empty())
        return -102;
    TiXmlDocument doc;
    if (!ParseXmlText(doc, text.str(), TIXML_ENCODING_UTF8))
        return -102;
    Clear();
    return ReadXml(doc);
}

} // namespace Wyn
