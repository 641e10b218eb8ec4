#pragma once
// Body layout of the large operations, which carry XML parameters and raw data:
//   paramsLen=<n>&paramsData=<XML>&size=<n>&data=<size raw bytes>
// The XML is a document whose root "Params" holds the operation's parameters.
#include <cstdint>
#include <functional>
#include <memory>

class XmlCursor;

class CFLLargeBody {
public:
    using ParamsFn = std::function<int(XmlCursor&)>;

    // Keeps an owned copy of the data (plus a NUL); null or 0 clears it.
    void setData(const char* data, uint32_t length);
    const char* data() const { return m_data.get(); }
    uint32_t dataSize() const { return m_dataSize; }
    const char* largeBody() const { return m_body.get(); }
    int largeBodyLength() const { return m_bodyLength; }

    // 0, the negative result of writeParams, or -1 when the XML cannot be written.
    int build(const ParamsFn& writeParams);
    // 0, -1 for a null body, the negative result of readParams, or -2 for a
    // body whose XML or fields cannot be read.
    int parse(const char* body, int length, const ParamsFn& readParams);

private:
    uint32_t m_dataSize = 0;
    std::unique_ptr<char[]> m_data;
    std::unique_ptr<char[]> m_body;
    int m_bodyLength = 0;
};
