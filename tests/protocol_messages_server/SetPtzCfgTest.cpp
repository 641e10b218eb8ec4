// PTZ timed-task configuration: the "PtzCfgInfo" document written out by
// hand, read back, and refused when malformed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "protocol/messages/CFLCUSetPtzCfg.h"

TEST(SetPtzCfg, BodyIsThePtzCfgInfoDocument)
{
    CFLCUSetPtzCfgRequest req;
    strcpy(req.devCode, "dev&1");
    req.channelNo = 3;
    req.cfg = "mon 08:00 preset 2";
    ASSERT_EQ(0, req.buildBody());
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<PtzCfgInfo>\n    <devCode>dev&amp;1</devCode>\n"
              "    <channelNo>3</channelNo>\n    <cfg>mon 08:00 preset 2</cfg>\n</PtzCfgInfo>\n",
              std::string(req.getBody(), size_t(req.getBodyLength())));
    std::string head = msgkit::encoded(req);
    EXPECT_NE(std::string::npos, head.find("Content-Type: text/xml\r\n")) << head;

    CFLCUSetPtzCfgRequest back;
    ASSERT_EQ(0, back.parseBody(req.getBody(), req.getBodyLength()));
    EXPECT_STREQ("dev&1", back.devCode);
    EXPECT_EQ(3, back.channelNo);
    EXPECT_EQ(req.cfg, back.cfg);
}

TEST(SetPtzCfg, MalformedBodiesAreRefused)
{
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"empty", ""},
        {"not xml", "<PtzCfgInfo><devCode>a</dev"},
        {"other root", "<body><devCode>a</devCode></body>"},
    };
    for (const auto& c : cases) {
        CFLCUSetPtzCfgRequest req;
        EXPECT_EQ(-1, req.parseBody(c.text, int(strlen(c.text)))) << c.what;
    }
    CFLCUSetPtzCfgRequest req;
    EXPECT_EQ(-1, req.parseBody(nullptr, 10));
}
