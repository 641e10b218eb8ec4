// Peripheral-device requests of the central server client: door and
// road-gate events saved, the holder of a card, and the car information query.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsCopyText.h"
#include "sdk/Module/CmsSendNew.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CFLCUGeneralMessage.h"
#include "protocol/messages/CFLCUQueryCarInfo.h"
#include "protocol/messages/CFLCUSaveCarInfo.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsPec.h"
#include "sdk/Src/PavoRet.h"
#include <algorithm>

namespace Pavo {

namespace {

const int kCarQuerySubType = 3;

// A text of at most max characters.
template <size_t N>
void CopyCut(char (&dst)[N], const char* src, size_t max)
{
    qbx::DStr::strcpy_x(dst, std::min(N, max + 1), src);
}

int HandleSaveDoor(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUSaveCarInfoRequest, SaveDoorInfoMsg>(m, msg, [](auto& req, const auto& record) {
        using Q = CFLCUSaveCarInfoRequest;
        using D = DoorInfo;
        const DoorInfo& d = record.door;
        CmsCopyFields(req, d, &Q::doorID, &D::doorId, &Q::doorName, &D::doorName, &Q::orgCode, &D::orgCode, &Q::orgName,
                      &D::orgName, &Q::cardID, &D::cardId, &Q::swipeName, &D::swipeName, &Q::time, &D::eventTime,
                      &Q::open, &D::open, &Q::operation, &D::operation, &Q::username, &D::userName);
        CopyCut(req.url, d.url1, 255);
        CopyCut(req.url2, d.url2, 255);
        CopyCut(req.url3, d.url3, 255);
        CopyCut(req.url4, d.url4, 255);
        CopyCut(req.remark, d.remark, 255);
        req.type = 0;
    });
}

int HandleSaveRoadGate(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUSaveCarInfoRequest, SaveRoadGateInfoMsg>(m, msg, [](auto& req, const auto& record) {
        using Q = CFLCUSaveCarInfoRequest;
        using G = RoadGateInfo;
        CmsCopyFields(req, record.gate, &Q::doorID, &G::gateId, &Q::doorName, &G::gateName, &Q::time, &G::eventTime,
                      &Q::open, &G::open, &Q::operation, &G::operation, &Q::username, &G::userName, &Q::remark,
                      &G::carRemark, &Q::tfzId, &G::tfzId, &Q::carNum, &G::carNum, &Q::carColor, &G::carColor,
                      &Q::state, &G::carState);
        req.type = 1;
    });
}

int HandleCardHolder(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUQueryCarInfoRequest, QueryCardInfoMsg>(m, msg, [](auto& req, const auto& record) {
        qbx::DStr::strcpy_x(req.cameraid, sizeof req.cameraid, record.deviceId);
    });
}

int OnCardHolderAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    QueryCardInfoMsg* record = RecordOf<QueryCardInfoMsg>(parked);
    CFLCUQueryCarInfoResponse* holder = dynamic_cast<CFLCUQueryCarInfoResponse*>(answer);
    if (record && holder) {
        qbx::DStr::strcpy_x(record->holderName, sizeof record->holderName, holder->name);
        record->gender = int32_t(holder->gender);
        qbx::DStr::strcpy_x(record->department, sizeof record->department, holder->department);
        qbx::DStr::strcpy_x(record->mobile, sizeof record->mobile, holder->mobile);
        qbx::DStr::strcpy_x(record->phone, sizeof record->phone, holder->phone);
        qbx::DStr::strcpy_x(record->holderRemark, sizeof record->holderRemark, holder->remark);
        qbx::DStr::strcpy_x(record->photoUrl, sizeof record->photoUrl, holder->url);
    }
    parked->Reply(0);
    return 0;
}

int HandleCarQuery(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUGeneralMessageRequest, QueryCarInfoMsg>(m, msg, [](auto& req, const auto& record) {
        req._subType = kCarQuerySubType;
        qbx::DStr::strcpy_x(req._strMsg1, sizeof req._strMsg1, record.queryText);
    });
}

int OnCarQueryAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    QueryCarInfoMsg* record = RecordOf<QueryCarInfoMsg>(parked);
    CFLCUGeneralMessageResponse* result = dynamic_cast<CFLCUGeneralMessageResponse*>(answer);
    if (record && result)
        record->carResult = int32_t(result->_iParam1);
    parked->Reply(0);
    return 0;
}

} // namespace

void RegisterCmsPeripheralGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_SAVE_DOOR_INFO, &HandleSaveDoor);
    t.AddRequest(PAVO_CMD_SAVE_ROAD_GATE_INFO, &HandleSaveRoadGate);
    t.AddRequest(PAVO_CMD_QUERY_CARD_INFO, &HandleCardHolder);
    t.AddRequest(PAVO_CMD_QUERY_CAR_INFO, &HandleCarQuery);
    t.AddAnswer(OP_cuQueryCarInfo, &OnCardHolderAnswer);
    t.AddAnswer(OP_CU_GeneralMessage, &OnCarQueryAnswer, PAVO_CMD_QUERY_CAR_INFO);
}

} // namespace Pavo
