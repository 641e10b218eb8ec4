// A failure answer of the server often carries no body at all: every answer
// class of the operation table reads such an answer (its status and
// sequence), so the request it answers gets its mapped error at once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "protocol/CFLMessageFactory.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/CFLOperationTable.h"

namespace {

std::string bareAnswer(const char* operation, int status)
{
    return "HTTP/1.1 " + std::to_string(status) + " Error\r\nContent-Length: 0\r\nCFL_Asynch:operation=" +
           operation + "&session=77&sequence=5&unit=CMS&id=0\r\n\r\n";
}

} // namespace

TEST(FailureAnswer, EveryAnswerClassReadsABareFailure)
{
    int count = 0;
    const CFLOperationEntry* table = CFLGetOperationTable(count);
    // The alarm server's own protocol classes are not client-unit answers.
    const std::set<std::string> alarmServer = {"NotifyAlarmSchemeInfo", "NotifyAlarmSchemeChange", "SetAlarmEnable",
                                               "ReportAlarm", "NotifyReportAlarmClose", "Login",
                                               "NotifyServerInfoChange", "GetServerInfo"};
    std::vector<std::string> refused;
    for (int i = 1; i < count; ++i) {
        if (alarmServer.count(table[i].name))
            continue;
        for (int status : {432, 400, 500}) {
            std::string bytes = bareAnswer(table[i].name, status);
            int consumed = 0;
            CFLMessage* m = CFLMessage::createFromBuffer(bytes.data(), int(bytes.size()), consumed);
            CFLMessageResponse* answer = dynamic_cast<CFLMessageResponse*>(m);
            if (!answer || consumed != int(bytes.size()) || answer->statusCode() != status ||
                answer->sequence() != 5u || answer->operation() != table[i].code)
                refused.push_back(std::string(table[i].name) + " " + std::to_string(status));
            if (m)
                m->release();
        }
    }
    std::string all;
    for (const std::string& r : refused)
        all += r + "; ";
    EXPECT_TRUE(refused.empty()) << refused.size() << " refused: " << all;
}
