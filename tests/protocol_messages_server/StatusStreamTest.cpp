// Heartbeat, device status and record operations; storage-server, stream
// and block operations: bodies written out by hand, reading rules, the
// count/data and XML list heap bodies, incomplete and malformed input, and
// round trips through the operation table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/messages/CFLDelISCSIRecordNotify.h"
#include "protocol/messages/CFLDevStreamInfoNotify.h"
#include "protocol/messages/CFLDeviceRecordStatus.h"
#include "protocol/messages/CFLDeviceStatus.h"
#include "protocol/messages/CFLDomainPlay.h"
#include "protocol/messages/CFLEssInfoNotify.h"
#include "protocol/messages/CFLGetBlockInfo.h"
#include "protocol/messages/CFLGetDevState.h"
#include "protocol/messages/CFLGetDevStreamInfo.h"
#include "protocol/messages/CFLGetDeviceAreaInfos.h"
#include "protocol/messages/CFLGetEssInfo.h"
#include "protocol/messages/CFLGetMdsInfo.h"
#include "protocol/messages/CFLGetRecordStatus.h"
#include "protocol/messages/CFLHeartBeat.h"
#include "protocol/messages/CFLLockRecord.h"
#include "protocol/messages/CFLUnLockRecord.h"

namespace {

template <class M>
int decodeBytes(M& m, const std::string& bytes)
{
    return m.decode(bytes.data(), int(bytes.size()));
}

// The decode result of a received message of op (1 for the whole byte count).
int received(const std::string& bytes)
{
    int rc = 0;
    CFLMessage* m = cutest::receive(bytes, rc);
    if (m)
        m->release();
    return m && rc == int(bytes.size()) ? 1 : rc;
}

template <class M>
std::string body(M& m)
{
    return cutest::bodyOf(msgkit::encoded(m));
}

template <class M>
std::string freshBody()
{
    M m;
    return body(m);
}

} // namespace

TEST(StatusStream, RequestBodies)
{
    struct Case {
        std::string body;
        const char* expect;
    } cases[] = {
        {freshBody<CFLHeartBeatRequest>(), "expires=0&capability=0&session=0&count=0"},
        {[] {
             CFLDeviceStatusRequest m;
             strcpy(m.id, "D1");
             m.status = 2;
             strcpy(m.sn, "S");
             return body(m);
         }(),
         "status=2&devtype=0&id=D1&sn=S"},
        {[] {
             CFLDomainPlayRequest m;
             m.id = 1;
             strcpy(m.url, "rtsp://h/p");
             m.token = 3;
             return body(m);
         }(),
         "id=1&cameraid=&devtype=0&url=rtsp://h/p&token=3"},
        {[] {
             CFLDeviceRecordStatusRequest m;
             strcpy(m.devid, "dev");
             return body(m);
         }(),
         "devid=dev"},
        {freshBody<CFLLockRecordRequest>(), "userId=0&cameraid=&filename=&source=0&ssId=&diskid=&handle=0&reserved=0"},
        {freshBody<CFLUnLockRecordRequest>(),
         "userId=0&cameraid=&filename=&source=0&ssId=&diskid=&handle=0&reserved=0"},
        {[] {
             CFLGetRecordStatusRequest m;
             m.devport = 80;
             m.setUseless("u");
             strcpy(m._streamIds, "1,2");
             return body(m);
         }(),
         "id=&channelno=0&type=0&begintime=0&endtime=0&devip=&devport=80&devtype=0&username=&userpsw=&streamtype=0&"
         "prot=0&keyframe=0&url=&token=0&useless=u&_streamIds=1,2"},
        {[] {
             CFLGetDeviceAreaInfosRequest m;
             strcpy(m.devid, "a");
             return body(m);
         }(),
         "devid=a"},
        {freshBody<CFLDelISCSIRecordNotifyRequest>(), "streamid=0&begintime=0&endtime=0&"},
        {[] {
             CFLEssInfoNotifyRequest m;
             m.operation = 1;
             strcpy(m.ip, "10.0.0.1");
             m.port = 3260;
             return body(m);
         }(),
         "operation=1&id=0&ip=10.0.0.1&port=3260&username=&password="},
        {[] {
             CFLGetBlockInfoRequest m;
             m.streamid = 7;
             strcpy(m.diskid, "d");
             return body(m);
         }(),
         "streamid=7&begintime=0&endtime=0&diskid=d"},
        {[] {
             CFLGetMdsInfoRequest m;
             m.id = 12;
             return body(m);
         }(),
         "id=12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expect, c.body);

    // Encoding the device status twice gives the same body.
    CFLDeviceStatusRequest twice;
    strcpy(twice.id, "longer-device-id");
    std::string first = body(twice);
    twice.id[1] = 0;
    EXPECT_EQ("status=0&devtype=0&id=l&sn=", body(twice));
    EXPECT_NE(first, body(twice));

    // The useless-only requests and funGetDevStat carry no URI.
    CFLGetEssInfoRequest ess;
    std::string w = msgkit::encoded(ess);
    EXPECT_EQ(0u, w.find("POST  HTTP/1.1\r\n"));
    EXPECT_NE(std::string::npos, w.find("Content-Type: text/xml\r\n"));
    EXPECT_EQ(msgkit::kXmlDecl + "<body>\n  <useless></useless>\n</body>\n", cutest::bodyOf(w));
    CFLGetDevStreamInfoRequest streams;
    EXPECT_EQ(0u, msgkit::encoded(streams).find("POST  HTTP/1.1\r\n"));
    CFLGetDevStateRequest state;
    std::string sw = msgkit::encoded(state);
    EXPECT_EQ(0u, sw.find("POST  HTTP/1.1\r\nContent-Length: 0\r\n"));
    EXPECT_EQ(std::string::npos, sw.find("Content-Type"));
}

TEST(StatusStream, RequestReading)
{
    CFLGetRecordStatusRequest rs;
    rs.setUseless("k");
    ASSERT_LT(0, decodeBytes(rs, cutest::request("getRecordStatus", "devport=70000&useless=zz&_streamIds=9")));
    EXPECT_EQ(4464, rs.devport);
    EXPECT_STREQ("9", rs._streamIds);

    CFLGetBlockInfoRequest block;
    ASSERT_LT(0,
              decodeBytes(block, cutest::request("getBlockInfo", "diskid=" + std::string(127, 'x') + "&streamid=4")));
    EXPECT_EQ(120u, strlen(block.diskid));
    EXPECT_EQ(4u, block.streamid);

    CFLDelISCSIRecordNotifyRequest del;
    del.streamid = 9;
    ASSERT_LT(0, decodeBytes(del, cutest::request("deleteIscsiRecord", "streamid=0&begintime=0&endtime=0&")));
    EXPECT_EQ(0u, del.streamid);

    CFLDeviceStatusRequest st;
    ASSERT_LT(0, decodeBytes(st, cutest::request("internalDeviceStatus", "status=513&id=" + std::string(80, 'i'))));
    EXPECT_EQ(513u, st.status);
    EXPECT_EQ(std::string(63, 'i'), st.id);

    // A body shorter than its Content-Length, or one announced above 8192, fails.
    for (long length : {100L, 9000L}) {
        CFLLockRecordRequest lock;
        EXPECT_EQ(-1, decodeBytes(lock, cutest::request("LockRecord", "userId=1", "application/octet-stream", length)));
    }
    CFLGetDevStateRequest partial;
    EXPECT_EQ(-2, decodeBytes(partial, cutest::request("funGetDevStat", "count=3", nullptr, 40)));
}

TEST(StatusStream, Answers)
{
    CFLDomainPlayResponse play;
    play.session = 5;
    strcpy(play.url, "u");
    play.prot = 2;
    EXPECT_EQ(msgkit::kXmlDecl + "<body>\n  <session>5</session>\n  <url>u</url>\n  <token>0</token>\n"
                                 "  <prot>2</prot>\n</body>\n",
              body(play));
    CFLGetDeviceAreaInfosResponse area;
    strcpy(area.devid, "d");
    EXPECT_EQ(msgkit::kXmlDecl + "<body>\n  <devid>d</devid>\n  <areaType></areaType>\n"
                                 "  <areaVersion></areaVersion>\n</body>\n",
              body(area));
    CFLGetMdsInfoResponse mds;
    strcpy(mds.clientname, "c");
    EXPECT_EQ(msgkit::kXmlDecl + "<body>\n  <clientname>c</clientname>\n  <password></password>\n"
                                 "  <useless></useless>\n</body>\n",
              body(mds));

    // The body-less answer of funDevRecordStatus.
    CFLDeviceRecordStatusResponse none;
    std::string nw = msgkit::encoded(none);
    EXPECT_NE(std::string::npos, nw.find("Content-Length: 0\r\n"));
    EXPECT_EQ(std::string::npos, nw.find("Content-Type"));
    EXPECT_EQ("", cutest::bodyOf(nw));

    struct Case {
        const char* op;
        const char* body;
        int rc;
    } cases[] = {
        {"heartbeat", "<body><expires>1</expires><time>2</time></body>", 1},
        {"heartbeat", "<body><expires>1</expires></body>", -1},
        {"internalDeviceStatus", "<body/>", -1},
        {"internalDeviceStatus", "<body><useless/></body>", 1},
        {"startDomainPlayback", "<body><session>1</session><url>u</url><token>1</token></body>", -1},
        {"LockRecord", "<body/>", -1},
        {"UnlockRecord", "<body><useless>x</useless></body>", 1},
        {"getRecordStatus", "<body/>", 1},
        {"getRecordStatus", "<nobody/>", -1},
        {"funGetDevStat", "<body/>", -1},
        {"funGetDeviceAreaInfos", "<body><devid>a</devid><areaType/></body>", -1},
        {"deleteIscsiRecord", "<body/>", -1},
        {"essInfoNotify", "<body><useless>1</useless></body>", 1},
        {"devStreamNotify", "<body/>", -1},
        {"getMdsInfo", "<body><useless/></body>", 1},
        {"getMdsInfo", "<body><clientname>c</clientname></body>", -1},
        {"getMdsInfo", "<body><useless>", -1},
        {"funDevRecordStatus", "anything at all", 1},
        {"getEssInfo", "not xml, read apart", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rc, received(cutest::response(c.op, c.body))) << c.op << " " << c.body;

    CFLDomainPlayResponse prot;
    ASSERT_LT(0, decodeBytes(prot, cutest::response("startDomainPlayback", "<body><session>1</session><url>u</url>"
                                                                           "<token>1</token><prot>300</prot></body>")));
    EXPECT_EQ(44, prot.prot);
    CFLGetRecordStatusResponse day;
    strcpy(day.day, "keep");
    ASSERT_LT(0, decodeBytes(day, cutest::response("getRecordStatus", "<body></body>")));
    EXPECT_STREQ("keep", day.day);
    ASSERT_LT(0, decodeBytes(day, cutest::response("getRecordStatus",
                                                   "<body><day>" + std::string(200, 'd') + "</day></body>")));
    EXPECT_EQ(127u, strlen(day.day));

    // Half a body: -2 for the lock answer and the list answers, -1 for the others.
    struct Partial {
        const char* op;
        int rc;
    } partial[] = {{"LockRecord", -2}, {"UnlockRecord", -2}, {"internalDeviceStatus", -1}, {"getBlockInfo", -2},
                   {"getEssInfo", -2}, {"getDevStream", -2}, {"getMdsInfo", -1},           {"funDevRecordStatus", -2}};
    for (const Partial& p : partial)
        EXPECT_EQ(p.rc, received(cutest::response(p.op, std::string(50, ' '), "text/xml", 100))) << p.op;
}

TEST(StatusStream, CountedDataBody)
{
    CFLGetDevStateRequest out;
    ASSERT_EQ(0, out.buildBody());
    EXPECT_EQ(std::string("count=0&data="), std::string(out.getBody(), out.getBodyLength()));
    out.setData("abc", 3);
    ASSERT_EQ(0, out.buildBody());
    EXPECT_EQ(16u, out.getBodyLength());
    EXPECT_EQ(std::string("count=3&data=abc"), out.getBody());

    struct Case {
        const char* text;
        uint32_t count;
        const char* data;
    } cases[] = {
        {"count=3&data=a&b", 3, "a&b"},
        {"count=5&data=x=y&z", 5, "x=y&z"},
        {" count =2&data=", 2, ""},
        {"data=q", 0, "q"},
    };
    for (const Case& c : cases) {
        CFLGetDevStateRequest in;
        ASSERT_EQ(0, in.parseBody(c.text, int(strlen(c.text)))) << c.text;
        EXPECT_EQ(c.count, in.getDataLength()) << c.text;
        EXPECT_STREQ(c.data, in.getData() ? in.getData() : "") << c.text;
    }
    CFLGetDevStateRequest none;
    EXPECT_EQ(-1, none.parseBody(static_cast<const char*>(nullptr), 4));

    // Reading always leaves a zeroed data buffer of the received length, a
    // data pair or not, and leaves the heap body as it was.
    const std::string noData = "count=7&other=x";
    CFLGetDevStateRequest read;
    read.setData("old", 3);
    ASSERT_EQ(0, read.buildBody());
    ASSERT_EQ(0, read.parseBody(noData.c_str(), int(noData.size())));
    EXPECT_EQ(7u, read.getDataLength());
    ASSERT_NE(nullptr, read.getData());
    EXPECT_EQ(std::string(noData.size(), '\0'), std::string(read.getData(), noData.size()));
    EXPECT_EQ(16u, read.getBodyLength());
    EXPECT_EQ(std::string("count=3&data=old"), read.getBody());
    CFLGetDevStateRequest received;
    const std::string body = "count=2&data=ab";
    ASSERT_EQ(0, received.parseBody(body.c_str(), int(body.size())));
    EXPECT_STREQ("ab", received.getData());
    EXPECT_EQ(0u, received.getBodyLength());
    EXPECT_EQ(nullptr, received.getBody());
}

TEST(StatusStream, ListBodies)
{
    CFLGetBlockInfoResponse blocks;
    BlockInfo b;
    b.id = 1;
    b.streamid = 2;
    b.recycleTimestamp = 4294967295u;
    b.beginTimestamp = -5;
    b.endTimestamp = 6;
    b.isLocked = 1;
    blocks.items.push_back(b);
    ASSERT_EQ(0, blocks.buildBody());
    const std::string blockText =
        msgkit::kXmlDecl + "<BLOCK>\n  <List id=\"1\" streamid=\"2\" recycleTimestamp=\"-1\" beginTimestamp=\"-5\" "
                           "endTimestamp=\"6\" isLocked=\"1\" />\n</BLOCK>\n";
    EXPECT_EQ(blockText, std::string(blocks.getBody(), blocks.getBodyLength()));
    CFLGetBlockInfoResponse blocksBack;
    ASSERT_EQ(0, blocksBack.parseBody(blockText.c_str(), int(blockText.size())));
    ASSERT_EQ(1u, blocksBack.items.size());
    EXPECT_EQ(4294967295u, blocksBack.items[0].recycleTimestamp);
    EXPECT_EQ(-5, blocksBack.items[0].beginTimestamp);

    // The second record lacks isLocked: -1, the first one stays.
    const std::string twoBlocks =
        "<BLOCK><List id=\"1\" streamid=\"2\" recycleTimestamp=\"3\" beginTimestamp=\"4\" "
        "endTimestamp=\"5\" isLocked=\"0\"/><List id=\"7\" streamid=\"2\" recycleTimestamp=\"3\" "
        "beginTimestamp=\"4\" endTimestamp=\"5\"/></BLOCK>";
    CFLGetBlockInfoResponse broken;
    EXPECT_EQ(-1, broken.parseBody(twoBlocks.c_str(), int(twoBlocks.size())));
    ASSERT_EQ(1u, broken.items.size());
    EXPECT_EQ(1u, broken.items[0].id);
    EXPECT_NE("", broken.parseError());

    CFLGetDevStreamInfoResponse empty;
    ASSERT_EQ(0, empty.buildBody());
    std::string emptyText(empty.getBody(), empty.getBodyLength());
    EXPECT_EQ(msgkit::kXmlDecl + "<STREAM />\n", emptyText);
    ASSERT_EQ(0, empty.parseBody(emptyText.c_str(), int(emptyText.size())));
    EXPECT_TRUE(empty.items.empty());

    CFLGetEssInfoResponse ess;
    EssInfo e;
    e.essno = 3;
    strcpy(e.essip, "10.0.0.9");
    e.essport = 3260;
    strcpy(e.username, "u");
    strcpy(e.password, "p");
    ess.items.push_back(e);
    ASSERT_EQ(0, ess.buildBody());
    EXPECT_EQ(msgkit::kXmlDecl + "<ESS>\n  <ESSList essno=\"3\" essip=\"10.0.0.9\" essport=\"3260\" username=\"u\" "
                                 "password=\"p\" />\n</ESS>\n",
              std::string(ess.getBody(), ess.getBodyLength()));
    CFLGetEssInfoResponse noRoot;
    EXPECT_EQ(-1, noRoot.parseBody("<STREAM/>", 9));
    EXPECT_NE("", noRoot.parseError());

    CFLDevStreamInfoNotifyRequest notify;
    strcpy(notify.devid, "D");
    DevStreamInfo s;
    s.streamid = 8;
    strcpy(s.devid, "D");
    s.channelno = 2;
    s.streamtype = 1;
    notify.items.push_back(s);
    notify.items.push_back(s);
    ASSERT_EQ(0, notify.buildBody());
    const std::string notifyText = msgkit::kXmlDecl +
                                   "<xml>\n  <other devid=\"D\" />\n  <STREAM>\n"
                                   "    <List streamid=\"8\" devid=\"D\" channelno=\"2\" streamtype=\"1\" />\n"
                                   "    <List streamid=\"8\" devid=\"D\" channelno=\"2\" streamtype=\"1\" />\n"
                                   "  </STREAM>\n</xml>\n";
    EXPECT_EQ(notifyText, std::string(notify.getBody(), notify.getBodyLength()));
    CFLDevStreamInfoNotifyRequest back;
    ASSERT_EQ(0, back.parseBody(notifyText.c_str(), int(notifyText.size())));
    EXPECT_STREQ("D", back.devid);
    ASSERT_EQ(2u, back.items.size());
    EXPECT_EQ(2u, back.items[1].channelno);
    CFLDevStreamInfoNotifyRequest onlyOther;
    EXPECT_EQ(0, onlyOther.parseBody("<xml><other devid=\"Q\"/></xml>", 29));
    EXPECT_STREQ("Q", onlyOther.devid);
    EXPECT_EQ(-1, onlyOther.parseBody("<ESS/>", 6));
    EXPECT_EQ(-1, onlyOther.parseBody("<xml><STREAM><List", 18));

    // The request travels with its URI and content type 5, the list apart.
    std::string w = msgkit::encoded(notify);
    EXPECT_EQ(0u, w.find("POST http://127.0.0.1:9000/devStreamNotify HTTP/1.1\r\n"));
    EXPECT_NE(std::string::npos, w.find("Content-Type: application/octet-stream\r\n"));
}

TEST(StatusStream, RoundTrips)
{
    {
        CFLDeviceStatusRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLDeviceStatusResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLDomainPlayRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLDomainPlayResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLDeviceRecordStatusRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLLockRecordRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLLockRecordResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLUnLockRecordRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLUnLockRecordResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLGetRecordStatusRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLGetRecordStatusResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLGetDevStateResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLGetDeviceAreaInfosRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLGetDeviceAreaInfosResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLDelISCSIRecordNotifyRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLDelISCSIRecordNotifyResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLEssInfoNotifyRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLEssInfoNotifyResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLGetBlockInfoRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLDevStreamInfoNotifyResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLGetMdsInfoRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLGetMdsInfoResponse m;
        sstest::roundTrip(m);
    }
}
