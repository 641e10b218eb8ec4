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
    RegisterMessageFactory(2078, &CFLNewRequest<CFLCUQueryInterrogationPersonInfoRequest>, nullptr);
    RegisterMessageFactory(2079, &CFLNewRequest<CFLCUCommonSentenceRequest>, &CFLNewResponse<CFLCUCommonSentenceResponse>);
    RegisterMessageFactory(2080, &CFLNewRequest<CFLCUDownLoadNoteRequest>, nullptr);
    RegisterMessageFactory(2081, &CFLNewRequest<CFLCUGeneralMessageRequest>, &CFLNewResponse<CFLCUGeneralMessageResponse>);
    RegisterMessageFactory(2082, &CFLNewRequest<CFLCUGetInterrogationUserGroupsRequest>, nullptr);
    RegisterMessageFactory(2083, &CFLNewRequest<CFLCUGetSingleCaseInfoRequest>, nullptr);
    RegisterMessageFactory(2084, &CFLNewRequest<CFLCUInterrogationSeqRequest>, &CFLNewResponse<CFLCUInterrogationSeqResponse>);
    RegisterMessageFactory(2085, &CFLNewRequest<CFLCULoginInterrogationRequest>,
                           &CFLNewResponse<CFLCULoginInterrogationResponse>);
    RegisterMessageFactory(2086, &CFLNewRequest<CFLCUNoteTemplateRequest>, &CFLNewResponse<CFLCUNoteTemplateResponse>);
    RegisterMessageFactory(2087, &CFLNewRequest<CFLCUGetInterrogateLabelInfoRequest>, nullptr);
    RegisterMessageFactory(2088, &CFLNewRequest<CFLCUGetTemplateListRequest>, &CFLNewResponse<CFLCUGetTemplateListResponse>);
    RegisterMessageFactory(2089, &CFLNewRequest<CFLCUNotifyAllRequest>, &CFLNewResponse<CFLCUNotifyAllResponse>);
    RegisterMessageFactory(2090, &CFLNewRequest<CFLCUSyncTimeRequest>, &CFLNewResponse<CFLCUSyncTimeResponse>);
    RegisterMessageFactory(2094, &CFLNewRequest<CFLCUDiskRecordParamRequest>, nullptr);
    RegisterMessageFactory(2097, &CFLNewRequest<CFLCUTolvapOperateRecordTagRequest>, nullptr);
}
