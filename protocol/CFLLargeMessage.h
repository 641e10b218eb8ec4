#pragma once
#include "protocol/CFLLargeBody.h"
#include "protocol/CFLMessage.h"

class XmlCursor;

// Body side shared by the request and response operations whose body carries
// XML parameters and raw data; Base is CFLMessageRequest or CFLMessageResponse.
template <class Base>
class CFLLargeMessage : public Base {
public:
    void setData(const char* data, uint32_t length) { m_large.setData(data, length); }
    const char* data() const { return m_large.data(); }
    uint32_t dataSize() const { return m_large.dataSize(); }
    const char* largeBody() const { return m_large.largeBody(); }
    int largeBodyLength() const { return m_large.largeBodyLength(); }

    int buildBody()
    {
        return m_large.build([this](XmlCursor& c) { return writeParams(c); });
    }
    int parseBody(const char* body, int length)
    {
        return m_large.parse(body, length, [this](XmlCursor& c) { return readParams(c); });
    }

    // -1 parse failure, -2 when a Content-Length below 8192 is not all there.
    int decode(const char* text, int length) override { return this->decodeChecked(text, length, CFL_CHECK_SHORT, -2); }

protected:
    // Parameters as items of "Params"; 0 or a negative failure.
    virtual int writeParams(XmlCursor&) { return 0; }
    virtual int readParams(XmlCursor&) { return 0; }

private:
    CFLLargeBody m_large;
};
