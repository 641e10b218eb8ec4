// Interrogation requests of the central server client: querying cases,
// saving a case, a person of a case and an interrogation with its data. The answers carry nothing: a success status replies 0.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsSendNew.h"
#include "sdk/Module/CmsCopyText.h"
#include "sdk/Module/CmsInterrogationQuery.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CFLCUQueryInterrogationCaseInfo.h"
#include "protocol/messages/CFLCUSaveInterrogationCaseInfo.h"
#include "protocol/messages/CFLCUSaveInterrogationInfo.h"
#include "protocol/messages/CFLCUSaveInterrogationPersonInfo.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsPrison.h"
#include "sdk/Src/PavoRet.h"
#include <algorithm>
#include <new>

namespace Pavo {

namespace {

int HandleQueryCases(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUQueryInterrogationCaseInfoRequest, InterrogationCaseInfoMsg>(
        m, msg, [](auto& req, const auto& r) { FillInterrogationQuery(&req, r); });
}

int HandleSaveInterrogation(CMSClientMdl& m, PavoMessage* msg)
{
    SaveInterrogationInfoMsg* r = RecordOf<SaveInterrogationInfoMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUSaveInterrogationInfoRequest* req = new (std::nothrow) CFLCUSaveInterrogationInfoRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->m_Id = uint32_t(r->id);
    req->m_InterrogateSeq = uint32_t(r->interrogationSequence);
    req->m_InterrogateStarttime = uint32_t(r->interrogationStartTime);
    req->m_InterrogateEndtime = uint32_t(r->interrogationEndTime);
    req->m_InterrogateRoomId = uint32_t(r->interrogationRoomId);
    req->m_InterroagionStatus = uint32_t(r->interrogationStatus);
    req->m_dbOperator = uint32_t(r->dbOperation);
    CmsCopyText(req->m_CaseID, r->caseId);
    CmsCopyText(req->m_InterrogateType, r->interrogationType);
    CmsCopyText(req->m_InterrogateAddress, r->interrogationAddress);
    CmsCopyText(req->m_InterrogateName, r->interrogationName);
    CmsCopyText(req->m_InterrogateDep, r->interrogationDepartment);
    CmsCopyText(req->m_InterrogatePerson, r->interrogationPerson);
    CmsCopyText(req->m_NotePerson, r->notePerson);
    CmsCopyText(req->m_RecordPerson, r->recordPerson);
    CmsCopyText(req->m_CDID, r->discId);
    // The data is taken with its length, never past what the record holds.
    size_t length = std::min(r->noteData.size(), size_t(std::max(r->noteDataLen, 0)));
    req->setData(uint32_t(length), r->noteData.data());
    return CmsSendWithBody(m, req, msg, PAVO_RET_SERIALIZE_PDU_FAILED);
}

int HandleSaveCase(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUSaveInterrogationCaseInfoRequest, SaveInterrogationCaseInfoMsg>(
        m, msg, [](auto& req, const auto& r) {
            req.m_Id = uint32_t(r.id);
            req.m_dbOperator = uint32_t(r.dbOperation);
            CmsCopyText(req.m_CaseID, r.caseId);
            CmsCopyText(req.m_CaseName, r.caseName);
            CmsCopyText(req.m_CaseReason, r.caseReason);
            CmsCopyText(req.m_CaseDep, r.caseDepartment);
            CmsCopyText(req.m_CaseUnderTaker, r.caseUndertaker);
            CmsCopyText(req.m_CaseRemark, r.caseRemark);
            req.m_CaseSeq = uint32_t(r.caseSequence);
            CmsCopyText(req.m_CaseReferPerson, r.caseReferPerson);
            CmsCopyText(req.m_CaseRecordName, r.caseRecordName);
        });
}

int HandleSavePerson(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUSaveInterrogationPersonInfoRequest, SaveInterrogationPersonInfoMsg>(
        m, msg, [](auto& req, const auto& r) {
            req.m_Id = uint32_t(r.personId);
            req.m_Age = uint32_t(r.age);
            req.m_Sex = int8_t(r.sex);
            req.m_dbOperator = uint32_t(r.dbOperation);
            CmsCopyText(req.m_CaseID, r.caseId);
            CmsCopyText(req.m_Name, r.name);
            CmsCopyText(req.m_Type, r.type);
            req.m_TrialSeq = uint32_t(r.trialSequence);
            CmsCopyText(req.m_TrialObjIDCard, r.idCardNumber);
            CmsCopyText(req.m_TrialObjNation, r.nation);
            CmsCopyText(req.m_TrialObjBirthDay, r.birthday);
            CmsCopyText(req.m_TrialObjAddr, r.address);
            CmsCopyText(req.m_TrialObjWorkUnits, r.workUnit);
            CmsCopyText(req.m_TrialObjTelephone, r.telephone);
        });
}

} // namespace

void RegisterCmsInterrogationGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_INTERROGATION_CASE_INFO, &HandleQueryCases);
    t.AddRequest(PAVO_CMD_SAVE_INTERROGATION_PERSON_INFO, &HandleSavePerson);
    t.AddRequest(PAVO_CMD_SAVE_INTERROGATION_INFO, &HandleSaveInterrogation);
    t.AddRequest(PAVO_CMD_SAVE_INTERROGATION_CASE_INFO, &HandleSaveCase);
}

} // namespace Pavo
