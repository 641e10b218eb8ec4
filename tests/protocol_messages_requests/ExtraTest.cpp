// Operation-log, short-message, linked-resource, MCali, user-binding, news
// and menu-tool messages: UrlHelper bodies written out by
// hand, server notices read back, the URI-only request and the incomplete-body
// results of each decode form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "MessageTestKit.h"
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLAppAlarm.h"
#include "protocol/messages/CFLCU_GetMenuTool.h"
#include "protocol/messages/CFLCU_News.h"
#include "protocol/messages/CFLCUOptNotify.h"
#include "protocol/messages/CFLCU_UserCameraRelation.h"
#include "protocol/messages/CFLGetLinkedResource.h"
#include "protocol/messages/CFLMCaliInfo.h"

TEST(Extra, RequestBodies)
{
    CFLCU_GetUserCameraIdRequest cams;
    strcpy(cams._userId, "4001");
    EXPECT_EQ(cutest::request("CU_GetUserCameraId", "_flag=0&_userId=4001&_domainId="), msgkit::encoded(cams));

    struct Case {
        int32_t type;
        const char* id;
        const char* body;
    } cases[] = {{-1, "-1", "_type=-1&_new=-1"}, {0, "42", "_type=0&_new=42"}};
    for (const Case& c : cases) {
        CFLCU_GetNewsRequest news;
        news._type = c.type;
        strcpy(news._new, c.id);
        EXPECT_EQ(cutest::request("CU_GetNews", c.body), msgkit::encoded(news));
    }

    CFLCU_GetMenuToolRequest menu;
    EXPECT_EQ("POST http://127.0.0.1:9000/CU_GetMenuTool HTTP/1.1\r\nContent-Length: 0\r\n"
              "CFL_Asynch:operation=CU_GetMenuTool&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n",
              msgkit::encoded(menu));

    CFLCU_NotifyNewsRequestRequest unsafe;
    strcpy(unsafe._newsId, "1&_flag=9");
    EXPECT_EQ(-1, unsafe.encode());
}

TEST(Extra, ServerNoticesReadBack)
{
    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::request("CU_NotifyRelation", "_flag=143&_userId=1,2,30&_domainId="), rc);
    ASSERT_NE(nullptr, m);
    CFLCU_NotifyRelationRequest* rel = dynamic_cast<CFLCU_NotifyRelationRequest*>(m);
    ASSERT_NE(nullptr, rel);
    EXPECT_EQ(143, rel->_flag);
    EXPECT_STREQ("1,2,30", rel->_userId);
    EXPECT_STREQ("", rel->_domainId);
    m->release();

    m = cutest::receive(cutest::request("CU_NotifyNewsRequest", "_newsId=" + std::string(1100, '7') + "&_flag=147"),
                        rc);
    ASSERT_NE(nullptr, m);
    CFLCU_NotifyNewsRequestRequest* news = dynamic_cast<CFLCU_NotifyNewsRequestRequest*>(m);
    ASSERT_NE(nullptr, news);
    EXPECT_EQ(147, news->_flag);
    EXPECT_EQ(std::string(1023, '7'), news->_newsId);
    m->release();
}

TEST(Extra, IncompleteBodies)
{
    struct Case {
        const char* op;
        uint32_t code;
        bool request;
        int rc;
    } cases[] = {
        {"CU_NotifyRelation", 2051, true, -1}, // read: -1 for any short body
        {"CU_NotifyNewsRequest", 2058, true, -1}, {"CU_GetUserCameraId", 2052, false, -2}, // bare answers wait
        {"CU_GetNews", 2057, false, -2},          {"CU_GetMenuTool", 2056, false, -1},     // header-only answer
    };
    for (const Case& c : cases) {
        std::string bytes = c.request ? cutest::request(c.op, "_flag=1", "application/octet-stream", 80)
                                      : cutest::response(c.op, "<x/>", "text/xml", 80);
        CFLMessage* m = c.request ? static_cast<CFLMessage*>(CFLCreateRequest(c.code))
                                  : static_cast<CFLMessage*>(CFLCreateResponse(c.code));
        ASSERT_NE(nullptr, m) << c.op;
        EXPECT_EQ(c.rc, m->decode(bytes.c_str(), int(bytes.size()))) << c.op;
        delete m;
    }
}

TEST(Extra, ShortMessageCarriesTheSendersBody)
{
    CFLAppAlarmRequest r;
    EXPECT_EQ("POST http://127.0.0.1:9000/AppAlarm HTTP/1.1\r\nContent-Length: 0\r\n"
              "CFL_Asynch:operation=AppAlarm&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n",
              msgkit::encoded(r));
    CFLAppAlarmRequest in;
    std::string bytes = cutest::request("AppAlarm", "abc", "application/octet-stream", 10);
    EXPECT_EQ(-2, in.decode(bytes.c_str(), int(bytes.size())));
    CFLAppAlarmResponse a;
    bytes = cutest::response("AppAlarm", "", nullptr);
    EXPECT_EQ(int(bytes.size()), a.decode(bytes.c_str(), int(bytes.size())));
}

TEST(Extra, LinkedResourceIsItsUriOnly)
{
    CFLGetLinkedResourceRequest r;
    EXPECT_EQ("POST http://127.0.0.1:9000/linkedResource HTTP/1.1\r\nContent-Length: 0\r\n"
              "CFL_Asynch:operation=linkedResource&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n",
              msgkit::encoded(r));
    std::string bytes = cutest::request("linkedResource", "<a/>", "application/octet-stream", 40);
    CFLGetLinkedResourceRequest in;
    EXPECT_EQ(-1, in.decode(bytes.c_str(), int(bytes.size())));
    CFLGetLinkedResourceResponse a;
    bytes = cutest::response("linkedResource", "<a/>", "text/xml", 40);
    EXPECT_EQ(-2, a.decode(bytes.c_str(), int(bytes.size())));
}

TEST(Extra, MCaliBodies)
{
    CFLLoadMCaliInfoRequest load;
    strcpy(load.filename, "cam1.xml");
    EXPECT_EQ(cutest::request("LoadMCaliInfo", "filename=cam1.xml"), msgkit::encoded(load));

    CFLSaveMCaliInfoRequest save;
    strcpy(save.filename, "f");
    save.setData("a&=b", 4);
    ASSERT_EQ(0, save.buildBody());
    EXPECT_STREQ("filename=f&count=4&data=a&=b", save.getBody());
    CFLSaveMCaliInfoRequest back;
    ASSERT_EQ(0, back.parseBody(save.getBody(), uint32_t(save.getBodyLength())));
    EXPECT_STREQ("f", back.filename);
    EXPECT_EQ(4u, back.getDataLength());
    EXPECT_STREQ("a&=b", back.getData()); // the third piece keeps its '&'

    CFLLoadMCaliInfoResponse answer;
    answer.setData("a&=b", 4);
    ASSERT_EQ(0, answer.buildBody());
    EXPECT_STREQ("size=4&xml=a&=b", answer.getBody());
    CFLLoadMCaliInfoResponse read;
    ASSERT_EQ(0, read.parseBody(answer.getBody(), uint32_t(answer.getBodyLength())));
    EXPECT_EQ(4u, read.getDataLength());
    EXPECT_STREQ("a", read.getData()); // cut at its first '&'
    EXPECT_EQ(-1, read.parseBody(nullptr, 3));

    CFLSaveMCaliInfoRequest missing;
    missing.setData(nullptr, 0);
    ASSERT_EQ(0, missing.buildBody());
    EXPECT_STREQ("filename=&count=0&data=", missing.getBody());

    CFLMCaliInfoNotifyRequest n;
    strcpy(n._filename, "cam2.xml");
    EXPECT_EQ(cutest::request("MCaliInfoNotify", "_filename=cam2.xml"), msgkit::encoded(n));
}

TEST(Extra, OperationLogEntry)
{
    CFLCUOptNotifyRequest r;
    r.userId = "4001";
    r.time = "5000000000";
    r.type = "3";
    r.channelid = "C$1";
    r.ip = "10.0.0.2";
    EXPECT_EQ(cutest::request("cuOptNotify", "userId=4001&time=5000000000&type=3&channelid=C$1&ip=10.0.0.2&msg1="),
              msgkit::encoded(r));
    CFLCUOptNotifyRequest unsafe;
    unsafe.msg1 = "a&type=9";
    EXPECT_EQ(-1, unsafe.encode());

    CFLCUOptNotifyRequest in;
    const std::string text(1500, 't');
    std::string bytes = cutest::request("cuOptNotify", "type=2&msg1=" + text);
    EXPECT_EQ(int(bytes.size()), in.decode(bytes.c_str(), int(bytes.size())));
    EXPECT_EQ("2", in.type);
    EXPECT_EQ(1024u - 6u, in.msg1.size()); // the piece is cut to its 1024-byte scratch

    CFLCUOptNotifyResponse a;
    bytes = cutest::response("cuOptNotify", "<body></body>");
    EXPECT_EQ(-1, a.decode(bytes.c_str(), int(bytes.size())));
}
