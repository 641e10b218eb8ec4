#include "protocol/messages/CFLCUDownLoadPicFile.h"

CFLCUDownLoadPicFileRequest::CFLCUDownLoadPicFileRequest() : CuKvRequest(OP_cuDownLoadPicFile, 512, 512) {}

void CFLCUDownLoadPicFileRequest::bind(CuFieldSet& fs)
{
    fs.add("downLoadType", downLoadType);
    fs.add("id", id);
    fs.add("filePath", filePath);
    fs.add("channelno", channelno);
    fs.add("size", size);
    fs.add("time", time);
    fs.add("driveNo", driveNo);
    fs.add("startCluster", startCluster);
    fs.add("recordFileType", recordFileType);
    fs.add("importantRecid", importantRecid);
    fs.add("hint", hint);
}

CFLCUDownLoadPicFileResponse::CFLCUDownLoadPicFileResponse()
    : CuSeparateResponse(OP_cuDownLoadPicFile), CuCountedData(Copying)
{
}
