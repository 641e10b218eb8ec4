// A failure answer of the server often carries no body at all, or one
// without the fields of a success: every answer class of the operation table
// reads such an answer (its status and sequence), so the request it answers
// gets its mapped error at once.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <string>
#include <vector>

#include "protocol/CFLMessageFactory.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/CFLOperationTable.h"

namespace {

std::string failure(const char* operation, int status, const std::string& body)
{
    return "HTTP/1.1 " + std::to_string(status) + " Error\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nCFL_Asynch:operation=" + operation + "&session=77&sequence=5&unit=CMS&id=0\r\n\r\n" + body;
}

} // namespace

TEST(FailureAnswer, EveryAnswerClassReadsAFailure)
{
    int count = 0;
    const CFLOperationEntry* table = CFLGetOperationTable(count);
    // The alarm server's own protocol classes are not client-unit answers.
    const std::set<std::string> alarmServer = {"NotifyAlarmSchemeInfo",  "NotifyAlarmSchemeChange",
                                               "SetAlarmEnable",         "ReportAlarm",
                                               "NotifyReportAlarmClose", "Login",
                                               "NotifyServerInfoChange", "GetServerInfo"};
    const std::pair<int, const char*> failures[] = {
        {432, ""}, {400, ""}, {500, ""}, {430, "<body/>"}, {521, "not a document"}};
    std::string refused;
    for (int i = 1; i < count; ++i) {
        if (alarmServer.count(table[i].name))
            continue;
        for (const auto& f : failures) {
            std::string bytes = failure(table[i].name, f.first, f.second);
            int consumed = 0;
            CFLMessage* m = CFLMessage::createFromBuffer(bytes.data(), int(bytes.size()), consumed);
            CFLMessageResponse* answer = dynamic_cast<CFLMessageResponse*>(m);
            if (!answer || consumed != int(bytes.size()) || answer->statusCode() != f.first ||
                answer->sequence() != 5u || answer->operation() != table[i].code)
                refused += std::string(table[i].name) + " " + std::to_string(f.first) + " '" + f.second + "'; ";
            if (m)
                m->release();
        }
    }
    EXPECT_EQ("", refused);
}
