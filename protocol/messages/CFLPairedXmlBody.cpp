#include "protocol/messages/CFLPairedXmlBody.h"

#include "protocol/messages/CuKvCodec.h"

namespace {

const size_t kPrefixSize = 1024;
const size_t kPairWidth = 128;

} // namespace

void CFLPairedXmlBody::bindAll(CuFieldSet& fs)
{
    bindPairs(fs);
    fs.add("size", m_size);
    fs.add("xml", m_received, CuTailText);
}

int CFLPairedXmlBody::setXml(const char* text, uint32_t size)
{
    if (size != 0 && !text)
        return -1;
    m_xml = text;
    m_size = size;
    m_received.clear();
    m_prefix.reset(new char[kPrefixSize]());
    CuFieldSet fs;
    bindAll(fs);
    int n = CuKvCodec::write(fs, kPairWidth, m_prefix.get(), kPrefixSize);
    m_prefixLength = n > 0 ? static_cast<uint32_t>(n) : 0;
    return 0;
}

int CFLPairedXmlBody::parseBody(const char* text, int length)
{
    if (!text || length < 0)
        return -1;
    CuFieldSet fs;
    bindAll(fs);
    if (CuKvCodec::read(text, static_cast<size_t>(length), static_cast<size_t>(length) + 2, fs)) {
        m_xml = m_received.data();
        m_size = static_cast<uint32_t>(m_received.size());
    }
    return 0;
}
