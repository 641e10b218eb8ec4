#pragma once
// Helpers shared by the message tests of this folder: a message stamped with
// the header values the expected bytes are written with (session 1, sequence
// 9, unit 7; a request goes to 127.0.0.1:9000), and its encoded bytes.
#include <gtest/gtest.h>

#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLMessageResponse.h"

namespace msgkit {

inline const std::string kXmlDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

inline void address(CFLMessageRequest& m)
{
    m.setServer("127.0.0.1", 9000);
}
inline void address(CFLMessageResponse&) {}

template <class M>
void stamp(M& m)
{
    address(m);
    m.setSession(1);
    m.setSequence(9);
    m.setUnit(7);
}

// The encode result of a stamped message.
template <class M>
int encodeTo(M& m)
{
    stamp(m);
    return m.encode();
}

// The bytes of a stamped message; the encode must give expect.
template <class M>
std::string encoded(M& m, int expect = 0)
{
    EXPECT_EQ(expect, encodeTo(m));
    return cutest::wire(m);
}

} // namespace msgkit
