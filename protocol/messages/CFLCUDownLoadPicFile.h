#pragma once
// "cuDownLoadPicFile" (1023): one picture file, answered as a counted data body.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuCountedData.h"

class CFLCUDownLoadPicFileRequest : public CuKvRequest<CFLCUDownLoadPicFileRequest> {
public:
    CFLCUDownLoadPicFileRequest();
    void bind(CuFieldSet& fs);

    uint32_t downLoadType = 0;
    char id[32] = {0};
    char filePath[256] = {0};
    uint32_t channelno = 0;
    uint32_t size = 0;
    uint32_t time = 0;
    uint32_t driveNo = 0;
    uint32_t startCluster = 0;
    uint32_t recordFileType = 0;
    uint32_t importantRecid = 0;
    uint32_t hint = 0;
};

class CFLCUDownLoadPicFileResponse : public CuSeparateResponse, public CuCountedData {
public:
    CFLCUDownLoadPicFileResponse();
};
