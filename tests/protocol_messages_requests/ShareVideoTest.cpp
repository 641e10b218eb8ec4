// Video-sharing messages: the two share documents written out by hand, read
// back, the header that travels before them, and bodies lacking what the
// reader needs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "MessageTestKit.h"
#include "protocol/messages/CFLCUShareVideo.h"

namespace {

CFLShareVideoEntry entry(const char* id, int32_t type, int32_t sub, int32_t mobile, uint64_t plan, uint64_t time)
{
    CFLShareVideoEntry e;
    strcpy(e.id, id);
    e.type = type;
    e.subStream = sub;
    e.mobile = mobile;
    e.planID = plan;
    e.playbackTime = time;
    return e;
}

} // namespace

TEST(ShareVideo, ShareDocument)
{
    CFLCUShareVideoRequest r;
    strcpy(r.Message, "Gate <3> & yard");
    strcpy(r.Name, "operator");
    r.videos.push_back(entry("1000001$1$0$1", 1, 0, -1, uint64_t(int64_t(-1)), 1735000000123ull));
    r.videos.push_back(entry("1000002$1$0$2", 2, 1, 0, 7, 0));
    r.userIds = {3, -2};
    ASSERT_EQ(0, r.buildBody());
    const std::string doc = msgkit::kXmlDecl +
                            "<Video>\n"
                            "  <Message>Gate &lt;3&gt; &amp; yard</Message>\n"
                            "  <Name>operator</Name>\n"
                            "  <VideoList id=\"1000001$1$0$1\" type=\"1\" subStream=\"0\" mobile=\"-1\">\n"
                            "    <planID>18446744073709551615</planID>\n"
                            "    <playbackTime>1735000000123</playbackTime>\n"
                            "  </VideoList>\n"
                            "  <VideoList id=\"1000002$1$0$2\" type=\"2\" subStream=\"1\" mobile=\"0\">\n"
                            "    <planID>7</planID>\n"
                            "    <playbackTime>0</playbackTime>\n"
                            "  </VideoList>\n"
                            "</Video>\n"
                            "<userId>\n"
                            "  <userIdList id=\"3\" />\n"
                            "  <userIdList id=\"-2\" />\n"
                            "</userId>\n";
    EXPECT_EQ(doc, std::string(r.getBody()));
    EXPECT_EQ(int(doc.size()), r.getBodyLength());

    CFLCUShareVideoRequest back;
    ASSERT_EQ(0, back.parseBody(doc.c_str(), int(doc.size())));
    EXPECT_STREQ("Gate <3> & yard", back.Message);
    EXPECT_STREQ("operator", back.Name);
    ASSERT_EQ(2u, back.videos.size());
    EXPECT_STREQ("1000001$1$0$1", back.videos[0].id);
    EXPECT_EQ(-1, back.videos[0].mobile);
    EXPECT_EQ(18446744073709551615ull, back.videos[0].planID);
    EXPECT_EQ(1735000000123ull, back.videos[0].playbackTime);
    EXPECT_EQ(2, back.videos[1].type);
    EXPECT_EQ(1, back.videos[1].subStream);
    EXPECT_EQ((std::vector<int32_t>{3, -2}), back.userIds);

    // Nothing to share still writes the message, the name and an empty user list.
    CFLCUShareVideoRequest empty;
    ASSERT_EQ(0, empty.buildBody());
    EXPECT_EQ(msgkit::kXmlDecl + "<Video>\n  <Message></Message>\n  <Name></Name>\n</Video>\n<userId />\n",
              std::string(empty.getBody()));
}

TEST(ShareVideo, DeliveredShare)
{
    CFLFunShareVideoRequest f;
    strcpy(f.Message, "look");
    strcpy(f.Name, "guard2");
    f.videos.push_back(entry("1000003$1$0$1", 0, 0, 1, 5, 9));
    ASSERT_EQ(0, f.buildBody());
    const std::string doc = msgkit::kXmlDecl +
                            "<Video>\n  <Message>look</Message>\n  <Name>guard2</Name>\n"
                            "  <VideoList id=\"1000003$1$0$1\" type=\"0\" subStream=\"0\" mobile=\"1\">\n"
                            "    <planID>5</planID>\n    <playbackTime>9</playbackTime>\n  </VideoList>\n"
                            "</Video>\n";
    EXPECT_EQ(doc, std::string(f.getBody()));

    // As the server sends it: long texts cut to their fields, missing times 0.
    const std::string sent =
        "<Video><Message>" + std::string(300, 'm') + "</Message><Name>" + std::string(70, 'n') +
        "</Name><VideoList id=\"" + std::string(80, 'i') +
        "\" type=\"4294967295\" subStream=\"2\" mobile=\"0\"/>"
        "<VideoList id=\"b\" type=\"1\" subStream=\"0\" mobile=\"0\"><playbackTime>12</playbackTime>"
        "</VideoList></Video>";
    CFLFunShareVideoRequest in;
    ASSERT_EQ(0, in.parseBody(sent.c_str(), int(sent.size())));
    EXPECT_EQ(std::string(255, 'm'), in.Message);
    EXPECT_EQ(std::string(63, 'n'), in.Name);
    ASSERT_EQ(2u, in.videos.size());
    EXPECT_EQ(std::string(63, 'i'), in.videos[0].id);
    EXPECT_EQ(-1, in.videos[0].type);
    EXPECT_EQ(0u, in.videos[0].planID);
    EXPECT_EQ(0u, in.videos[1].planID);
    EXPECT_EQ(12u, in.videos[1].playbackTime);
}

TEST(ShareVideo, TextCutInsideACharacterStillReadsBack)
{
    // A 22-character name of one-byte "a" and 21 three-byte characters is cut
    // to 63 bytes inside its last character; the document goes without that
    // character instead of one whose reader would take "</Name>" into it.
    std::string zhong = "\xe4\xb8\xad";
    std::string name = "a";
    for (int i = 0; i < 21; ++i)
        name += zhong;
    const std::string sent = "<Video><Message>m</Message><Name>" + name + "</Name><VideoList id=\"" + name +
                             "\" type=\"1\" subStream=\"0\" mobile=\"0\"/></Video>";
    CFLFunShareVideoRequest in;
    ASSERT_EQ(0, in.parseBody(sent.c_str(), int(sent.size())));
    EXPECT_EQ(63u, strlen(in.Name));
    ASSERT_EQ(0, in.buildBody());
    std::string kept = name.substr(0, 61);
    EXPECT_NE(std::string::npos, std::string(in.getBody()).find("<Name>" + kept + "</Name>"));
    CFLFunShareVideoRequest back;
    ASSERT_EQ(0, back.parseBody(in.getBody(), in.getBodyLength()));
    EXPECT_EQ(kept, back.Name);
    ASSERT_EQ(1u, back.videos.size());
    EXPECT_EQ(kept, back.videos[0].id);

    // Whole characters and plain texts at the full width stay as they are.
    CFLCUShareVideoRequest whole;
    std::string full;
    for (int i = 0; i < 21; ++i)
        full += zhong;
    strcpy(whole.Name, full.c_str());
    memset(whole.Message, 'm', sizeof whole.Message - 1);
    ASSERT_EQ(0, whole.buildBody());
    EXPECT_NE(std::string::npos, std::string(whole.getBody()).find("<Name>" + full + "</Name>"));
    EXPECT_NE(std::string::npos, std::string(whole.getBody()).find("<Message>" + std::string(255, 'm') + "</Message>"));
}

TEST(ShareVideo, BodyLackingWhatTheReaderNeedsFails)
{
    const char* bad[] = {
        "",
        "not xml",
        "<Other/>",
        "<Video><Name>n</Name></Video>",
        "<Video><Message>m</Message></Video>",
        "<Video><Message>m</Message><Name>n</Name><VideoList type=\"1\" subStream=\"0\" mobile=\"0\"/></Video>",
        "<Video><Message>m</Message><Name>n</Name><VideoList id=\"a\" type=\"1\" subStream=\"0\"/></Video>",
    };
    for (const char* text : bad) {
        CFLFunShareVideoRequest f;
        EXPECT_EQ(-1, f.parseBody(text, int(strlen(text)))) << text;
        CFLCUShareVideoRequest s;
        EXPECT_EQ(-1, s.parseBody(text, int(strlen(text)))) << text;
    }
    CFLFunShareVideoRequest f;
    EXPECT_EQ(-1, f.parseBody(nullptr, 5));
    // Numbers read as the C library reads them: a plan id without digits is 0.
    const char* oddPlan = "<Video><Message>m</Message><Name>n</Name><VideoList id=\"a\" type=\"1\" subStream=\"0\" "
                          "mobile=\"0\"><planID>x</planID><playbackTime>12s</playbackTime></VideoList></Video>";
    ASSERT_EQ(0, f.parseBody(oddPlan, int(strlen(oddPlan))));
    ASSERT_EQ(1u, f.videos.size());
    EXPECT_EQ(0u, f.videos[0].planID);
    EXPECT_EQ(12u, f.videos[0].playbackTime);
    // The share needs its user list; the delivered share has none.
    const char* noUsers = "<Video><Message>m</Message><Name>n</Name></Video>";
    EXPECT_EQ(0, f.parseBody(noUsers, int(strlen(noUsers))));
    CFLCUShareVideoRequest s;
    EXPECT_EQ(-1, s.parseBody(noUsers, int(strlen(noUsers))));
}

TEST(ShareVideo, HeaderAndReceivedMessages)
{
    CFLCUShareVideoRequest r;
    msgkit::stamp(r);
    ASSERT_EQ(0, r.encode());
    EXPECT_EQ("POST http://127.0.0.1:9000/shareVideo HTTP/1.1\r\nContent-Length: 0\r\nContent-Type: text/xml\r\n"
              "CFL_Asynch:operation=shareVideo&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n",
              cutest::wire(r));

    const std::string doc = "<Video><Message>m</Message><Name>n</Name></Video>";
    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::request("funShareVideo", doc, "text/xml"), rc);
    auto* f = dynamic_cast<CFLFunShareVideoRequest*>(m);
    ASSERT_NE(nullptr, f);
    EXPECT_GT(rc, 0);
    EXPECT_EQ(0, f->parseBody(f->http().body(), f->http().bodyLength()));
    EXPECT_STREQ("n", f->Name);
    m->release();

    std::string part = cutest::request("funShareVideo", doc.substr(0, 10), "text/xml", long(doc.size()));
    CFLFunShareVideoRequest p;
    EXPECT_EQ(-2, p.decode(part.c_str(), int(part.size())));

    // Both answers hold "useless" under "body", both required.
    for (const char* op : {"shareVideo", "funShareVideo"}) {
        std::string ok = cutest::response(op, "<body><useless>a</useless></body>");
        CFLMessage* a = cutest::receive(ok, rc);
        ASSERT_NE(nullptr, dynamic_cast<CuEmptyAnswer*>(a)) << op;
        EXPECT_EQ(int(ok.size()), rc) << op;
        a->release();
    }
    std::string none = cutest::response("shareVideo", "<body/>");
    CFLCUShareVideoResponse s;
    EXPECT_EQ(-1, s.decode(none.c_str(), int(none.size())));
    CFLFunShareVideoResponse fs;
    EXPECT_EQ(-1, fs.decode(none.c_str(), int(none.size())));
}
