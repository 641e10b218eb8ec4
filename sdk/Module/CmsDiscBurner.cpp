// Disc-burner parameters of the central server client: saving them and
// reading them back ("CU_DiskRecordParam"). The burner password travels as
// the server expects it and is never logged.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsCopyText.h"
#include "sdk/Module/CmsSendNew.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CFLCUDiskRecordParam.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsPrison.h"
#include "sdk/Src/PavoRet.h"
#include "protocol/XmlText.h"
#include <cstdlib>
#include <cstring>
#include <tinyxml.h>

namespace Pavo {

namespace {

const uint32_t kOperSave = 1;
const uint32_t kOperRead = 3;

int HandleSaveBurnParam(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUDiskRecordParamRequest, SaveBurnParamMsg>(m, msg, [](auto& req, const auto& r) {
        using Q = CFLCUDiskRecordParamRequest;
        using P = BurnParam;
        CmsCopyFields(req, r.param, &Q::_devId, &P::deviceId, &Q::_password, &P::password, &Q::_expectTime,
                      &P::expectedTime, &Q::_dataCheckOsdEn, &P::dataCheckOsd, &Q::_multiBurnerDataCheck,
                      &P::multiBurnerDataCheck, &Q::_multiBurnerDataCheckSpeed, &P::multiBurnerDataCheckSpeed,
                      &Q::_appendFile, &P::appendFile);
        req._dbOper = kOperSave;
    });
}

int HandleReadBurnParam(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUDiskRecordParamRequest, QueryBurnParamMsg>(m, msg, [](auto& req, const auto& r) {
        qbx::DStr::strcpy_x(req._devId, sizeof req._devId, r.deviceId);
        req._dbOper = kOperRead;
    });
}

// The attributes of Root/BurnParam, by name in document order; -1 when the
// body is no document.
int OnBurnParamRead(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    QueryBurnParamMsg* r = RecordOf<QueryBurnParamMsg>(parked);
    TiXmlDocument doc;
    if (!ParseXmlText(doc, body, size_t(length > 0 ? length : 0)) || !r) {
        parked->Reply(-1);
        return 0;
    }
    const TiXmlElement* root = doc.RootElement();
    const TiXmlElement* param =
        root && strcmp(root->Value(), "Root") == 0 ? root->FirstChildElement("BurnParam") : nullptr;
    BurnParam& out = r->answer;
    for (const TiXmlAttribute* a = param ? param->FirstAttribute() : nullptr; a; a = a->Next()) {
        const char* name = a->Name();
        const char* value = a->Value();
        if (strcmp(name, "devId") == 0)
            qbx::DStr::strcpy_x(out.deviceId, sizeof out.deviceId, value);
        else if (strcmp(name, "expectTime") == 0)
            out.expectedTime = int32_t(atoi(value));
        else if (strcmp(name, "pwd") == 0)
            qbx::DStr::strcpy_x(out.password, sizeof out.password, value);
        else if (strcmp(name, "dataCheckOsdEn") == 0)
            out.dataCheckOsd = int32_t(atoi(value));
        else if (strcmp(name, "multiBurnerDataCheck") == 0)
            out.multiBurnerDataCheck = strcmp(value, "0") != 0;
        else if (strcmp(name, "multiBurnerDataCheckSpeed") == 0)
            out.multiBurnerDataCheckSpeed = int32_t(atoi(value));
        else if (strcmp(name, "appendFile") == 0)
            out.appendFile = strcmp(value, "0") != 0;
    }
    parked->Reply(0);
    return 0;
}

// The record has no done flag of its own: the reply says it.
int OnBurnParamSaved(CMSClientMdl&, CFLMessage*, const char*, int, PavoMessage* parked)
{
    parked->Reply(0);
    return 0;
}

// A burner answer of another command is released unanswered.
int OnOtherBurnAnswer(CMSClientMdl&, CFLMessage*, const char*, int, PavoMessage* parked)
{
    QBX_INFO("sdk", "[PXK] CMSClientMdl: burner answer for command %d released",
             parked->GetInnerMsg() ? parked->GetInnerMsg()->nCmd : -1);
    return 0;
}

} // namespace

void RegisterCmsDiscBurnerGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_SAVE_BURN_PARAM, &HandleSaveBurnParam);
    t.AddRequest(PAVO_CMD_QUERY_BURN_PARAM, &HandleReadBurnParam);
    t.AddAnswer(OP_CU_DiskRecordParam, &OnBurnParamSaved, PAVO_CMD_SAVE_BURN_PARAM);
    t.AddAnswer(OP_CU_DiskRecordParam, &OnBurnParamRead, PAVO_CMD_QUERY_BURN_PARAM);
    t.AddAnswer(OP_CU_DiskRecordParam, &OnOtherBurnAnswer);
}

} // namespace Pavo
