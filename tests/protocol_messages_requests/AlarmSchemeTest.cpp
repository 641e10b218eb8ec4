// Alarm-scheme messages: request bodies written out by hand, the scheme list
// document, the two scheme-file bodies (the fetch answer taking the file by its size,
// the save request whose eighth pair runs to the end) and bad bodies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "MessageTestKit.h"
#include "protocol/messages/CFLCUDeleteSchemeInfo.h"
#include "protocol/messages/CFLCUGetSchemeInfo.h"
#include "protocol/messages/CFLCUSaveSchemeFile.h"
#include "protocol/messages/CFLCuGetSchemeList.h"

TEST(AlarmScheme, RequestBodies)
{
    CFLCuGetSchemeListRequest list;
    list.Param = 1;
    EXPECT_EQ(cutest::request("cuGetSchemeList", "Param=1"), msgkit::encoded(list));
    EXPECT_EQ(cutest::request("cuGetSchemeList", "Param=1"), msgkit::encoded(list));

    CFLCUGetSchemeInfoRequest info;
    info.id = 4000000000u;
    EXPECT_EQ(cutest::request("cuGetSchemeInfo", "id=4000000000"), msgkit::encoded(info));

    CFLCUDeleteSchemeInfoRequest del;
    del.id = 7;
    EXPECT_EQ(cutest::request("deleteSchemeInfo", "id=7&Param=0"), msgkit::encoded(del));

    // The save request's header is the codec's alone (no URI of its own, no
    // content type); its body is built apart and sent after it.
    CFLCUSaveSchemeFileRequest save;
    save.id = 3;
    save.templateid = 8;
    strcpy(save.schemename, "Perimeter");
    strcpy(save.desc, "Night, day");
    save.status = 1;
    save.Param = 1;
    save.setData(17, "<S a=\"&amp;\"/>\n  ");
    ASSERT_EQ(0, save.buildBody());
    EXPECT_STREQ("id=3&templateid=8&schemename=Perimeter&desc=Night, day&status=1&Param=1&count=17&"
                 "data=<S a=\"&amp;\"/>\n  ",
                 save.getBody());
    EXPECT_EQ(int(strlen(save.getBody())), save.getBodyLength());
    EXPECT_EQ("POST  HTTP/1.1\r\nContent-Length: 0\r\n"
              "CFL_Asynch:operation=saveSchemeFile&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n",
              msgkit::encoded(save));

    CFLCUSaveSchemeFileRequest empty;
    ASSERT_EQ(0, empty.buildBody());
    EXPECT_STREQ("id=0&templateid=0&schemename=&desc=&status=0&Param=0&count=0&data=", empty.getBody());
    CFLCUSaveSchemeFileRequest missing;
    missing.dataLength = 5;
    EXPECT_EQ(-1, missing.buildBody());
}

TEST(AlarmScheme, NameOrDescriptionThatWouldAddPairsIsRefused)
{
    // A name or description holding '&' would give the server keys of its
    // own choosing; no body is built and a body built before stays.
    struct Case {
        const char* name;
        const char* desc;
    } cases[] = {{"Gate&status=9", "D"}, {"Gate", "D&Param=7"}, {"Gate", "a=b&"}};
    for (const Case& c : cases) {
        CFLCUSaveSchemeFileRequest save;
        strcpy(save.schemename, "P");
        save.setData(4, "<S/>");
        ASSERT_EQ(0, save.buildBody());
        strcpy(save.schemename, c.name);
        strcpy(save.desc, c.desc);
        EXPECT_EQ(-1, save.buildBody()) << c.name << " / " << c.desc;
        EXPECT_STREQ("id=0&templateid=0&schemename=P&desc=&status=0&Param=0&count=4&data=<S/>", save.getBody());

        CFLCUGetSchemeInfoResponse info;
        strcpy(info.schemename, c.name);
        strcpy(info.desc, c.desc);
        EXPECT_EQ(-1, info.buildBody()) << c.name << " / " << c.desc;
        EXPECT_EQ(nullptr, info.getBody());
    }

    // '=' and line breaks go as they stand: the reader splits at the first '=' and pairs at '&'.
    CFLCUSaveSchemeFileRequest lines;
    strcpy(lines.schemename, "Gate=1");
    strcpy(lines.desc, "night\r\nday=all");
    lines.setData(4, "<S/>");
    ASSERT_EQ(0, lines.buildBody());
    EXPECT_STREQ("id=0&templateid=0&schemename=Gate=1&desc=night\r\nday=all&status=0&Param=0&count=4&data=<S/>",
                 lines.getBody());
    CFLCUSaveSchemeFileRequest read;
    ASSERT_EQ(0, read.parseBody(lines.getBody(), lines.getBodyLength()));
    EXPECT_STREQ("Gate=1", read.schemename);
    EXPECT_STREQ("night\r\nday=all", read.desc);

    // Texts at their full widths still travel whole.
    CFLCUSaveSchemeFileRequest wide;
    memset(wide.schemename, 'n', sizeof wide.schemename - 1);
    memset(wide.desc, 'd', sizeof wide.desc - 1);
    wide.id = 4294967295u;
    wide.templateid = 4294967295u;
    ASSERT_EQ(0, wide.buildBody());
    EXPECT_EQ("id=4294967295&templateid=4294967295&schemename=" + std::string(255, 'n') +
                  "&desc=" + std::string(511, 'd') + "&status=0&Param=0&count=0&data=",
              std::string(wide.getBody()));
}

TEST(AlarmScheme, SaveBodyReadBack)
{
    // The data is the eighth pair: it keeps its '&' and trailing blanks.
    const std::string body =
        " id =3&templateid=8&schemename=P&desc=D&status=1&Param=1&count=17&data=<S a=\"&amp;\"/>\n  ";
    CFLCUSaveSchemeFileRequest r;
    ASSERT_EQ(0, r.parseBody(body.c_str(), int(body.size())));
    EXPECT_EQ(3u, r.id);
    EXPECT_EQ(8u, r.templateid);
    EXPECT_STREQ("P", r.schemename);
    EXPECT_EQ(1u, r.Param);
    EXPECT_EQ(17u, r.getDataLength());
    EXPECT_STREQ("<S a=\"&amp;\"/>\n  ", r.getData());
    EXPECT_EQ(-1, r.parseBody(nullptr, 4));

    // Pairs after an empty one are not read.
    CFLCUSaveSchemeFileRequest cut;
    const char* twoAmps = "id=5&&templateid=9";
    ASSERT_EQ(0, cut.parseBody(twoAmps, int(strlen(twoAmps))));
    EXPECT_EQ(5u, cut.id);
    EXPECT_EQ(0u, cut.templateid);
}

TEST(AlarmScheme, SchemeFileAnswer)
{
    // Pairs cut at '&' and trimmed; the file is the size's bytes after "xml="
    // when they end the body or a '&' follows, else it stops at its first '&'.
    struct Case {
        const char* tail;
        uint32_t size;
        const char* file;
        uint32_t status;
    } cases[] = {
        {"&status=1&size=17&xml= <S a=\"&amp;\"/> \n", 17, " <S a=\"&amp;\"/> \n", 1},
        {"&status=1&size=16&xml=<a>&status=9</a>&status=2", 16, "<a>&status=9</a>", 2},
        {"&status=1&size=0&xml=&status=2", 0, "", 2},
        {"&status=1&size=10&xml= <S a=\"&amp;\"/> \n", 10, "<S a=\"", 1},   // size falls inside
        {"&status=1&size=900&xml= <S a=\"&amp;\"/> \n", 900, "<S a=\"", 1}, // past the body
        {"&status=1&xml= <S a=\"&amp;\"/> \n&size=17", 17, "<S a=\"", 1},   // size after the file
        {"&status=1&size=3&xml=<S/>", 3, "<S/>", 1},                        // too short
    };
    for (const Case& c : cases) {
        const std::string body = "id=3&templateid=8&schemename=" + std::string(300, 's') + "&desc=Gate" + c.tail;
        CFLCUGetSchemeInfoResponse r;
        ASSERT_EQ(0, r.parseBody(body.c_str(), int(body.size()))) << c.tail;
        EXPECT_EQ(3u, r.id);
        EXPECT_EQ(8u, r.templateid);
        EXPECT_EQ(std::string(255, 's'), r.schemename);
        EXPECT_STREQ("Gate", r.desc);
        EXPECT_EQ(c.status, r.status) << c.tail;
        EXPECT_EQ(c.size, r.getDataLength()) << c.tail;
        EXPECT_STREQ(c.file, r.getData()) << c.tail;
        EXPECT_EQ(body.size(), r.getDataCapacity());
    }
    CFLCUGetSchemeInfoResponse r;
    EXPECT_EQ(-1, r.parseBody(nullptr, 3));

    CFLCUGetSchemeInfoResponse out;
    out.id = 3;
    strcpy(out.schemename, "P");
    out.templateid = 8;
    strcpy(out.desc, "D");
    out.status = 1;
    out.setData(4, "<S/>");
    ASSERT_EQ(0, out.buildBody());
    EXPECT_STREQ("id=3&schemename=P&templateid=8&desc=D&status=1&size=4&xml=<S/>", out.getBody());
}

TEST(AlarmScheme, SchemeListDocument)
{
    const std::string body =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Scheme>\n"
        "  <SchemeList dbid=\"5\" schemename=\"Gate\" templateid=\"2\" desc=\"Night\" status=\"1\" />\n"
        "  <SchemeList dbid=\"6\" schemename=\"Yard\" templateid=\"3\" desc=\"\" status=\"-1\" />\n"
        "</Scheme>\n";
    CFLCuGetSchemeListResponse r;
    ASSERT_EQ(0, r.parseBody(body.c_str(), int(body.size())));
    ASSERT_EQ(2u, r.items.size());
    EXPECT_EQ(5u, r.items[0].dbid);
    EXPECT_STREQ("Gate", r.items[0].schemename);
    EXPECT_EQ(2u, r.items[0].templateid);
    EXPECT_STREQ("Night", r.items[0].desc);
    EXPECT_EQ(-1, r.items[1].status);
    ASSERT_EQ(0, r.buildBody());
    EXPECT_EQ(body, std::string(r.getBody(), size_t(r.getBodyLength())));
    // A second reading appends.
    ASSERT_EQ(0, r.parseBody(body.c_str(), int(body.size())));
    EXPECT_EQ(4u, r.items.size());

    struct Case {
        const char* body;
        int rc;
        size_t items;
    } cases[] = {
        {"<Scheme></Scheme>", 0, 0},
        {"<Other/>", -1, 0},
        {"<Scheme><SchemeList dbid=\"1\" schemename=\"a\" templateid=\"2\" desc=\"d\" status=\"0\"/>"
         "<SchemeList dbid=\"2\" schemename=\"b\"/></Scheme>",
         -1, 1},
        {"<Scheme>", -1, 0},
    };
    for (const Case& c : cases) {
        CFLCuGetSchemeListResponse in;
        EXPECT_EQ(c.rc, in.parseBody(c.body, int(strlen(c.body)))) << c.body;
        EXPECT_EQ(c.items, in.items.size()) << c.body;
    }
}

TEST(AlarmScheme, AnswersDecode)
{
    CFLCUSaveSchemeFileResponse saved;
    std::string bytes = cutest::response("saveSchemeFile", "<body><id>42</id></body>");
    EXPECT_EQ(int(bytes.size()), saved.decode(bytes.c_str(), int(bytes.size())));
    EXPECT_EQ(42u, saved.id);
    bytes = cutest::response("saveSchemeFile", "<body></body>");
    EXPECT_EQ(-1, saved.decode(bytes.c_str(), int(bytes.size())));
    bytes = cutest::response("saveSchemeFile", "<body><id>4", "text/xml", 100);
    EXPECT_EQ(-2, saved.decode(bytes.c_str(), int(bytes.size())));

    CFLCUSaveSchemeFileResponse fresh;
    fresh.id = 77;
    ASSERT_EQ(0, fresh.encode());
    const std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <id>77</id>\n</body>\n";
    EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                  "\r\nContent-Type: "
                  "text/xml\r\nCFL_Asynch:operation=saveSchemeFile&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\n" +
                  body,
              cutest::wire(fresh));

    CFLCUDeleteSchemeInfoResponse del;
    bytes = cutest::response("deleteSchemeInfo", "<body></body>");
    EXPECT_EQ(-1, del.decode(bytes.c_str(), int(bytes.size())));

    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::response("cuGetSchemeInfo", "id=1&size=0&xml=", nullptr), rc);
    ASSERT_NE(nullptr, m);
    EXPECT_NE(nullptr, dynamic_cast<CFLCUGetSchemeInfoResponse*>(m));
    m->release();
    m = cutest::receive(cutest::request("saveSchemeFile", "id=1&count=0&data="), rc);
    ASSERT_NE(nullptr, m);
    EXPECT_NE(nullptr, dynamic_cast<CFLCUSaveSchemeFileRequest*>(m));
    m->release();
}
