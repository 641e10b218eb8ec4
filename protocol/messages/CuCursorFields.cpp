#include "protocol/messages/CuCursorFields.h"

#include <string>

namespace CuCursorFields {

namespace {

uint32_t signedNumber(XmlCursor& c, const char* name)
{
    std::string v = c.getAttr(name);
    size_t p = v.find_first_not_of(" \t\r\n\v\f");
    if (p != std::string::npos && v[p] == '-')
        return (uint32_t)c.getAttrInt(name);
    return c.getAttrUInt(name);
}

} // namespace

void writeAttrs(XmlCursor& c, const CuFieldSet& fs, Numbers numbers)
{
    bool asSigned = numbers == Numbers::Signed;
    for (size_t i = 0; i < fs.size(); ++i) {
        const CuField& f = fs[i];
        if (f.kind == CuKind::U32 && asSigned)
            c.setAttrInt(f.key, (int32_t) * (const uint32_t*)f.ptr);
        else if (f.kind == CuKind::U16 && asSigned)
            c.setAttrInt(f.key, *(const uint16_t*)f.ptr);
        else if (f.kind == CuKind::U32)
            c.setAttrUInt(f.key, *(const uint32_t*)f.ptr);
        else if (f.kind == CuKind::I32)
            c.setAttrInt(f.key, *(const int32_t*)f.ptr);
        else
            c.setAttrValue(f.key, CuFieldSet::format(f).c_str());
    }
}

void readAttrs(XmlCursor& c, const CuFieldSet& fs, Numbers numbers)
{
    bool asSigned = numbers == Numbers::Signed;
    for (size_t i = 0; i < fs.size(); ++i) {
        const CuField& f = fs[i];
        if (f.kind == CuKind::U32 && asSigned)
            *(uint32_t*)f.ptr = signedNumber(c, f.key);
        else if (f.kind == CuKind::U16 && asSigned)
            *(uint16_t*)f.ptr = (uint16_t)signedNumber(c, f.key);
        else if (f.kind == CuKind::U32)
            *(uint32_t*)f.ptr = c.getAttrUInt(f.key);
        else if (f.kind == CuKind::I32)
            *(int32_t*)f.ptr = c.getAttrInt(f.key);
        else
            CuFieldSet::assign(f, c.getAttrValue(f.key).c_str());
    }
}

void writeElems(XmlCursor& c, const CuFieldSet& fs)
{
    for (size_t i = 0; i < fs.size(); ++i) {
        const CuField& f = fs[i];
        if (f.kind == CuKind::U32)
            c.setUInt(f.key, *(const uint32_t*)f.ptr);
        else if (f.kind == CuKind::I32)
            c.setInt(f.key, *(const int32_t*)f.ptr);
        else if (f.kind == CuKind::U64)
            c.setUInt64(f.key, *(const uint64_t*)f.ptr);
        else
            c.setString(f.key, CuFieldSet::format(f).c_str());
    }
}

void readElems(XmlCursor& c, const CuFieldSet& fs)
{
    for (size_t i = 0; i < fs.size(); ++i) {
        const CuField& f = fs[i];
        if (!(f.flags & CuRequired) && !c.hasNode(f.key))
            continue;
        if (f.kind == CuKind::U32)
            *(uint32_t*)f.ptr = c.getUInt(f.key);
        else if (f.kind == CuKind::I32)
            *(int32_t*)f.ptr = c.getInt(f.key);
        else if (f.kind == CuKind::U64)
            *(uint64_t*)f.ptr = c.getUInt64(f.key);
        else
            CuFieldSet::assign(f, c.getString(f.key).c_str());
    }
}

} // namespace CuCursorFields
