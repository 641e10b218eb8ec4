// MCali information of the central server client: loading and saving a text
// under a file name, and the server's notice that one changed.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsSendNew.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CFLMCaliInfo.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRet.h"
#include <algorithm>
#include <new>

namespace Pavo {

namespace {

int HandleLoad(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLLoadMCaliInfoRequest, LoadMCaliInfoMsg>(m, msg, [](auto& req, const auto& record) {
        qbx::DStr::strcpy_x(req.filename, sizeof req.filename, record.fileName);
    });
}

int OnLoadAnswer(CMSClientMdl&, CFLMessage* answer, const char* body, int length, PavoMessage* parked)
{
    LoadMCaliInfoMsg* record = dynamic_cast<LoadMCaliInfoMsg*>(parked->GetInnerMsg());
    CFLLoadMCaliInfoResponse* load = dynamic_cast<CFLLoadMCaliInfoResponse*>(answer);
    if (!record || !load || length < 0 || load->parseBody(body, uint32_t(length)) != 0) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    // A size past the body is cut to what the body could hold.
    size_t size = std::min(size_t(load->getDataLength()), load->getDataCapacity());
    if (size < load->getDataLength())
        QBX_INFO("sdk", "[PXK] CMSClientMdl: MCali text announces %u bytes, the body holds %u", load->getDataLength(),
                 unsigned(size));
    record->data.assign(size + 1, '\0');
    if (size > 0)
        std::copy(load->getData(), load->getData() + size, record->data.begin());
    record->dataLen = int32_t(size + 1);
    parked->Reply(0);
    return 0;
}

int HandleSave(CMSClientMdl& m, PavoMessage* msg)
{
    SaveMCaliInfoMsg* record = RecordOf<SaveMCaliInfoMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLSaveMCaliInfoRequest* req = new (std::nothrow) CFLSaveMCaliInfoRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    qbx::DStr::strcpy_x(req->filename, sizeof req->filename, record->fileName);
    size_t length = std::min(record->data.size(), size_t(std::max(record->dataLen, 0)));
    req->setData(record->data.data(), uint32_t(length));
    return CmsSendWithBody(m, req, msg, PAVO_RET_SENDDATA_FAILED);
}

int OnChangeNotice(CMSClientMdl& m, CFLMessage* request, const char*, int)
{
    CFLMCaliInfoNotifyRequest* notice = dynamic_cast<CFLMCaliInfoNotifyRequest*>(request);
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_MCALI_INFO_CHANGE);
    MCaliInfoChangeMsg* record = RecordOf<MCaliInfoChangeMsg>(note.get());
    if (!notice || !record)
        return 0;
    record->nSequence = m.NewSequence();
    qbx::DStr::strcpy_x(record->fileName, sizeof record->fileName, notice->_filename);
    record->nKind = PAVO_KIND_NOTIFY;
    m.NotifyCallback(note.get());
    return 0;
}

} // namespace

void RegisterCmsMCaliGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_LOAD_MCALI_INFO, &HandleLoad);
    t.AddRequest(PAVO_CMD_SAVE_MCALI_INFO, &HandleSave);
    t.AddAnswer(OP_LoadMCaliInfo, &OnLoadAnswer);
    t.AddNotify(OP_MCaliInfoNotify, &OnChangeNotice);
}

} // namespace Pavo
