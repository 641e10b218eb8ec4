#include "protocol/messages/CFLCUMatrixControl.h"

CFLCUMatrixControlRequest::CFLCUMatrixControlRequest() : CuTaskRequest(OP_cuControlMatrix) {}

void CFLCUMatrixControlRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("matrixId", matrixId);
    fs.add("type", type);
    fs.add("tvIndex", tvIndex);
    fs.add("screenId", screenId);
    fs.add("subTvIndex", subTvIndex);
    fs.add("splitNum", splitNum);
    fs.add("tvWallDBId", tvWallDBId);
    fs.add("left", left);
    fs.add("top", top);
    fs.add("width", width);
    fs.add("height", height);
    fs.add("tvType", tvType);
    fs.add("tvWallVersion", tvWallVersion);
}

int CFLCUMatrixControlRequest::buildBody()
{
    CuFieldSet fs;
    bind(fs);
    CuFieldSet last;
    last.add("zoder", zoder);
    return writeBody(fs, last);
}

int CFLCUMatrixControlRequest::parseBody(const char* text, uint32_t length)
{
    CuFieldSet fs;
    bind(fs);
    fs.add("zoder", zoder);
    return readBody(text, length, fs);
}

CFLCUMatrixControlResponse::CFLCUMatrixControlResponse() : CuXmlResponse(OP_cuControlMatrix) {}

void CFLCUMatrixControlResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
}
