#pragma once
// "shareVideo" (2048): videos shared with other users, sent with a message
// and the sender's name; "funShareVideo" (2049): such a share delivered by
// the server. Both carry their XML body apart (built with the XML cursor):
// a "Video" element with "Message", "Name" and one "VideoList" per video;
// "shareVideo" adds a second top-level "userId" element with the user ids.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class XmlCursor;

struct CFLShareVideoEntry {
    char id[64] = {0};
    int32_t type = 0;
    int32_t subStream = 0;
    int32_t mobile = 0;
    uint64_t planID = 0;
    uint64_t playbackTime = 0;
};

// What both share requests have in common.
class CuShareVideoRequest : public CuSeparateRequest {
public:
    // Content type 1 and the header; the sender sends the owned body after it.
    int encode() override;
    // The owned body (the printed document, its length without the
    // terminating zero): 0, or -1 when the document cannot be written (the
    // owned body is then unchanged). A text whose last UTF-8 character was
    // cut short by its field goes without that character.
    int buildBody();
    // Fields from a received body, entries appended to the lists: 0, or -1
    // for no text or a body lacking a required element or attribute ("Video",
    // "Message", "Name", the attributes of each entry; "userId" for
    // "shareVideo").
    int parseBody(const char* text, int length);
    const char* getBody() const { return m_body.get(); }
    int getBodyLength() const { return int(m_body.length()); }

    std::vector<CFLShareVideoEntry> videos;
    char Message[256] = {0};
    char Name[64] = {0};

protected:
    explicit CuShareVideoRequest(uint32_t op) : CuSeparateRequest(op) {}
    // The elements after "Video" (the cursor at document level; throw as it does).
    virtual void writeAfterVideo(XmlCursor&) {}
    virtual void readAfterVideo(XmlCursor&) {}

private:
    CuOwnedText m_body;
};

class CFLCUShareVideoRequest : public CuShareVideoRequest {
public:
    CFLCUShareVideoRequest() : CuShareVideoRequest(OP_shareVideo) {}

    std::vector<int32_t> userIds;

protected:
    void writeAfterVideo(XmlCursor& c) override;
    void readAfterVideo(XmlCursor& c) override;
};

using CFLCUShareVideoResponse = CuEmptyResponseOf<OP_shareVideo>;

class CFLFunShareVideoRequest : public CuShareVideoRequest {
public:
    CFLFunShareVideoRequest() : CuShareVideoRequest(OP_funShareVideo) {}
};

using CFLFunShareVideoResponse = CuEmptyResponseOf<OP_funShareVideo>;
