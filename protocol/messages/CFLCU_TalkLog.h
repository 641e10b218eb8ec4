#pragma once
// "CU_TalkLog" (2054): the record of one finished talk, an XML text the
// sender puts in as the body. The answer carries nothing.
#include <cstdint>
#include <string>

#include "protocol/messages/CuFieldSet.h"
#include "protocol/messages/CuMessage.h"

// The body is a raw text of the sender's (setText) or the "TalkLog" document
// of the fields (writeLog): not a key=value or "body" XML form.
class CFLCU_TalkLogRequest : public CFLMessageRequest {
public:
    CFLCU_TalkLogRequest();
    // The body text; a text of 8192 bytes or more is not taken (empty body).
    void setText(const std::string& text);
    // Sets the body to the tab-indented "TalkLog" document: the fields as its
    // attributes and "_camera" as a child element. Returns the document's length.
    size_t writeLog();
    // URI, the body text with its length, no content type.
    int encode() override;
    // -1 for a malformed or short message; the body is not read.
    int decode(const char* text, int length) override;

    int32_t _talktype = 0;
    uint64_t _starttime = 0;
    uint64_t _endtime = 0;
    int32_t _nUserId = 0;
    int32_t _nTalkCount = 1;
    int32_t _nAudioType = 0;
    int32_t _nResult = 0;
    std::string _message;
    std::string _camera;

private:
    void bind(CuFieldSet& fs);
    int m_textLength = 0;
};

using CFLCU_TalkLogResponse = CuMessageOf<CuNoBodyResponse, OP_CU_TalkLog>;
