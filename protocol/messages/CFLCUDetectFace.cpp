#include "protocol/messages/CFLCUDetectFace.h"

#include "protocol/messages/CuBase64Field.h"
#include "protocol/messages/CuKvCodec.h"

CFLCUDetectFaceRequest::CFLCUDetectFaceRequest() : CuSeparateRequest(OP_CU_DetectFace) {}

void CFLCUDetectFaceRequest::setPicData(const char* bytes, uint32_t length)
{
    m_picText = CuBase64Field::textOf(bytes, length);
}

void CFLCUDetectFaceRequest::bind(CuFieldSet& fs, uint32_t& picDataLen, std::string& picText)
{
    fs.add("_devId", _devId);
    fs.add("_picHeight", _picHeight);
    fs.add("_picWidth", _picWidth);
    fs.add("picDataLen", picDataLen);
    fs.add("picData", picText);
}

int CFLCUDetectFaceRequest::buildBody()
{
    uint32_t n = uint32_t(m_picText.size());
    std::string text = m_picText;
    CuFieldSet fs;
    bind(fs, n, text);
    std::string b;
    if (!CuKvCodec::append(fs, b))
        return -1;
    m_body = b;
    return 0;
}

int CFLCUDetectFaceRequest::parseBody(const char* text, int length)
{
    if (!text || length < 0)
        return -1;
    uint32_t n = 0;
    std::string picText;
    CuFieldSet fs;
    bind(fs, n, picText);
    CuKvCodec::read(text, size_t(length), size_t(length) + 1, fs, CuKvCodec::Numbers::Whole);
    if (!CuBase64Field::bytesOf(picText, n, m_pic))
        return -1;
    m_picText = n ? picText : std::string();
    return 0;
}
