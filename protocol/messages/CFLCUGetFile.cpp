#include "protocol/messages/CFLCUGetFile.h"

#include <cstring>
#include <string>

#include "protocol/XmlCursor.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"

CFLCUGetFileRequest::CFLCUGetFileRequest() : CuKvRequest(OP_cuGetFile, 384, 384) {}

void CFLCUGetFileRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("type", type);
    fs.add("compresstype", compresstype);
    fs.add("filename", filename);
    fs.add("_orgCode", _orgCode);
}

CFLCUGetFileResponse::CFLCUGetFileResponse() : CuSeparateResponse(OP_cuGetFile) {}

int CFLCUGetFileResponse::parseBody(const char* data, int length, uint32_t fileType)
{
    if (!data || length < 0)
        return -1;
    if (fileType != kDeviceStatusFile)
        return 0;
    devStatus.clear();
    try {
        XmlCursor xml;
        xml.loadString(std::string(data, strnlen(data, (size_t)length)));
        if (!xml.hasNode("DevStatus"))
            return -2;
        xml.intoNode("DevStatus");
        if (!xml.hasNode("item"))
            return -2;
        xml.intoNode("item");
        do {
            std::string id = xml.getAttr("Id");
            devStatus[id] = qbx::DStr::atoi(xml.getAttr("Status").c_str());
        } while (xml.nextNode("item"));
        xml.outOfNode();
        xml.outOfNode();
    } catch (const std::string& e) {
        QBX_ERROR("messages", "device-status file not read: %s", e.c_str());
        return -1;
    }
    return 0;
}
