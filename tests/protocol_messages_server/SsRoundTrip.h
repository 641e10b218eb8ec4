#pragma once
// Round trip of a message class that lists its fields in bind(): every field
// gets a value of its own, the message is encoded, received back through the
// operation table's decoder, and each field of the object that arrives must
// read as it was sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <typeinfo>

#include "../protocol_messages/CuTestUtil.h"
#include "protocol/messages/CuFieldSet.h"

namespace sstest {

// Numbers of a saturating 32-bit field and what they read as: strtoul of a
// 32-bit unsigned long stays 4294967295 past it, with either sign.
struct SaturatingNumber {
    const char* text;
    uint32_t value;
};
inline const SaturatingNumber kSaturatingNumbers[] = {
    {"4294967295", 4294967295u}, {"4294967296", 4294967295u}, {"5000000000", 4294967295u},
    {"99999999999999999999999", 4294967295u}, {"-1", 4294967295u}, {"12", 12u}, {"fast", 0u}};

// A value for field i that no other field of the message shares.
inline void fill(const CuField& f, size_t i)
{
    std::string n = std::to_string(i + 2);
    switch (f.kind) {
    case CuKind::Bool: CuFieldSet::assign(f, "1"); break;
    case CuKind::F32: CuFieldSet::assign(f, (n + ".5").c_str()); break;
    case CuKind::I32List: CuFieldSet::assign(f, (n + ",-" + n).c_str()); break;
    case CuKind::Text:
    case CuKind::Str: CuFieldSet::assign(f, ("v" + n).c_str()); break;
    default: CuFieldSet::assign(f, n.c_str()); break;
    }
}

template <class M>
void roundTrip(M& out)
{
    SCOPED_TRACE(typeid(M).name());
    {
        CuFieldSet fs;
        out.bind(fs);
        for (size_t i = 0; i < fs.size(); ++i)
            fill(fs[i], i);
    }
    if (auto* r = dynamic_cast<CFLMessageRequest*>(&out))
        r->setServer("127.0.0.1", 9000);
    out.setSequence(77);
    ASSERT_EQ(0, out.encode());
    std::string bytes = cutest::wire(out);
    int rc = 0;
    CFLMessage* in = cutest::receive(bytes, rc);
    ASSERT_TRUE(in) << bytes;
    EXPECT_EQ(int(bytes.size()), rc);
    M* got = dynamic_cast<M*>(in);
    ASSERT_TRUE(got) << typeid(*in).name();
    EXPECT_EQ(77u, got->sequence());
    CuFieldSet want, have;
    out.bind(want);
    got->bind(have);
    ASSERT_EQ(want.size(), have.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(CuFieldSet::format(want[i]), CuFieldSet::format(have[i])) << want[i].key;
    in->release();
}

} // namespace sstest
