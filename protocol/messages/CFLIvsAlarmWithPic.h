#pragma once
// "cuIVSAlarmWithPic" (352): an intelligent-video alarm with its data and
// picture as Base64 blocks, in a body built and read apart; the answer is
// its header alone.
#include <cstdint>
#include <string>

#include "protocol/messages/CheckpointFields.h"
#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CFLIvsAlarmWithPicRequest : public CuSeparateRequest, public CuIvsAlarmHead {
public:
    CFLIvsAlarmWithPicRequest();

    // Keep the bytes as Base64 text; null bytes or no length clear them.
    void setData(const char* bytes, uint32_t length);
    void setPicData(const char* bytes, uint32_t length);
    // 0; -1 when a text length is set without its text.
    int buildBody();
    // Thirteen pairs, the last ("picData") taking the rest; the two blocks
    // are held decoded afterwards. -1 for no text.
    int parseBody(const char* text, uint32_t length);

    const char* getData() const { return m_data.get(); }
    uint32_t getDataLength() const { return m_dataLength; }
    const char* getPicData() const { return m_pic.get(); }
    uint32_t getPicDataLength() const { return m_picLength; }
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }

    using CuIvsAlarmHead::id;
    char ip[64] = {0};

private:
    void bind(CuFieldSet& fs);
    CuOwnedText m_data;
    uint32_t m_dataLength = 0;
    CuOwnedText m_pic;
    uint32_t m_picLength = 0;
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};

using CFLIvsAlarmWithPicResponse = CuMessageOf<CuNoBodyResponse, OP_cuIVSAlarmWithPic>;
