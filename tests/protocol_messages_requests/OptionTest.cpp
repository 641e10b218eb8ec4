// Server option messages: the command document in ascending key order, an
// empty command, ready texts sent unchanged, parameters read by name, and
// the incomplete-body results of the request and the answer.
#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <string>
#include <vector>

#include "../protocol_messages/CuTestUtil.h"
#include "MessageTestKit.h"
#include "protocol/CFLStreamAssembler.h"
#include "protocol/CFLStreamOwner.h"
#include "protocol/messages/CFLOption.h"

TEST(Option, CommandDocumentBytes)
{
    CFLOptionRequest r;
    msgkit::stamp(r);
    r.setName("DeviceRecovery");
    r.set("DevId", "D1");
    r.set("SN", "old");
    r.set("RecoveryType", "2");
    r.set("Channel", "3");
    r.set("SN", "A&B");
    ASSERT_EQ(0, r.encode());
    EXPECT_EQ(cutest::request("cuOption",
                              "<?xml version=\"1.0\"?>\n<DeviceRecovery>\n\t<Channel>3</Channel>\n"
                              "\t<DevId>D1</DevId>\n\t<RecoveryType>2</RecoveryType>\n\t<SN>A&amp;B</SN>\n"
                              "</DeviceRecovery>\n",
                              "text/xml"),
              cutest::wire(r));

    CFLOptionRequest empty;
    empty.setName("ShowLevelAlarmType");
    ASSERT_EQ(0, empty.encode());
    EXPECT_EQ("<?xml version=\"1.0\"?>\n<ShowLevelAlarmType />\n", cutest::bodyOf(cutest::wire(empty)));

    // No command name: a ready text in the body buffer goes as it is.
    CFLOptionRequest raw;
    const char* ready = "<Ready a=\"1\"/>";
    raw.http().setBody(ready, int(strlen(ready)));
    ASSERT_EQ(0, raw.encode());
    EXPECT_EQ(ready, cutest::bodyOf(cutest::wire(raw)));
}

TEST(Option, ParametersReadByName)
{
    int rc = 0;
    CFLMessage* m =
        cutest::receive(cutest::response("cuOption", "<?xml version=\"1.0\"?><ChnlFirstRecord><BeginTime>-5</BeginTime>"
                                                     "<nCount>2</nCount><nCount>3</nCount></ChnlFirstRecord>"),
                        rc);
    ASSERT_NE(nullptr, m);
    CFLOptionResponse* a = dynamic_cast<CFLOptionResponse*>(m);
    ASSERT_NE(nullptr, a);
    EXPECT_STREQ("ChnlFirstRecord", a->getName());
    EXPECT_STREQ("-5", a->get("BeginTime"));
    EXPECT_STREQ("3", a->get("nCount"));
    EXPECT_STREQ("", a->get("Missing"));
    m->release();

    CFLOptionResponse notXml;
    std::string bytes = cutest::response("cuOption", "binary\x01"
                                                     "data");
    EXPECT_EQ(int(bytes.size()), notXml.decode(bytes.c_str(), int(bytes.size())));
    EXPECT_STREQ("", notXml.getName());

    CFLOptionRequest req;
    bytes = cutest::request("cuOption", "<A/>", "text/xml", 100);
    EXPECT_EQ(-1, req.decode(bytes.c_str(), int(bytes.size())));
    CFLOptionResponse resp;
    bytes = cutest::response("cuOption", "<A/>", "text/xml", 100);
    EXPECT_EQ(-2, resp.decode(bytes.c_str(), int(bytes.size())));

    CFLOptionRequest built;
    built.setName("X");
    built.set("k", "v");
    ASSERT_EQ(0, built.buildBody());
    EXPECT_EQ("<X>\n\t<k>v</k>\n</X>\n", std::string(built.getBody(), size_t(built.getBodyLength())));
    EXPECT_EQ(built.getBodyLength(), built.http().contentLength());
    EXPECT_EQ(-1, built.parseBody(""));
    EXPECT_EQ(0, built.parseBody("<Y><z>1</z></Y>"));
    EXPECT_STREQ("Y", built.getName());
    EXPECT_STREQ("1", built.get("z"));
    EXPECT_STREQ("v", built.get("k")); // earlier keys stay
}

namespace {

// What a server session gets from its receive assembler.
struct OptionOwner : CFLStreamOwner {
    int onMessage(intptr_t, intptr_t, CFLMessage* m) override
    {
        small.push_back(m->operation());
        return 0;
    }
    int onLargeMessage(intptr_t, intptr_t, CFLMessage* m, const char* body) override
    {
        if (dynamic_cast<CFLOptionRequest*>(m))
            largeBody.assign(body, size_t(m->contentLength()));
        return 0;
    }
    int onError(intptr_t, intptr_t, int) override { return 0; }
    int onUnreadable(intptr_t, intptr_t, CFLMessage*) override
    {
        ++unreadable;
        return 0;
    }
    std::vector<uint32_t> small;
    std::string largeBody;
    int unreadable = 0;
};

} // namespace

TEST(Option, ALargeServerCommandReachesTheReceiverWhole)
{
    const std::string doc = "<DeviceAlarm>\n\t<AlarmDescription>" + std::string(9000, 'd') +
                            "</AlarmDescription>\n\t<DevId>D1</DevId>\n</DeviceAlarm>\n";
    const std::string large = cutest::request("cuOption", doc, "text/xml");
    // Its class reads what the body buffer holds; the rest is gathered apart.
    CFLOptionRequest alone;
    EXPECT_EQ(int(large.size()) - int(doc.size()) + HTTPCommon::kBodySize,
              alone.decode(large.c_str(), int(large.size())));
    EXPECT_STREQ("DeviceAlarm", alone.getName());

    const std::string after = cutest::request("cuOption", "<Next/>", "text/xml");
    for (size_t piece : {large.size() + after.size(), size_t(1000)}) {
        SCOPED_TRACE(piece);
        OptionOwner owner;
        CFLStreamAssembler a(&owner);
        const std::string bytes = large + after;
        for (size_t at = 0; at < bytes.size(); at += piece)
            a.onData(bytes.data() + at, int(std::min(piece, bytes.size() - at)));
        EXPECT_EQ(0, owner.unreadable);
        EXPECT_EQ(doc, owner.largeBody);
        CFLOptionRequest read;
        ASSERT_EQ(0, read.parseBody(owner.largeBody.c_str()));
        EXPECT_STREQ("DeviceAlarm", read.getName());
        EXPECT_STREQ("D1", read.get("DevId"));
        EXPECT_EQ(std::vector<uint32_t>{uint32_t(OP_cuOption)}, owner.small);
    }
}
