// The general JSON transports: the JSON value written as indented text with
// content type 7, large values packed, received bodies (kept or delivered
// apart) read back, bad bodies refused, round trips of every class.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "../protocol_messages/CuTestUtil.h"
#include "protocol/messages/CFLDMSGeneralJson.h"
#include "protocol/messages/CFLGeneralJsonTransport.h"

namespace {

qbx::Json::Value transportValue()
{
    qbx::Json::Value v(qbx::Json::objectValue);
    v["method"] = "user.QueryLineInfo";
    v["id"] = 5;
    v["params"]["UserID"] = "12";
    return v;
}

template <class M>
std::string encodedWire(M& m)
{
    if (auto* r = dynamic_cast<CFLMessageRequest*>(&m))
        r->setServer("127.0.0.1", 9000);
    EXPECT_EQ(0, m.encode());
    return cutest::wire(m);
}

} // namespace

TEST(JsonTransport, RequestBodyIsTheIndentedValueWithContentType7)
{
    CFLGeneralJsonTransportRequest req;
    req.json = transportValue();
    std::string w = encodedWire(req);
    EXPECT_EQ("{\n"
              "   \"id\" : 5,\n"
              "   \"method\" : \"user.QueryLineInfo\",\n"
              "   \"params\" : {\n"
              "      \"UserID\" : \"12\"\n"
              "   }\n"
              "}\n",
              cutest::bodyOf(w));
    EXPECT_EQ(0u, w.find("POST http://127.0.0.1:9000/generalJsonTransport HTTP/1.1\r\n")) << w;
    EXPECT_NE(std::string::npos, cutest::headOf(w).find("Content-Type: application/json\r\n")) << w;
    EXPECT_EQ(std::string::npos, cutest::headOf(w).find("Content-Compress-TYPE")) << w;

    CFLDMSGeneralJsonRequest dms;
    dms.json["_head"]["cmd"] = "GetCombinedScreen";
    dms.json["_head"]["devId"] = "d1";
    dms.json["common"]["chId"] = 2;
    EXPECT_EQ("{\n"
              "   \"_head\" : {\n"
              "      \"cmd\" : \"GetCombinedScreen\",\n"
              "      \"devId\" : \"d1\"\n"
              "   },\n"
              "   \"common\" : {\n"
              "      \"chId\" : 2\n"
              "   }\n"
              "}\n",
              cutest::bodyOf(encodedWire(dms)));
}

TEST(JsonTransport, ValueLongerThanThePlainLimitIsPackedAndReadBack)
{
    CFLGeneralJsonTransportRequest req;
    req.json = transportValue();
    req.json["params"]["text"] = std::string(40000, 'a');
    std::string w = encodedWire(req);
    EXPECT_NE(std::string::npos, cutest::headOf(w).find("Content-Compress-TYPE: 1\r\n")) << cutest::headOf(w);
    EXPECT_NE(std::string::npos, cutest::headOf(w).find("Content-BeforeCompress-Length: ")) << cutest::headOf(w);

    int rc = 0;
    CFLMessage* in = cutest::receive(w, rc);
    auto* got = dynamic_cast<CFLGeneralJsonTransportRequest*>(in);
    ASSERT_TRUE(got);
    qbx::Json::Value value;
    ASSERT_EQ(0, got->readJson(value));
    EXPECT_EQ(req.json, value);
    in->release();
}

TEST(JsonTransport, ValueThatDoesNotFitIsRefusedNotCut)
{
    CFLGeneralJsonTransportRequest req;
    req.json = transportValue();
    req.json["params"]["text"] = std::string(9000, 'a'); // above the body, below the packing limit
    req.setServer("127.0.0.1", 9000);
    EXPECT_EQ(-1, req.encode());
}

TEST(JsonTransport, BodyOfTheCallerWhenJsonModeIsOff)
{
    CFLGeneralJsonTransportResponse answer;
    answer.setJsonMode(false);
    answer.json = transportValue(); // not written
    std::string w = encodedWire(answer);
    EXPECT_EQ("", cutest::bodyOf(w));
    EXPECT_NE(std::string::npos, cutest::headOf(w).find("Content-Type: application/json\r\n")) << w;
}

TEST(JsonTransport, ReceivedBodiesAreReadKeptOrDeliveredApart)
{
    const std::string text = "{\"method\":\"userCMS.QueryPicResponse\",\"id\":9,\"params\":{\"n\":[1,2]}}";
    int rc = 0;
    CFLMessage* in = cutest::receive(cutest::response("generalJsonTransport", text, "application/json"), rc);
    auto* answer = dynamic_cast<CFLGeneralJsonTransportResponse*>(in);
    ASSERT_TRUE(answer);
    qbx::Json::Value value;
    ASSERT_EQ(0, answer->readJson(value));
    EXPECT_EQ("userCMS.QueryPicResponse", value["method"].asString());
    EXPECT_EQ(2, value["params"]["n"][1].asInt());
    in->release();

    CFLDMSGeneralJsonResponse dms;
    std::string head = cutest::response("generalJsonForDMS", "", "application/json");
    ASSERT_LT(0, dms.decode(head.data(), int(head.size())));
    const std::string apart = "{\"response\":{\"compmode\":4}}";
    ASSERT_EQ(0, dms.readJson(value, apart.data(), int(apart.size())));
    EXPECT_EQ(4, value["response"]["compmode"].asInt());
}

TEST(JsonTransport, MalformedAndTruncatedBodiesAreRefused)
{
    qbx::Json::Value value;
    const struct {
        const char* what;
        std::string extraHeader;
        std::string body;
        int code;
    } bad[] = {
        {"not JSON", "", "{\"method\":", -1},
        {"unknown packing", "Content-Compress-TYPE: 2\r\n", "{}", -2},
        {"not compressed data",
         "Content-Compress-TYPE: 1\r\nContent-BeforeCompress-Length: 10\r\n"
         "Content-BeforeBase64-Length: 4\r\n",
         "AAAA", -5},
    };
    for (const auto& c : bad) {
        std::string bytes = cutest::response("generalJsonTransport", c.body, "application/json");
        bytes.insert(bytes.find("CFL_Asynch"), c.extraHeader);
        CFLGeneralJsonTransportResponse answer;
        ASSERT_LT(0, answer.decode(bytes.data(), int(bytes.size()))) << c.what;
        EXPECT_EQ(c.code, answer.readJson(value)) << c.what;
    }

    const char* ops[] = {"generalJsonTransport", "generalJsonWithBinary", "generalJsonForDMS"};
    for (const char* op : ops) {
        std::string cut = cutest::request(op, "{\"id\":1}", "application/json", 200);
        CFLDMSGeneralJsonRequest dms;
        CFLGeneralJsonWithBinaryRequest binary;
        CFLGeneralJsonTransportRequest transport;
        CFLMessage& m = std::string(op) == "generalJsonForDMS"       ? static_cast<CFLMessage&>(dms)
                        : std::string(op) == "generalJsonWithBinary" ? static_cast<CFLMessage&>(binary)
                                                                     : static_cast<CFLMessage&>(transport);
        EXPECT_EQ(-2, m.decode(cut.data(), int(cut.size()))) << op;
    }
}

namespace {

template <class M>
void jsonRoundTrip()
{
    SCOPED_TRACE(typeid(M).name());
    M out;
    out.json = transportValue();
    out.json["params"]["list"].append(-3);
    out.json["params"]["ok"] = true;
    out.setSequence(41);
    std::string w = encodedWire(out);
    int rc = 0;
    CFLMessage* in = cutest::receive(w, rc);
    ASSERT_TRUE(in);
    EXPECT_EQ(int(w.size()), rc);
    M* got = dynamic_cast<M*>(in);
    ASSERT_TRUE(got) << typeid(*in).name();
    EXPECT_EQ(41u, got->sequence());
    qbx::Json::Value value;
    EXPECT_EQ(0, got->readJson(value));
    EXPECT_EQ(out.json, value);
    in->release();
}

} // namespace

TEST(JsonTransport, RoundTrips)
{
    jsonRoundTrip<CFLGeneralJsonTransportRequest>();
    jsonRoundTrip<CFLGeneralJsonTransportResponse>();
    jsonRoundTrip<CFLGeneralJsonWithBinaryRequest>();
    jsonRoundTrip<CFLGeneralJsonWithBinaryResponse>();
    jsonRoundTrip<CFLDMSGeneralJsonRequest>();
    jsonRoundTrip<CFLDMSGeneralJsonResponse>();
}
