// The answer of "cuGetFile" (operation 44): the file goes into the record of
// the parked command that asked for it.
#include "sdk/Module/CMSClientMdl.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <cstdlib>
#include <string>

namespace Pavo {

namespace {

// A zero-terminated copy of the file; length is the file's length plus one.
void StoreTerminated(std::vector<char>& buffer, int32_t& length, const char* body, int bodyLength)
{
    buffer.assign(body, body + bodyLength);
    buffer.push_back('\0');
    length = bodyLength + 1;
}

// The earlier buffer released, a zero-terminated copy and the file's size.
void StoreSized(PavoOwnedText& text, const char* body, int bodyLength)
{
    std::vector<char>().swap(text.text);
    text.text.assign(body, body + bodyLength);
    text.text.push_back('\0');
    text.length = bodyLength;
}

int OnFileAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    PavoCBMessage* record = parked->GetInnerMsg();
    GetDevInfoByRegDevIdMsg* waiting = dynamic_cast<GetDevInfoByRegDevIdMsg*>(record);
    if (waiting && (!waiting->wait || !waiting->wakeEvent))
        waiting = nullptr;
    if (length < 1) {
        // An empty file still answers its caller, as a failure.
        QBX_INFO("sdk", "[PXK] OnGetFileResponse, the length of file is 0 or -1");
        if (waiting)
            waiting->wakeEvent->Set("");
        else
            parked->Reply(PAVO_RET_CMS_RET_ERROR);
        return 0;
    }
    if (waiting) {
        // The caller waits on the record's event, not on the callbacks.
        waiting->answer.assign(body, size_t(length));
        waiting->wakeEvent->Set(waiting->answer.c_str());
        return 0;
    }
    switch (record ? record->nCmd : -1) {
    case PAVO_CMD_USER_ORG_INFO:
        if (UserOrgInfoMsg* r = dynamic_cast<UserOrgInfoMsg*>(record))
            StoreTerminated(r->data, r->dataLen, body, length);
        break;
    case PAVO_CMD_ASK_FOR_LAST_GPS_STATUS:
    case PAVO_CMD_ASK_FOR_LAST_DEV_STATUS:
    case PAVO_CMD_ASK_FOR_LAST_GAS_STATUS:
        if (PavoOwnedText* r = dynamic_cast<PavoOwnedText*>(record))
            StoreTerminated(r->text, r->length, body, length);
        break;
    case PAVO_CMD_GET_TV_WALL_INFO:
        if (GetTvWallInfoMsg* r = dynamic_cast<GetTvWallInfoMsg*>(record))
            StoreTerminated(r->layoutText, r->layoutTextLen, body, length);
        break;
    case PAVO_CMD_GET_EMAP_CAR_ICON_TYPE:
        if (GetEmapCarIconTypeMSg* r = dynamic_cast<GetEmapCarIconTypeMSg*>(record))
            r->iconType = atoi(std::string(body, size_t(length)).c_str());
        break;
    case PAVO_CMD_GET_DEV_INFO_BY_REG_DEV_ID:
        if (GetDevInfoByRegDevIdMsg* r = dynamic_cast<GetDevInfoByRegDevIdMsg*>(record))
            r->answer.assign(body, size_t(length));
        break;
    case PAVO_CMD_GET_ALL_DEV_THIRD_STREAM:
        if (GetAllDevThirdStreamMsg* r = dynamic_cast<GetAllDevThirdStreamMsg*>(record))
            StoreSized(r->answer, body, length);
        break;
    case PAVO_CMD_AREA_TIME_RANGE:
        if (AreaTimeRangeMsg* r = dynamic_cast<AreaTimeRangeMsg*>(record))
            StoreSized(r->answer, body, length);
        break;
    case PAVO_CMD_GET_USER_INFO_LIST:
    case PAVO_CMD_GET_CLASS_CHANGE_INFO:
    case PAVO_CMD_GET_OSD_TEMPLAT:
        if (PavoOwnedText* r = dynamic_cast<PavoOwnedText*>(record))
            StoreSized(*r, body, length);
        break;
    default: break;
    }
    parked->Reply(0);
    return 0;
}

} // namespace

void RegisterCmsFileAnswerGroup(CmsHandlerTable& t)
{
    t.AddAnswer(OP_cuGetFile, &OnFileAnswer);
}

} // namespace Pavo
