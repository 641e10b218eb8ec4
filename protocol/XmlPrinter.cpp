#include "protocol/XmlPrinter.h"

#include <tinyxml.h>

namespace {

void encoded(const char* text, std::string& out)
{
    TIXML_STRING in(text ? text : "");
    TIXML_STRING enc;
    TiXmlBase::EncodeString(in, &enc);
    out.append(enc.c_str(), enc.size());
}

void printNode(const TiXmlNode* node, int depth, std::string& out);

void printElement(const TiXmlElement* e, int depth, std::string& out)
{
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += '<';
    out += e->Value();
    for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
        out += ' ';
        out += a->Name();
        out += "=\"";
        encoded(a->Value(), out);
        out += '"';
    }
    const TiXmlNode* first = e->FirstChild();
    if (!first) {
        out += " />";
        return;
    }
    if (first == e->LastChild() && first->ToText() && !first->ToText()->CDATA()) {
        out += '>';
        encoded(first->Value(), out);
        out += "</";
        out += e->Value();
        out += '>';
        return;
    }
    out += '>';
    for (const TiXmlNode* c = first; c; c = c->NextSibling()) {
        if (!c->ToText())
            out += '\n';
        printNode(c, depth + 1, out);
    }
    out += '\n';
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += "</";
    out += e->Value();
    out += '>';
}

void printNode(const TiXmlNode* node, int depth, std::string& out)
{
    if (const TiXmlElement* e = node->ToElement()) {
        printElement(e, depth, out);
    } else if (const TiXmlText* t = node->ToText()) {
        if (t->CDATA()) {
            out += '\n';
            out.append(static_cast<size_t>(depth) * 2, ' ');
            out += "<![CDATA[";
            out += t->Value();
            out += "]]>\n";
        } else {
            encoded(t->Value(), out);
        }
    } else if (const TiXmlComment* c = node->ToComment()) {
        out.append(static_cast<size_t>(depth) * 2, ' ');
        out += "<!--";
        out += c->Value();
        out += "-->";
    } else if (const TiXmlDeclaration* d = node->ToDeclaration()) {
        out += "<?xml ";
        if (*d->Version()) {
            out += "version=\"";
            out += d->Version();
            out += "\" ";
        }
        if (*d->Encoding()) {
            out += "encoding=\"";
            out += d->Encoding();
            out += "\" ";
        }
        if (*d->Standalone()) {
            out += "standalone=\"";
            out += d->Standalone();
            out += "\" ";
        }
        out += "?>";
    } else if (const TiXmlUnknown* u = node->ToUnknown()) {
        out.append(static_cast<size_t>(depth) * 2, ' ');
        out += '<';
        out += u->Value();
        out += '>';
    }
}

} // namespace

bool XmlPrintDocument(const TiXmlDocument& doc, std::string& out, size_t limit)
{
    std::string text;
    for (const TiXmlNode* n = doc.FirstChild(); n; n = n->NextSibling()) {
        printNode(n, 0, text);
        text += '\n';
        if (text.size() > limit)
            break;
    }
    if (text.size() > limit) {
        out.clear();
        return false;
    }
    out.swap(text);
    return true;
}
