// Organisation tree download and change notifications of the central
// server client. Store 1 holds the change set (the latest tree answer), 2
// the organisation the client reads, 3 the answers of command 50 and 4 the
// answers of command 51.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/PCSClientMdl.h"
#include "model/DGroupParser.h"
#include "model/DepInfo.h"
#include "protocol/messages/CFLCUGetDeviceTree.h"
#include "protocol/messages/CFLCUGetOrgTree.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "qbx/DXml.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace Pavo {

namespace {

enum { kStoreChangeSet = 1, kStoreOrg = 2, kStoreDeviceList = 3, kStoreDevicesInfo = 4 };

std::vector<std::string> DeviceIds(Zqo::DGroupParser* parser)
{
    std::vector<std::string> ids;
    int n = parser ? parser->GetDevIdCount() : 0;
    if (n <= 0)
        return ids;
    std::vector<qbx::DStr> list;
    list.resize(size_t(n));
    int got = parser->GetDevIdList(list.data(), n);
    if (got < 0)
        return ids;
    for (int i = 0; i < n && i < (got > 0 ? got : n); ++i)
        if (list[size_t(i)].c_str()[0])
            ids.emplace_back(list[size_t(i)].c_str());
    return ids;
}

// Items of a change text: ',' between items, '$' between fields.
std::vector<std::vector<std::string>> Items(const char* text, size_t size)
{
    std::vector<std::vector<std::string>> out;
    std::string all(text, strnlen(text, size));
    size_t start = 0;
    while (start < all.size()) {
        size_t comma = all.find(',', start);
        std::string item = all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!item.empty()) {
            std::vector<std::string> fields;
            size_t f = 0;
            while (true) {
                size_t d = item.find('$', f);
                fields.push_back(item.substr(f, d == std::string::npos ? std::string::npos : d - f));
                if (d == std::string::npos)
                    break;
                f = d + 1;
            }
            out.push_back(fields);
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

// A tree body that is XML text (after an optional byte-order mark and
// white space); Base64 text never begins with '<'.
bool IsXmlText(const char* body, int length)
{
    if (!body || length <= 0)
        return false;
    int i = 0;
    if (length >= 3 && memcmp(body, "\xEF\xBB\xBF", 3) == 0)
        i = 3;
    while (i < length && (body[i] == ' ' || body[i] == '\t' || body[i] == '\r' || body[i] == '\n'))
        ++i;
    return i < length && body[i] == '<';
}

// Loads text into the store parsing it in place: the text is emptied, a
// large one as the store takes its devices; again fills it anew as it came,
// should the store have to parse it whole after all.
int LoadStoreInPlace(Zqo::DGroupParser* parser, std::string& text, int forceRoot,
                     const std::function<bool(std::string&)>& again)
{
    if (!parser)
        return -1;
    return parser->LoadText(text, forceRoot, again);
}

// The same for bytes that are read again: the store parses a copy.
int LoadStore(Zqo::DGroupParser* parser, std::string_view bytes, int forceRoot)
{
    std::string copy(bytes);
    return LoadStoreInPlace(parser, copy, forceRoot, [bytes](std::string& text) {
        text.assign(bytes.data(), bytes.size());
        return true;
    });
}

} // namespace

void CMSClientMdl::RegisterOrgTreeGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_GET_GROUP, [](CMSClientMdl& m, PavoMessage* p) { return m.HandleGetGroup(p); });
    t.AddRequest(PAVO_CMD_GET_DEVICE_LIST, [](CMSClientMdl& m, PavoMessage* p) { return m.HandleGetGroup(p); });
    t.AddRequest(PAVO_CMD_ORG_CHANGE, [](CMSClientMdl& m, PavoMessage* p) { return m.HandleOrgChange(p); });
    t.AddRequest(PAVO_CMD_GET_DEVICES_INFO, [](CMSClientMdl& m, PavoMessage* p) { return m.HandleGetDevicesInfo(p); });
    t.AddAnswer(OP_cuGetOrgTree, [](CMSClientMdl& m, CFLMessage* a, const char* b, int n, PavoMessage* p) {
        return m.OnOrgTreeAnswer(a, b, n, p);
    });
    CmsAnswerFn devTree = [](CMSClientMdl& m, CFLMessage* a, const char* b, int n, PavoMessage* p) {
        return m.OnDevTreeAnswer(a, b, n, p);
    };
    t.AddAnswer(OP_cuGetDevTree, devTree);
    t.AddAnswer(OP_cuGetDevTreeEx, devTree);
    t.AddNotify(OP_notify,
                [](CMSClientMdl& m, CFLMessage* r, const char* b, int n) { return m.OnTreeNotify(r, b, n); });
}

int CMSClientMdl::SendOrgTreeRequest(PavoMessage* msg, const char* code, int subType)
{
    PavoEntityImpl* entity = GetEntity();
    CFLCUGetOrgTreeRequest* req = new (std::nothrow) CFLCUGetOrgTreeRequest();
    if (!req)
        return PAVO_RET_SERIALIZE_PDU_FAILED;
    req->id = uint32_t(GetUserId());
    req->type = 13;
    req->compresstype = entity && entity->GetDevInfoCompress() == 1 ? 1 : 0;
    req->subType = subType;
    qbx::DStr::strcpy_x(req->code, sizeof req->code, code);
    qbx::DStr modified;
    Zqo::DGroupParser* org = Parser(kStoreOrg);
    if (org && org->GetDepModifyTime(code, modified) == 0)
        req->time = uint64_t(modified.asInt64());
    return SendRequest(req, msg, NewSequence());
}

int CMSClientMdl::SendDevTreeRequest(PavoMessage* msg, const std::vector<std::string>& ids)
{
    PavoEntityImpl* entity = GetEntity();
    CFLCUGetDeviceTreeRequest* req = new (std::nothrow) CFLCUGetDeviceTreeRequest();
    if (!req)
        return PAVO_RET_SERIALIZE_PDU_FAILED;
    req->id = uint32_t(GetUserId());
    // Command 51 asks its details plain; the details after a tree answer
    // follow the compression option.
    const PavoCBMessage* record = msg ? msg->GetInnerMsg() : nullptr;
    const bool devicesInfo = record && record->nCmd == PAVO_CMD_GET_DEVICES_INFO;
    req->compresstype = !devicesInfo && entity && entity->GetDevInfoCompress() == 1 ? 1 : 0;
    req->count = uint32_t(std::min(ids.size(), size_t(CFLCUGetDeviceTreeRequest::kMaxIds)));
    for (size_t i = 0; i < req->count; ++i)
        qbx::DStr::strcpy_x(req->devid[i], sizeof req->devid[i], ids[i].c_str());
    // The list may pass the message's body buffer: it travels after the header.
    if (req->buildBody() != 0) {
        delete req;
        return PAVO_RET_SERIALIZE_PDU_FAILED;
    }
    return SendRequest(req, msg, NewSequence(), false, req->getBody(), req->getBodyLength());
}

int CMSClientMdl::HandleGetGroup(PavoMessage* msg)
{
    PavoCBMessage* record = msg->GetInnerMsg();
    GroupRequestFields* fields = dynamic_cast<GetGroupMsg*>(record);
    if (!fields)
        fields = dynamic_cast<GetDeviceListMsg*>(record);
    if (!fields)
        return PAVO_RET_MSG_INVALID_CMD;
    char code[sizeof fields->orgCode + 1] = {};
    qbx::DStr::strcpy_x(code, sizeof code, fields->orgCode);
    return SendOrgTreeRequest(msg, code, fields->subType);
}

int CMSClientMdl::HandleGetDevicesInfo(PavoMessage* msg)
{
    GetDevicesInfoMsg* record = dynamic_cast<GetDevicesInfoMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    std::vector<std::string> ids;
    for (const auto& id : record->deviceIds)
        ids.emplace_back(id.data(), strnlen(id.data(), id.size()));
    if (ids.empty())
        return 0;
    PavoEntityImpl* entity = GetEntity();
    if (entity && entity->GetInitOptionA() == 1) {
        // One request holding what is left after the whole batches.
        size_t rest = ids.size() % kDevIdsPerRequest;
        return SendDevTreeRequest(msg, std::vector<std::string>(ids.begin(), ids.begin() + long(rest)));
    }
    for (size_t start = 0; start <= ids.size(); start += kDevIdsPerRequest) {
        size_t end = std::min(ids.size(), start + kDevIdsPerRequest);
        if (start == ids.size() && start % kDevIdsPerRequest != 0)
            break;
        int ret = SendDevTreeRequest(msg, std::vector<std::string>(ids.begin() + long(start), ids.begin() + long(end)));
        if (ret != 0)
            return ret;
        if (end == ids.size() && ids.size() % kDevIdsPerRequest != 0)
            break;
    }
    return 0;
}

std::string CMSClientMdl::BuildDevTreeRequestXml(const std::vector<std::string>& ids, bool allDevices, bool compressed)
{
    qbx::pugi::xml_document doc;
    qbx::pugi::xml_node decl = doc.append_child(qbx::pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    qbx::pugi::xml_node tree = doc.append_child("DeviceTree");
    tree.append_attribute("userId") = GetUserId();
    tree.append_attribute("compressType") = allDevices || compressed ? 1 : 0;
    if (allDevices) {
        tree.append_attribute("allDevices") = 1;
    } else {
        for (const std::string& id : ids)
            tree.append_child("Device").append_attribute("id") = id.c_str();
    }
    qbx::pugi::xml_string_writer out;
    doc.save(out, "\t", qbx::pugi::format_default, qbx::pugi::encoding_utf8);
    return out.result;
}

void CMSClientMdl::RequestDeviceDetails(PavoMessage* msg, Zqo::DGroupParser* parser, bool fullReload)
{
    PavoCBMessage* record = msg->GetInnerMsg();
    OrgChangeMsg* change = dynamic_cast<OrgChangeMsg*>(record);
    GetGroupMsg* group = dynamic_cast<GetGroupMsg*>(record);
    if (change)
        ++change->depAnswers;
    std::vector<std::string> ids = DeviceIds(parser);
    if (ids.empty()) {
        if (!change || change->depRequests <= 1 ||
            (change->depAnswers >= change->depRequests && change->detailsLeft == 0))
            msg->Reply(0);
        return;
    }
    PavoEntityImpl* entity = GetEntity();
    int parts;
    if (entity && entity->GetInitOptionA() == 1) {
        parts = 1;
        bool compressed = entity->GetDevInfoCompress() == 1;
        std::string doc = BuildDevTreeRequestXml(ids, fullReload && compressed, compressed);
        if (group)
            group->partsLeft = parts;
        if (change)
            change->detailsLeft += parts;
        CFLCUGetDeviceTreeExRequest* req = new (std::nothrow) CFLCUGetDeviceTreeExRequest();
        int ret = req ? SendRequest(req, msg, NewSequence(), false, doc.data(), int(doc.size()))
                      : PAVO_RET_SERIALIZE_PDU_FAILED;
        if (ret != 0)
            AnswerUnaskedDetails(msg, ret);
        return;
    }
    parts = int(ids.size() / kDevIdsPerRequest) + 1;
    if (group)
        group->partsLeft = parts;
    if (change)
        change->detailsLeft += parts;
    int failure = 0;
    bool parked = false;
    for (int part = 0; part < parts; ++part) {
        size_t start = size_t(part) * kDevIdsPerRequest;
        size_t end = std::min(ids.size(), start + kDevIdsPerRequest);
        int ret = SendDevTreeRequest(msg, std::vector<std::string>(ids.begin() + long(start), ids.begin() + long(end)));
        if (ret == 0)
            parked = true;
        else if (failure == 0)
            failure = ret;
    }
    // A part that is parked is answered or expires with its connection.
    if (!parked && failure != 0)
        AnswerUnaskedDetails(msg, failure);
}

void CMSClientMdl::AnswerUnaskedDetails(PavoMessage* msg, int result)
{
    // No detail request went out, so no answer would ever complete this
    // download; a change still waiting for department answers completes
    // with them.
    OrgChangeMsg* change = dynamic_cast<OrgChangeMsg*>(msg->GetInnerMsg());
    QBX_ERROR("sdk", "[PXK] CMSClientMdl: the device details could not be asked for (%d)", result);
    if (!change || change->depAnswers >= change->depRequests)
        msg->Reply(result);
}

int CMSClientMdl::OnOrgTreeAnswer(CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    PavoCBMessage* record = parked->GetInnerMsg();
    GetGroupMsg* group = dynamic_cast<GetGroupMsg*>(record);
    OrgChangeMsg* change = dynamic_cast<OrgChangeMsg*>(record);
    if (length <= 0) {
        if (group)
            group->complete = 0;
        parked->Reply(0);
        return 0;
    }
    PavoEntityImpl* entity = GetEntity();
    const bool compressed = entity && entity->GetDevInfoCompress() == 1;
    std::string tree;
    if (!UnpackBody(body, length, compressed, tree)) {
        parked->Reply(PAVO_RET_SERIALIZE_XML_FAILED);
        return 0;
    }
    // The body stays while it is loaded: the tree can be had from it again.
    auto unpackAgain = [&](std::string& text) { return UnpackBody(body, length, compressed, text); };
    if (record && record->nCmd == PAVO_CMD_GET_DEVICE_LIST) {
        Zqo::DGroupParser* list = Parser(kStoreDeviceList);
        if (list)
            list->Clear();
        parked->Reply(LoadStoreInPlace(list, tree, 0, unpackAgain) == 0 ? 0 : PAVO_RET_SERIALIZE_XML_FAILED);
        return 0;
    }
    if (change && (change->changeKind == 9 || change->changeKind == 14)) {
        Zqo::DGroupParser* org = Parser(kStoreOrg);
        if (org)
            org->Clear();
    }
    Zqo::DGroupParser* changeSet = Parser(kStoreChangeSet);
    if (changeSet) {
        changeSet->Clear();
        LoadStore(changeSet, tree, 1);
    }
    if (LoadStoreInPlace(Parser(kStoreOrg), tree, 0, unpackAgain) != 0) {
        parked->Reply(PAVO_RET_SERIALIZE_XML_FAILED);
        return 0;
    }
    // The tree's arrival is told only once it loaded.
    if (group) {
        group->complete = 1;
        qbx::DRef<PavoMessage> copy = PavoMessage::Create(PAVO_CMD_GET_GROUP);
        GetGroupMsg* arrived = copy ? dynamic_cast<GetGroupMsg*>(copy->GetInnerMsg()) : nullptr;
        if (arrived) {
            arrived->nKind = PAVO_KIND_NOTIFY;
            arrived->nSequence = group->nSequence;
            arrived->userParam = group->userParam;
            arrived->subType = group->subType;
            memcpy(arrived->orgCode, group->orgCode, sizeof arrived->orgCode);
            arrived->complete = 1;
            NotifyCallback(copy.get());
        }
    }
    qbx::DRef<PavoMessage> keep(parked);
    RequestDeviceDetails(parked, changeSet, false);
    if (change && change->changeKind == 4) {
        Zqo::DGroupParser* org = Parser(kStoreOrg);
        char code[sizeof change->changeText + 1] = {};
        qbx::DStr::strcpy_x(code, sizeof code, change->changeText);
        Zqo::DepInfo info;
        qbx::DStr parent;
        if (org && org->GetDepInfo(code, info) == 0 && !info.strName.c_str()[0] && !info.strModifyTime.c_str()[0] &&
            !info.strSn.c_str()[0] && !info.strMemo.c_str()[0] && org->GetParentDepCode(code, parent) == 0)
            org->RemoveDepChild(parent.c_str(), 0, code);
    }
    return 0;
}

void CMSClientMdl::AfterFirstDeviceTree()
{
    if (m_bFollowUpDone)
        return;
    PavoEntityImpl* entity = GetEntity();
    PavoModule* manager = entity ? entity->GetServerModule(PAVO_MDL_SERVER_MGR) : nullptr;
    for (int type : m_treeServerTypes)
        PostServerList(type, manager);
    m_bFollowUpDone = true;
}

void CMSClientMdl::PostToPictureClient(PavoCBMessage* record)
{
    PavoEntityImpl* entity = GetEntity();
    auto* pcs = entity ? dynamic_cast<PCSClientMdl*>(entity->GetServerModule(PAVO_MDL_PCS)) : nullptr;
    if (!pcs || !pcs->IsLoggedIn())
        return;
    qbx::DRef<PavoMessage> copy = PavoMessage::Create(record->nCmd);
    PavoCBMessage* inner = copy ? copy->GetInnerMsg() : nullptr;
    auto* group = dynamic_cast<GetGroupMsg*>(record);
    auto* change = dynamic_cast<OrgChangeMsg*>(record);
    if (auto* g = dynamic_cast<GetGroupMsg*>(inner); g && group) {
        const GetGroupMsg* from = group;
        g->userParam = from->userParam;
        g->subType = from->subType;
        memcpy(g->orgCode, from->orgCode, sizeof g->orgCode);
        g->complete = from->complete;
    } else if (auto* c = dynamic_cast<OrgChangeMsg*>(inner); c && change) {
        const OrgChangeMsg* from = change;
        c->changeKind = from->changeKind;
        memcpy(c->changeText, from->changeText, sizeof c->changeText);
    } else {
        return;
    }
    inner->nKind = PAVO_KIND_REQUEST;
    copy->SendTo(pcs, pcs, true);
}

int CMSClientMdl::OnDevTreeAnswer(CFLMessage* answer, const char* body, int length, PavoMessage* parked)
{
    PavoCBMessage* record = parked->GetInnerMsg();
    PavoEntityImpl* entity = GetEntity();
    // With compression on, a device-tree answer that is not XML text is the
    // packed form, whether or not its request asked for it.
    const bool compressed = entity && entity->GetDevInfoCompress() == 1 &&
                            (answer->operation() == OP_cuGetDevTreeEx || !IsXmlText(body, length));
    // The body stays while it is loaded: the tree can be had from it again.
    auto unpackAgain = [&](std::string& tree) { return UnpackBody(body, length, compressed, tree); };
    if (record && record->nCmd == PAVO_CMD_GET_DEVICES_INFO) {
        Zqo::DGroupParser* info = Parser(kStoreDevicesInfo);
        if (info)
            info->Clear();
        std::string tree;
        bool ok = UnpackBody(body, length, compressed, tree);
        parked->Reply(ok && LoadStoreInPlace(info, tree, 0, unpackAgain) == 0 ? 0 : PAVO_RET_SERIALIZE_XML_FAILED);
        return 0;
    }
    GetGroupMsg* group = dynamic_cast<GetGroupMsg*>(record);
    OrgChangeMsg* change = dynamic_cast<OrgChangeMsg*>(record);
    // An empty device tree ends the download at once, the tree not complete.
    if (length <= 0) {
        if (group)
            group->complete = 0;
        parked->Reply(0);
        return 0;
    }
    {
        std::string tree;
        if (!UnpackBody(body, length, compressed, tree) ||
            LoadStoreInPlace(Parser(kStoreOrg), tree, 0, unpackAgain) != 0) {
            parked->Reply(PAVO_RET_SERIALIZE_XML_FAILED);
            return 0;
        }
    }
    if (group) {
        if (--group->partsLeft > 0 && answer->operation() == OP_cuGetDevTree)
            return 0;
        PostToPictureClient(group);
    }
    if (change) {
        if (--change->detailsLeft > 0)
            return 0;
        if (change->depRequests > 1 && change->depAnswers < change->depRequests)
            return 0;
        PostToPictureClient(change);
    }
    AfterFirstDeviceTree();
    parked->Reply(0);
    return 0;
}

int CMSClientMdl::HandleOrgChange(PavoMessage* msg)
{
    OrgChangeMsg* change = dynamic_cast<OrgChangeMsg*>(msg->GetInnerMsg());
    if (!change)
        return PAVO_RET_MSG_INVALID_CMD;
    Zqo::DGroupParser* changeSet = Parser(kStoreChangeSet);
    Zqo::DGroupParser* org = Parser(kStoreOrg);
    if (!changeSet || !org)
        return PAVO_RET_MSG_INVALID_CMD;
    PavoEntityImpl* entity = GetEntity();
    PavoModule* manager = entity ? entity->GetServerModule(PAVO_MDL_SERVER_MGR) : nullptr;
    auto items = Items(change->changeText, sizeof change->changeText);
    auto postToManager = [&](int kind, const std::string& text) {
        if (!manager)
            return;
        qbx::DRef<PavoMessage> copy = PavoMessage::Create(PAVO_CMD_ORG_CHANGE);
        OrgChangeMsg* c = copy ? dynamic_cast<OrgChangeMsg*>(copy->GetInnerMsg()) : nullptr;
        if (!c)
            return;
        c->changeKind = kind;
        qbx::DStr::strcpy_x(c->changeText, sizeof c->changeText, text.c_str());
        copy->SendTo(nullptr, manager, true);
    };
    switch (change->changeKind) {
    case 1:
    case 3: {
        changeSet->Clear();
        std::vector<std::string> removed;
        for (const auto& item : items) {
            if (item.size() != 2)
                continue;
            if (change->changeKind == 1) {
                org->AddDepChild(item[1].c_str(), 1, item[0].c_str());
                changeSet->AddDepChild("001", 1, item[0].c_str());
            } else {
                removed.push_back(item[0]);
            }
        }
        if (change->changeKind == 1) {
            RequestDeviceDetails(msg, changeSet, false);
            return 0;
        }
        // The listed devices leave the stores when the change is delivered;
        // the server manager forgets each one's server.
        for (const std::string& id : removed)
            postToManager(3, id);
        msg->Reply(0);
        return 0;
    }
    case 2:
    case 11: {
        changeSet->Clear();
        std::string last;
        for (const auto& item : items) {
            if (item.size() != 3)
                continue;
            const std::string& id = item[0];
            if (change->changeKind == 2) {
                org->RemoveDevice(id.c_str());
                changeSet->AddDepChild("001", 1, id.c_str());
                last = id;
            } else {
                qbx::DStr device;
                if (org->GetDevIdOfChnl(id.c_str(), device) == 0)
                    changeSet->AddDepChild("001", 1, device.c_str());
            }
            if (!item[1].empty() && !item[2].empty() && item[1] != item[2]) {
                int kind = change->changeKind == 2 ? 1 : 2;
                org->RemoveDepChild(item[2].c_str(), kind, id.c_str());
                org->AddDepChild(item[1].c_str(), kind, id.c_str());
            }
        }
        qbx::DRef<PavoMessage> keep(msg);
        RequestDeviceDetails(msg, changeSet, false);
        if (change->changeKind == 2 && !last.empty())
            postToManager(2, last);
        return 0;
    }
    case 4:
    case 5:
    case 6: {
        int sent = 0;
        for (const auto& item : items) {
            std::string code = item[0].substr(0, 255);
            qbx::DStr parent;
            if (change->changeKind == 6) {
                if (org->GetParentDepCode(code.c_str(), parent) == 0)
                    org->RemoveDepChild(parent.c_str(), 0, code.c_str());
                else if (org->GetParentDepCode2(code.c_str(), parent) == 0)
                    org->RemoveDep2(code.c_str(), parent.c_str());
                continue;
            }
            if (change->changeKind == 4) {
                if (code != "001" && code.size() > 3) {
                    std::string up = code.substr(0, code.size() - 3);
                    Zqo::DepInfo info;
                    if (org->GetDepInfo(up.c_str(), info) == 0)
                        org->AddDepChild(up.c_str(), 0, code.c_str());
                    else if (org->GetDepInfo2(up.c_str(), info) == 0)
                        org->AddDep2(code.c_str(), up.c_str());
                }
            } else {
                std::string up = code.size() > 3 ? code.substr(0, code.size() - 3) : code;
                Zqo::DepInfo info;
                org->AddDep2(code.c_str(), org->GetDepInfo2(up.c_str(), info) == 0 ? up.c_str() : code.c_str());
            }
            if (SendOrgTreeRequest(msg, code.c_str(), code == "001" ? -1 : 1) == 0) {
                ++change->depRequests;
                ++sent;
            }
        }
        if (sent == 0)
            msg->Reply(0);
        return 0;
    }
    case 7:
    case 8: RequestDeviceDetails(msg, org, true); return 0;
    case 9:
    case 14: return SendOrgTreeRequest(msg, "001", -1);
    default: msg->Reply(0); return 0;
    }
}

int CMSClientMdl::OnTreeNotify(CFLMessage*, const char* body, int length)
{
    if (length <= 0)
        return 0;
    if (LoadStore(Parser(kStoreOrg), std::string_view(body, size_t(length)), 0) != 0)
        return 0;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_ORG_CHANGE);
    OrgChangeMsg* change = RecordOf<OrgChangeMsg>(note.get());
    if (!change)
        return 0;
    change->changeKind = 7;
    change->reloaded = 1;
    change->nSequence = NewSequence();
    change->nKind = PAVO_KIND_NOTIFY;
    NotifyCallback(note.get());
    return 0;
}

} // namespace Pavo
