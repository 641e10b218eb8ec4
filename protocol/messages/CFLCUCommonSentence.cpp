#include "protocol/messages/CFLCUCommonSentence.h"

#include <cstring>

#include "protocol/ProtocolText.h"
#include "qbx/DPrintLog.h"

void CFLCUCommonSentenceRequest::bindPairs(CuFieldSet& fs)
{
    m_length = getDataLength();
    fs.add("m_userId", m_userId);
    fs.add("m_dbOperator", m_dbOperator);
    fs.add("_len", m_length);
}

int CFLCUCommonSentenceResponse::parseBody(const char* text, int length)
{
    if (!text || length <= 0)
        return -1;
    const char* end = text + length;
    const char* data = nullptr;
    CuFieldSet fs;
    fs.add("m_userId", m_userId);
    fs.add("_len", _len);
    // Pairs up to the data pair, which runs to the end whatever it holds.
    for (const char* p = text; p < end && !data;) {
        const char* amp = protocol_text::findByte(p, end, '&');
        const char* stop = amp ? amp : end;
        if (stop - p >= 6 && memcmp(p, "_data=", 6) == 0) {
            data = p + 6;
            break;
        }
        CuKvCodec::read(p, size_t(stop - p), 1024, fs);
        if (!amp)
            break;
        p = amp + 1;
    }
    if (!data)
        return -1;
    size_t held = size_t(end - data);
    if (_len > held)
        QBX_INFO("messages", "CU_CommonSentence: _len %u past the %zu data bytes received, cut", _len, held);
    _data.assign(data, _len < held ? _len : held);
    return 0;
}
