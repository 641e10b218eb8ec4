#include "protocol/messages/CuFieldSet.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "protocol/ProtocolText.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"

uint32_t cuToU32(const char* s)
{
    return protocol_text::strtoul32(s);
}

uint64_t cuToU64(const char* s)
{
    if (!s)
        return 0;
    return (uint64_t)strtoull(s, nullptr, 10);
}

size_t cuTextLen(const char* t, size_t width)
{
    if (!t || width == 0)
        return 0;
    return strnlen(t, width - 1);
}

void cuCopyText(char* dst, size_t width, const char* src)
{
    if (!dst || width == 0)
        return;
    size_t n = src ? strnlen(src, width - 1) : 0;
    if (n)
        memcpy(dst, src, n);
    memset(dst + n, 0, width - n);
}

void CuFieldSet::push(const char* key, CuKind k, void* p, uint32_t w, uint8_t f)
{
    if (m_n >= kMax) {
        QBX_ERROR("messages", "field list full, key %s dropped", key);
        return;
    }
    m_f[m_n++] = CuField{key, k, p, w, f};
}

const CuField* CuFieldSet::find(const char* key) const
{
    for (size_t i = 0; i < m_n; ++i)
        if (strcmp(m_f[i].key, key) == 0)
            return &m_f[i];
    return nullptr;
}

const char* CuFieldSet::valueText(const CuField& f, char* num, size_t& len)
{
    const size_t cap = kScratch;
    int n = 0;
    switch (f.kind) {
    case CuKind::U8: n = snprintf(num, cap, "%u", (unsigned)*(uint8_t*)f.ptr); break;
    case CuKind::I8: n = snprintf(num, cap, "%u", (unsigned)(int32_t) * (int8_t*)f.ptr); break;
    case CuKind::U16: n = snprintf(num, cap, "%u", (unsigned)*(uint16_t*)f.ptr); break;
    case CuKind::U32: n = snprintf(num, cap, "%u", *(uint32_t*)f.ptr); break;
    case CuKind::I16: n = snprintf(num, cap, "%u", (unsigned)(int32_t) * (int16_t*)f.ptr); break;
    case CuKind::I32: n = snprintf(num, cap, "%d", *(int32_t*)f.ptr); break;
    case CuKind::U64: n = snprintf(num, cap, "%" PRIu64, *(uint64_t*)f.ptr); break;
    case CuKind::I64: n = snprintf(num, cap, "%lld", (long long)*(int64_t*)f.ptr); break;
    case CuKind::F32: n = snprintf(num, cap, "%f", (double)*(float*)f.ptr); break;
    case CuKind::Bool: n = snprintf(num, cap, "%u", *(bool*)f.ptr ? 1u : 0u); break;
    case CuKind::Text: len = cuTextLen((const char*)f.ptr, f.width); return (const char*)f.ptr;
    case CuKind::Str: len = ((const std::string*)f.ptr)->size(); return ((const std::string*)f.ptr)->c_str();
    case CuKind::Flags32: {
        const uint8_t* flags = (const uint8_t*)f.ptr;
        uint32_t v = 0;
        for (int i = 0; i < 32; ++i)
            v |= (uint32_t)(flags[i] & 1) << i;
        n = snprintf(num, cap, "%u", v);
        break;
    }
    case CuKind::I32List: {
        // Items "%d," appended while they fit.
        size_t used = 0;
        num[0] = 0;
        for (int32_t v : *(std::vector<int32_t>*)f.ptr) {
            char item[16];
            int k = snprintf(item, sizeof item, "%d,", v);
            if (k < 0 || used + (size_t)k > cap - 1)
                break;
            memcpy(num + used, item, (size_t)k + 1);
            used += (size_t)k;
        }
        n = (int)used;
        break;
    }
    }
    len = n < 0 ? 0 : (size_t)n;
    return num;
}

std::string CuFieldSet::format(const CuField& f)
{
    char scratch[kScratch];
    size_t len = 0;
    const char* t = valueText(f, scratch, len);
    return std::string(t, len);
}

void CuFieldSet::assign(const CuField& f, const char* value)
{
    switch (f.kind) {
    case CuKind::U8: *(uint8_t*)f.ptr = (uint8_t)cuToU32(value); break;
    case CuKind::I8: *(int8_t*)f.ptr = (int8_t)(uint8_t)cuToU32(value); break;
    case CuKind::U16: *(uint16_t*)f.ptr = (uint16_t)cuToU32(value); break;
    case CuKind::U32: *(uint32_t*)f.ptr = cuToU32(value); break;
    case CuKind::I16: *(int16_t*)f.ptr = (int16_t)cuToU32(value); break;
    case CuKind::I32: *(int32_t*)f.ptr = (int32_t)cuToU32(value); break;
    case CuKind::U64: *(uint64_t*)f.ptr = cuToU64(value); break;
    case CuKind::I64: *(int64_t*)f.ptr = (int64_t)strtoll(value, nullptr, 10); break;
    case CuKind::F32: *(float*)f.ptr = (float)strtod(value, nullptr); break;
    case CuKind::Bool: *(bool*)f.ptr = cuToU32(value) != 0; break;
    case CuKind::Text: cuCopyText((char*)f.ptr, f.width, value); break;
    case CuKind::Str: *(std::string*)f.ptr = value; break;
    case CuKind::Flags32: {
        uint32_t v = cuToU32(value);
        uint8_t* flags = (uint8_t*)f.ptr;
        for (int i = 0; i < 32; ++i)
            flags[i] = (uint8_t)((v >> i) & 1);
        break;
    }
    case CuKind::I32List: {
        // Items ended by ',' are cut to 31 characters and appended; text after
        // the last ',' is taken as a last item.
        std::vector<int32_t>* list = (std::vector<int32_t>*)f.ptr;
        size_t len = strnlen(value, 1023);
        size_t start = 0;
        for (size_t i = 0; i <= len; ++i) {
            if (i < len && value[i] != ',')
                continue;
            if (i == len && i == start)
                break;
            char item[32];
            size_t n = i - start < 31 ? i - start : 31;
            memcpy(item, value + start, n);
            item[n] = 0;
            list->push_back(qbx::DStr::atoi(item));
            start = i + 1;
        }
        break;
    }
    }
}

void CuFieldSet::assignWhole(const CuField& f, const char* value)
{
    const char* b = value ? value : "";
    const char* e = b + strlen(b);
    uint32_t u = 0;
    int32_t s = 0;
    uint64_t u64 = 0;
    int64_t s64 = 0;
    switch (f.kind) {
    case CuKind::U8:
        if (protocol_text::readUInt32(b, e, u) && u <= 0xFFu)
            *(uint8_t*)f.ptr = (uint8_t)u;
        break;
    case CuKind::I8:
        if (protocol_text::readInt32(b, e, s) && s >= -128 && s <= 127)
            *(int8_t*)f.ptr = (int8_t)s;
        break;
    case CuKind::U16:
        if (protocol_text::readUInt32(b, e, u) && u <= 0xFFFFu)
            *(uint16_t*)f.ptr = (uint16_t)u;
        break;
    case CuKind::U32:
        if (protocol_text::readUInt32(b, e, u))
            *(uint32_t*)f.ptr = u;
        break;
    case CuKind::Bool:
        if (protocol_text::readUInt32(b, e, u))
            *(bool*)f.ptr = u != 0;
        break;
    case CuKind::I16:
        if (protocol_text::readInt32(b, e, s) && s >= -32768 && s <= 32767)
            *(int16_t*)f.ptr = (int16_t)s;
        break;
    case CuKind::I32:
        if (protocol_text::readInt32(b, e, s))
            *(int32_t*)f.ptr = s;
        break;
    case CuKind::U64:
        if (protocol_text::readUInt64(b, e, u64))
            *(uint64_t*)f.ptr = u64;
        break;
    case CuKind::I64:
        if (protocol_text::readInt64(b, e, s64))
            *(int64_t*)f.ptr = s64;
        break;
    case CuKind::F32: {
        char* end = nullptr;
        double d = strtod(b, &end);
        if (*b && end == e)
            *(float*)f.ptr = (float)d;
        break;
    }
    default: assign(f, b); break;
    }
}
