#pragma once
// "CU_DetectFace" (2132): finds the faces in a picture. The body, built and
// read apart from the header, is the pairs (each ending in '&') "_devId", "_picHeight", "_picWidth",
// "picDataLen" (the Base64 text's length) and "picData" (the picture in Base64).
#include <cstdint>
#include <string>

#include "protocol/messages/CuDataAnswer.h"
#include "protocol/messages/CuMessage.h"

class CFLCUDetectFaceRequest : public CuSeparateRequest {
public:
    CFLCUDetectFaceRequest();

    char _devId[64] = {0};
    uint32_t _picHeight = 0;
    uint32_t _picWidth = 0;

    void setPicData(const char* bytes, uint32_t length);
    // The picture bytes of a parsed body.
    const std::string& picData() const { return m_pic; }

    // 0, or -1 when the device id holds '&'.
    int buildBody();
    const std::string& builtBody() const { return m_body; }
    // 0, or -1 for a null text or a picture shorter than announced or not Base64.
    int parseBody(const char* text, int length);

private:
    void bind(CuFieldSet& fs, uint32_t& picDataLen, std::string& picText);
    std::string m_picText;
    std::string m_pic;
    std::string m_body;
};

// The faces found, as a data block (CuDataAnswer: keys of this system's choice).
class CFLCUDetectFaceResponse : public CuDataAnswer {
public:
    CFLCUDetectFaceResponse() : CuDataAnswer(OP_CU_DetectFace) {}
};
