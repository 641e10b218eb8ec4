#pragma once
#include "protocol/CFLLargeBody.h"
#include "protocol/CFLMessageRequest.h"

class XmlCursor;

// Base of the request operations whose body carries XML parameters and raw data.
class CFLLargeMessageRequest : public CFLMessageRequest {
public:
    void setData(const char* data, uint32_t length) { m_large.setData(data, length); }
    const char* data() const { return m_large.data(); }
    uint32_t dataSize() const { return m_large.dataSize(); }
    const char* largeBody() const { return m_large.largeBody(); }
    int largeBodyLength() const { return m_large.largeBodyLength(); }

    int buildBody();
    int parseBody(const char* body, int length);

    // URI, content type 5 and Content-Length of the built body, then the codec's encode.
    int encode() override;
    // -1 parse failure, -2 when a Content-Length below 8192 is not all there.
    int decode(const char* text, int length) override;

protected:
    // Parameters as items of "Params"; 0 or a negative failure.
    virtual int writeParams(XmlCursor&) { return 0; }
    virtual int readParams(XmlCursor&) { return 0; }

private:
    CFLLargeBody m_large;
};
