// A failure answer without a body, for an operation whose answer class reads
// a body on success: the parked request is answered at once with the mapped
// status, and the session keeps serving.
#include "RequestFixture.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class FailureAnswers : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"cuOptNotify"});
        LogIn();
    }
    Seen Log(int status, const std::string& body)
    {
        Request sent;
        Seen reply;
        EXPECT_TRUE(Exchange<SaveOptLogMsg>(
            15, [](SaveOptLogMsg& m) { strcpy(m.optMsg, "zoom"); }, "cuOptNotify",
            [&](const Request& r) { return ScriptedCms::Answer(r, status, body); }, sent, reply, 1500));
        return reply;
    }
};

} // namespace

TEST_F(FailureAnswers, BareFailureIsAnsweredAtOnce)
{
    struct Case {
        int status;
        int result;
    } cases[] = {
        {432, PAVO_RET_SERVER_BASE + 432},
        {400, PAVO_RET_CMS_ERR_NOT_FOUND},
        {500, PAVO_RET_CMS_RET_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(c.result, Log(c.status, "").result);
    }
    // A success still needs its document; the session serves on.
    EXPECT_EQ(0, Log(200, "<body><useless>a</useless></body>").result);
}
