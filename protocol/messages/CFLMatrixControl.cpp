#include "protocol/messages/CFLMatrixControl.h"

CFLMatrixControlRequest::CFLMatrixControlRequest() : CuTaskRequest(OP_controlMatrix) {}

void CFLMatrixControlRequest::bindHead(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("matrixId", matrixId);
    fs.add("type", type);
    fs.add("tvIndex", tvIndex);
    fs.add("subTvIndex", subTvIndex);
    fs.add("splitNum", splitNum);
    fs.add("left", left);
    fs.add("top", top);
    fs.add("width", width);
    fs.add("height", height);
    fs.add("tvType", tvType);
}

void CFLMatrixControlRequest::bindTail(CuFieldSet& fs)
{
    fs.add("screenId", screenId);
    fs.add("tvWallDBId", tvWallDBId);
    fs.add("zoder", zoder);
}

int CFLMatrixControlRequest::buildBody()
{
    CuFieldSet head;
    bindHead(head);
    CuFieldSet tail;
    bindTail(tail);
    return writeBody(head, tail);
}

int CFLMatrixControlRequest::parseBody(const char* text, uint32_t length)
{
    CuFieldSet fs;
    bindHead(fs);
    bindTail(fs);
    return readBody(text, length, fs);
}

CFLMatrixControlResponse::CFLMatrixControlResponse() : CuXmlResponse(OP_controlMatrix) {}

void CFLMatrixControlResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
}
