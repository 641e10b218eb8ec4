// Device configuration over the central server: the record's JSON request
// goes out as it stands, and the module base's JSON route brings the whole
// answer back into the record.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsJsonRequest.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Src/PavoRecordsExtra.h"
#include "sdk/Src/PavoRet.h"

namespace Pavo {

namespace {

int HandleDevConfig(CMSClientMdl& m, PavoMessage* msg)
{
    DevConfigInfoMsg* record = RecordOf<DevConfigInfoMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    return CmsSendJsonRequest(m, msg, record->requestJson, m.NewSequence(), true);
}

} // namespace

void RegisterCmsDevConfigGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_DEV_CONFIG_INFO, &HandleDevConfig);
}

} // namespace Pavo
