// The protocol's Base64, JSON packing with zlib, and the large-message body.
#include <gtest/gtest.h>

#include <json/json.h>
#include <zlib.h>

#include <string>

#include "protocol/CFLBase64.h"
#include "protocol/CFLJsonBody.h"
#include "protocol/CFLLargeMessageRequest.h"
#include "protocol/CFLLargeMessageResponse.h"
#include "protocol/CFLOperationTable.h"
#include "protocol/XmlCursor.h"

TEST(Base64, ExampleValues)
{
    EXPECT_EQ(base64EncodeText("abc"), "YWJj");
    EXPECT_EQ(base64EncodeText("ab"), "YWI=");
    EXPECT_EQ(base64EncodeText("a"), "YQ==");
    EXPECT_EQ(base64EncodeText(""), "");
    const unsigned char sixtyThree[] = {0xFC, 0xFF};
    EXPECT_EQ(base64Encode(sixtyThree, 2), "-P8=");
    EXPECT_EQ(base64Decode("-P8="), std::string("\xFC\xFF", 2));
    EXPECT_EQ(base64Decode("/P8="), ""); // the standard alphabet's 63 is not ours
    const unsigned char plus[] = {0xFB, 0xEF};
    EXPECT_EQ(base64Encode(plus, 2), "++8=");
}

TEST(Base64, DecodeLengths)
{
    char buf[16];
    EXPECT_EQ(base64DecodeTo("YWJjZ", 5, buf, sizeof buf), 0);
    EXPECT_EQ(base64DecodeTo("YQ==", 4, buf, sizeof buf), 1);
    EXPECT_EQ(buf[0], 'a');
    EXPECT_EQ(base64DecodeTo("", 0, buf, sizeof buf), 0);
    EXPECT_EQ(base64DecodeTo("YWJj", 4, buf, 2), -1); // does not fit
    EXPECT_EQ(base64DecodeTo("YW*j", 4, buf, sizeof buf), -1);
}

TEST(Base64, RoundTripOfEveryByteAndLength)
{
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    for (size_t n = 0; n <= all.size(); n += 1) {
        std::string part = all.substr(0, n);
        std::string enc = base64EncodeText(part);
        EXPECT_EQ(enc.find('/'), std::string::npos);
        EXPECT_EQ(base64Decode(enc), part) << n;
    }
}

TEST(JsonPacking, PlainUpTo32768AndPackedAbove)
{
    std::string base = "{\"k\":\"";
    std::string plain = base + std::string(32768 - base.size() - 2, 'v') + "\"}";
    ASSERT_EQ(plain.size(), 32768u);
    std::string t = plain;
    int type = 0, before = 0, b64 = 0;
    EXPECT_EQ(CFLPackJsonBody(t, type, before, b64), 0);
    EXPECT_EQ(t, plain);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(before, 0);

    std::string longer = base + std::string(32769 - base.size() - 2, 'v') + "\"}";
    t = longer;
    EXPECT_EQ(CFLPackJsonBody(t, type, before, b64), 0);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(before, 32769);
    EXPECT_EQ(b64, static_cast<int>(base64Decode(t).size()));
    EXPECT_EQ(t.size() % 4, 0u);

    Json::Value v;
    EXPECT_EQ(CFLUnpackJsonBody(v, t.data(), t.size(), type, before, b64), 0);
    EXPECT_EQ(v["k"].asString().size(), 32769 - base.size() - 2);

    Json::Value direct;
    EXPECT_EQ(CFLUnpackJsonBody(direct, "{\"a\":5}", 7, 0, 0, 0), 0);
    EXPECT_EQ(direct["a"].asInt(), 5);
}

TEST(JsonPacking, UnpackFailures)
{
    std::string json = "{\"name\":\"" + std::string(40000, 'n') + "\"}";
    std::string t = json;
    int type = 0, before = 0, b64 = 0;
    ASSERT_EQ(CFLPackJsonBody(t, type, before, b64), 0);
    Json::Value v;
    EXPECT_EQ(CFLUnpackJsonBody(v, t.data(), t.size(), 1, before - 10, b64), -4);
    EXPECT_EQ(CFLUnpackJsonBody(v, t.data(), t.size(), 2, before, b64), -2);
    EXPECT_EQ(CFLUnpackJsonBody(v, t.data(), t.size(), 1, 2000000000, b64), -2);
    EXPECT_EQ(CFLUnpackJsonBody(v, t.data(), t.size(), 1, before, 10), -5); // does not fit its header
    EXPECT_EQ(CFLUnpackJsonBody(v, "{bad", 4, 0, 0, 0), -1);

    std::string packed = base64Decode(t);
    for (size_t i = 2; i < packed.size(); i += 7)
        packed[i] = static_cast<char>(packed[i] ^ 0x5A);
    std::string corrupt = base64EncodeText(packed);
    EXPECT_EQ(CFLUnpackJsonBody(v, corrupt.data(), corrupt.size(), 1, before, b64), -5);

    // Valid zlib of text that is not JSON.
    std::string notJson(40000, '{');
    t = notJson;
    ASSERT_EQ(CFLPackJsonBody(t, type, before, b64), 0);
    EXPECT_EQ(CFLUnpackJsonBody(v, t.data(), t.size(), type, before, b64), -1);
}

namespace {

// Exercise the large layout with three parameters, under operation 118, which the
// operation table does not hold.
const uint32_t kLargeTestOperation = 118;

template <class Base>
struct LargeTest : Base {
    int p1 = 0, p2 = 0;
    std::string p3;
    LargeTest() { this->setOperation(kLargeTestOperation); }
    int writeParams(XmlCursor& c) override
    {
        c.setInt("p1", p1);
        c.setInt("p2", p2);
        c.setString("p3", p3.c_str());
        return 0;
    }
    int readParams(XmlCursor& c) override
    {
        if (c.hasNode("p1"))
            p1 = c.getInt("p1");
        if (c.hasNode("p2"))
            p2 = c.getInt("p2");
        if (c.hasNode("p3"))
            p3 = c.getString("p3");
        return 0;
    }
};

struct CFL_LargeMessageRequest_Test : LargeTest<CFLLargeMessageRequest> {};
struct CFL_CU_LargeMessageResponse_Test : LargeTest<CFLLargeMessageResponse> {};
using LargeRequest = CFL_LargeMessageRequest_Test;
using LargeResponse = CFL_CU_LargeMessageResponse_Test;

const char kParamsXml[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                          "<Params>\n"
                          "  <p1>1</p1>\n"
                          "  <p2>-2</p2>\n"
                          "  <p3>x</p3>\n"
                          "</Params>\n";

} // namespace

TEST(LargeBody, BytesOfTheLayout)
{
    LargeRequest r;
    r.p1 = 1;
    r.p2 = -2;
    r.p3 = "x";
    std::string data("a&=\0z", 5);
    r.setData(data.data(), 5);
    ASSERT_EQ(r.buildBody(), 0);
    std::string expect =
        "paramsLen=" + std::to_string(sizeof kParamsXml - 1) + "&paramsData=" + kParamsXml + "&size=5&data=" + data;
    ASSERT_EQ(r.largeBodyLength(), static_cast<int>(expect.size()));
    EXPECT_EQ(std::string(r.largeBody(), expect.size()), expect);

    LargeResponse back;
    ASSERT_EQ(back.parseBody(expect.data(), static_cast<int>(expect.size())), 0);
    EXPECT_EQ(back.p1, 1);
    EXPECT_EQ(back.p2, -2);
    EXPECT_EQ(back.p3, "x");
    EXPECT_EQ(back.dataSize(), 5u);
    EXPECT_EQ(std::string(back.data(), 5), data);
    EXPECT_EQ(back.largeBodyLength(), static_cast<int>(expect.size()) + 1);
}

TEST(LargeBody, TestOperationIsOutsideTheTable)
{
    LargeRequest r;
    LargeResponse a;
    EXPECT_EQ(r.operation(), kLargeTestOperation);
    EXPECT_EQ(a.operation(), kLargeTestOperation);
    EXPECT_LT(CFLFindOperationByCode(kLargeTestOperation), 0);
}

TEST(LargeBody, EdgeCases)
{
    LargeRequest empty;
    ASSERT_EQ(empty.buildBody(), 0);
    std::string body(empty.largeBody(), static_cast<size_t>(empty.largeBodyLength()));
    EXPECT_EQ(body.substr(body.size() - 13), "&size=0&data=");

    std::string notParams = "paramsLen=1&paramsData=<Other/>&size=0&data=";
    LargeResponse a;
    EXPECT_EQ(a.parseBody(notParams.data(), static_cast<int>(notParams.size())), -2);
    std::string noData2 = "paramsLen=1&paramsData=<Params/>&size=3";
    LargeRequest b;
    EXPECT_EQ(b.parseBody(noData2.data(), static_cast<int>(noData2.size())), 0);
    EXPECT_EQ(b.dataSize(), 3u);
    EXPECT_EQ(std::string(b.data(), 3), std::string(3, '\0'));

    std::string ampXml = "paramsLen=1&paramsData=<Params><p3>a&amp;b</p3></Params>&size=0&data=";
    LargeRequest c;
    EXPECT_EQ(c.parseBody(ampXml.data(), static_cast<int>(ampXml.size())), -2);
    EXPECT_EQ(c.parseBody(nullptr, 4), -1);

    // A size announced beyond the body is bounded by it.
    std::string lying = "paramsLen=1&paramsData=<Params/>&size=1000000&data=abc";
    LargeRequest d;
    EXPECT_EQ(d.parseBody(lying.data(), static_cast<int>(lying.size())), 0);
    EXPECT_LE(d.dataSize(), lying.size());
    EXPECT_EQ(std::string(d.data(), 3), "abc");

    std::string badSize = "paramsLen=1&paramsData=<Params/>&size=12x&data=abc";
    LargeRequest e;
    EXPECT_EQ(e.parseBody(badSize.data(), static_cast<int>(badSize.size())), -2);
}

TEST(LargeBody, RequestEncodeCarriesTheBody)
{
    LargeRequest r;
    r.setMethodCode(HTTP_METHOD_POST);
    r.setOperation(172);
    r.setServer("10.0.0.1", 7000);
    std::string big(20000, 'D');
    r.setData(big.data(), static_cast<uint32_t>(big.size()));
    ASSERT_EQ(r.buildBody(), 0);
    ASSERT_EQ(r.encode(), 0);
    EXPECT_EQ(r.contentLength(), r.largeBodyLength());
    EXPECT_EQ(r.outputLength(), static_cast<int>(strlen(r.output())) + r.largeBodyLength());
    EXPECT_EQ(std::string(r.output()).find("POST http://10.0.0.1:7000/StartAlarmRecord HTTP/1.1\r\n"), 0u);

    LargeRequest s;
    s.setMethodCode(HTTP_METHOD_POST);
    s.setOperation(172);
    ASSERT_EQ(s.buildBody(), 0);
    ASSERT_EQ(s.encode(), 0);
    std::string wire(s.output(), static_cast<size_t>(s.outputLength()));
    EXPECT_EQ(wire.substr(wire.size() - static_cast<size_t>(s.largeBodyLength())),
              std::string(s.largeBody(), static_cast<size_t>(s.largeBodyLength())));
}
