// Message base: the CFL_Asynch line, the decoder, responses and address lists.
#include <gtest/gtest.h>

#include <string>

#include "protocol/CFLGenericRequest.h"
#include "protocol/CFLGenericResponse.h"
#include "protocol/CFLMessageFactory.h"
#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/CFLUnknownPacketRequest.h"
#include "protocol/CFLUnknownPacketResponse.h"

namespace {

std::string wireOf(HTTPCommon& h)
{
    return std::string(h.output(), static_cast<size_t>(h.outputLength()));
}

} // namespace

TEST(CFLAsynch, LoginRequestWireBytes)
{
    CFLMessageRequest* r = new CFLGenericRequest(41);
    r->setServer("10.1.2.3", 9000);
    r->setSession(5);
    r->setSequence(17);
    r->setUnit(7);
    r->setId(0);
    r->setContentTypeCode(HTTP_CT_OCTET_STREAM);
    r->setBody("user=a", 6);
    ASSERT_EQ(r->encode(), 0);
    EXPECT_EQ(wireOf(*r), "POST http://10.1.2.3:9000/cuLogin HTTP/1.1\r\n"
                          "Content-Length: 6\r\n"
                          "Content-Type: application/octet-stream\r\n"
                          "CFL_Asynch:operation=cuLogin&session=5&sequence=17&unit=OP_CLIENT&id=0\r\n"
                          "\r\n"
                          "user=a");
    r->release();
}

TEST(CFLAsynch, ResponseWireBytesWithUnknownCodeAndUnit)
{
    CFLUnknownPacketResponse r;
    r.setOperation(6);
    r.setUnit(200);
    r.setSequence(4294967295u);
    r.setStatusCode(404);
    r.setReason("Not Found");
    ASSERT_EQ(r.encode(), 0);
    EXPECT_EQ(wireOf(r), "HTTP/1.1 404 Not Found\r\n"
                         "Content-Length: 0\r\n"
                         "CFL_Asynch:operation=invalidOperation&session=0&sequence=4294967295&unit=UnKnown&id=0\r\n"
                         "\r\n");
}

TEST(CFLAsynch, ParseRestoresFieldsInAnyOrder)
{
    struct Case {
        const char* line;
        uint32_t op, session, sequence, unit, id;
    } cases[] = {
        {"CFL_Asynch:operation=cuLogin&session=5&sequence=17&unit=OP_CLIENT&id=0", 41, 5, 17, 7, 0},
        {"CFL_Asynch:id=9&unit=ADS&sequence=3&session=2&operation=Login", 318, 2, 3, 16, 9},
        {"CFL_Asynch: operation = heartbeat & extra=1 &session= 12&unit=ss", 3, 12, 0, 0, 0},
        {"CFL_Asynch:operation=Login&session=12abc", 318, 0, 0, 0, 0},
        {"CFL_Asynch:operation=Login&&session=4", 318, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CFLUnknownPacketRequest m;
        EXPECT_EQ(m.parseAsynchHeader(c.line), 0) << c.line;
        EXPECT_EQ(m.operation(), c.op) << c.line;
        EXPECT_EQ(m.session(), c.session) << c.line;
        EXPECT_EQ(m.sequence(), c.sequence) << c.line;
        EXPECT_EQ(m.unit(), c.unit) << c.line;
        EXPECT_EQ(m.id(), c.id) << c.line;
    }
    CFLUnknownPacketRequest m;
    EXPECT_EQ(m.parseAsynchHeader("X-Other:operation=Login"), -1);
    EXPECT_EQ(m.parseAsynchHeader("CFL_Asynch operation=Login"), -1);
    EXPECT_EQ(m.operation(), 0u);
}

TEST(CFLDecoder, KnownOperationGetsItsObject)
{
    std::string wire = "POST http://h:1/NotifyServerInfoChange HTTP/1.1\r\n"
                       "Content-Length: 3\r\n"
                       "CFL_Asynch:operation=NotifyServerInfoChange&session=1&sequence=2&unit=DMS&id=3\r\n"
                       "\r\n"
                       "a=1NEXT";
    int consumed = 0;
    CFLMessage* m = CFLMessage::createFromBuffer(wire.c_str(), static_cast<int>(wire.size()), consumed);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(consumed, static_cast<int>(wire.size()) - 4);
    EXPECT_EQ(m->messageType(), CFL_MESSAGE_REQUEST);
    EXPECT_EQ(m->operation(), 319u);
    EXPECT_EQ(m->unit(), 4u);
    EXPECT_EQ(m->sequence(), 2u);
    EXPECT_EQ(m->refCount(), 0);
    EXPECT_STREQ(m->http().body(), "a=1");
    m->release();
}

TEST(CFLDecoder, IdentityLineReadAlikeInEveryForm)
{
    struct Case {
        const char* line;
        uint32_t session, sequence, unit, id;
    } cases[] = {
        {"CFL_Asynch:operation=NotifyServerInfoChange&session=1&sequence=2&unit=DMS&id=3", 1, 2, 4, 3},
        {"CFL_Asynch:operation=NotifyServerInfoChange&session=1&sequence=2&unit=DMS&id=3 \t", 1, 2, 4, 3},
        {"  CFL_Asynch:operation=NotifyServerInfoChange&session=1&sequence=2&unit=DMS&id=3", 1, 2, 4, 3},
        {"CFL_Asynch:operation=NotifyServerInfoChange& session = 1 &sequence=2&unit= DMS&id=3", 1, 2, 4, 3},
        {"CFL_Asynch:operation=NotifyServerInfoChange&session=4294967295&sequence=0&unit=DMS&id=3", 4294967295u, 0, 4,
         3},
        {"CFL_Asynch:operation=NotifyServerInfoChange&session=4294967296&sequence=2x&unit=DMSX&id=", 0, 0, 0, 0},
        {"CFL_Asynch:operation=NotifyServerInfoChange&session=1&&sequence=2&unit=DMS&id=3", 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::string wire = std::string("POST http://h:1/NotifyServerInfoChange HTTP/1.1\r\n"
                                       "Content-Length: 3\r\n") +
                           c.line + "\r\n\r\na=1";
        int consumed = 0;
        CFLMessage* m = CFLMessage::createFromBuffer(wire.c_str(), static_cast<int>(wire.size()), consumed);
        ASSERT_NE(m, nullptr) << c.line;
        EXPECT_EQ(consumed, static_cast<int>(wire.size())) << c.line;
        EXPECT_EQ(m->operation(), 319u) << c.line;
        EXPECT_EQ(m->session(), c.session) << c.line;
        EXPECT_EQ(m->sequence(), c.sequence) << c.line;
        EXPECT_EQ(m->unit(), c.unit) << c.line;
        EXPECT_EQ(m->id(), c.id) << c.line;
        m->release();
    }
}

TEST(CFLDecoder, UnknownOperationsGetThePlaceholders)
{
    const char* const wires[] = {
        "HTTP/1.1 200 OK\r\nContent-Length: "
        "0\r\nCFL_Asynch:operation=noSuchOp&session=1&sequence=2&unit=DMS&id=3\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: "
        "0\r\nCFL_Asynch:operation=invalidOperation&session=1&sequence=2&unit=DMS&id=3\r\n\r\n",
        "POST /x HTTP/1.1\r\nContent-Length: 0\r\n\r\n",
        "GET /x HTTP/1.1\r\nContent-Length: 0\r\nCFL_Asynch:id=1&operation=Login\r\n\r\n",
    };
    for (const char* w : wires) {
        int consumed = 0;
        CFLMessage* m = CFLMessage::createFromBuffer(w, static_cast<int>(strlen(w)), consumed);
        ASSERT_NE(m, nullptr) << w;
        EXPECT_EQ(consumed, static_cast<int>(strlen(w)));
        if (m->messageType() == CFL_MESSAGE_RESPONSE)
            EXPECT_NE(dynamic_cast<CFLUnknownPacketResponse*>(m), nullptr);
        else
            EXPECT_NE(dynamic_cast<CFLUnknownPacketRequest*>(m), nullptr);
        // Without the pair separator behind the name the line is still read by the codec.
        EXPECT_EQ(m->operation(), strstr(w, "id=1&operation=Login") ? 318u : 0u) << w;
        m->release();
    }
}

TEST(CFLDecoder, RefusedOrIncompleteInput)
{
    struct Case {
        std::string wire;
        CFLMessage* expect;
        int consumed; // 99: unchanged
    } cases[] = {
        {"RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n", nullptr, 99},
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n", nullptr, 99},
        {"\r\n\r\nHTTP/1.1 200 OK\r\n\r\n", nullptr, 99},
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", nullptr, -2},
        {"HTTP/1.1 2x0 OK\r\n\r\n", nullptr, -1},
    };
    for (const Case& c : cases) {
        int consumed = 99;
        EXPECT_EQ(CFLMessage::createFromBuffer(c.wire.c_str(), static_cast<int>(c.wire.size()), consumed), c.expect);
        EXPECT_EQ(consumed, c.consumed) << c.wire;
    }
}

TEST(CFLResponse, CreateResponseCopiesTheIdentity)
{
    CFLUnknownPacketRequest req;
    req.setOperation(2134); // free code
    req.setSequence(77);
    req.setSession(8);
    req.setUnit(16);
    req.setId(3);
    req.setVersion("2.0.0.1");
    CFLMessageResponse* resp = CFLMessageRequest::createResponse(&req, 500, "Bad\r\nX: y");
    ASSERT_NE(resp, nullptr);
    EXPECT_NE(dynamic_cast<CFLUnknownPacketResponse*>(resp), nullptr);
    EXPECT_EQ(resp->sequence(), 77u);
    EXPECT_EQ(resp->session(), 8u);
    EXPECT_EQ(resp->unit(), 16u);
    EXPECT_EQ(resp->id(), 3u);
    EXPECT_EQ(resp->operation(), 2134u);
    EXPECT_STREQ(resp->version(), "2.0.0.1");
    EXPECT_EQ(resp->statusCode(), 500);
    EXPECT_STREQ(resp->reason(), "");
    resp->release();

    CFLGenericRequest known(318);
    resp = CFLMessageRequest::createResponse(&known, 200, "OK");
    ASSERT_NE(resp, nullptr);
    EXPECT_EQ(resp->operation(), 318u);
    resp->release();
}

TEST(CFLMessageBase, ExtraDataAndNames)
{
    CFLUnknownPacketRequest m;
    EXPECT_STREQ(m.version(), "1.0.0.0");
    EXPECT_EQ(m.setExtraData(nullptr, 3), -1);
    EXPECT_EQ(m.setExtraData("abc", 0), -2);
    EXPECT_EQ(m.setExtraData("ab\0c", 4), 0);
    EXPECT_EQ(m.extraDataLength(), 4);
    EXPECT_EQ(std::string(m.extraData(), 5), std::string("ab\0c\0", 5));
    EXPECT_EQ(m.setExtraData(nullptr, 3), -1);
    EXPECT_EQ(m.extraDataLength(), 4);

    char unit[32];
    m.setUnit(107);
    m.getUnitName(unit);
    EXPECT_STREQ(unit, "UnKnown");
    m.setUnitByName("PATROL");
    EXPECT_EQ(m.unit(), 106u);
    m.setUnitByName("ads");
    EXPECT_EQ(m.unit(), 0u);
    char name[8];
    m.setOperation(2228);
    m.getOperationName(name, sizeof name);
    EXPECT_STREQ(name, "general");
}

TEST(PopHostPort, Entries)
{
    std::string list = "10.0.0.1:9000|10.0.0.2:9001";
    std::string host;
    int port = 0;
    EXPECT_EQ(popHostPort(list, host, port), 0);
    EXPECT_EQ(host, "10.0.0.1");
    EXPECT_EQ(port, 9000);
    EXPECT_EQ(list, "10.0.0.2:9001");
    EXPECT_EQ(popHostPort(list, host, port), 1);
    EXPECT_EQ(host, "10.0.0.2");
    EXPECT_EQ(port, 9001);

    struct Case {
        const char* entry;
        const char* host;
        int port;
    } cases[] = {
        {"[fe80::1]:554", "fe80::1", 554},
        {"fe80::1", "fe80::1", 0},
        {"myhost", "myhost", 0},
        {"10.0.0.9/24:80", "10.0.0.9", 80},
    };
    for (const Case& c : cases) {
        std::string l = c.entry;
        host.clear();
        port = -1;
        EXPECT_EQ(popHostPort(l, host, port), 1);
        EXPECT_EQ(host, c.host) << c.entry;
        EXPECT_EQ(port, c.port) << c.entry;
    }
    std::string empty = "|x:1";
    host = "keep";
    port = 5;
    EXPECT_EQ(popHostPort(empty, host, port), 0);
    EXPECT_EQ(host, "keep");
    EXPECT_EQ(port, 5);
}
