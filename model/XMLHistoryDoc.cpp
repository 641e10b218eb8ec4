#include "model/XMLHistoryDoc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <tinyxml.h>

#include "protocol/XmlText.h"

namespace {

// Folders nested deeper than this are not read.
const int kMaxDepth = 256;
// TinyXML parses and frees nested elements recursively: a text nested deeper
// than this is refused before it reaches the parser.
const int kMaxParseDepth = 4096;

// Deepest element nesting of an XML text; stops counting once past limit.
int NestingDepth(const char* s, int limit)
{
    int depth = 0, deepest = 0;
    const char* p = s;
    while ((p = strchr(p, '<'))) {
        const char* end = nullptr;
        if (!strncmp(p, "<!--", 4)) {
            end = strstr(p + 4, "-->");
            p = end ? end + 3 : nullptr;
        } else if (!strncmp(p, "<![CDATA[", 9)) {
            end = strstr(p + 9, "]]>");
            p = end ? end + 3 : nullptr;
        } else if (p[1] == '?' || p[1] == '!' || p[1] == '/') {
            if (p[1] == '/' && depth > 0)
                --depth;
            end = strchr(p, '>');
            p = end ? end + 1 : nullptr;
        } else {
            // A start tag: quoted values may hold '>' and '/'.
            const char* q = p + 1;
            char quote = 0;
            for (; *q; ++q) {
                if (quote) {
                    if (*q == quote)
                        quote = 0;
                } else if (*q == '"' || *q == '\'') {
                    quote = *q;
                } else if (*q == '>') {
                    break;
                }
            }
            if (!*q)
                break;
            if (q[-1] != '/' && ++depth > deepest) {
                deepest = depth;
                if (deepest > limit)
                    return deepest;
            }
            p = q + 1;
        }
        if (!p)
            break;
    }
    return deepest;
}

bool ReadText(const char* path, std::string& out)
{
    FILE* f = fopen(path, "rb");
    if (!f)
        return false;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
        out.append(buf, n);
    bool ok = !ferror(f);
    fclose(f);
    return ok;
}

void WriteItems(const XMLHistoryList& list, TiXmlNode* parent)
{
    for (const XMLHistoryBase* item : list.Items()) {
        TiXmlElement* e = new TiXmlElement("favorite");
        e->SetAttribute("name", item->GetName());
        e->SetAttribute("xmltype", item->GetXmlType());
        e->SetAttribute("id", item->GetId());
        if (item->IsFavorite()) {
            const XMLFavorite* f = static_cast<const XMLFavorite*>(item);
            e->SetAttribute("id", f->GetChnlId());
            e->SetAttribute("favtype", f->GetFavType());
            e->SetAttribute("chlnum", f->GetChlNum());
        } else {
            WriteItems(static_cast<const XMLDirectory*>(item)->Children(), e);
        }
        parent->LinkEndChild(e);
    }
}

void Build(TiXmlDocument& doc, const XMLHistoryList& items)
{
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement* root = new TiXmlElement("history");
    doc.LinkEndChild(root);
    WriteItems(items, root);
}

} // namespace

XMLHistoryDoc::XMLHistoryDoc() : m_items(nullptr)
{
    m_error[0] = '\0';
}

XMLHistoryDoc::~XMLHistoryDoc()
{
    Clear();
}

int XMLHistoryDoc::Fail(int code, const char* text)
{
    snprintf(m_error, sizeof(m_error), "%s", text);
    return code;
}

int XMLHistoryDoc::ParseString(const char* text)
{
    if (!text)
        return Fail(ERR_PARAM, "Invalid Param");
    Clear();
    TiXmlDocument doc;
    if (NestingDepth(text, kMaxParseDepth) > kMaxParseDepth)
        return Fail(ERR_XML, "Document Parse Data Failed, Maybe Invalid XML Format");
    if (!ParseXmlText(doc, text, strlen(text), TIXML_ENCODING_UTF8))
        return Fail(ERR_XML, "Document Parse Data Failed, Maybe Invalid XML Format");
    return ReadRoot(doc.FirstChildElement("history"));
}

int XMLHistoryDoc::LoadFile(const char* path)
{
    if (!path)
        return Fail(ERR_PARAM, "Invalid Param");
    Clear();
    std::string text;
    if (!ReadText(path, text) || NestingDepth(text.c_str(), kMaxParseDepth) > kMaxParseDepth)
        return Fail(ERR_XML, "Load File Failed");
    TiXmlDocument doc;
    if (!ParseXmlText(doc, text, TIXML_ENCODING_UTF8))
        return Fail(ERR_XML, "Load File Failed");
    return ReadRoot(doc.FirstChildElement("history"));
}

int XMLHistoryDoc::ReadRoot(const TiXmlElement* root)
{
    if (!root)
        return Fail(ERR_NO_ROOT, "Not Found Root Node");
    return ReadItems(root, m_items, 0);
}

int XMLHistoryDoc::ReadItems(const TiXmlElement* parent, XMLHistoryList& list, int depth)
{
    for (const TiXmlElement* e = parent->FirstChildElement("favorite"); e; e = e->NextSiblingElement("favorite")) {
        const char* missing = nullptr;
        const char* xmltype = e->Attribute("xmltype");
        const char* name = e->Attribute("name");
        const char* id = e->Attribute("id");
        if (!xmltype)
            missing = "xmltype";
        else if (!name)
            missing = "name";
        int type = xmltype ? atoi(xmltype) : 0;
        const char* favtype = nullptr;
        const char* chlnum = nullptr;
        if (!missing && type == XMLHistoryBase::TYPE_FAVORITE) {
            favtype = e->Attribute("favtype");
            chlnum = e->Attribute("chlnum");
            if (!favtype)
                missing = "favtype";
            else if (!id)
                missing = "id";
            else if (!chlnum)
                missing = "chlnum";
        }
        if (missing) {
            char text[256];
            snprintf(text, sizeof(text), "Not Found Attribute=[%s]", missing);
            return Fail(ERR_NO_ATTRIBUTE, text);
        }
        if (type == XMLHistoryBase::TYPE_FAVORITE) {
            list.AddFavorite(name, type, id, atoi(favtype), atoi(chlnum));
        } else {
            XMLDirectory* dir = list.AddDirectory(name, type, id);
            // A failure inside a folder stops that folder only.
            if (depth < kMaxDepth)
                ReadItems(e, dir->Children(), depth + 1);
        }
    }
    return 0;
}

std::string XMLHistoryDoc::Print() const
{
    TiXmlDocument doc;
    Build(doc, m_items);
    std::string text;
    for (const TiXmlNode* n = doc.FirstChild(); n; n = n->NextSibling()) {
        TiXmlPrinter printer;
        printer.SetStreamPrinting();
        n->Accept(&printer);
        text += printer.Str();
        text += '\n';
    }
    return text;
}

int XMLHistoryDoc::ToString(char* buffer, int size, int& length)
{
    if (!buffer || size <= 0)
        return Fail(ERR_PARAM, "Invalid Param");
    std::string text = Print();
    if (text.size() + 1 > static_cast<size_t>(size))
        return Fail(ERR_XML, "Document to String Failed");
    memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    length = static_cast<int>(text.size());
    return 0;
}

int XMLHistoryDoc::SaveFile(const char* path)
{
    if (!path)
        return Fail(ERR_PARAM, "Invalid Param");
    TiXmlDocument doc;
    Build(doc, m_items);
    if (!doc.SaveFile(path))
        return Fail(ERR_XML, "Save File Failed");
    return 0;
}
