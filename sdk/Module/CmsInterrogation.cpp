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
    using Q = CFLCUSaveInterrogationInfoRequest;
    using R = InterrogationInfo;
    CmsCopyFields(*req, *r, &Q::m_Id, &R::id, &Q::m_InterrogateSeq, &R::interrogationSequence,
                  &Q::m_InterrogateStarttime, &R::interrogationStartTime, &Q::m_InterrogateEndtime,
                  &R::interrogationEndTime, &Q::m_InterrogateRoomId, &R::interrogationRoomId, &Q::m_InterroagionStatus,
                  &R::interrogationStatus, &Q::m_dbOperator, &R::dbOperation, &Q::m_CaseID, &R::caseId,
                  &Q::m_InterrogateType, &R::interrogationType, &Q::m_InterrogateAddress, &R::interrogationAddress,
                  &Q::m_InterrogateName, &R::interrogationName, &Q::m_InterrogateDep, &R::interrogationDepartment,
                  &Q::m_InterrogatePerson, &R::interrogationPerson, &Q::m_NotePerson, &R::notePerson,
                  &Q::m_RecordPerson, &R::recordPerson, &Q::m_CDID, &R::discId);
    // The data is taken with its length, never past what the record holds.
    size_t length = std::min(r->noteData.size(), size_t(std::max(r->noteDataLen, 0)));
    req->setData(uint32_t(length), r->noteData.data());
    return CmsSendWithBody(m, req, msg, PAVO_RET_SERIALIZE_PDU_FAILED);
}

int HandleSaveCase(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUSaveInterrogationCaseInfoRequest, SaveInterrogationCaseInfoMsg>(
        m, msg, [](auto& req, const auto& r) {
            using Q = CFLCUSaveInterrogationCaseInfoRequest;
            using R = InterrogationCaseInfo;
            CmsCopyFields(req, r, &Q::m_Id, &R::id, &Q::m_dbOperator, &R::dbOperation, &Q::m_CaseID, &R::caseId,
                          &Q::m_CaseName, &R::caseName, &Q::m_CaseReason, &R::caseReason, &Q::m_CaseDep,
                          &R::caseDepartment, &Q::m_CaseUnderTaker, &R::caseUndertaker, &Q::m_CaseRemark,
                          &R::caseRemark, &Q::m_CaseSeq, &R::caseSequence, &Q::m_CaseReferPerson, &R::caseReferPerson,
                          &Q::m_CaseRecordName, &R::caseRecordName);
        });
}

int HandleSavePerson(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUSaveInterrogationPersonInfoRequest, SaveInterrogationPersonInfoMsg>(
        m, msg, [](auto& req, const auto& r) {
            using Q = CFLCUSaveInterrogationPersonInfoRequest;
            using R = InterrogationPersonInfo;
            CmsCopyFields(req, r, &Q::m_Id, &R::personId, &Q::m_Age, &R::age, &Q::m_Sex, &R::sex, &Q::m_dbOperator,
                          &R::dbOperation, &Q::m_CaseID, &R::caseId, &Q::m_Name, &R::name, &Q::m_Type, &R::type,
                          &Q::m_TrialSeq, &R::trialSequence, &Q::m_TrialObjIDCard, &R::idCardNumber,
                          &Q::m_TrialObjNation, &R::nation, &Q::m_TrialObjBirthDay, &R::birthday, &Q::m_TrialObjAddr,
                          &R::address, &Q::m_TrialObjWorkUnits, &R::workUnit, &Q::m_TrialObjTelephone, &R::telephone);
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
