#pragma once
// MCali information: a text kept on the central server under a file name.
// "SaveMCaliInfo" (2042) sends "filename", "count" and the data; the
// "LoadMCaliInfo" (2043) answer is "size" and the data under "xml";
// "MCaliInfoNotify" (2044) names a changed file.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"
#include "protocol/messages/CuUrlRequest.h"

// The owned data and body of the two data-carrying classes.
class CuMCaliData {
public:
    // Keeps a terminated copy of length bytes; null data or length 0 leaves none.
    void setData(const char* data, uint32_t length);
    const char* getData() const { return m_ownedData.get(); }
    uint32_t getDataLength() const { return m_dataLength; }
    // Bytes the data buffer holds (at most the body that carried it).
    size_t getDataCapacity() const { return m_ownedData.held() ? m_ownedData.capacity() - 1 : 0; }
    const char* getBody() const { return m_owned.get(); }
    int getBodyLength() const { return int(m_owned.length()); }

protected:
    CuOwnedText m_ownedData;
    uint32_t m_dataLength = 0;
    CuOwnedText m_owned;
};

class CFLSaveMCaliInfoRequest : public CuSeparateRequest, public CuMCaliData {
public:
    CFLSaveMCaliInfoRequest() : CuSeparateRequest(OP_SaveMCaliInfo) {}
    // The URI; the owned body travels after the header.
    int encode() override { return encodeRequest(); }
    // "filename=..&count=..&data=<data>": 0, or -1 when a length is set without data.
    int buildBody();
    // Three pieces at most, the last ("data") taken whole: 0, or -1 for null text.
    int parseBody(const char* text, uint32_t length);

    char filename[256] = {0};
};

using CFLSaveMCaliInfoResponse = CuEmptyResponseOf<OP_SaveMCaliInfo>;

class CFLLoadMCaliInfoRequest : public CuKvRequest<CFLLoadMCaliInfoRequest> {
public:
    CFLLoadMCaliInfoRequest();
    void bind(CuFieldSet& fs);

    char filename[256] = {0};
};

class CFLLoadMCaliInfoResponse : public CuSeparateResponse, public CuMCaliData {
public:
    CFLLoadMCaliInfoResponse() : CuSeparateResponse(OP_LoadMCaliInfo) {}
    // "size=..&xml=<data>": 0, or -1 when a length is set without data.
    int buildBody();
    // Cut at every '&', keys and values trimmed: 0, or -1 for null text.
    // "size" sets the data length unchecked against the data received.
    int parseBody(const char* text, uint32_t length);
};

class CFLMCaliInfoNotifyRequest : public CuUrlRequest {
public:
    CFLMCaliInfoNotifyRequest() : CuUrlRequest(OP_MCaliInfoNotify, CuShortFails) {}

    char _filename[256] = {0};

protected:
    void bind(CuFieldSet& fs) override;
};

using CFLMCaliInfoNotifyResponse = CuMessageOf<CuNoBodyResponse, OP_MCaliInfoNotify>;
