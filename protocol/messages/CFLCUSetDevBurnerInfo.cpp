#include "protocol/messages/CFLCUSetDevBurnerInfo.h"

#include <cstring>

#include <tinyxml.h>

#include "protocol/XmlText.h"

#include "protocol/messages/CuXmlCodec.h"
#include "qbx/DPrintLog.h"

namespace {

const char kRoot[] = "BurnerInfo";
const size_t kCaseTextMax = 1023;

void addFields(TiXmlElement* parent, const CuFieldSet& fs)
{
    for (size_t i = 0; i < fs.size(); ++i)
        CuXmlCodec::Writer::addText(parent, fs[i].key, CuFieldSet::format(fs[i]).c_str());
}

std::string textOf(const TiXmlElement* e)
{
    const char* v = e ? CuXmlCodec::valueOf(e) : nullptr;
    return v ? std::string(v) : std::string();
}

} // namespace

CFLCUSetDevBurnerInfoRequest::CFLCUSetDevBurnerInfoRequest()
{
    setOperation(OP_CU_SetDevBurnerInfo);
    setMethodCode(HTTP_METHOD_POST);
}

void CFLCUSetDevBurnerInfoRequest::bindHead(CuFieldSet& fs)
{
    fs.add("DeviceId", DeviceId);
    fs.add("CaseNo", CaseNo);
    fs.add("CaseName", CaseName);
    fs.add("OfficialMan", OfficialMan);
    fs.add("Position", Position);
    fs.add("RelatedMan", RelatedMan);
    fs.add("DiskNo", DiskNo);
    fs.add("CustomCase", CustomCase);
}

void CFLCUSetDevBurnerInfoRequest::bindMiddle(CuFieldSet& fs)
{
    fs.add("Password", Password);
    fs.add("DataCheckOsdEn", DataCheckOsdEn);
    fs.add("AttachFileEn", AttachFileEn);
}

void CFLCUSetDevBurnerInfoRequest::bindCheck(CuFieldSet& fs)
{
    fs.add("enable", multiBurnerCheckEnable);
    fs.add("speed", multiBurnerCheckSpeed);
}

void CFLCUSetDevBurnerInfoRequest::bind(CuFieldSet& fs)
{
    bindHead(fs);
    bindMiddle(fs);
    bindCheck(fs);
    fs.add("channelNum", channelNum);
}

void CFLCUSetDevBurnerInfoRequest::addCustomCase(const std::string& title, const std::string& content)
{
    customCases.emplace_back(title.substr(0, kCaseTextMax), content.substr(0, kCaseTextMax));
}

std::string CFLCUSetDevBurnerInfoRequest::builtBody()
{
    TiXmlDocument doc;
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement* root = new TiXmlElement(kRoot);
    doc.LinkEndChild(root);
    CuFieldSet head, middle, check;
    bindHead(head);
    bindMiddle(middle);
    bindCheck(check);
    addFields(root, head);
    TiXmlElement* cases = new TiXmlElement("CustomCases");
    root->LinkEndChild(cases);
    CuXmlCodec::Writer::addText(cases, "count", std::to_string(customCases.size()).c_str());
    for (const auto& c : customCases) {
        TiXmlElement* e = new TiXmlElement("Case");
        cases->LinkEndChild(e);
        CuXmlCodec::Writer::addText(e, "CaseTitle", c.first.c_str());
        CuXmlCodec::Writer::addText(e, "CaseContent", c.second.c_str());
    }
    addFields(root, middle);
    TiXmlElement* multi = new TiXmlElement("MultiBurnerDataCheck");
    root->LinkEndChild(multi);
    addFields(multi, check);
    CuXmlCodec::Writer::addText(root, "channelNum", std::to_string(channelNum).c_str());
    TiXmlPrinter printer;
    if (!doc.Accept(&printer))
        return std::string();
    return std::string(printer.CStr(), printer.Size());
}

int CFLCUSetDevBurnerInfoRequest::encode()
{
    std::string b = builtBody();
    if (b.empty()) {
        QBX_ERROR("messages", "burner header document not built");
        return -1;
    }
    if (b.size() <= size_t(HTTPCommon::kBodySize)) {
        memcpy(bodyBuffer(), b.data(), b.size());
        CuFamily::setBody(*this, HTTP_CT_TEXT_XML, int(b.size()));
    } else {
        CuFamily::setBody(*this, HTTP_CT_TEXT_XML, 0);
    }
    return encodeRequest();
}

int CFLCUSetDevBurnerInfoRequest::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_SHORT, -2);
    if (rc < 0)
        return rc;
    if (bodyLength() < contentLength())
        return rc; // the document travels apart
    return readDocument(body(), size_t(bodyLength())) < 0 ? -1 : rc;
}

int CFLCUSetDevBurnerInfoRequest::parseBody(const char* text, int length)
{
    if (!text || length < 1)
        return -1;
    return readDocument(text, size_t(length));
}

int CFLCUSetDevBurnerInfoRequest::readDocument(const char* text, size_t length)
{
    TiXmlDocument doc;
    const TiXmlElement* root = ParseXmlText(doc, text, length) ? doc.RootElement() : nullptr;
    if (!root || strcmp(root->Value(), kRoot) != 0) {
        QBX_ERROR("messages", "burner header document not read");
        return -1;
    }
    CuFieldSet head, middle, check, tail;
    bindHead(head);
    bindMiddle(middle);
    bindCheck(check);
    tail.add("channelNum", channelNum);
    CuXmlCodec::readFields(root, head);
    CuXmlCodec::readFields(root, middle);
    CuXmlCodec::readFields(root, tail);
    if (const TiXmlElement* multi = root->FirstChildElement("MultiBurnerDataCheck"))
        CuXmlCodec::readFields(multi, check);
    customCases.clear();
    if (const TiXmlElement* cases = root->FirstChildElement("CustomCases")) {
        for (const TiXmlElement* c = cases->FirstChildElement("Case"); c; c = c->NextSiblingElement("Case"))
            addCustomCase(textOf(c->FirstChildElement("CaseTitle")), textOf(c->FirstChildElement("CaseContent")));
    }
    return 0;
}
