#pragma once
// "queryRecordTag" (369): the record tags of a channel in a time window. The
// answer's body is top-level "RecordTag" elements with ten attributes.
#include <cstdint>
#include <vector>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CFLCUQueryRecordTagRequest : public CuKvRequest<CFLCUQueryRecordTagRequest> {
public:
    CFLCUQueryRecordTagRequest();
    void bind(CuFieldSet& fs);
    // A body without "source" reads source 0.
    int decode(const char* text, int length) override;

    char cameraid[64] = {0};
    uint64_t begintime = 0;
    uint64_t endtime = 0;
    uint32_t source = 0;
    uint32_t owner = 0;
    char subject[128] = {0};
};

struct RecordTag_t {
    uint32_t tagid = 0;
    char cameraId[64] = {0};
    int32_t source = 0;
    uint64_t tagtime = 0;
    uint64_t endtime = 0;
    char subject[128] = {0};
    char content[256] = {0};
    uint32_t ownerid = 0;
    uint64_t ownertime = 0;
    char picURL[1024] = {0};
};

// The fields of a tag, named as the answer's attributes.
void bindRecordTag(CuFieldSet& fs, RecordTag_t& t);

class CFLCUQueryRecordTagResponse : public CuSeparateResponse {
public:
    CFLCUQueryRecordTagResponse();
    // Header with content type "text/xml"; the owned body travels apart.
    int encode() override;
    // Owned body from the tags (tab-indented, one element per line): 0.
    int buildBody();
    // Tags of a received text (the list is cleared first): 0, or -1 when the
    // text is not well-formed XML.
    int parseBody(const char* text, int length);

    const char* getBody() const { return m_body.get(); }
    int getBodyLength() const { return int(m_body.length()); }

    std::vector<RecordTag_t> tags;

private:
    CuOwnedText m_body;
};
