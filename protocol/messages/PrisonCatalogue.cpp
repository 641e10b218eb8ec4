#include "protocol/messages/PrisonCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUCommonSentence.h"
#include "protocol/messages/CFLCUDiskRecordParam.h"
#include "protocol/messages/CFLCUDownLoadNote.h"
#include "protocol/messages/CFLCUGeneralMessage.h"
#include "protocol/messages/CFLCUGetInterrogateLabelInfo.h"
#include "protocol/messages/CFLCUGetInterrogationUserGroups.h"
#include "protocol/messages/CFLCUGetSingleCaseInfo.h"
#include "protocol/messages/CFLCUGetTemplateList.h"
#include "protocol/messages/CFLCUInterrogationSeq.h"
#include "protocol/messages/CFLCULoginInterrogation.h"
#include "protocol/messages/CFLCUNoteTemplate.h"
#include "protocol/messages/CFLCUNotifyAll.h"
#include "protocol/messages/CFLCUQueryInterrogationPersonInfo.h"
#include "protocol/messages/CFLCUSyncTime.h"
#include "protocol/messages/CFLCUTolvapOperateRecordTag.h"

void RegisterPrisonMessages()
{
    RegisterRequestClass<CFLCUQueryInterrogationPersonInfoRequest>();
    RegisterMessageClasses<CFLCUCommonSentenceRequest, CFLCUCommonSentenceResponse>();
    RegisterRequestClass<CFLCUDownLoadNoteRequest>();
    RegisterMessageClasses<CFLCUGeneralMessageRequest, CFLCUGeneralMessageResponse>();
    RegisterRequestClass<CFLCUGetInterrogationUserGroupsRequest>();
    RegisterRequestClass<CFLCUGetSingleCaseInfoRequest>();
    RegisterMessageClasses<CFLCUInterrogationSeqRequest, CFLCUInterrogationSeqResponse>();
    RegisterMessageClasses<CFLCULoginInterrogationRequest, CFLCULoginInterrogationResponse>();
    RegisterMessageClasses<CFLCUNoteTemplateRequest, CFLCUNoteTemplateResponse>();
    RegisterRequestClass<CFLCUGetInterrogateLabelInfoRequest>();
    RegisterMessageClasses<CFLCUGetTemplateListRequest, CFLCUGetTemplateListResponse>();
    RegisterMessageClasses<CFLCUNotifyAllRequest, CFLCUNotifyAllResponse>();
    RegisterMessageClasses<CFLCUSyncTimeRequest, CFLCUSyncTimeResponse>();
    RegisterRequestClass<CFLCUDiskRecordParamRequest>();
    RegisterRequestClass<CFLCUTolvapOperateRecordTagRequest>();
}
