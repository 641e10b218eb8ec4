#include "protocol/messages/CFLCUGetFile.h"

#include <cstring>
#include <string>

#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"

CFLCUGetFileRequest::CFLCUGetFileRequest() : CuKvRequest(44, 384, 384) {}

void CFLCUGetFileRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("type", type);
    fs.add("compresstype", compresstype);
    fs.add("filename", filename);
    fs.add("_orgCode", _orgCode);
}

CFLCUGetFileResponse::CFLCUGetFileResponse() : CuSeparateResponse(44) {}

int CFLCUGetFileResponse::parseBody(const char* data, int length, uint32_t fileType)
{
    if (!data || length < 0)
        return -1;
    if (fileType != kDeviceStatusFile)
        return 0;
    devStatus.clear();
    TiXmlDocument doc;
    doc.Parse(std::string(data, strnlen(data, (size_t)length)).c_str());
    if (doc.Error()) {
        QBX_ERROR("messages", "device-status file is not XML: %s", doc.ErrorDesc());
        return -1;
    }
    const TiXmlElement* list = doc.FirstChildElement("DevStatus");
    const TiXmlElement* e = list ? list->FirstChildElement("item") : nullptr;
    if (!e)
        return -2;
    for (; e; e = e->NextSiblingElement("item")) {
        const char* id = e->Attribute("Id");
        const char* status = e->Attribute("Status");
        if (!id || !status) {
            QBX_ERROR("messages", "device-status item without %s", id ? "Status" : "Id");
            return -1;
        }
        devStatus[id] = qbx::DStr::atoi(status);
    }
    return 0;
}
