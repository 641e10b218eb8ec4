// Time templates of the simulated central server, which the alarm schemes
// of its scheme list refer to.
#include <string>

#include "protocol/messages/CFLCUDatetimeTemplateQuery.h"
#include "qbx/DStr.h"
#include "simulator/SimAlarmSchemes.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"

namespace tolvasim {

namespace {

std::string TimeTemplates(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    if (const auto* q = dynamic_cast<const CFLCUDatetimeTemplateQueryRequest*>(&request))
        SimSchemeStore::instance().note("template:" + std::to_string(q->id));
    CFLCUDatetimeTemplateQueryResponse r;
    copyIdentity(r, request, 200, "OK");
    const char* templates[][3] = {{"All day", "every day, all hours", "1111111"},
                                  {"Nights", "22:00-06:00", "1111111"},
                                  {"Working days", "Monday to Friday", "0111110"}};
    for (int i = 0; i < 3; ++i) {
        CuTimeTemplateRecord t;
        t.DTIId = i + 1;
        qbx::DStr::strcpy_x(t.DTIName, sizeof t.DTIName, templates[i][0]);
        qbx::DStr::strcpy_x(t.DTIRemark, sizeof t.DTIRemark, templates[i][1]);
        qbx::DStr::strcpy_x(t.DTIFlag, sizeof t.DTIFlag, templates[i][2]);
        r.timeTemplates.push_back(t);
    }
    if (r.buildBody() != 0)
        return std::string();
    return SimAnswers::encode(r, std::string(r.largeBody(), size_t(r.largeBodyLength())), HTTP_CT_NONE);
}

} // namespace

void RegisterSimSchemeAnswers(SimGroupTable& t)
{
    t.Add(OP_datetimeTempQuery, &TimeTemplates);
}

} // namespace tolvasim
