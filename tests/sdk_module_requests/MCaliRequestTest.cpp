// MCali information: the load answer's "size" bytes of its "xml" text (never
// past the body), the save body with the text as its last pair, and the
// change notice handed on as a notification.
#include "RequestFixture.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class MCaliRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"LoadMCaliInfo", "SaveMCaliInfo"});
        LogIn();
        ListenToCategoryOf(MCaliInfoChangeMsg());
    }
};

} // namespace

TEST_F(MCaliRequests, LoadTakesSizeBytes)
{
    struct Case {
        const char* body;
        std::string text;
        int length;
    } cases[] = {
        {"size=4&xml=<M/>", "<M/>", 5},
        {"size=6&xml=<M/>", std::string("<M/>\0\0", 6), 7},                        // zero tail
        {"size=900&xml=<M/>", std::string("<M/>", 4) + std::string(13, '\0'), 18}, // never past the body
    };
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<LoadMCaliInfoMsg>(
            18, [](LoadMCaliInfoMsg& m) { strcpy(m.fileName, "cam1.xml"); }, "LoadMCaliInfo",
            [&](const Request& r) { return Ok(r, c.body, "application/octet-stream"); }, sent, reply))
            << c.body;
        EXPECT_EQ("filename=cam1.xml", sent.body);
        EXPECT_EQ(0, reply.result);
        LoadMCaliInfoMsg* r = dynamic_cast<LoadMCaliInfoMsg*>(reply.record.get());
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(c.length, r->dataLen) << c.body;
        ASSERT_EQ(size_t(c.length), r->data.size());
        EXPECT_EQ(c.text, std::string(r->data.data(), size_t(c.length - 1))) << c.body;
        EXPECT_EQ('\0', r->data.back());
    }
}

TEST_F(MCaliRequests, SaveAndChangeNotice)
{
    Request sent;
    Seen reply;
    const std::string text = "<M a=\"1&2\"/>";
    ASSERT_TRUE(Exchange<SaveMCaliInfoMsg>(
        19,
        [&](SaveMCaliInfoMsg& m) {
            strcpy(m.fileName, "cam1.xml");
            m.data.assign(text.begin(), text.end());
            m.dataLen = int32_t(text.size());
        },
        "SaveMCaliInfo", [&](const Request& r) { return Ok(r, "<body><useless>a</useless></body>"); }, sent, reply));
    EXPECT_EQ("filename=cam1.xml&count=" + std::to_string(text.size()) + "&data=" + text, sent.body);
    EXPECT_EQ(0, reply.result);

    size_t from = CallbackCount();
    server.Notify("MCaliInfoNotify", "_filename=cam2.xml");
    Seen note;
    ASSERT_TRUE(WaitCallback(20, PAVO_KIND_NOTIFY, note, 5000, from));
    EXPECT_STREQ("cam2.xml", dynamic_cast<MCaliInfoChangeMsg*>(note.record.get())->fileName);
}
