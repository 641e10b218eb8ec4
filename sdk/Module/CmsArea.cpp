// Vehicle-area requests of the central server client: the areas, the
// device-area relations, the points and the rights of areas (size-and-text
// answers), and areas added, changed and deleted, with the relation list
// uploaded whole.
#include "sdk/Module/CmsSizedBody.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsSendNew.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CFLCUDeleteAreaInfo.h"
#include "protocol/messages/CFLCUGetAreaInfo.h"
#include "protocol/messages/CFLCUGetAreaPoints.h"
#include "protocol/messages/CFLCUGetDeviceArea.h"
#include "protocol/messages/CFLCULoadData.h"
#include "protocol/messages/CFLCUModifyDevAreaRelation.h"
#include "protocol/messages/CFLCUSaveAreaInfo.h"
#include "protocol/messages/CuSizedXmlBody.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsExtra.h"
#include "sdk/Src/PavoRet.h"
#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace Pavo {

namespace {

// The bytes of an owned text the record holds, never past its length.
size_t HeldLength(const PavoOwnedText& t)
{
    return std::min(t.text.size(), size_t(std::max(t.length, 0)));
}

// A built separate body, sent up to its first zero byte.
int SendBuilt(CMSClientMdl& m, CFLMessageRequest* req, PavoMessage* msg, const char* body, uint32_t length)
{
    int n = int(strnlen(body, length));
    return m.SendRequest(req, msg, m.NewSequence(), false, body, n);
}

int HandleAreas(CMSClientMdl& m, PavoMessage* msg)
{
    if (!RecordOf<AskForAreaInfoMsg>(msg))
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGetAreaInfoRequest* req = new (std::nothrow) CFLCUGetAreaInfoRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->AreaReqType = 0;
    req->type = 0;
    return m.SendRequest(req, msg, m.NewSequence());
}

int HandleRelations(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUGetDeviceAreaRequest, AskForDevAreaRelationMsg>(m, msg);
}

int HandlePoints(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUGetAreaPointsRequest, AskForAreaPointsMsg>(m, msg, [](auto& req, const auto& record) {
        qbx::DStr::strcpy_x(req.id, sizeof req.id, record.areaId.c_str());
    });
}

int HandleRights(CMSClientMdl& m, PavoMessage* msg)
{
    if (!RecordOf<AskForAreaRightsMsg>(msg))
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCULoadDataRequest* req = new (std::nothrow) CFLCULoadDataRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->clientid = m.GetUserId();
    qbx::DStr::strcpy_x(req->filename, sizeof req->filename, "rightconfig-m.xml");
    return m.SendRequest(req, msg, m.NewSequence());
}

// Size-and-text answers: the text (taken by its size, so it may hold '&')
// replaces the record's text, zero-terminated; no body, or one without its
// size, fails with 51.
int OnSizedTextAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    PavoOwnedText* text = dynamic_cast<PavoOwnedText*>(parked->GetInnerMsg());
    CuSizedXmlBody sized;
    if (!text || !CmsHasSizePair(body, length) || sized.parseBody(body, uint32_t(length)) != 0) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    const char* xml = sized.getXml() ? sized.getXml() : "";
    text->text.assign(xml, xml + sized.getSize());
    text->text.push_back('\0');
    text->length = int32_t(sized.getSize());
    parked->Reply(0);
    return 0;
}

// Adds (1009) or changes (1011) an area.
int HandleSaveArea(CMSClientMdl& m, PavoMessage* msg)
{
    PavoCBMessage* inner = msg ? msg->GetInnerMsg() : nullptr;
    AreaRequestFields* area = inner ? dynamic_cast<AreaRequestFields*>(inner) : nullptr;
    if (!area)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUSaveAreaInfoRequest* req = new (std::nothrow) CFLCUSaveAreaInfoRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->type = uint32_t(area->areaType);
    if (inner->nCmd == PAVO_CMD_MOD_AREA)
        qbx::DStr::strcpy_x(req->id, sizeof req->id, area->areaId.c_str());
    qbx::DStr::strcpy_x(req->attribute, sizeof req->attribute, area->areaAttr);
    qbx::DStr::strcpy_x(req->name, sizeof req->name, area->areaName);
    req->speed = uint32_t(area->maxSpeed);
    req->carLimit = uint32_t(area->carLimit);
    req->setData(area->position.text.data(), uint32_t(HeldLength(area->position)));
    if (req->buildBody() != 0) {
        delete req;
        return PAVO_RET_SERIALIZE_PDU_FAILED;
    }
    return SendBuilt(m, req, msg, req->getBody(), req->getBodyLength());
}

// The new area's id (1009 only).
int OnAddAreaAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    AddAreaMsg* record = RecordOf<AddAreaMsg>(parked);
    CFLCUSaveAreaInfoResponse* saved = dynamic_cast<CFLCUSaveAreaInfoResponse*>(answer);
    if (record && saved)
        record->areaId = saved->id;
    parked->Reply(0);
    return 0;
}

int HandleDeleteArea(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUDeleteAreaInfoRequest, DelAreaMsg>(m, msg, [](auto& req, const auto& record) {
        std::string ids = std::string(record.areaId.c_str()) + "$";
        qbx::DStr::strcpy_x(req.id, sizeof req.id, ids.c_str());
    });
}

int HandleUploadRelations(CMSClientMdl& m, PavoMessage* msg)
{
    UploadRelationMsg* record = RecordOf<UploadRelationMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUModifyDevAreaRelationRequest* req = new (std::nothrow) CFLCUModifyDevAreaRelationRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->setData(record->text.data(), int(HeldLength(*record)));
    if (req->buildBody() != 0) {
        delete req;
        return PAVO_RET_SERIALIZE_PDU_FAILED;
    }
    return SendBuilt(m, req, msg, req->getBody(), req->getBodyLength());
}

} // namespace

void RegisterCmsAreaGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_ASK_FOR_AREA_INFO, &HandleAreas);
    t.AddRequest(PAVO_CMD_ASK_FOR_DEV_AREA_RELATION, &HandleRelations);
    t.AddRequest(PAVO_CMD_ASK_FOR_AREA_POINTS, &HandlePoints);
    t.AddRequest(PAVO_CMD_ASK_FOR_AREA_RIGHTS, &HandleRights);
    t.AddRequest(PAVO_CMD_ADD_AREA, &HandleSaveArea);
    t.AddRequest(PAVO_CMD_MOD_AREA, &HandleSaveArea);
    t.AddRequest(PAVO_CMD_DEL_AREA, &HandleDeleteArea);
    t.AddRequest(PAVO_CMD_UPLOAD_RELATION, &HandleUploadRelations);
    t.AddAnswer(OP_cuLoadAreaInfo, &OnSizedTextAnswer);
    t.AddAnswer(OP_cuGetDeviceAreaRelation, &OnSizedTextAnswer);
    t.AddAnswer(OP_cuGetAreaPoints, &OnSizedTextAnswer);
    t.AddAnswer(OP_cuLoadData, &OnSizedTextAnswer, PAVO_CMD_ASK_FOR_AREA_RIGHTS);
    t.AddAnswer(OP_cuSaveAreaInfo, &OnAddAreaAnswer, PAVO_CMD_ADD_AREA);
}

} // namespace Pavo
