#include "protocol/messages/CFLCUGetOrgByID.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tinyxml.h>

#include "protocol/XmlText.h"

#include "protocol/CFLOperationTable.h"

namespace VrpiText {

std::string write(const std::vector<VrpiEntry>& list)
{
    std::string out;
    for (const VrpiEntry& e : list) {
        char item[32];
        snprintf(item, sizeof item, "%d|%d|%d|%d|%d|,", e.sequence, e.value0, e.value1, e.value3, e.value4);
        out += item;
    }
    return out.substr(0, 255);
}

void read(const char* text, std::vector<VrpiEntry>& list)
{
    int32_t numbers[5] = {0, 0, 0, 0, 0};
    int n = 0;
    std::string current;
    for (const char* p = text; p && *p; ++p) {
        if (*p == '|') {
            if (n < 5)
                numbers[n++] = (int32_t)atoi(current.c_str());
            current.clear();
            if (n == 5) {
                VrpiEntry e;
                e.sequence = numbers[0];
                e.value0 = numbers[1];
                e.value1 = numbers[2];
                e.value3 = numbers[3];
                e.value4 = numbers[4];
                list.push_back(e);
                n = 0;
            }
        } else if (*p == ',') {
            // A new entry begins; numbers of an unfinished one are dropped.
            n = 0;
            current.clear();
        } else {
            current += *p;
        }
    }
}

} // namespace VrpiText

CFLCUGetOrgByIDRequest::CFLCUGetOrgByIDRequest() : CuKvRequest(OP_cuGetOrgByID, 384, 384)
{
    setUnit(CFLUnitOf("OP_CLIENT"));
}

void CFLCUGetOrgByIDRequest::bind(CuFieldSet& fs)
{
    fs.add("encode", encodeCode);
    fs.add("root_encode", root_encode);
    fs.add("vrpi", m_vrpiText);
}

int CFLCUGetOrgByIDRequest::encode()
{
    cuCopyText(m_vrpiText, sizeof m_vrpiText, VrpiText::write(vrpi).c_str());
    return CuKvRequest::encode();
}

int CFLCUGetOrgByIDRequest::decode(const char* text, int length)
{
    m_vrpiText[0] = 0;
    int rc = CuKvRequest::decode(text, length);
    if (rc >= 0)
        VrpiText::read(m_vrpiText, vrpi);
    return rc;
}

CFLCUGetOrgByIDResponse::CFLCUGetOrgByIDResponse() : CuSeparateResponse(OP_cuGetOrgByID)
{
    setUnit(CFLUnitOf("OP_CLIENT"));
}

int CFLCUGetOrgByIDResponse::buildBody(const char* orgXml)
{
    std::string xml = orgXml ? orgXml : "";
    if (!vrpi.empty())
        vrpi.pop_back();
    TiXmlDocument doc;
    TiXmlElement org("orgxml");
    org.InsertEndChild(TiXmlText(xml.c_str()));
    doc.InsertEndChild(org);
    TiXmlElement list("vrpi");
    list.InsertEndChild(TiXmlText(VrpiText::write(vrpi).c_str()));
    doc.InsertEndChild(list);
    TiXmlPrinter printer;
    doc.Accept(&printer);
    std::string out = printer.Str();
    // The body holds the text's length and 400 bytes more.
    if (out.size() > xml.size() + 400)
        out.resize(xml.size() + 400);
    m_bodyLength = m_body.keep(out.c_str(), out.size());
    return (int)m_bodyLength;
}

int CFLCUGetOrgByIDResponse::parseBody(const char* text)
{
    TiXmlDocument doc;
    if (!ParseXmlText(doc, text, text ? strlen(text) : 0))
        return -1;
    const TiXmlElement* org = doc.FirstChildElement("orgxml");
    if (org) {
        const char* t = org->GetText();
        std::string s = t ? t : "";
        m_orgXmlLength = m_orgXml.keep(s.c_str(), s.size());
        const TiXmlElement* list = org->NextSiblingElement("vrpi");
        if (list && list->GetText()) {
            char v[256];
            cuCopyText(v, sizeof v, list->GetText());
            VrpiText::read(v, vrpi);
        }
    }
    if (!vrpi.empty())
        setSequence((uint32_t)vrpi.back().sequence);
    return 0;
}
