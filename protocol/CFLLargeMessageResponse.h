#pragma once
#include "protocol/CFLLargeBody.h"
#include "protocol/CFLMessageResponse.h"

class XmlCursor;

// Base of the response operations whose body carries XML parameters and raw data.
class CFLLargeMessageResponse : public CFLMessageResponse {
public:
    void setData(const char* data, uint32_t length) { m_large.setData(data, length); }
    const char* data() const { return m_large.data(); }
    uint32_t dataSize() const { return m_large.dataSize(); }
    const char* largeBody() const { return m_large.largeBody(); }
    int largeBodyLength() const { return m_large.largeBodyLength(); }

    int buildBody();
    int parseBody(const char* body, int length);

    // The codec's encode: the sender sets content type and Content-Length.
    int encode() override;
    int decode(const char* text, int length) override;

protected:
    virtual int writeParams(XmlCursor&) { return 0; }
    virtual int readParams(XmlCursor&) { return 0; }

private:
    CFLLargeBody m_large;
};
