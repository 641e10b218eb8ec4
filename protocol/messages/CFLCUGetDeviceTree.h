#pragma once
// "cuGetDevTree" (2002): the details of up to 300 devices named by their ids,
// and "cuGetDevTreeEx" (2022): the device tree asked for by a DeviceTree
// document that the sender puts after the header. The answers' bodies are
// organisation documents, left to the receiver.
#include <cstdint>
#include <string>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

// Body "id=..&compresstype=..&count=..&devid=a$b$c": the first count ids (at
// most 300; none when count is 0 or negative as a signed number) joined with
// '$', each id whole (at most 63 characters).
class CFLCUGetDeviceTreeRequest : public CuSeparateRequest {
public:
    static const int kMaxIds = 300;

    CFLCUGetDeviceTreeRequest();
    // The pairs in the body buffer; -1 when an id holds '$' or a value '&',
    // '=', CR or LF, or when the pairs do not fit the buffer (buildBody()
    // then). Once buildBody() made the owned body, encode writes the header
    // alone and the sender sends the body after it.
    int encode() override;
    // -2 while a body under 8192 bytes is incomplete; the pairs of such a body
    // are read, a longer one is gathered apart and read by parseBody().
    int decode(const char* text, int length) override;
    // The pairs as the owned body: 0, or -1 as for encode (body left as it was).
    int buildBody();
    // Fields from a received body: 0, or -1 for null text. "devid" is cut at
    // each '$' into the first count entries (the others keep their ids); the
    // count is the body's, wherever its pair stands.
    int parseBody(const char* text, int length);
    const char* getBody() const { return m_body.get(); }
    int getBodyLength() const { return int(m_body.length()); }

    uint32_t id = 0;
    uint32_t count = 0;
    uint32_t compresstype = 0;
    char devid[kMaxIds][64] = {};

private:
    int writePairs(std::string& out);
    void readPairs(const char* text, size_t len);
    CuOwnedText m_body;
};

using CFLCUGetDeviceTreeResponse = CuMessageOf<CuSeparateResponse, OP_cuGetDevTree>;

// No keys: the header with content type 5; the body is the sender's.
class CFLCUGetDeviceTreeExRequest : public CuSeparateRequest {
public:
    CFLCUGetDeviceTreeExRequest() : CuSeparateRequest(OP_cuGetDevTreeEx) {}
    int encode() override;
};

using CFLCUGetDeviceTreeExResponse = CuMessageOf<CuSeparateResponse, OP_cuGetDevTreeEx>;
