#include "protocol/messages/CuAttrCodec.h"

#include <string>

namespace CuAttrCodec {

namespace {

const char* nameOf(const CuField& f, size_t (*skip)(const char*))
{
    return skip ? f.key + skip(f.key) : f.key;
}

} // namespace

void write(qbx::pugi::xml_node e, const CuFieldSet& fs, size_t (*skip)(const char*))
{
    for (size_t i = 0; i < fs.size(); ++i)
        e.append_attribute(nameOf(fs[i], skip)) = CuFieldSet::format(fs[i]).c_str();
}

void read(const qbx::pugi::xml_node& e, const CuFieldSet& fs, size_t (*skip)(const char*))
{
    for (size_t i = 0; i < fs.size(); ++i) {
        const CuField& f = fs[i];
        qbx::pugi::xml_attribute a = e.attribute(nameOf(f, skip));
        switch (f.kind) {
        case CuKind::U8: *(uint8_t*)f.ptr = (uint8_t)a.as_uint(); break;
        case CuKind::I8: *(int8_t*)f.ptr = (int8_t)a.as_int(); break;
        case CuKind::U16: *(uint16_t*)f.ptr = (uint16_t)a.as_uint(); break;
        case CuKind::U32: *(uint32_t*)f.ptr = a.as_uint(); break;
        case CuKind::I16: *(int16_t*)f.ptr = (int16_t)a.as_int(); break;
        case CuKind::I32: *(int32_t*)f.ptr = a.as_int(); break;
        case CuKind::U64: *(uint64_t*)f.ptr = a.as_ullong(); break;
        case CuKind::I64: *(int64_t*)f.ptr = a.as_llong(); break;
        case CuKind::F32: *(float*)f.ptr = a.as_float(); break;
        case CuKind::Bool: *(bool*)f.ptr = a.as_bool(); break;
        case CuKind::Str: *(std::string*)f.ptr = a.as_string(); break;
        case CuKind::Text:
        case CuKind::Flags32:
        case CuKind::I32List: CuFieldSet::assign(f, a.as_string()); break;
        }
    }
}

qbx::pugi::xml_node answerRoot(qbx::pugi::xml_document& doc, const char* body, int length, const char* root)
{
    if (!body || length <= 0 || !doc.load_buffer(body, size_t(length)))
        return qbx::pugi::xml_node();
    return doc.child(root);
}

} // namespace CuAttrCodec
