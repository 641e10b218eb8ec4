#include "protocol/messages/CuKvEntries.h"

#include <cstring>

#include "protocol/ProtocolText.h"
#include "protocol/messages/CuMessage.h"
#include "qbx/DPrintLog.h"

namespace CuKvEntries {

bool has(const char* body, size_t len, const char* key)
{
    if (!body || !key)
        return false;
    const size_t want = strlen(key);
    const char* end = body + len;
    for (const char* p = body; p < end;) {
        const char* amp = static_cast<const char*>(memchr(p, '&', size_t(end - p)));
        const char* stop = amp ? amp : end;
        const char* eq = static_cast<const char*>(memchr(p, '=', size_t(stop - p)));
        if (eq) {
            const char* b = p;
            const char* e = eq;
            protocol_text::trimRange(b, e);
            if (size_t(e - b) == want && memcmp(b, key, want) == 0)
                return true;
        }
        p = stop + 1;
    }
    return false;
}

int setBody(HTTPCommon& h, const std::string& text, int contentType)
{
    if (text.size() + 1 > HTTPCommon::kBodySize) {
        QBX_ERROR("messages", "list body of %zu bytes does not fit", text.size());
        return -1;
    }
    char* b = h.bodyBuffer();
    memset(b, 0, HTTPCommon::kBodySize);
    memcpy(b, text.data(), text.size());
    CuFamily::setBody(h, contentType, int(text.size()));
    return 0;
}

} // namespace CuKvEntries
