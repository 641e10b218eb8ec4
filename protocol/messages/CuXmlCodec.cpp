#include "protocol/messages/CuXmlCodec.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "qbx/DPrintLog.h"
#include "protocol/XmlText.h"

namespace CuXmlCodec {

TiXmlElement* startDocument(TiXmlDocument& doc, const char* root)
{
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement* r = new TiXmlElement(root);
    doc.LinkEndChild(r);
    return r;
}

void addFields(TiXmlElement* parent, const CuFieldSet& fs)
{
    for (size_t i = 0; i < fs.size(); ++i)
        Writer::addText(parent, fs[i].key, CuFieldSet::format(fs[i]).c_str());
}

Writer::Writer() : m_body(startDocument(m_doc, "body")) {}

void Writer::addText(TiXmlElement* parent, const char* name, const char* text)
{
    TiXmlElement* e = new TiXmlElement(name);
    e->LinkEndChild(new TiXmlText(text ? text : ""));
    parent->LinkEndChild(e);
}

void Writer::add(const CuFieldSet& fs)
{
    addFields(m_body, fs);
}

int Writer::print(char* buf, size_t size)
{
    if (!buf || size == 0)
        return -1;
    memset(buf, 0, size);
    // Two spaces per level, as the protocol's bodies are printed everywhere.
    TiXmlPrinter printer;
    printer.SetIndent("  ");
    if (!m_doc.Accept(&printer))
        return -1;
    size_t n = printer.Size();
    if (n >= size) {
        QBX_ERROR("messages", "XML body of %u bytes does not fit into %u", (unsigned)n, (unsigned)size);
        return -1;
    }
    memcpy(buf, printer.CStr(), n);
    return (int)n;
}

TiXmlElement* parseBody(TiXmlDocument& doc, const char* text, size_t len)
{
    if (!ParseXmlText(doc, text, len)) {
        // Printed on the standard output, as the protocol's readers do.
        printf("Error in %s: %s\n", doc.Value(), doc.ErrorDesc());
        fflush(stdout);
        QBX_ERROR("messages", "Error in %s: %s", doc.Value(), doc.ErrorDesc());
        return nullptr;
    }
    return doc.FirstChildElement("body");
}

const char* valueOf(const TiXmlElement* e)
{
    const TiXmlNode* c = e ? e->FirstChild() : nullptr;
    return c ? c->Value() : nullptr;
}

int readFields(const TiXmlElement* parent, const CuFieldSet& fs)
{
    if (!parent)
        return -1;
    for (size_t i = 0; i < fs.size(); ++i) {
        const CuField& f = fs[i];
        const TiXmlElement* e = parent->FirstChildElement(f.key);
        if (!e) {
            if (f.flags & CuRequired)
                return -1;
            continue;
        }
        if (const char* v = valueOf(e))
            CuFieldSet::assign(f, v);
    }
    return 0;
}

int readUntilMissing(const TiXmlElement* parent, const CuFieldSet& fs)
{
    if (!parent)
        return -1;
    for (size_t i = 0; i < fs.size(); ++i) {
        const TiXmlElement* e = parent->FirstChildElement(fs[i].key);
        if (!e)
            break;
        if (const char* v = valueOf(e))
            CuFieldSet::assign(fs[i], v);
    }
    return 0;
}

} // namespace CuXmlCodec
