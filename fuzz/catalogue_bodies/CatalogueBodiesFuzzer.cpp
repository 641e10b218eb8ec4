// The input is the body of a request or an answer of one operation of the
// table, decoded through the factory. Oracle: a message that decodes and
// encodes again gives a message that decodes into the same class, and whose
// own encoding has the same body, so every field survived the trip (for
// bodies in well-formed UTF-8). The first input byte picks the content type
// the message announces (its two low bits) and request or answer (bit 2);
// the next two bytes, little-endian, pick the operation.
#include <cstddef>
#include <cstdint>
#include <cctype>
#include <cstdlib>
#include <string>
#include <typeinfo>

#include "fuzz/common/Utf8.h"
#include "protocol/CFLGenericRequest.h"
#include "protocol/CFLGenericResponse.h"
#include "protocol/CFLMessage.h"
#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLOperationTable.h"
#include "protocol/HTTPCommon.h"

namespace {

std::string message(const char* op, const std::string& body, bool answer, const char* type)
{
    std::string head =
        answer ? std::string("HTTP/1.1 200 OK\r\n") : std::string("POST http://127.0.0.1:9000/") + op + " HTTP/1.1\r\n";
    head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    if (type)
        head += std::string("Content-Type: ") + type + "\r\n";
    return head + "CFL_Asynch:operation=" + op + "&session=1&sequence=9&unit=CMS&id=0\r\n\r\n" + body;
}

// The encoded bytes of m, empty when it does not encode or its body travels apart.
std::string encoded(CFLMessage& m)
{
    if (auto* r = dynamic_cast<CFLMessageRequest*>(&m))
        r->setServer("127.0.0.1", 9000);
    if (m.encode() != 0)
        return std::string();
    if (m.http().contentLength() >= (int)HTTPCommon::kBodySize)
        return std::string();
    int length = 0;
    const char* out = m.http().output(length);
    return out && length > 0 ? std::string(out, (size_t)length) : std::string();
}

std::string bodyOf(const std::string& w)
{
    size_t p = w.find("\r\n\r\n");
    return p == std::string::npos ? std::string() : w.substr(p + 4);
}

CFLMessage* decoded(const std::string& bytes)
{
    int rc = 0;
    CFLMessage* m = CFLMessage::createFromBuffer(bytes.data(), int(bytes.size()), rc);
    if (m && rc <= 0) {
        m->release();
        return nullptr;
    }
    if (m)
        m->addRef();
    return m;
}

// False when an element's text holds blanks the XML reader would change.
bool BlanksSurvive(const std::string& body)
{
    for (size_t open = body.find('<'); open != std::string::npos; open = body.find('<', open + 1)) {
        const size_t close = body.find('>', open);
        if (close == std::string::npos)
            return true;
        const std::string name = body.substr(open + 1, close - open - 1);
        if (name.empty() || name.find_first_of("/?! \t\r\n") != std::string::npos)
            continue;
        const size_t next = body.find('<', close);
        if (next == std::string::npos || body.compare(next, name.size() + 3, "</" + name + ">") != 0)
            continue;
        const std::string text = body.substr(close + 1, next - close - 1);
        if (text.empty())
            continue;
        if (std::isspace(static_cast<unsigned char>(text.front())) ||
            std::isspace(static_cast<unsigned char>(text.back())) || text.find("  ") != std::string::npos ||
            text.find_first_of("\t\r\n") != std::string::npos)
            return false;
    }
    return true;
}

void reencodeOracle(CFLMessage& first)
{
    std::string once = encoded(first);
    // TinyXML reads a broken UTF-8 sequence differently each time, and
    // condenses the blanks of an element's text (trimmed, runs made one).
    if (once.empty() || !fuzzutil::IsUtf8(bodyOf(once)) || !BlanksSurvive(bodyOf(once)))
        return;
    CFLMessage* again = decoded(once);
    if (!again)
        abort();
    if (typeid(*again) != typeid(first))
        abort();
    std::string twice = encoded(*again);
    if (twice.empty() || bodyOf(twice) != bodyOf(once))
        abort();
    again->release();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    int count = 0;
    const CFLOperationEntry* table = CFLGetOperationTable(count);
    if (count < 2)
        return 0;
    static const char* const kTypes[] = {"text/xml", "application/octet-stream", nullptr};
    const char* type = kTypes[(data[0] & 3) % 3];
    const bool answer = data[0] & 4;
    const int op = 1 + (data[1] | data[2] << 8) % (count - 1);
    std::string body(reinterpret_cast<const char*>(data) + 3, size - 3);
    CFLMessage* m = decoded(message(table[op].name, body, answer, type));
    if (!m)
        return 0;
    if (!dynamic_cast<CFLGenericRequest*>(m) && !dynamic_cast<CFLGenericResponse*>(m))
        reencodeOracle(*m);
    m->release();
    return 0;
}
