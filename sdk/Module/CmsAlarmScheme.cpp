// Alarm-scheme requests of the central server client: the scheme list, one
// scheme with its file, saving and deleting a scheme, the time templates;
// and the scheme and template events of the function messages, handed on
// as notification 465.
#include "sdk/Module/CMSClientMdl.h"
#include "protocol/CFLFunctionCodes.h"
#include "sdk/Module/CmsReadAnswer.h"
#include "sdk/Module/CmsSendNew.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CFLCUDatetimeTemplateQuery.h"
#include "protocol/messages/CFLCUDeleteSchemeInfo.h"
#include "protocol/messages/CFLCUGetSchemeInfo.h"
#include "protocol/messages/CFLCUSaveSchemeFile.h"
#include "protocol/messages/CFLCUMessage.h"
#include "protocol/messages/CFLCuGetSchemeList.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "sdk/Src/PavoRet.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace Pavo {

namespace {

int HandleGetSchemeList(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCuGetSchemeListRequest, GetSchemeListMsg>(
        m, msg, [](auto& req, const auto& record) { req.Param = uint32_t(record.nParam); });
}

int OnSchemeListAnswer(CMSClientMdl&, CFLMessage* answer, const char* body, int length, PavoMessage* parked)
{
    GetSchemeListMsg* record = nullptr;
    CFLCuGetSchemeListResponse* list = nullptr;
    if (!CmsReadAnswer(answer, body, length, parked, record, list))
        return 0;
    record->nCount = int32_t(list->items.size());
    record->pSchemes.clear();
    for (const SchemeListItem& s : list->items) {
        SchemeFileParam e;
        e.nStatus = s.status;
        e.nDBId = int32_t(s.dbid);
        qbx::DStr::strcpy_x(e.szSchemeName, sizeof e.szSchemeName, s.schemename);
        e.nTemplateId = int32_t(s.templateid);
        qbx::DStr::strcpy_x(e.szDesc, sizeof e.szDesc, s.desc);
        record->pSchemes.push_back(e);
    }
    parked->Reply(0);
    return 0;
}

int HandleGetSchemeFile(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUGetSchemeInfoRequest, GetSchemeFileMsg>(
        m, msg, [](auto& req, const auto& record) { req.id = uint32_t(record.nSchemeId); });
}

int OnSchemeFileAnswer(CMSClientMdl&, CFLMessage* answer, const char* body, int length, PavoMessage* parked)
{
    GetSchemeFileMsg* record = nullptr;
    CFLCUGetSchemeInfoResponse* info = nullptr;
    if (!CmsReadAnswer(answer, body, length, parked, record, info))
        return 0;
    record->nTemplateId = int32_t(info->templateid);
    record->nDBId = int32_t(info->status);
    qbx::DStr::strcpy_x(record->szSchemeName, sizeof record->szSchemeName, info->schemename);
    qbx::DStr::strcpy_x(record->szDesc, sizeof record->szDesc, info->desc);
    // A size past the body is cut to what the body could hold.
    size_t size = std::min(size_t(info->getDataLength()), info->getDataCapacity());
    if (size < info->getDataLength())
        QBX_INFO("sdk", "[PXK] CMSClientMdl: scheme file announces %u bytes, the body holds %u", info->getDataLength(),
                 unsigned(size));
    std::vector<char> text(size + 1, '\0');
    if (size > 0)
        memcpy(text.data(), info->getData(), size);
    record->data.Set(text.data(), int32_t(size));
    parked->Reply(0);
    return 0;
}

int HandleSaveSchemeFile(CMSClientMdl& m, PavoMessage* msg)
{
    SaveSchemeFileMsg* record = RecordOf<SaveSchemeFileMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUSaveSchemeFileRequest* req = new (std::nothrow) CFLCUSaveSchemeFileRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->id = uint32_t(record->nDBId);
    req->templateid = uint32_t(record->nTemplateId);
    qbx::DStr::strcpy_x(req->schemename, sizeof req->schemename, record->szSchemeName);
    qbx::DStr::strcpy_x(req->desc, sizeof req->desc, record->szDesc);
    req->status = uint32_t(record->nStatus);
    req->Param = uint32_t(record->nParam);
    req->setData(uint32_t(std::max(record->data.Length(), 0)), record->data.Data());
    // A length without its text is refused by buildBody, never saved empty.
    if (!record->data.Data())
        req->dataLength = uint32_t(std::max(record->nDataLen, 0));
    return CmsSendWithBody(m, req, msg, PAVO_RET_SENDDATA_FAILED);
}

int OnSaveSchemeAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    SaveSchemeFileMsg* record = RecordOf<SaveSchemeFileMsg>(parked);
    CFLCUSaveSchemeFileResponse* saved = dynamic_cast<CFLCUSaveSchemeFileResponse*>(answer);
    if (record && saved)
        record->nDBId = int32_t(saved->id);
    parked->Reply(0);
    return 0;
}

int HandleDeleteScheme(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUDeleteSchemeInfoRequest, DelSchemeFileMsg>(m, msg, [](auto& req, const auto& record) {
        req.id = uint32_t(record.nSchemeId);
        req.Param = uint32_t(record.nParam);
    });
}

int HandleTimeTemplates(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUDatetimeTemplateQueryRequest, TimeTemplateMsg>(
        m, msg, [](auto& req, const auto& record) { req.id = uint32_t(record.nTemplateId); });
}

int OnTimeTemplatesAnswer(CMSClientMdl&, CFLMessage* answer, const char* body, int length, PavoMessage* parked)
{
    TimeTemplateMsg* record = nullptr;
    CFLCUDatetimeTemplateQueryResponse* list = nullptr;
    if (!CmsReadAnswer(answer, body, length, parked, record, list))
        return 0;
    record->nCount = int32_t(list->timeTemplates.size());
    record->pTemplates.clear();
    for (const CuTimeTemplateRecord& t : list->timeTemplates) {
        TimeTemplateParam e;
        e.nId = t.DTIId;
        qbx::DStr::strcpy_x(e.szName, sizeof e.szName, t.DTIName);
        qbx::DStr::strcpy_x(e.szRemark, sizeof e.szRemark, t.DTIRemark);
        qbx::DStr::strcpy_x(e.szFlag, sizeof e.szFlag, t.DTIFlag);
        record->pTemplates.push_back(e);
    }
    parked->Reply(0);
    return 0;
}

// Scheme and time-template events of the function messages, as notification 465.
int OnSchemeFunction(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_CMS_ALARM_NOTIFY);
    CMSAlarmNotifyMsg* record = RecordOf<CMSAlarmNotifyMsg>(note.get());
    if (!record)
        return -1;
    record->nSequence = m.NewSequence();
    switch (f.code) {
    case FUN_TIME_TEMPLATE_1:
    case FUN_TIME_TEMPLATE_2:
    case FUN_TIME_TEMPLATES_DELETED:
        record->nNotifyType = f.code - FUN_TIME_TEMPLATE_1 + 1;
        qbx::DStr::strcpy_x(record->szText, sizeof record->szText, f.msg1);
        break;
    case FUN_SCHEME_RELOAD:
        record->nNotifyType = 4;
        record->nSchemeId = int64_t(f.param1);
        break;
    case FUN_SCHEME_VALUE_CHANGE:
        record->nNotifyType = 5;
        record->nSchemeId = int64_t(f.param1);
        // The second 64-bit value spans the two 32-bit fields, low half first.
        record->nParam1 = int32_t(uint32_t(f.param2));
        record->nParam2 = int32_t(uint32_t(f.param2 >> 32));
        record->nValue = int64_t(int32_t(strtol(f.msg1, nullptr, 10)));
        qbx::DStr::strcpy_x(record->szText, sizeof record->szText, f.msg2);
        break;
    case FUN_SCHEME_DELETED:
        record->nNotifyType = 6;
        record->nSchemeId = int64_t(f.param1);
        qbx::DStr::strcpy_x(record->szText, sizeof record->szText, f.msg2);
        break;
    default: return -1;
    }
    record->nKind = PAVO_KIND_NOTIFY;
    return m.NotifyCallback(note.get());
}

} // namespace

void RegisterCmsAlarmSchemeGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_GET_SCHEME_LIST, &HandleGetSchemeList);
    t.AddRequest(PAVO_CMD_GET_SCHEME_FILE, &HandleGetSchemeFile);
    t.AddRequest(PAVO_CMD_SAVE_SCHEME_FILE, &HandleSaveSchemeFile);
    t.AddRequest(PAVO_CMD_DEL_SCHEME_FILE, &HandleDeleteScheme);
    t.AddAnswer(OP_cuGetSchemeList, &OnSchemeListAnswer);
    t.AddAnswer(OP_cuGetSchemeInfo, &OnSchemeFileAnswer);
    t.AddAnswer(OP_saveSchemeFile, &OnSaveSchemeAnswer);
    t.AddRequest(PAVO_CMD_TIME_TEMPLATE, &HandleTimeTemplates);
    t.AddAnswer(OP_datetimeTempQuery, &OnTimeTemplatesAnswer);
    for (int code : {FUN_SCHEME_RELOAD, FUN_SCHEME_VALUE_CHANGE, FUN_SCHEME_DELETED, FUN_TIME_TEMPLATE_1,
                     FUN_TIME_TEMPLATE_2, FUN_TIME_TEMPLATES_DELETED})
        t.AddFunction(code, &OnSchemeFunction);
}

} // namespace Pavo
