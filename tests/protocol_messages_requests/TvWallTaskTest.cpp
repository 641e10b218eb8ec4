// TV-wall list and TV-wall task messages: request bodies written out by hand,
// the readers of the answer bodies (task list document, count/data pairs,
// wall list document), the kept-apart decode results and bad bodies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "MessageTestKit.h"
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUDeleteUserfile.h"
#include "protocol/messages/CFLCUGetTVWallTaskInfo.h"
#include "protocol/messages/CFLCUQueryTVWallTaskList.h"
#include "protocol/messages/CFLCUTVWallTaskUpdate.h"
#include "protocol/messages/CFLCuGetTVWallList.h"

TEST(TvWallTask, RequestBodies)
{
    CFLCUQueryTVWallTaskListRequest list;
    EXPECT_EQ(cutest::request("querytvwalltasklist", "tvwallId=0"), msgkit::encoded(list));

    CFLCUGetTVWallTaskInfoRequest info;
    info.taskId = 7;
    info.tvwallId = 3;
    strcpy(info.deviceCode, "DEC-0001");
    info.type = 2;
    EXPECT_EQ(cutest::request("gettvwalltaskinfo", "taskId=7&tvwallId=3&deviceCode=DEC-0001&type=2"),
              msgkit::encoded(info));

    CFLCUDeleteUserfileRequest del;
    del.tvwallId = 3;
    del.taskId = 4000000000u;
    EXPECT_EQ(cutest::request("deletuserfile", "filename=&tvwallId=3&taskId=4000000000"), msgkit::encoded(del));

    CFLCUTVWallTaskUpdateRequest upd;
    upd.taskId = 12;
    upd.tvwallId = 5;
    strcpy(upd.name, "Night shift");
    strcpy(upd.desc, "Lobby and gates");
    EXPECT_EQ(cutest::request("updatetvwalltask", "taskId=12&tvwallId=5&name=Night shift&desc=Lobby and gates"),
              msgkit::encoded(upd));

    CFLCuGetTVWallListRequest walls;
    EXPECT_EQ(cutest::request("getTVWallConfigList", msgkit::kXmlDecl + "<body>\n  <useless></useless>\n</body>\n",
                              "text/xml"),
              msgkit::encoded(walls));
}

TEST(TvWallTask, RequestsReadBack)
{
    int rc = 0;
    CFLMessage* m = cutest::receive(
        cutest::request("updatetvwalltask", " taskId = 21 &tvwallId=22&name=" + std::string(300, 'n') + "&desc=d e"),
        rc);
    ASSERT_NE(nullptr, m);
    CFLCUTVWallTaskUpdateRequest* upd = dynamic_cast<CFLCUTVWallTaskUpdateRequest*>(m);
    ASSERT_NE(nullptr, upd);
    EXPECT_EQ(21u, upd->taskId);
    EXPECT_EQ(22u, upd->tvwallId);
    EXPECT_EQ(std::string(255, 'n'), upd->name);
    EXPECT_STREQ("d e", upd->desc);
    m->release();

    m = cutest::receive(cutest::request("gettvwalltaskinfo", "taskId=1&tvwallId=2&&deviceCode=X&type=4"), rc);
    ASSERT_NE(nullptr, m);
    CFLCUGetTVWallTaskInfoRequest* info = dynamic_cast<CFLCUGetTVWallTaskInfoRequest*>(m);
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(1u, info->taskId);
    EXPECT_EQ(2u, info->tvwallId);
    EXPECT_STREQ("", info->deviceCode); // pairs after "&&" are not read
    EXPECT_EQ(0u, info->type);
    m->release();

    m = cutest::receive(cutest::request("getTVWallConfigList", "<body><useless>abcdef</useless></body>", "text/xml"),
                        rc);
    ASSERT_NE(nullptr, m);
    EXPECT_NE(nullptr, dynamic_cast<CFLCuGetTVWallListRequest*>(m));
    EXPECT_STREQ("abc", m->useless());
    m->release();

    CFLCuGetTVWallListRequest noUseless;
    std::string bytes = cutest::request("getTVWallConfigList", "<body></body>", "text/xml");
    EXPECT_EQ(-1, noUseless.decode(bytes.c_str(), int(bytes.size())));
}

TEST(TvWallTask, TaskListDocument)
{
    CFLCUQueryTVWallTaskListResponse r;
    const std::string body = msgkit::kXmlDecl + "<Task id=\"4\" name=\"Morning\" des=\"Gate &amp; hall\" />\n"
                                                "<Task id=\"0\" name=\"\" des=\"x\" />\n";
    ASSERT_EQ(0, r.parseBody(body.c_str(), int(body.size())));
    ASSERT_EQ(2u, r.tasks.size());
    EXPECT_EQ(4, r.tasks[0].id);
    EXPECT_EQ("Morning", r.tasks[0].name);
    EXPECT_EQ("Gate & hall", r.tasks[0].description);
    EXPECT_EQ(0, r.tasks[1].id);
    EXPECT_EQ("", r.tasks[1].name);

    ASSERT_EQ(0, r.buildBody());
    EXPECT_EQ(body, std::string(r.getBody(), size_t(r.getBodyLength())));

    struct Case {
        const char* body;
        int rc;
        size_t tasks;
    } cases[] = {
        {"<?xml version=\"1.0\" ?><Other/>", 0, 0},
        {"<Task id=\"1\" name=\"a\" des=\"b\"", -1, 0},
        {"<Task id=\"1\" name=\"a\" />", -1, 0},
        {"<Task name=\"a\" des=\"b\" />", -1, 0},
        {"", -1, 0},
    };
    for (const Case& c : cases) {
        CFLCUQueryTVWallTaskListResponse in;
        EXPECT_EQ(c.rc, in.parseBody(c.body, int(strlen(c.body)))) << c.body;
        EXPECT_EQ(c.tasks, in.tasks.size()) << c.body;
    }
    EXPECT_EQ(-1, r.parseBody(nullptr, 5));
}

TEST(TvWallTask, TaskInfoPairs)
{
    CFLCUGetTVWallTaskInfoResponse r;
    const char* body = "count = 9&data=<a x=\"1&2\">=</a>";
    ASSERT_EQ(0, r.parseBody(uint32_t(strlen(body)), body));
    EXPECT_EQ(9u, r.getCount());
    EXPECT_STREQ("<a x=\"1&2\">=</a>", r.getData());
    EXPECT_EQ(strlen(body), size_t(r.getBodyLength()));

    CFLCUGetTVWallTaskInfoResponse onlyCount;
    ASSERT_EQ(0, onlyCount.parseBody(7, "count=3"));
    EXPECT_EQ(3u, onlyCount.getCount());
    EXPECT_EQ(nullptr, onlyCount.getData());
    EXPECT_EQ(-1, onlyCount.parseBody(3, nullptr));

    CFLCUGetTVWallTaskInfoResponse empty;
    ASSERT_EQ(0, empty.buildBody());
    EXPECT_STREQ("count=0&data=", empty.getBody());

    CFLCUGetTVWallTaskInfoResponse built;
    built.setData(5, "ab&=c");
    EXPECT_EQ(5u, built.getCount());
    ASSERT_EQ(0, built.buildBody());
    EXPECT_STREQ("count=5&data=ab&=c", built.getBody());
    built.setData(0, "zz");
    EXPECT_EQ(0u, built.getCount());
    EXPECT_EQ(nullptr, built.getData());

    CFLCUGetTVWallTaskInfoResponse noData;
    noData.count = 4;
    EXPECT_EQ(-1, noData.buildBody());
}

TEST(TvWallTask, WallListDocument)
{
    CFLCuGetTVWallListResponse r;
    const char* body = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"
                       "<TVWallList><TVWallInfo dbid=\"4000000001\" name=\"Hall\" orgCode=\"001002\" stat=\"1\" "
                       "right=\"-1\" version=\"3\"/><TVWallInfo name=\"Bare\"/></TVWallList>";
    ASSERT_EQ(0, r.parseBody(body, int(strlen(body))));
    ASSERT_EQ(2u, r.walls.size());
    EXPECT_EQ(4000000001u, r.walls[0].dbid);
    EXPECT_STREQ("Hall", r.walls[0].name);
    EXPECT_STREQ("001002", r.walls[0].orgCode);
    EXPECT_EQ(1, r.walls[0].stat);
    EXPECT_EQ(-1, r.walls[0].right);
    EXPECT_EQ(3, r.walls[0].version);
    EXPECT_EQ(0u, r.walls[1].dbid);
    EXPECT_STREQ("", r.walls[1].orgCode);

    CFLCuGetTVWallListResponse out;
    CuTVWallInfo w;
    w.dbid = 7;
    strcpy(w.name, "A");
    strcpy(w.orgCode, "01");
    w.stat = 2;
    w.right = 3;
    w.version = 4;
    out.walls.push_back(w);
    ASSERT_EQ(0, out.buildBody());
    EXPECT_EQ(msgkit::kXmlDecl + "<TVWallList>\n  <TVWallInfo dbid=\"7\" name=\"A\" orgCode=\"01\" stat=\"2\" "
                                 "right=\"3\" version=\"4\" />\n</TVWallList>\n",
              std::string(out.getBody(), size_t(out.getBodyLength())));

    CFLCuGetTVWallListResponse bad;
    EXPECT_EQ(0, bad.parseBody("not xml <", 9));
    EXPECT_TRUE(bad.walls.empty());
    EXPECT_EQ(-1, bad.parseBody("", 0));
    EXPECT_EQ(-1, bad.parseBody(nullptr, 10));
}

TEST(TvWallTask, AnswersDecode)
{
    // Kept-apart answers: -2 while a short body is incomplete, the bytes
    // consumed once it is in or when it is gathered apart.
    struct Case {
        const char* op;
        long announced;
        size_t sent;
        int rc;
    } cases[] = {
        {"querytvwalltasklist", 100, 60, -2},
        {"querytvwalltasklist", 100, 100, 0},
        {"gettvwalltaskinfo", 100, 60, -2},
        {"getTVWallConfigList", 9000, 0, 0},
    };
    for (const Case& c : cases) {
        std::string full = cutest::response(c.op, std::string(c.sent, 'x'), "text/xml", c.announced);
        CFLMessageResponse* m = CFLCreateResponse(c.op == std::string("querytvwalltasklist") ? 372
                                                  : c.op == std::string("gettvwalltaskinfo") ? 373
                                                                                             : 358);
        ASSERT_NE(nullptr, m) << c.op;
        int got = m->decode(full.c_str(), int(full.size()));
        if (c.rc == 0)
            EXPECT_EQ(int(full.size()), got) << c.op;
        else
            EXPECT_EQ(c.rc, got) << c.op;
        delete m;
    }
    // The factory makes the classes by operation name.
    int rc = 0;
    CFLMessage* made = cutest::receive(cutest::response("gettvwalltaskinfo", "count=1&data=a", nullptr), rc);
    ASSERT_NE(nullptr, made);
    EXPECT_NE(nullptr, dynamic_cast<CFLCUGetTVWallTaskInfoResponse*>(made));
    made->release();
    made = cutest::receive(cutest::response("querytvwalltasklist", "<Task id=\"1\" name=\"a\" des=\"b\"/>"), rc);
    ASSERT_NE(nullptr, made);
    EXPECT_NE(nullptr, dynamic_cast<CFLCUQueryTVWallTaskListResponse*>(made));
    made->release();

    CFLCUQueryTVWallTaskListResponse out;
    ASSERT_EQ(0, out.encode());
    EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nContent-Type: text/xml\r\n"
              "CFL_Asynch:operation=querytvwalltasklist&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\n",
              cutest::wire(out));

    // "deletuserfile": only "body" is required.
    CFLCUDeleteUserfileResponse del;
    del.result = 5;
    std::string bytes = cutest::response("deletuserfile", "<body><other>1</other></body>");
    EXPECT_EQ(int(bytes.size()), del.decode(bytes.c_str(), int(bytes.size())));
    EXPECT_EQ(5u, del.result);
    bytes = cutest::response("deletuserfile", "<body><result>2</result></body>");
    EXPECT_EQ(int(bytes.size()), del.decode(bytes.c_str(), int(bytes.size())));
    EXPECT_EQ(2u, del.result);
    bytes = cutest::response("deletuserfile", "<result>3</result>");
    EXPECT_EQ(-1, del.decode(bytes.c_str(), int(bytes.size())));

    // "updatetvwalltask": "useless" required.
    CFLCUTVWallTaskUpdateResponse upd;
    bytes = cutest::response("updatetvwalltask", "<body></body>");
    EXPECT_EQ(-1, upd.decode(bytes.c_str(), int(bytes.size())));
    bytes = cutest::response("updatetvwalltask", "<body><useless>ok</useless></body>");
    EXPECT_EQ(int(bytes.size()), upd.decode(bytes.c_str(), int(bytes.size())));
}
