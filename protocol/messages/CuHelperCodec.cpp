#include "protocol/messages/CuHelperCodec.h"

#include <cstdlib>
#include <string>

#include "protocol/ProtocolText.h"
#include "protocol/UrlHelper.h"

namespace CuHelperCodec {

namespace {

template <class S>
using Reader = bool (*)(const char*, const char*, S&);

// A whole number, or 0.
template <class S>
S signedOf(const std::string& v, Reader<S> read)
{
    S s = 0;
    return read(v.data(), v.data() + v.size(), s) ? s : 0;
}

// A whole unsigned number, or a negative one in its two's complement; else 0.
template <class U, class S>
U unsignedOf(const std::string& v, Reader<U> readU, Reader<S> readS)
{
    U u = 0;
    if (readU(v.data(), v.data() + v.size(), u))
        return u;
    return (U)signedOf<S>(v, readS);
}

uint32_t uint32Of(const std::string& v)
{
    return unsignedOf<uint32_t, int32_t>(v, protocol_text::readUInt32, protocol_text::readInt32);
}

int32_t int32Of(const std::string& v)
{
    return signedOf<int32_t>(v, protocol_text::readInt32);
}

float floatOf(const std::string& v)
{
    if (v.empty())
        return 0.0f;
    char* end = nullptr;
    double d = strtod(v.c_str(), &end);
    return end && *end == '\0' ? (float)d : 0.0f;
}

} // namespace

int write(const CuFieldSet& fs, MessageHelper& h)
{
    int bad = 0;
    for (size_t i = 0; i < fs.size(); ++i) {
        const CuField& f = fs[i];
        bad |= h.setString(f.key, CuFieldSet::format(f).c_str());
    }
    return bad ? -1 : 0;
}

void read(MessageHelper& h, const CuFieldSet& fs)
{
    for (size_t i = 0; i < fs.size(); ++i) {
        const CuField& f = fs[i];
        // A text may hold '=', where the key=value helper cuts a pair.
        const bool text = f.kind == CuKind::Str || f.kind == CuKind::Text;
        UrlHelper* url = text ? dynamic_cast<UrlHelper*>(&h) : nullptr;
        std::string v = url ? url->getRawString(f.key) : h.getString(f.key);
        switch (f.kind) {
        case CuKind::U8: *(uint8_t*)f.ptr = (uint8_t)uint32Of(v); break;
        case CuKind::I8: *(int8_t*)f.ptr = (int8_t)int32Of(v); break;
        case CuKind::U16: *(uint16_t*)f.ptr = (uint16_t)uint32Of(v); break;
        case CuKind::U32: *(uint32_t*)f.ptr = uint32Of(v); break;
        case CuKind::I16: *(int16_t*)f.ptr = (int16_t)int32Of(v); break;
        case CuKind::I32: *(int32_t*)f.ptr = int32Of(v); break;
        case CuKind::U64:
            *(uint64_t*)f.ptr = unsignedOf<uint64_t, int64_t>(v, protocol_text::readUInt64, protocol_text::readInt64);
            break;
        case CuKind::I64: *(int64_t*)f.ptr = signedOf<int64_t>(v, protocol_text::readInt64); break;
        case CuKind::F32: *(float*)f.ptr = floatOf(v); break;
        case CuKind::Bool: *(bool*)f.ptr = uint32Of(v) != 0; break;
        case CuKind::Flags32: CuFieldSet::assign(f, std::to_string(uint32Of(v)).c_str()); break;
        case CuKind::Str: *(std::string*)f.ptr = v; break;
        case CuKind::Text:
        case CuKind::I32List: CuFieldSet::assign(f, v.c_str()); break;
        }
    }
}

} // namespace CuHelperCodec
