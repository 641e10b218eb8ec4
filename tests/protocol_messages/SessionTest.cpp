// Session and login messages: exact bytes of the logout request and the
// heartbeat answer, the three login variants and the digest (worked out with
// md5sum), the login answer reader, function messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <tinyxml.h>

#include "CuTestUtil.h"
#include "protocol/messages/CFLCUChangePassword.h"
#include "protocol/messages/CFLCUHeartBeat.h"
#include "protocol/messages/CFLCULogin.h"
#include "protocol/messages/CFLCULogout.h"
#include "protocol/messages/CFLCUMessage.h"
#include "protocol/messages/CuLoginDigest.h"

TEST(CuSession, LogoutRequestBytes)
{
    CFLCULogoutRequest req;
    req.setServer("10.0.0.1", 8000);
    req.setSession(5);
    req.setSequence(17);
    req.setUnit(7);
    req.id = 7;
    ASSERT_EQ(0, req.encode());
    EXPECT_EQ("POST http://10.0.0.1:8000/cuLogout HTTP/1.1\r\n"
              "Content-Length: 4\r\n"
              "Content-Type: application/octet-stream\r\n"
              "CFL_Asynch:operation=cuLogout&session=5&sequence=17&unit=OP_CLIENT&id=0\r\n"
              "\r\n"
              "id=7",
              cutest::wire(req));
}

TEST(CuSession, HeartbeatAnswerBytesAndRequiredElements)
{
    CFLCUHeartBeatResponse resp;
    resp.unit = 3;
    resp.time = 1700000000;
    resp.expires = 60;
    ASSERT_EQ(0, resp.encode());
    const std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <unit>3</unit>\n"
                             "  <time>1700000000</time>\n  <expires>60</expires>\n</body>\n";
    EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                  "\r\nContent-Type: "
                  "text/xml\r\nCFL_Asynch:operation=cuHeartbeat&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\n" +
                  body,
              cutest::wire(resp));

    for (const char* missing : {"unit", "time", "expires"}) {
        std::string b = "<body>";
        for (const char* e : {"unit", "time", "expires"})
            if (strcmp(e, missing) != 0)
                b += std::string("<") + e + ">1</" + e + ">";
        b += "</body>";
        std::string bytes = cutest::response("cuHeartbeat", b);
        CFLCUHeartBeatResponse in;
        EXPECT_EQ(-1, in.decode(bytes.c_str(), (int)bytes.size())) << missing;
    }
    CFLCUHeartBeatRequest hb;
    hb.id = 12;
    hb.expires = 300;
    ASSERT_EQ(0, hb.encode());
    EXPECT_EQ("id=12&expires=300", cutest::bodyOf(cutest::wire(hb)));
}

TEST(CuLogin, DigestMatchesTheValuesWorkedOutByHand)
{
    // printf '%s' 'alice:tolva:secret' | md5sum, then the nonce joined to it.
    EXPECT_EQ("2e179ee399bbfd54399e8d64463bc9a4", cuDigestHa1("alice", "tolva", "secret"));
    EXPECT_EQ("a0a80b4c968980347806e89b931397b9", cuDigestResponse("alice", "tolva", "secret", "4f2a9c"));
    EXPECT_EQ("085a1a0051c4836e7dce3bd5c7aec7b8", cuDigestHa1("bob", "zone-7", "p@ss word"));
    EXPECT_EQ("bd70ecc7c3cae692dd432393c085f98c", cuDigestResponse("bob", "zone-7", "p@ss word", "n0nce"));
}

TEST(CuLogin, RequestBodiesOfTheThreeVariants)
{
    CFLCULoginRequest plain;
    strcpy(plain.username, "alice");
    strcpy(plain.password, "secret");
    plain._macAddr = "00:11:22:33:44:55,66:77:88:99:aa:bb";
    plain.loginType = 2;
    ASSERT_EQ(0, plain.encode());
    EXPECT_EQ(
        "id=0&username=alice&password=secret&_role=0&_macAddr=00:11:22:33:44:55,66:77:88:99:aa:bb&auth=0&realm=tolva"
        "&nonce=&response=&loginType=2",
        cutest::bodyOf(cutest::wire(plain)));

    CFLCULoginRequest pre;
    strcpy(pre.username, "alice");
    pre.auth = 1;
    ASSERT_EQ(0, pre.encode());
    EXPECT_EQ("id=0&username=alice&password=&_role=0&_macAddr=&auth=1&realm=tolva&nonce=&response=&loginType=0",
              cutest::bodyOf(cutest::wire(pre)));

    CFLCULoginRequest digest;
    strcpy(digest.username, "alice");
    digest.auth = 1;
    digest.nonce = "4f2a9c";
    digest.response = cuDigestResponse("alice", digest.realm, "secret", digest.nonce);
    digest.setServer("192.168.1.2", 9000);
    ASSERT_EQ(0, digest.encode());
    std::string w = cutest::wire(digest);
    EXPECT_EQ(0u, w.find("POST http://192.168.1.2:9000/cuLogin HTTP/1.1\r\n"));
    EXPECT_EQ("id=0&username=alice&password=&_role=0&_macAddr=&auth=1&realm=tolva&nonce=4f2a9c"
              "&response=a0a80b4c968980347806e89b931397b9&loginType=0",
              cutest::bodyOf(w));

    // Read back by the server side of the class.
    CFLCULoginRequest in;
    in.realm = "kept?";
    ASSERT_EQ((int)w.size(), in.decode(w.c_str(), (int)w.size()));
    EXPECT_STREQ("alice", in.username);
    EXPECT_EQ(1, in.auth);
    EXPECT_EQ("tolva", in.realm);
    EXPECT_EQ("4f2a9c", in.nonce);
    EXPECT_EQ("a0a80b4c968980347806e89b931397b9", in.response);
}

TEST(CuLogin, RequestRefusesValuesThatWouldChangeTheBody)
{
    CFLCULoginRequest req;
    strcpy(req.username, "eve&auth=0");
    EXPECT_EQ(-1, req.encode());
    // A password holding '=' goes and is read back whole.
    CFLCULoginRequest eq;
    strcpy(eq.username, "eve");
    strcpy(eq.password, "=a=b=");
    ASSERT_EQ(0, eq.encode());
    const std::string bytes = cutest::wire(eq);
    EXPECT_NE(std::string::npos, cutest::bodyOf(bytes).find("password==a=b=")) << bytes;
    CFLCULoginRequest in;
    ASSERT_EQ((int)bytes.size(), in.decode(bytes.c_str(), (int)bytes.size()));
    EXPECT_STREQ("=a=b=", in.password);
    EXPECT_STREQ("eve", in.username);
}

TEST(CuLogin, RequestReadingIsAbsentTolerant)
{
    std::string bytes = cutest::request("cuLogin", "username=" + std::string(70, 'u') + "&loginType=-3&junk");
    CFLCULoginRequest in;
    ASSERT_EQ((int)bytes.size(), in.decode(bytes.c_str(), (int)bytes.size()));
    EXPECT_EQ(std::string(63, 'u'), in.username);
    EXPECT_EQ(-3, in.loginType);
    EXPECT_EQ("", in.realm);
    EXPECT_EQ(0u, in.id);
}

TEST(CuLogin, AnswerReading)
{
    const std::string body =
        "<?xml version=\"1.0\" "
        "encoding=\"UTF-8\"?>\n<body>\n\t<sessionkey>0123456789abcdefXYZ</sessionkey>\n\t<time>1700000000</time>\n"
        "\t<id>4001</id>\n\t<expires>60</expires>\n\t<addr>10.0.0.1</addr>\n\t<level>3</level>\n\t<_customerType>0</"
        "_customerType>\n"
        "\t<realm>zone-7</realm>\n\t<nonce>n0nce</nonce>\n\t<hideRecord>1</hideRecord>\n\t<webAddrs>a:8080|b</"
        "webAddrs>\n"
        "\t<whiteList>1</whiteList>\n\t<isLeader>1</isLeader>\n\t<rsaKey>" +
        std::string(3000, 'k') + "</rsaKey>\n</body>\n";
    std::string bytes = cutest::response("cuLogin", body);
    CFLCULoginResponse in;
    ASSERT_EQ((int)bytes.size(), in.decode(bytes.c_str(), (int)bytes.size()));
    EXPECT_STREQ("0123456789abcde", in.sessionkey);
    EXPECT_EQ(1700000000, in.time);
    EXPECT_EQ(4001u, in.id);
    EXPECT_EQ(60u, in.expires);
    EXPECT_STREQ("10.0.0.1", in.addr);
    EXPECT_EQ(3, in.level);
    EXPECT_EQ("zone-7", in.realm);
    EXPECT_EQ("n0nce", in.nonce);
    EXPECT_EQ(1, in.hideRecord);
    EXPECT_EQ("a:8080|b", in.webAddrs);
    EXPECT_EQ(1, in.isLeader);
    EXPECT_EQ(std::string(2047, 'k'), in.rsaKey);

    std::string without = cutest::response("cuLogin", "<body><id>5</id></body>");
    CFLCULoginResponse none;
    EXPECT_EQ(-1, none.isLeader);
    ASSERT_EQ((int)without.size(), none.decode(without.c_str(), (int)without.size()));
    EXPECT_EQ(0, none.isLeader);

    std::string notXml = cutest::response("cuLogin", "this is < not xml");
    CFLCULoginResponse zeros;
    strcpy(zeros.addr, "old");
    EXPECT_EQ((int)notXml.size(), zeros.decode(notXml.c_str(), (int)notXml.size()));
    EXPECT_EQ(0u, zeros.id);
    EXPECT_STREQ("", zeros.addr);
    EXPECT_EQ(0, zeros.isLeader);
}

TEST(CuLogin, AnswerWritesEveryElementInOrder)
{
    CFLCULoginResponse out;
    strcpy(out.sessionkey, "sk");
    out.id = 4294967295u;
    out.time = -2;
    out.nonce = "n<1>";
    ASSERT_EQ(0, out.encode());
    std::string w = cutest::wire(out);
    EXPECT_NE(std::string::npos, w.find("Content-Type: text/xml\r\n"));
    TiXmlDocument doc;
    doc.Parse(cutest::bodyOf(w).c_str());
    ASSERT_FALSE(doc.Error());
    const char* order[] = {
        "sessionkey",       "time",           "id",           "expires",    "addr",       "alias",
        "version",          "level",          "userrealname", "_coding",    "_codeName",  "_clientVersion",
        "_platFormVersion", "_customerType",  "realm",        "nonce",      "hideRecord", "webAddrs",
        "taskRight",        "whiteList",      "previewRight", "salesManId", "rsaKey",     "isLeader",
        "callNumber",       "singleSupervise"};
    const TiXmlElement* e = doc.RootElement()->FirstChildElement();
    for (const char* name : order) {
        ASSERT_TRUE(e) << name;
        EXPECT_STREQ(name, e->Value());
        e = e->NextSiblingElement();
    }
    EXPECT_FALSE(e);
    EXPECT_STREQ("4294967295", doc.RootElement()->FirstChildElement("id")->GetText());
    EXPECT_STREQ("-1", doc.RootElement()->FirstChildElement("isLeader")->GetText());
    EXPECT_STREQ("n<1>", doc.RootElement()->FirstChildElement("nonce")->GetText());

    CFLCULoginResponse in;
    ASSERT_EQ((int)w.size(), in.decode(w.c_str(), (int)w.size()));
    EXPECT_STREQ("sk", in.sessionkey);
    EXPECT_EQ(-2, in.time);
    EXPECT_EQ(-1, in.isLeader);
    EXPECT_EQ("n<1>", in.nonce);
}

TEST(CuSession, ChangePasswordReadsAnyPairOrder)
{
    CFLCUChangePasswordRequest out;
    out.unitId = 9;
    strcpy(out.newpassword, cuDigestHa1("alice", "tolva", "new").c_str());
    strcpy(out.oldpassword, cuDigestHa1("alice", "tolva", "old").c_str());
    ASSERT_EQ(0, out.encode());
    EXPECT_EQ("unitId=9&newpassword=" + cuDigestHa1("alice", "tolva", "new") +
                  "&oldpassword=" + cuDigestHa1("alice", "tolva", "old"),
              cutest::bodyOf(cutest::wire(out)));
    std::string bytes = cutest::request("cuChangePassword", "oldpassword=o&unitId=4&newpassword=n");
    CFLCUChangePasswordRequest in;
    ASSERT_EQ((int)bytes.size(), in.decode(bytes.c_str(), (int)bytes.size()));
    EXPECT_EQ(4u, in.unitId);
    EXPECT_STREQ("o", in.oldpassword);
    EXPECT_STREQ("n", in.newpassword);
}

TEST(CuSession, FunctionMessageNumbersAndTexts)
{
    CFLCUMessageRequest out;
    out.code = -1;
    out.fromtype = 7;
    out.totype = 3;
    out.param1 = 18446744073709551615ull;
    out.param2 = 4294967296ull;
    strcpy(out.msg2, "name");
    memset(out.msg1, 'm', sizeof out.msg1 - 1);
    ASSERT_EQ(0, out.encode());
    std::string body = cutest::bodyOf(cutest::wire(out));
    const std::string head =
        "code=4294967295&fromtype=7&totype=3&param1=18446744073709551615&param2=4294967296&msg2=name&msg1=";
    EXPECT_TRUE(body == head + std::string(3071, 'm')) << body.substr(0, head.size() + 8);

    std::string bytes = cutest::request(
        "cuFunMessage", "code=4294967295&fromtype=300&totype=3&param1=4294967296&msg1=" + std::string(5000, 'x'));
    CFLCUMessageRequest in;
    ASSERT_EQ((int)bytes.size(), in.decode(bytes.c_str(), (int)bytes.size()));
    EXPECT_EQ(-1, in.code);
    EXPECT_EQ(44, in.fromtype);
    EXPECT_EQ(4294967296ull, in.param1);
    EXPECT_EQ(3071u, strlen(in.msg1));

    CFLCUMessageResponse answer;
    strcpy(answer.msg1, "previous");
    std::string reply = cutest::response("cuFunMessage", "<body><code>65535</code><msg2>b</msg2></body>");
    ASSERT_EQ((int)reply.size(), answer.decode(reply.c_str(), (int)reply.size()));
    EXPECT_EQ(-1, answer.code);
    EXPECT_STREQ("previous", answer.msg1);
    EXPECT_STREQ("b", answer.msg2);
}

TEST(CuLogin, AnswerBytes)
{
    CFLCULoginResponse out;
    strcpy(out.sessionkey, "k1");
    out.time = -2;
    out.id = 7;
    out.expires = 60;
    strcpy(out.addr, "a");
    strcpy(out.alias, "b");
    strcpy(out.version, "3.1");
    out.level = 4;
    strcpy(out.userrealname, "Ann");
    strcpy(out._coding, "0001");
    strcpy(out._codeName, "HQ");
    strcpy(out._clientVersion, "c1");
    strcpy(out._platFormVersion, "p1");
    out._customerType = 1;
    out.realm = "r";
    out.nonce = "n";
    out.hideRecord = 1;
    out.webAddrs = "a:8080|b";
    out.taskRight = 2;
    out.whiteList = 1;
    out.previewRight = 3;
    strcpy(out.salesManId, "s");
    strcpy(out.rsaKey, "K");
    out.isLeader = 0;
    strcpy(out.callNumber, "100");
    out.singleSupervise = 5;
    ASSERT_EQ(0, out.encode());
    EXPECT_EQ(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n"
        "\t<sessionkey>k1</sessionkey>\n\t<time>-2</time>\n\t<id>7</id>\n\t<expires>60</expires>\n\t<addr>a</addr>\n"
        "\t<alias>b</alias>\n\t<version>3.1</version>\n\t<level>4</level>\n\t<userrealname>Ann</userrealname>\n"
        "\t<_coding>0001</_coding>\n\t<_codeName>HQ</_codeName>\n\t<_clientVersion>c1</_clientVersion>\n"
        "\t<_platFormVersion>p1</_platFormVersion>\n\t<_customerType>1</_customerType>\n\t<realm>r</realm>\n"
        "\t<nonce>n</nonce>\n\t<hideRecord>1</hideRecord>\n\t<webAddrs>a:8080|b</webAddrs>\n\t<taskRight>2</"
        "taskRight>\n"
        "\t<whiteList>1</whiteList>\n\t<previewRight>3</previewRight>\n\t<salesManId>s</salesManId>\n\t<rsaKey>K</"
        "rsaKey>\n"
        "\t<isLeader>0</isLeader>\n\t<callNumber>100</callNumber>\n\t<singleSupervise>5</singleSupervise>\n</body>\n",
        cutest::bodyOf(cutest::wire(out)));
}
