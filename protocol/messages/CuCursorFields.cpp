#include "protocol/messages/CuCursorFields.h"

namespace CuCursorFields {

void writeAttrs(XmlCursor& c, const CuFieldSet& fs)
{
    for (size_t i = 0; i < fs.size(); ++i) {
        const CuField& f = fs[i];
        switch (f.kind) {
        case CuKind::U32: c.setAttrUInt(f.key, *(const uint32_t*)f.ptr); break;
        case CuKind::I32: c.setAttrInt(f.key, *(const int32_t*)f.ptr); break;
        default: c.setAttrValue(f.key, CuFieldSet::format(f).c_str()); break;
        }
    }
}

void readAttrs(XmlCursor& c, const CuFieldSet& fs)
{
    for (size_t i = 0; i < fs.size(); ++i) {
        const CuField& f = fs[i];
        switch (f.kind) {
        case CuKind::U32: *(uint32_t*)f.ptr = c.getAttrUInt(f.key); break;
        case CuKind::I32: *(int32_t*)f.ptr = c.getAttrInt(f.key); break;
        default: CuFieldSet::assign(f, c.getAttrValue(f.key).c_str()); break;
        }
    }
}

} // namespace CuCursorFields
