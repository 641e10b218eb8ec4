// Interrogation notes of the central server client: saving a note template
// with its note, the common sentences of a user, and reading and adding
// the tags of a trial.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsCopyText.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CFLCUCommonSentence.h"
#include "protocol/messages/CFLCUNoteTemplate.h"
#include "protocol/messages/CFLCUTolvapOperateRecordTag.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsPrison.h"
#include "sdk/Src/PavoRet.h"
#include <algorithm>
#include <new>
#include <vector>

namespace Pavo {

namespace {

// The data of a record: length bytes, never more than it holds.
uint32_t HeldLength(const std::vector<char>& data, int32_t length)
{
    if (length <= 0)
        return 0;
    return uint32_t(std::min(data.size(), size_t(length)));
}

int SendPayload(CMSClientMdl& m, CuPayloadRequest* req, PavoMessage* msg)
{
    if (req->buildBody() != 0) {
        delete req;
        return PAVO_RET_SERIALIZE_PDU_FAILED;
    }
    return m.SendRequest(req, msg, m.NewSequence(), false, req->getBody(), req->getBodyLength());
}

int HandleNoteTemplate(CMSClientMdl& m, PavoMessage* msg)
{
    NoteTemplateMsg* r = RecordOf<NoteTemplateMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUNoteTemplateRequest* req = new (std::nothrow) CFLCUNoteTemplateRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->id = uint32_t(r->id);
    req->dbOperator = uint32_t(r->dbOperation);
    CmsCopyText(req->m_templateType, r->templateType);
    CmsCopyText(req->m_templateName, r->templateName);
    req->setData(r->note.data(), HeldLength(r->note, r->noteLen));
    return SendPayload(m, req, msg);
}

int OnNoteTemplateAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    NoteTemplateMsg* r = RecordOf<NoteTemplateMsg>(parked);
    CFLCUNoteTemplateResponse* saved = dynamic_cast<CFLCUNoteTemplateResponse*>(answer);
    if (r && saved) {
        CmsCopyText(r->answerTemplateType, saved->m_templateType);
        CmsCopyText(r->answerTemplateName, saved->m_templateName);
    }
    parked->Reply(0);
    return 0;
}

int HandleCommonSentences(CMSClientMdl& m, PavoMessage* msg)
{
    CommonSentenceMsg* r = RecordOf<CommonSentenceMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUCommonSentenceRequest* req = new (std::nothrow) CFLCUCommonSentenceRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    CmsCopyText(req->m_userId, r->userId);
    req->m_dbOperator = uint32_t(r->dbOperation);
    req->setData(r->data.data(), HeldLength(r->data, r->dataLen));
    return SendPayload(m, req, msg);
}

int OnCommonSentencesAnswer(CMSClientMdl&, CFLMessage* answer, const char* body, int length, PavoMessage* parked)
{
    CommonSentenceMsg* r = RecordOf<CommonSentenceMsg>(parked);
    CFLCUCommonSentenceResponse* got = dynamic_cast<CFLCUCommonSentenceResponse*>(answer);
    if (!r || !got || got->parseBody(body, length) != 0) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    CmsCopyText(r->answerUserId, got->m_userId);
    // The data length field tells the length of the copy, never more than came.
    r->body.assign(got->_data.begin(), got->_data.end());
    r->body.push_back('\0');
    r->dataLen = int32_t(got->_data.size());
    parked->Reply(0);
    return 0;
}

int SendTrialTag(CMSClientMdl& m, PavoMessage* msg, uint32_t operation, int32_t trial, int64_t time,
                 const qbx::DStr& caseId, const qbx::DStr& depCode, const char* content)
{
    CFLCUTolvapOperateRecordTagRequest* req = new (std::nothrow) CFLCUTolvapOperateRecordTagRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->_operateType = operation;
    req->_trialseq = uint32_t(trial);
    req->_tagtime = time;
    CmsCopyText(req->_caseid, caseId.c_str());
    CmsCopyText(req->_depCode, depCode.c_str());
    CmsCopyText(req->_content, content);
    return m.SendRequest(req, msg, m.NewSequence());
}

int HandleQueryTrialTags(CMSClientMdl& m, PavoMessage* msg)
{
    QueryTagMsg* r = RecordOf<QueryTagMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendTrialTag(m, msg, 3, r->trialSequence, 0, r->caseId, r->depCode, "");
}

int HandleAddTrialTag(CMSClientMdl& m, PavoMessage* msg)
{
    AddTrialTagMsg* r = RecordOf<AddTrialTagMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendTrialTag(m, msg, 1, r->trialSequence, r->tagTime, r->caseId, r->depCode, r->content.c_str());
}

int OnTrialTagsAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    if (QueryTagMsg* r = RecordOf<QueryTagMsg>(parked))
        r->answer = qbx::DStr(std::string(body, size_t(length > 0 ? length : 0)));
    parked->Reply(0);
    return 0;
}

int OnTrialTagAdded(CMSClientMdl&, CFLMessage*, const char*, int, PavoMessage* parked)
{
    if (AddTrialTagMsg* r = RecordOf<AddTrialTagMsg>(parked))
        r->done = 1;
    parked->Reply(0);
    return 0;
}

// A trial-tag answer of another command is released unanswered.
int OnOtherTrialTagAnswer(CMSClientMdl&, CFLMessage*, const char*, int, PavoMessage* parked)
{
    QBX_INFO("sdk", "[PXK] CMSClientMdl: trial-tag answer for command %d released",
             parked->GetInnerMsg() ? parked->GetInnerMsg()->nCmd : -1);
    return 0;
}

} // namespace

void RegisterCmsInterrogationNotesGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_NOTE_TEMPLATE, &HandleNoteTemplate);
    t.AddRequest(PAVO_CMD_COMMON_SENTENCE, &HandleCommonSentences);
    t.AddRequest(PAVO_CMD_QUERY_TAG, &HandleQueryTrialTags);
    t.AddRequest(PAVO_CMD_ADD_TRIAL_TAG, &HandleAddTrialTag);
    t.AddAnswer(OP_CU_NoteTemplate, &OnNoteTemplateAnswer);
    t.AddAnswer(OP_CU_CommonSentence, &OnCommonSentencesAnswer);
    t.AddAnswer(OP_CU_P_OperateRecordTag, &OnTrialTagsAnswer, PAVO_CMD_QUERY_TAG);
    t.AddAnswer(OP_CU_P_OperateRecordTag, &OnTrialTagAdded, PAVO_CMD_ADD_TRIAL_TAG);
    t.AddAnswer(OP_CU_P_OperateRecordTag, &OnOtherTrialTagAnswer);
}

} // namespace Pavo
