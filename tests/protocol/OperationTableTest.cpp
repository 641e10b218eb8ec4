// Every operation name maps to its code and back, and the factory objects of
// every operation travel through encode and the decoder as that operation.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "protocol/CFLGenericRequest.h"
#include "protocol/CFLMessageFactory.h"
#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/CFLOperationTable.h"
#include "protocol/messages/CFLAlarmLogin.h"
#include "protocol/messages/CFLCUGetPtzCfg.h"
#include "protocol/messages/CFLCULogin.h"
#include "protocol/messages/CFLCULogout.h"
#include "protocol/messages/CFLCUMatrixClose.h"
#include "protocol/messages/CFLCUMatrixStop.h"
#include "protocol/messages/CFLCUPoint.h"
#include "protocol/messages/CFLCUVqdDiagnosis.h"

namespace {

struct Op {
    const char* name;
    uint32_t code;
};

const Op kOps[] = {
#include "OperationNames.inc"
};

} // namespace

TEST(OperationTable, HoldsAll493NamesWithTheirCodes)
{
    int count = 0;
    const CFLOperationEntry* table = CFLGetOperationTable(count);
    ASSERT_EQ(count, 493);
    ASSERT_EQ(sizeof kOps / sizeof kOps[0], 493u);
    EXPECT_EQ(table[0].code, 0u);
    EXPECT_STREQ(table[0].name, "invalidOperation");
    std::set<std::string> names;
    std::set<uint32_t> codes;
    for (int i = 1; i < count; ++i) {
        names.insert(table[i].name);
        codes.insert(table[i].code);
    }
    EXPECT_EQ(names.size(), 492u);
    EXPECT_EQ(codes.size(), 492u);
    for (const Op& op : kOps) {
        if (op.code == 0)
            continue;
        EXPECT_EQ(CFLOperationCodeOf(op.name), op.code) << op.name;
        EXPECT_STREQ(CFLOperationNameOf(op.code), op.name) << op.code;
    }
}

TEST(OperationTable, LookupRules)
{
    EXPECT_EQ(CFLOperationCodeOf("invalidOperation"), 0u);
    EXPECT_EQ(CFLOperationCodeOf("login"), 0u);
    EXPECT_EQ(CFLOperationCodeOf("LOGIN"), 0u);
    EXPECT_EQ(CFLOperationCodeOf("cuLogin "), 0u);
    EXPECT_EQ(CFLOperationCodeOf(nullptr), 0u);
    EXPECT_EQ(CFLOperationCodeOf("cuLogin"), 41u);
    EXPECT_EQ(CFLOperationCodeOf("Login"), 318u);
    for (uint32_t free : {0u, 6u, 2134u, 99999u})
        EXPECT_STREQ(CFLOperationNameOf(free), "invalidOperation") << free;
}

TEST(UnitTable, NamesAndIndexes)
{
    struct Case {
        uint32_t unit;
        const char* name;
    } cases[] = {
        {0, "UnKnown"},   {1, "SS"},           {4, "DMS"},
        {7, "OP_CLIENT"}, {11, "PES"},         {12, "PCS"},
        {16, "ADS"},      {28, "SC"},          {34, "MCDPE"},
        {35, "UnKnown"},  {40, "FQS"},         {41, "UnKnown"},
        {99, "UnKnown"},  {100, "APP_MATRIX"}, {105, "DGW"},
        {106, "PATROL"},  {107, "UnKnown"},    {0xFFFFFFFFu, "UnKnown"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CFLUnitNameOf(c.unit), c.name) << c.unit;
    EXPECT_EQ(CFLUnitOf("FQS"), 40u);
    EXPECT_EQ(CFLUnitOf("PATROL"), 106u);
    EXPECT_EQ(CFLUnitOf("UnKnown"), 0u);
    EXPECT_EQ(CFLUnitOf("ss"), 0u);
    EXPECT_EQ(CFLUnitOf("NOPE"), 0u);
}

TEST(OperationFactories, EveryOperationEncodesAndDecodesAsItself)
{
    for (const Op& op : kOps) {
        if (op.code == 0)
            continue;
        CFLMessageRequest* req = CFLCreateRequest(op.code);
        ASSERT_NE(req, nullptr) << op.name;
        EXPECT_EQ(req->operation(), op.code) << op.name;
        EXPECT_EQ(req->messageType(), CFL_MESSAGE_REQUEST);
        EXPECT_EQ(req->refCount(), 0);
        req->setServer("127.0.0.1", 9000);
        req->setSequence(op.code + 1);
        req->setUnit(16);
        ASSERT_EQ(req->encode(), 0) << op.name;
        if (dynamic_cast<CFLGenericRequest*>(req)) {
            EXPECT_EQ(std::string(req->uri()), std::string("http://127.0.0.1:9000/") + op.name);
        }

        int consumed = 0;
        CFLMessage* back = CFLMessage::createFromBuffer(req->output(), req->outputLength(), consumed);
        ASSERT_NE(back, nullptr) << op.name;
        EXPECT_EQ(consumed, req->outputLength()) << op.name;
        EXPECT_EQ(back->operation(), op.code) << op.name;
        EXPECT_EQ(back->messageType(), CFL_MESSAGE_REQUEST);
        EXPECT_EQ(back->sequence(), op.code + 1);
        EXPECT_EQ(back->unit(), 16u);
        EXPECT_EQ(typeid(*back), typeid(*req)) << op.name;

        CFLMessageResponse* resp = CFLMessageRequest::createResponse(static_cast<CFLMessageRequest*>(back), 200, "OK");
        ASSERT_NE(resp, nullptr);
        EXPECT_EQ(resp->operation(), op.code);
        ASSERT_EQ(resp->encode(), 0) << op.name;
        CFLMessage* rback = CFLMessage::createFromBuffer(resp->output(), resp->outputLength(), consumed);
        ASSERT_NE(rback, nullptr) << op.name;
        EXPECT_EQ(rback->operation(), op.code) << op.name;
        EXPECT_EQ(rback->messageType(), CFL_MESSAGE_RESPONSE);
        EXPECT_EQ(rback->sequence(), op.code + 1);
        EXPECT_EQ(typeid(*rback), typeid(*resp)) << op.name;

        rback->release();
        resp->release();
        back->release();
        req->release();
    }
}

TEST(OperationFactories, SharedResponseFactoriesAndUnknownCodes)
{
    EXPECT_EQ(CFLGetRequestFactory(2134), nullptr);
    EXPECT_EQ(CFLCreateResponse(0), nullptr);
    EXPECT_NE(CFLGetResponseFactory(78), nullptr);
    EXPECT_NE(CFLGetResponseFactory(79), nullptr);
    EXPECT_EQ(RegisterMessageFactory(6, nullptr, nullptr), -1);
}

namespace {

template <class T>
bool IsRequestOf(uint32_t code)
{
    CFLMessageRequest* m = CFLCreateRequest(code);
    bool is = m && typeid(*m) == typeid(T);
    if (m)
        m->release();
    return is;
}

template <class T>
bool IsResponseOf(uint32_t code)
{
    CFLMessageResponse* m = CFLCreateResponse(code);
    bool is = m && typeid(*m) == typeid(T);
    if (m)
        m->release();
    return is;
}

} // namespace

// Classes registered under the code their constructors set land on that very
// code; a class shared by two operations lands on the one that names it.
TEST(OperationFactories, CatalogueClassesLandOnTheirCodes)
{
    EXPECT_TRUE(IsRequestOf<CFLCULoginRequest>(41));
    EXPECT_TRUE(IsResponseOf<CFLCULoginResponse>(41));
    EXPECT_TRUE(IsRequestOf<CFLCULogoutRequest>(42));
    EXPECT_TRUE(IsResponseOf<CFLCUPointResponse>(78));
    EXPECT_TRUE(IsResponseOf<CFLCUPointResponse>(79));
    EXPECT_TRUE(IsRequestOf<CFLCUMatrixStopRequest>(89));
    EXPECT_TRUE(IsRequestOf<CFLCUMatrixCloseRequest>(95));
    EXPECT_TRUE(IsResponseOf<CFLCUMatrixStopResponse>(95));
    EXPECT_TRUE(IsRequestOf<CFLCUGetDiagReportCountRequest>(2168));
    EXPECT_TRUE(IsResponseOf<CFLCUGetDiagReportCountResponse>(2168));
    EXPECT_TRUE(IsRequestOf<CFLLoginRequest>(318));
    EXPECT_TRUE(IsResponseOf<CFLLoginResponse>(318));
    EXPECT_TRUE(IsResponseOf<CFLCUGetPtzCfgResponse>(2198));
}

TEST(OperationFactories, ClassesOfTwoOperationsAreRefusedAsOne)
{
    EXPECT_EQ(CFLOperationOf<CFLCULoginRequest>(), 41u);
    EXPECT_EQ(CFLOperationOf<CFLCULogoutResponse>(), 42u);
    EXPECT_EQ((RegisterMessageClasses<CFLCULoginRequest, CFLCULogoutResponse>()), -1);
    // Nothing changed hands.
    EXPECT_TRUE(IsResponseOf<CFLCULoginResponse>(41));
    EXPECT_TRUE(IsResponseOf<CFLCULogoutResponse>(42));
}
