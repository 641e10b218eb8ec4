#include "protocol/messages/ServerCatalogue.h"

#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLAddDMSClient.h"
#include "protocol/messages/CFLAddCamera.h"
#include "protocol/messages/CFLAddClient.h"
#include "protocol/messages/CFLAddDvr.h"
#include "protocol/messages/CFLAddDvrVolume.h"
#include "protocol/messages/CFLAddISCSIRecordNotify.h"
#include "protocol/messages/CFLAddRecordPlan.h"
#include "protocol/messages/CFLAlarm.h"
#include "protocol/messages/CFLDdnsConfigNotify.h"
#include "protocol/messages/CFLDecoderPrint.h"
#include "protocol/messages/CFLDeleteCamera.h"
#include "protocol/messages/CFLDeleteClient.h"
#include "protocol/messages/CFLDeleteDvr.h"
#include "protocol/messages/CFLDeletePlanStorage.h"
#include "protocol/messages/CFLDeleteRecord.h"
#include "protocol/messages/CFLFunDeletePicInfo.h"
#include "protocol/messages/CFLCUConIntelliTracler.h"
#include "protocol/messages/CFLCancelGrant.h"
#include "protocol/messages/CFLCheckDactylogram.h"
#include "protocol/messages/CFLCheckGrant.h"
#include "protocol/messages/CFLDeleteDMSClient.h"
#include "protocol/messages/CFLDevDMSCFGNotify.h"
#include "protocol/messages/CFLEASHeartBeat.h"
#include "protocol/messages/CFLGetDevMdsCfg.h"
#include "protocol/messages/CFLGetIscsiStorePlan.h"
#include "protocol/messages/CFLGrantClient.h"
#include "protocol/messages/CFLIscsiStorePlanNotify.h"
#include "protocol/messages/CFLLoginPts.h"
#include "protocol/messages/CFLNotifyPtsList.h"
#include "protocol/messages/CFLNotifyPtsPictureInfo.h"
#include "protocol/messages/CFLPeccancyAlarm.h"

namespace {

template <class Q, class R>
void pair(uint32_t code)
{
    RegisterMessageFactory(code, &CFLNewRequest<Q>, &CFLNewResponse<R>);
}

} // namespace

void RegisterServerMessages()
{
    // DMS clients, grants and tracking.
    pair<CFLDeleteDMSClientRequest, CFLDeleteDMSClientResponse>(58);
    pair<CFLAddDMSClientRequest, CFLAddDMSClientResponse>(59);
    pair<CFLCancelGrantRequest, CFLCancelGrantResponse>(60);
    pair<CFLGrantClientRequest, CFLGrantClientResponse>(61);
    pair<CFLCheckGrantRequest, CFLCheckGrantResponse>(175);
    pair<CFLCUConIntelliTraclerRequest, CFLCUConIntelliTraclerResponse>(176);
    // MDS configuration and iSCSI store plans.
    pair<CFLGetDevMdsCfgRequest, CFLGetDevMdsCfgResponse>(334);
    pair<CFLDevDMSCFGNotifyRequest, CFLDevDMSCFGNotifyResponse>(335);
    pair<CFLGetIscsiStorePlanRequest, CFLGetIscsiStorePlanResponse>(350);
    pair<CFLIscsiStorePlanNotifyRequest, CFLIscsiStorePlanNotifyResponse>(351);
    // PTS, EAS, peccancy alarm, dactylogram.
    pair<CFLLoginPtsRequest, CFLLoginPtsResponse>(250);
    pair<CFLNotifyPtsListRequest, CFLNotifyPtsListResponse>(251);
    pair<CFLNotifyPtsPictureInfoRequest, CFLNotifyPtsPictureInfoResponse>(252);
    pair<CFLEASHeartBeatRequest, CFLEASHeartBeatResponse>(308);
    pair<CFLPeccancyAlarmRequest, CFLPeccancyAlarmResponse>(1019);
    pair<CFLCheckDactylogramRequest, CFLCheckDactylogramResponse>(2001);
    // Cameras, clients and devices.
    pair<CFLAddCameraRequest, CFLAddCameraResponse>(4);
    pair<CFLDeleteCameraRequest, CFLDeleteCameraResponse>(5);
    pair<CFLAddClientRequest, CFLAddClientResponse>(8);
    pair<CFLDeleteClientRequest, CFLDeleteClientResponse>(9);
    pair<CFLAddDvrRequest, CFLAddDvrResponse>(54);
    pair<CFLDeleteDvrRequest, CFLDeleteDvrResponse>(55);
    pair<CFLAddDvrVolumeRequest, CFLAddDvrVolumeResponse>(1008);
    // Records, storage plans, alarms and notices.
    pair<CFLDeleteRecordRequest, CFLDeleteRecordResponse>(21);
    pair<CFLAlarmRequest, CFLAlarmResponse>(68);
    pair<CFLDdnsConfigNotifyRequest, CFLDdnsConfigNotifyResponse>(93);
    pair<CFLAddRecordPlanRequest, CFLAddRecordPlanResponse>(105);
    pair<CFLDecoderPrintRequest, CFLDecoderPrintResponse>(150);
    pair<CFLDeletePlanStorageRequest, CFLDeletePlanStorageResponse>(215);
    pair<CFLAddISCSIRecordNotifyRequest, CFLAddISCSIRecordNotifyResponse>(337);
    pair<CFLFunDeletePicInfoRequest, CFLFunDeletePicInfoResponse>(1024);
}
