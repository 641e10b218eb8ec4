// The generated operation names: spelled as the table spells them, each with
// the code written here by hand.
#include "protocol/CFLOperationIds.h"
#include "protocol/CFLOperationTable.h"
#include <gtest/gtest.h>

namespace {

struct NamedOp {
    int value;
    uint32_t code;
    const char* name;
};

const NamedOp kOps[] = {
    {OP_invalidOperation, 0, "invalidOperation"},
    {OP_loginSvr, 1, "loginSvr"},
    {OP_register, 38, "register"},
    {OP_cuLogin, 41, "cuLogin"},
    {OP_cuHeartbeat, 43, "cuHeartbeat"},
    {OP_cuDeviceGrant, 67, "cuDeviceGrant"},
    {OP_generalJsonForDMS, 2261, "generalJsonForDMS"},
    {OP_cuQueryPointEx, 2262, "cuQueryPointEx"},
};

TEST(OperationIds, NamesCarryTheirTableCodes)
{
    for (const NamedOp& op : kOps) {
        SCOPED_TRACE(op.name);
        EXPECT_EQ(op.value, static_cast<int>(op.code));
        EXPECT_EQ(CFLOperationCodeOf(op.name), op.code);
    }
}

} // namespace
