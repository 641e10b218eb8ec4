#include "protocol/messages/CFLCUSetPtzCfg.h"

#include <cstring>

#include <tinyxml.h>

#include "protocol/XmlText.h"

#include "protocol/messages/CuXmlCodec.h"
#include "qbx/DPrintLog.h"

void CFLCUSetPtzCfgRequest::bind(CuFieldSet& fs)
{
    fs.add("devCode", devCode);
    fs.add("channelNo", channelNo);
    fs.add("cfg", cfg);
}

int CFLCUSetPtzCfgRequest::encode()
{
    setContentTypeCode(HTTP_CT_TEXT_XML);
    return encodeRequest();
}

int CFLCUSetPtzCfgRequest::buildBody()
{
    TiXmlDocument doc;
    TiXmlElement* root = CuXmlCodec::startDocument(doc, "PtzCfgInfo");
    CuFieldSet fs;
    bind(fs);
    CuXmlCodec::addFields(root, fs);
    TiXmlPrinter printer;
    if (!doc.Accept(&printer)) {
        QBX_ERROR("messages", "PTZ configuration body not built");
        return -1;
    }
    m_body.set(printer.CStr(), printer.Size());
    return 0;
}

int CFLCUSetPtzCfgRequest::parseBody(const char* text, int length)
{
    if (!text || length < 1)
        return -1;
    TiXmlDocument doc;
    const TiXmlElement* root = ParseXmlText(doc, text, size_t(length)) ? doc.RootElement() : nullptr;
    if (!root || strcmp(root->Value(), "PtzCfgInfo") != 0) {
        QBX_ERROR("messages", "PTZ configuration body not read");
        return -1;
    }
    CuFieldSet fs;
    bind(fs);
    return CuXmlCodec::readFields(root, fs);
}
