// Patrol messages: key=value bodies written out by hand, owned data bodies
// read pair by pair, status-only answers, and round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/messages/CFLCUPatrolAddress.h"
#include "protocol/messages/CFLCUPatrolAddressGroups.h"
#include "protocol/messages/CFLCUPatrolCallRecord.h"
#include "protocol/messages/CFLCUPatrolEvent.h"
#include "protocol/messages/CFLCUPatrolLine.h"
#include "protocol/messages/CFLCUPatrolLinePlan.h"
#include "protocol/messages/CFLCUPatrolMapGroups.h"
#include "protocol/messages/CFLCUPatrolPerson.h"
#include "protocol/messages/CFLCUPatrolRecord.h"
#include "protocol/messages/CFLCUPatrolStick.h"

namespace {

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

} // namespace

TEST(Patrol, RequestBodies)
{
    CFLCUPatrolAddressRequest address;
    EXPECT_EQ("id=0&addressid=&addressname=&groupid=&remark=&state=0&opttype=0", body(address));
    CFLCUPatrolPersonRequest person;
    person.id = 3;
    strcpy(person.personname, "p");
    person.opttype = 1;
    EXPECT_EQ("id=3&personid=&personname=p&linkphone=&linkaddress=&groupid=&remark=&opttype=1", body(person));
    CFLCUPatrolEventRequest event;
    EXPECT_EQ("id=0&eventid=&describe=&remark=&opttype=0", body(event));
    CFLCUPatrolStickRequest stick;
    stick.sticktype = 2;
    EXPECT_EQ("id=0&stickid=&stickattribute=&remark=&sticktype=2&opttype=0", body(stick));
    CFLCUPatrolAddressGroupsRequest groups;
    EXPECT_EQ("id=0&groupid=&groupname=&picrootpath=&remark=&opttype=0", body(groups));
    CFLCUPatrolCallRecordRequest call;
    strcpy(call.patrolcalltime, "2026-01-01 10:00:00");
    EXPECT_EQ("id=0&patrolcalltime=2026-01-01 10:00:00&personid=&addressid=&lowdomainuser=&lowdomainusergroup=&"
              "cappicrootpath=&remark=&state=0&opttype=0",
              body(call));

    CFLCUPatrolPersonRequest in;
    std::string b =
        cutest::request("cuPatrolPerson", " personid = 12 &PersonName=x&opttype=4&personid=" + std::string(40, 'i'));
    ASSERT_LT(0, in.decode(b.data(), int(b.size())));
    EXPECT_EQ(31u, strlen(in.personid));
    EXPECT_STREQ("", in.personname);
    EXPECT_EQ(4u, in.opttype);
}

TEST(Patrol, OwnedBodies)
{
    CFLCUPatrolLineRequest line;
    ASSERT_EQ(0, line.buildBody());
    EXPECT_EQ(54u, line.getBodyLength());
    EXPECT_STREQ("id=0&lineid=&linename=&remark=&opttype=0&count=0&data=", line.getBody());
    line.setData("x&y", 3);
    ASSERT_EQ(0, line.buildBody());
    EXPECT_STREQ("id=0&lineid=&linename=&remark=&opttype=0&count=3&data=x&y", line.getBody());

    CFLCUPatrolLinePlanRequest plan;
    const char* text = "id=5&lineplanid=L&lineplanname= n &lineid=i&remark=r&opttype=2&count=7&data=a&b=c&d";
    ASSERT_EQ(0, plan.parseBody(text, uint32_t(strlen(text))));
    EXPECT_EQ(5u, plan.id);
    EXPECT_STREQ(" n ", plan.lineplanname);
    EXPECT_EQ(7u, plan.getDataLength());
    EXPECT_STREQ("a&b=c&d", plan.getData());
    EXPECT_EQ(-1, plan.parseBody(nullptr, 3));

    CFLCUPatrolRecordRequest record;
    record.state = 1;
    record.setData("r", 1);
    ASSERT_EQ(0, record.buildBody());
    EXPECT_STREQ("id=0&lineplanid=&patrolpersonid=&patrolbegintime=&patrolendtime=&patrolstickid=&remark=&state=1&"
                 "opttype=0&count=1&data=r",
                 record.getBody());
    CFLCUPatrolMapGroupsRequest map;
    map.count = 2;
    EXPECT_EQ(-1, map.buildBody());

    // Header only: no URI of its own, the body travels apart.
    EXPECT_EQ(0u, msgkit::encoded(line).find("POST  HTTP/1.1\r\n"));
}

TEST(Patrol, Answers)
{
    struct Case {
        const char* op;
        const char* body;
        long length;
        int rc;
    } cases[] = {
        {"cuPatrolPerson", "", -1, 1},
        {"cuPatrolLine", "anything", -1, 1},
        {"cuPatrolRecord", "abc", 10, -1},
        {"cuPatrolMapGroups", "", -1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rc, received(cutest::response(c.op, c.body, nullptr, c.length))) << c.op;
    EXPECT_EQ(-2, received(cutest::request("cuPatrolLinePlan", "abc", "application/octet-stream", 10)));
    EXPECT_EQ(-1, received(cutest::request("cuPatrolEvent", "abc", "application/octet-stream", 10)));
    CFLCUPatrolStickResponse stick;
    std::string w = msgkit::encoded(stick);
    EXPECT_NE(std::string::npos, w.find("Content-Length: 0\r\n"));
    EXPECT_EQ("", cutest::bodyOf(w));
}

TEST(Patrol, RoundTrips)
{
    {
        CFLCUPatrolPersonRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUPatrolAddressRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUPatrolEventRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUPatrolStickRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUPatrolAddressGroupsRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUPatrolCallRecordRequest m;
        sstest::roundTrip(m);
    }

    CFLCUPatrolMapGroupsRequest out;
    strcpy(out.mapgroupsid, "m1");
    strcpy(out.mappath, "/p");
    out.opttype = 3;
    out.setData("d&=d", 4);
    ASSERT_EQ(0, out.buildBody());
    CFLCUPatrolMapGroupsRequest back;
    ASSERT_EQ(0, back.parseBody(out.getBody(), out.getBodyLength()));
    EXPECT_STREQ("m1", back.mapgroupsid);
    EXPECT_STREQ("/p", back.mappath);
    EXPECT_EQ(3u, back.opttype);
    EXPECT_STREQ("d&=d", back.getData());
}

// parseBody of the owned-body requests: keys trimmed, values kept as they
// came, the last piece taken whole whatever its key.
TEST(Patrol, OwnedBodyPieces)
{
    struct Case {
        const char* text;
        const char* lineid;
        const char* remark;
        uint32_t opttype;
        uint32_t count;
        const char* data;
    } cases[] = {
        // A key with blanks matches; the value keeps its blanks.
        {" lineid =  L1 &remark= r &opttype=2&count=3&data=abc", "  L1 ", " r ", 2, 3, "abc"},
        // Fewer pieces than seven: reading ends at the last one.
        {"id=1&lineid=L", "L", "", 0, 0, ""},
        // The seventh piece is the rest, whatever its key.
        {"id=1&a=1&b=2&c=3&d=4&e=5&remark=x&data=y", "", "x&data=y", 0, 0, ""},
        // Data in the seventh place keeps its '&' and '='.
        {"id=1&lineid=L&linename=n&remark=r&opttype=1&count=5&data=a&b=c", "L", "r", 1, 5, "a&b=c"},
        // Data before the seventh place ends at its '&'.
        {"data=a&b=c", "", "", 0, 0, "a"},
        // A rest that starts with '&' is the last piece.
        {"lineid=L&&remark=r", "L", "", 0, 0, ""},
    };
    for (const Case& c : cases) {
        CFLCUPatrolLineRequest r;
        std::string text = c.text;
        ASSERT_EQ(0, r.parseBody(&text[0], uint32_t(text.size()))) << c.text;
        EXPECT_STREQ(c.lineid, r.lineid) << c.text;
        EXPECT_STREQ(c.remark, r.remark) << c.text;
        EXPECT_EQ(c.opttype, r.opttype) << c.text;
        EXPECT_EQ(c.count, r.getDataLength()) << c.text;
        EXPECT_STREQ(c.data, r.getData() ? r.getData() : "") << c.text;
    }
}

TEST(Patrol, LongPairsAreCutToTheirRoom)
{
    // Key=value requests: each pair within 192 bytes, its '&' kept.
    CFLCUPatrolPersonRequest person;
    strcpy(person.personname, std::string(255, 'n').c_str());
    const std::string b = body(person);
    EXPECT_EQ("id=0&personid=&personname=" + std::string(190 - 11, 'n') +
                  "&linkphone=&linkaddress=&groupid=&remark=&opttype=0",
              b);

    // Owned body: long fields before the data never cut the data's end.
    CFLCUPatrolMapGroupsRequest map;
    strcpy(map.mapgroupsid, std::string(255, 'a').c_str());
    strcpy(map.mapgroupsname, std::string(255, 'b').c_str());
    strcpy(map.mappath, std::string(255, 'c').c_str());
    strcpy(map.remark, std::string(255, 'd').c_str());
    map.setData("0123456789", 10);
    ASSERT_EQ(0, map.buildBody());
    const std::string built(map.getBody(), size_t(map.getBodyLength()));
    EXPECT_EQ("id=0&mapgroupsid=" + std::string(255, 'a') + "&mapgroupsname=" + std::string(255, 'b') +
                  "&maprootpath=&mappath=" + std::string(255, 'c') + "&remark=" + std::string(255, 'd') +
                  "&opttype=0&count=10&data=0123456789",
              built);
}
