// The "cuGetFile" answer fills the record of the command that asked for the
// file: terminated copies with length plus one, sized copies, a number, a
// text; an empty file answers the caller with a failure instead of leaving
// it waiting.
#include "RequestFixture.h"
#include "protocol/messages/CFLCUGetFile.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>
#include <new>

using namespace cmstest;
using namespace Pavo;

namespace {

// Every command under test asks for a file the same way, so only the answer
// side differs.
int AskForFile(CMSClientMdl& m, PavoMessage* msg)
{
    CFLCUGetFileRequest* req = new (std::nothrow) CFLCUGetFileRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->type = uint32_t(msg->GetInnerMsg()->nCmd);
    return m.SendRequest(req, msg, m.NewSequence());
}

class FileAnswers : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        for (int cmd : {22, 67, 1006, 1036, 1038, 1039, 1048, 1050})
            CmsHandlerTable::Instance().AddRequest(cmd, &AskForFile);
        Quiet({"cuGetFile"});
        LogIn();
    }
    template <class R>
    Seen Fetch(
        int cmd, const std::string& file, const std::function<void(R&)>& fill = [](R&) {})
    {
        Request sent;
        Seen reply;
        EXPECT_TRUE(Exchange<R>(
            cmd, fill, "cuGetFile", [&](const Request& r) { return Ok(r, file, "application/octet-stream"); }, sent,
            reply));
        EXPECT_EQ(std::to_string(cmd), sent.keys["type"]);
        return reply;
    }
};

} // namespace

TEST_F(FileAnswers, TerminatedCopies)
{
    Seen a = Fetch<UserOrgInfoMsg>(22, "<Org>7</Org>");
    ASSERT_EQ(0, a.result);
    UserOrgInfoMsg* org = dynamic_cast<UserOrgInfoMsg*>(a.record.get());
    EXPECT_EQ(13, org->dataLen);
    ASSERT_EQ(13u, org->data.size());
    EXPECT_STREQ("<Org>7</Org>", org->data.data());

    Seen b = Fetch<AskForLastGpsStatusMsg>(1006, "gps;1;2", [](AskForLastGpsStatusMsg& r) {
        r.text.assign(100, 'x'); // an earlier, longer buffer is replaced
        r.length = 100;
    });
    ASSERT_EQ(0, b.result);
    AskForLastGpsStatusMsg* gps = dynamic_cast<AskForLastGpsStatusMsg*>(b.record.get());
    EXPECT_EQ(8, gps->length);
    EXPECT_EQ(std::string("gps;1;2", 8), std::string(gps->text.begin(), gps->text.end()));
}

TEST_F(FileAnswers, SizedCopiesNumberAndText)
{
    Seen a = Fetch<GetUserInfoListMsg>(1039, "u1,u2");
    ASSERT_EQ(0, a.result);
    GetUserInfoListMsg* users = dynamic_cast<GetUserInfoListMsg*>(a.record.get());
    EXPECT_EQ(5, users->length);
    EXPECT_STREQ("u1,u2", users->text.data());

    Seen b = Fetch<GetAllDevThirdStreamMsg>(1036, "third");
    EXPECT_EQ(5, dynamic_cast<GetAllDevThirdStreamMsg*>(b.record.get())->answer.length);
    EXPECT_STREQ("third", dynamic_cast<GetAllDevThirdStreamMsg*>(b.record.get())->answer.text.data());

    Seen c = Fetch<AreaTimeRangeMsg>(1048, "08:00-18:00");
    EXPECT_EQ(11, dynamic_cast<AreaTimeRangeMsg*>(c.record.get())->answer.length);

    Seen d = Fetch<GetEmapCarIconTypeMSg>(67, "12");
    ASSERT_EQ(0, d.result);
    EXPECT_EQ(12, dynamic_cast<GetEmapCarIconTypeMSg*>(d.record.get())->iconType);

    Seen e = Fetch<GetDevInfoByRegDevIdMsg>(1038, "<Device id=\"D4\"/>");
    ASSERT_EQ(0, e.result);
    EXPECT_STREQ("<Device id=\"D4\"/>", dynamic_cast<GetDevInfoByRegDevIdMsg*>(e.record.get())->answer.c_str());
}

TEST_F(FileAnswers, OtherCommandsStoreNothingAndAreAnswered)
{
    Seen a = Fetch<PavoCBMessage>(1050, "ignored");
    EXPECT_EQ(0, a.result);
}

TEST_F(FileAnswers, EmptyFileAnswersTheCallerWithAFailure)
{
    Seen a = Fetch<UserOrgInfoMsg>(22, "", [](UserOrgInfoMsg& r) {
        r.data.assign({'o', 'l', 'd', '\0'});
        r.dataLen = 4;
    });
    EXPECT_EQ(PAVO_RET_CMS_RET_ERROR, a.result);
    EXPECT_EQ(4, dynamic_cast<UserOrgInfoMsg*>(a.record.get())->dataLen);
}
