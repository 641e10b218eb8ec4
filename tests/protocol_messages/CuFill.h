#pragma once
// Fills every field of a message's table with a value of its own and gives
// the text that value must have on the wire, formatted by the test itself.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "protocol/CFLMessage.h"
#include "protocol/messages/CuFieldSet.h"

namespace cutest {

inline std::vector<std::string> fillDistinct(const CuFieldSet& fs, CFLMessage& m)
{
    std::vector<std::string> texts;
    for (size_t i = 0; i < fs.size(); ++i) {
        const CuField& f = fs[i];
        char t[64];
        switch (f.kind) {
        case CuKind::U8:
            *(uint8_t*)f.ptr = (uint8_t)(10 + i);
            snprintf(t, sizeof t, "%u", (unsigned)(10 + i));
            break;
        case CuKind::I8:
            *(int8_t*)f.ptr = (int8_t)(-1 - (int)i);
            snprintf(t, sizeof t, "%u", (unsigned)(-1 - (int)i));
            break;
        case CuKind::U16:
            *(uint16_t*)f.ptr = (uint16_t)(40000 + i);
            snprintf(t, sizeof t, "%u", (unsigned)(40000 + i));
            break;
        case CuKind::U32:
            *(uint32_t*)f.ptr = (uint32_t)(3000000000u + i);
            snprintf(t, sizeof t, "%u", (unsigned)(3000000000u + i));
            break;
        case CuKind::I16:
            *(int16_t*)f.ptr = (int16_t)(-1 - (int)i);
            snprintf(t, sizeof t, "%u", (unsigned)(-1 - (int)i));
            break;
        case CuKind::I32:
            *(int32_t*)f.ptr = -100 - (int)i;
            snprintf(t, sizeof t, "%d", -100 - (int)i);
            break;
        case CuKind::U64:
            *(uint64_t*)f.ptr = 5000000000ull + i;
            snprintf(t, sizeof t, "%llu", 5000000000ull + i);
            break;
        case CuKind::I64:
            *(int64_t*)f.ptr = -5000000000ll - (long long)i;
            snprintf(t, sizeof t, "%lld", -5000000000ll - (long long)i);
            break;
        case CuKind::F32:
            *(float*)f.ptr = 0.5f + (float)i;
            snprintf(t, sizeof t, "%d.500000", (int)i);
            break;
        case CuKind::Bool:
            *(bool*)f.ptr = true;
            strcpy(t, "1");
            break;
        case CuKind::Text:
            if (strcmp(f.key, "useless") == 0) {
                snprintf(t, sizeof t, "u%u", (unsigned)(i % 10));
                m.setUseless(t);
            } else {
                snprintf(t, sizeof t, "%s.%u", f.width > 8 ? "text" : "t", (unsigned)i);
                if (f.width - 1 < sizeof t)
                    t[f.width - 1] = 0;
                strcpy((char*)f.ptr, t);
            }
            break;
        case CuKind::Str:
            snprintf(t, sizeof t, "str.%u", (unsigned)i);
            *(std::string*)f.ptr = t;
            break;
        case CuKind::Flags32: {
            uint8_t* flags = (uint8_t*)f.ptr;
            memset(flags, 0, 32);
            flags[0] = 1;
            flags[31] = 1;
            flags[i % 31 + 1] = 3;
            snprintf(t, sizeof t, "%u", 1u | (1u << 31) | (1u << (i % 31 + 1)));
            break;
        }
        case CuKind::I32List:
            *(std::vector<int32_t>*)f.ptr = {(int32_t)i, -7, 123456};
            snprintf(t, sizeof t, "%d,-7,123456,", (int)i);
            break;
        }
        texts.push_back(t);
    }
    return texts;
}

// Whether two tables of the same class hold equal values.
inline std::string differences(const CuFieldSet& a, const CuFieldSet& b)
{
    std::string out;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const CuField& x = a[i];
        const CuField& y = b[i];
        bool same = true;
        switch (x.kind) {
        case CuKind::U8: same = *(uint8_t*)x.ptr == *(uint8_t*)y.ptr; break;
        case CuKind::I8: same = *(int8_t*)x.ptr == *(int8_t*)y.ptr; break;
        case CuKind::U16: same = *(uint16_t*)x.ptr == *(uint16_t*)y.ptr; break;
        case CuKind::U32: same = *(uint32_t*)x.ptr == *(uint32_t*)y.ptr; break;
        case CuKind::I16: same = *(int16_t*)x.ptr == *(int16_t*)y.ptr; break;
        case CuKind::I32: same = *(int32_t*)x.ptr == *(int32_t*)y.ptr; break;
        case CuKind::U64: same = *(uint64_t*)x.ptr == *(uint64_t*)y.ptr; break;
        case CuKind::I64: same = *(int64_t*)x.ptr == *(int64_t*)y.ptr; break;
        case CuKind::F32: same = *(float*)x.ptr == *(float*)y.ptr; break;
        case CuKind::Bool: same = *(bool*)x.ptr == *(bool*)y.ptr; break;
        case CuKind::Text: same = x.width == y.width && memcmp(x.ptr, y.ptr, x.width) == 0; break;
        case CuKind::Str: same = *(std::string*)x.ptr == *(std::string*)y.ptr; break;
        case CuKind::Flags32:
            same = memcmp(x.ptr, y.ptr, 32) == 0 || [&] {
                for (int k = 0; k < 32; ++k)
                    if ((((uint8_t*)x.ptr)[k] & 1) != ((uint8_t*)y.ptr)[k])
                        return false;
                return true;
            }();
            break;
        case CuKind::I32List: same = *(std::vector<int32_t>*)x.ptr == *(std::vector<int32_t>*)y.ptr; break;
        }
        if (!same)
            out += std::string(x.key) + " ";
    }
    return out;
}

} // namespace cutest
