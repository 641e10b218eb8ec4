#pragma once
// "cuGetFile" (44): a file of the central server by type; type 14 is the device-status file.
#include <cstdint>
#include <map>
#include <string>

#include "protocol/messages/CuMessage.h"

class CFLCUGetFileRequest : public CuKvRequest<CFLCUGetFileRequest> {
public:
    CFLCUGetFileRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    uint32_t type = 0;
    uint32_t compresstype = 0;
    char filename[256] = {0};
    char _orgCode[256] = {0};
};

// Separate body; for file type 14 "DevStatus" holding "item" elements with
// the attributes "Id" and "Status".
class CFLCUGetFileResponse : public CuSeparateResponse {
public:
    static const uint32_t kDeviceStatusFile = 14;

    CFLCUGetFileResponse();
    // 0 (other file types: without reading); -1 for null data, a negative
    // length, text that is not XML or an item without "Id" or "Status"; -2
    // without "DevStatus" or an item in it.
    int parseBody(const char* data, int length, uint32_t fileType);

    std::map<std::string, int32_t> devStatus;
};
